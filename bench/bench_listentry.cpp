// Times the list entry screen on a full master-data file: 50,000 items in 2,000 categories
// over six levels, every item in SalesManItemTarget, two price lists of 50,000 rows each and a
// document of 200 lines. Three figures, each from the screen's own wiring and each the median
// of its rounds after one warm-up round:
//   search: a keystroke from the third character on, to the refilled list with the rows in
//           view refreshed from the lines (UpdateData done);
//   category: a category tap at every depth of a walk down one branch, to the same point;
//   top-category: a tap on a top category, which holds 5,000 items, to the same point.
// Run by hand: build/bench/bench_listentry [rounds]; VX_BENCH_DETAIL=1 adds the bare query times.

#include "BenchFigure.h"
#include "EntryBenchData.h"
#include "core/Connection.h"
#include "core/Order.h"
#include "core/Sql.h"
#include "core/Theme.h"
#include "entry/EntryFrame.h"
#include "entry/ItemLists.h"
#include "entry/TestListView.h"
#include "platform/Navigator.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

using namespace EntryBenchData;

int main(int argc, char **argv) {
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Theme::apply(app);
    const int rounds = argc > 1 ? std::max(BenchFigure::MinRounds, QByteArray(argv[1]).toInt()) : 41;

    freshDatabase();
    const auto leaves = fill();
    Sql::exec(Connection::sqlConnection, "INSERT INTO Settings (CatalogLisyView, ListViewCount) VALUES (4, 3)");

    Order::Ord = OrderClass();
    Order::Ord.Hdr.Type = QStringLiteral("S");
    Order::Ord.Hdr.Status = 500;
    Order::Ord.Hdr.CustomerPL = QStringLiteral("2");
    holdLines(200);

    Navigator nav;
    nav.resize(1280, 800);
    nav.show();
    auto *frame = qobject_cast<EntryFrame *>(nav.pushView(QStringLiteral("ListViewTab")));
    auto *screen = qobject_cast<TestListView *>(frame->inner()->activeView());
    auto *search = screen->findChild<QLineEdit *>(QStringLiteral("TxtSearch"));
    QCoreApplication::processEvents();

    // A display update: the refill, the layout of the rows in view and UpdateData, which the
    // screen runs from a zero timer.
    auto settle = [] { QCoreApplication::processEvents(); };

    BenchFigure::Rounds searchRounds, thirdRounds, tapRounds, topRounds;
    searchRounds.loadBefore = thirdRounds.loadBefore = tapRounds.loadBefore = topRounds.loadBefore = BenchFigure::load();
    QRandomGenerator rng(12);
    // Round 0 of each figure is the warm-up: its times are not counted.
    for (int r = 0; r <= rounds; ++r) {
        // Typing an item's five-digit number: the third keystroke runs the search, the later
        // ones narrow it.
        search->clear();
        settle();
        const QString number = QStringLiteral("%1").arg(rng.bounded(1, kItems), 5, 10, QLatin1Char('0'));
        for (int k = 1; k <= number.size(); ++k) {
            const BenchFigure::Round t;
            search->setText(number.left(k));
            settle();
            if (r > 0 && k >= 3) t.addTo(searchRounds);
            if (r > 0 && k == 3) t.addTo(thirdRounds);
        }
    }
    for (int r = 0; r <= rounds; ++r) {
        // A walk down one branch: the top level again, then a tap at each depth.
        BenchFigure::Rounds one;
        walkBranch(screen->browser(), leaves[int(rng.bounded(leaves.size()))], settle, one);
        if (r > 0)
            for (int i = 0; i < one.wallMs.size(); ++i) tapRounds.add(one.wallMs.at(i), one.cpuMs.at(i));
    }
    for (int r = 0; r <= rounds; ++r) {
        // The top level again, then a tap on one of its categories.
        ItemListBrowser &browser = screen->browser();
        browser.Refill();
        settle();
        const int row = r % browser.categories()->size();
        const BenchFigure::Round t;
        browser.tapCategory(row);
        settle();
        if (r > 0) t.addTo(topRounds);
        if (r == 1) std::printf("  a top category lists %d items\n", browser.items()->size());
    }
    searchRounds.loadAfter = thirdRounds.loadAfter = tapRounds.loadAfter = topRounds.loadAfter = BenchFigure::load();
    if (qEnvironmentVariableIsSet("VX_BENCH_DETAIL")) {
        for (const auto &[list, value, clicks] : {std::tuple{ItemLists::List::Search, QVariant("123"), 0},
                                                  std::tuple{ItemLists::List::Category, QVariant(1), 0},
                                                  std::tuple{ItemLists::List::Category, QVariant(leaves[0][3]), 3}}) {
            QList<ItemRecord> rows;
            QElapsedTimer t;
            t.start();
            ItemLists::read(Connection::sqlConnection, ItemLists::build(list, screen->browser().filter, "2", value, clicks),
                            &rows);
            std::printf("  query only: %d rows in %.1f ms\n", int(rows.size()), double(t.nsecsElapsed()) / 1e6);
        }
    }
    std::printf("list entry over %d rounds, %d items, 200 lines\n", rounds, kItems);
    std::printf("  third keystroke alone (a fresh search): %.1f ms\n", thirdRounds.wall());
    BenchFigure::printRounds("bench_listentry/search", searchRounds);
    BenchFigure::printRounds("bench_listentry/category", tapRounds);
    BenchFigure::printRounds("bench_listentry/top-category", topRounds);
    std::printf("%s\n", qPrintable(BenchFigure::line("bench_listentry/search", searchRounds.wall(), "ms", 16)));
    std::printf("%s\n", qPrintable(BenchFigure::line("bench_listentry/category", tapRounds.wall(), "ms", 10)));
    std::printf("%s\n", qPrintable(BenchFigure::line("bench_listentry/top-category", topRounds.wall(), "ms", 16)));
    return 0;
}
