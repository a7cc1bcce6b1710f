// Times the list entry screen on a full master-data file: 50,000 items in 2,000 categories
// over six levels, every item in SalesManItemTarget, two price lists of 50,000 rows each and a
// document of 200 lines. Two figures, each from the screen's own wiring:
//   search: a keystroke from the third character on, to the refilled list with the rows in
//           view refreshed from the lines (UpdateData done);
//   category: a category tap, to the same point.
// Run by hand: build/bench/bench_listentry [rounds]; VX_BENCH_DETAIL=1 adds the bare query times.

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
    const int rounds = argc > 1 ? std::max(5, QByteArray(argv[1]).toInt()) : 41;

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

    QList<double> searchMs, thirdMs, tapMs;
    QRandomGenerator rng(12);
    for (int r = 0; r < rounds; ++r) {
        // Typing an item's five-digit number: the third keystroke runs the search, the later
        // ones narrow it.
        search->clear();
        settle();
        const QString number = QStringLiteral("%1").arg(rng.bounded(1, kItems), 5, 10, QLatin1Char('0'));
        for (int k = 1; k <= number.size(); ++k) {
            QElapsedTimer t;
            t.start();
            search->setText(number.left(k));
            settle();
            const double ms = double(t.nsecsElapsed()) / 1e6;
            if (k >= 3) searchMs << ms;
            if (k == 3) thirdMs << ms;
        }
    }
    for (int r = 0; r < rounds; ++r) {
        // A walk down one branch: the top level again, then a tap at each depth.
        walkBranch(screen->browser(), leaves[int(rng.bounded(leaves.size()))], settle, tapMs);
    }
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
    std::printf("  third keystroke alone (a fresh search): %.1f ms\n", median(thirdMs));
    std::printf("bench_listentry/search: %.1f ms (goal 16 ms)\n", median(searchMs));
    std::printf("bench_listentry/category: %.1f ms (goal 16 ms)\n", median(tapMs));
    return 0;
}
