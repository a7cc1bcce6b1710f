// Times the grid entry screen and the catalog on a full master-data file: 50,000 items in
// 2,000 categories, ten price lists of 50,000 rows, 50,000 ItemQTY rows, 10,000 stored
// documents with 200,000 lines, and a current document of 200 lines. Each figure runs
// through the screen's own wiring, to the updated model with the rows in view refreshed.
// Run by hand: build/bench/bench_grid [rounds].

#include "EntryBenchData.h"
#include "catalog/CatalogBrowser.h"
#include "catalog/Cataloge.h"
#include "catalog/gridView.h"
#include "core/Order.h"
#include "core/Theme.h"
#include "entry/EntryFrame.h"
#include "platform/Navigator.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cstdio>

using namespace EntryBenchData;

namespace {

// Quantities run from 0 to 73.5 in steps of 1.5, so one item in fifty gets a row with 0. Values
// are collected column by column: the lists of one batch call must be equally long and follow the
// order of the placeholders.
void fillStock() {
    Sql::Transaction t(Connection::sqlConnection);
    QVariantList qc, qq;
    for (int i = 0; i < kItems; ++i) {
        qc << QString::number(i + 1);
        qq << (i % 50) * 1.5;
    }
    batch("INSERT INTO ItemQTY (Code, QTY) VALUES (?, ?)", {qc, qq});
    // 10,000 documents of 20 lines each, for 500 customers, orders and invoices.
    QVariantList hc, ht, hcu, lc, lt, li, lq, lp, lio;
    for (int d = 0; d < 10000; ++d) {
        // This gives 2,500 S and 7,500 O documents, numbered in one sequence across both types.
        const QString type = d % 4 == 0 ? QStringLiteral("S") : QStringLiteral("O");
        hc << d + 1;
        ht << type;
        // 20 documents a customer. As 500 is a multiple of 4, they share one type: customer 7 has
        // d = 6, 506, 1006 and so on, where d % 4 is 2, so all are type O.
        hcu << QString::number(1 + d % 500);
        for (int k = 0; k < 20; ++k) {
            lc << d + 1;
            lt << type;
            // The step of 101 keeps the 20 items of a document distinct, since 19 * 101 is well
            // below kItems. Document d = 6 starts at item 223 and goes on with 324.
            li << 1 + (d * 37 + k * 101) % kItems;
            lq << 1 + k % 4;
            lp << 1 + (k % 9) * 0.5;
            lio << -1;
        }
    }
    batch("INSERT INTO Header (Code, Type, Customer, Status) VALUES (?, ?, ?, 1)", {hc, ht, hcu});
    batch("INSERT INTO StockTransactions (Code, Type, ItemCode, QTY, Price, InOut) VALUES (?, ?, ?, ?, ?, ?)",
          {lc, lt, li, lq, lp, lio});
    t.commit();
}

double elapsed(const QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e6; }

}  // namespace

int main(int argc, char **argv) {
    QTemporaryDir home;
    // Both variables are set before the QApplication, which picks its platform plugin in the
    // constructor, and before the database is made, so that a data path taken from the environment
    // leads into the temporary directory.
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Theme::apply(app);
    const int rounds = argc > 1 ? std::max(5, QByteArray(argv[1]).toInt()) : 21;

    freshDatabase();
    QStringList lists;
    for (int i = 1; i <= 10; ++i) lists << QString::number(i);
    const auto leaves = fill(lists);
    fillStock();
    Sql::exec(Connection::sqlConnection, "INSERT INTO Settings (CatalogLisyView, ListViewCount) VALUES (4, 3)");

    // The global order is filled before the first screen is pushed. Customer 7 has 20 stored
    // orders, and price list 4 is among the ten passed to fill.
    Order::Ord = OrderClass();
    Order::Ord.Hdr.Type = QStringLiteral("O");
    Order::Ord.Hdr.Status = 500;
    Order::Ord.Hdr.Customer = 7;
    Order::Ord.Hdr.CustomerPL = QStringLiteral("4");
    holdLines(200);
    auto settle = [] { QCoreApplication::processEvents(); };

    Navigator nav;
    nav.resize(1280, 800);
    nav.show();
    QList<double> gridActivation;
    gridView *grid = nullptr;
    for (int r = 0; r < 5; ++r) {
        QElapsedTimer t;
        t.start();
        auto *frame = qobject_cast<EntryFrame *>(nav.pushView(QStringLiteral("gridTab")));
        grid = qobject_cast<gridView *>(frame->inner()->activeView());
        settle();
        gridActivation << elapsed(t);
        // Leaving is outside the measured time. The fifth screen stays up, and grid points to it
        // for the figures below.
        if (r < 4) nav.popView();
        settle();
    }
    auto *search = grid->findChild<QLineEdit *>(QStringLiteral("TxtSearch"));
    QList<double> keyMs, tapMs, allMs, sortMs;
    // The fixed seed repeats the same numbers and branches on each run with the same round count.
    // The catalog rounds draw from this generator too, so another count changes their numbers.
    QRandomGenerator rng(18);
    for (int r = 0; r < rounds; ++r) {
        search->clear();
        settle();
        const QString number = QStringLiteral("%1").arg(rng.bounded(1, kItems), 5, 10, QLatin1Char('0'));
        // Item 42 becomes "00042" and is entered as "000", "0004" and "00042", three samples a
        // round. The step from the empty box to three characters is a single setText.
        for (int k = 3; k <= number.size(); ++k) {
            QElapsedTimer t;
            t.start();
            search->setText(number.left(k));
            settle();
            keyMs << elapsed(t);
        }
        walkBranch(grid->browser(), leaves[int(rng.bounded(leaves.size()))], settle, tapMs);
    }
    for (int r = 0; r < 5; ++r) {
        QElapsedTimer t;
        t.start();
        grid->browser().allItems();
        settle();
        allMs << elapsed(t);
        for (auto order : {ItemLists::Order::NameAscending, ItemLists::Order::CodeAscending,
                           ItemLists::Order::CodeDescending}) {
            QElapsedTimer s;
            s.start();
            grid->sortBy(order);
            settle();
            sortMs << elapsed(s);
        }
    }
    // settle pumps the events of the whole application, so what the grid screen still had pending
    // would otherwise fall into the catalog's times.
    nav.popToFirstView();
    settle();

    Navigator catalogNav;
    catalogNav.resize(1280, 800);
    catalogNav.show();
    QList<double> catalogActivation, catalogKeyMs, paintMs;
    Cataloge *catalog = nullptr;
    for (int r = 0; r < 5; ++r) {
        QElapsedTimer t;
        t.start();
        catalog = qobject_cast<Cataloge *>(catalogNav.pushView(QStringLiteral("Cataloge")));
        settle();
        catalogActivation << elapsed(t);
        if (r < 4) catalogNav.popView();
        settle();
    }
    auto *catalogSearch = catalog->findChild<QLineEdit *>(QStringLiteral("TxtSearch"));
    for (int r = 0; r < rounds; ++r) {
        catalogSearch->clear();
        settle();
        const QString number = QStringLiteral("%1").arg(rng.bounded(1, kItems), 5, 10, QLatin1Char('0'));
        for (int k = 3; k <= number.size(); ++k) {
            QElapsedTimer t;
            t.start();
            catalogSearch->setText(number.left(k));
            settle();
            catalogKeyMs << elapsed(t);
        }
    }
    catalog->browser().allItems();
    settle();
    catalog->tiles()->viewport()->grab();  // the pictures of the screenful are cached now
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer t;
        t.start();
        // grab paints synchronously, so no settle is needed within the measured time.
        catalog->tiles()->viewport()->grab();
        paintMs << elapsed(t);
    }

    std::printf("grid and catalog over %d rounds, %d items, 10 price lists, 200,000 stored lines\n", rounds, kItems);
    std::printf("bench_grid/keystroke: %.1f ms (goal 16 ms)\n", median(keyMs));
    std::printf("bench_grid/category: %.1f ms (goal 16 ms)\n", median(tapMs));
    std::printf("bench_grid/allitems: %.1f ms (goal 16 ms)\n", median(allMs));
    std::printf("bench_grid/sort: %.1f ms (goal 16 ms)\n", median(sortMs));
    std::printf("bench_grid/catalog_keystroke: %.1f ms (goal 16 ms)\n", median(catalogKeyMs));
    std::printf("bench_grid/tiles_paint: %.1f ms (goal 16 ms)\n", median(paintMs));
    std::printf("bench_grid/grid_activation: %.1f ms (goal 300 ms)\n", median(gridActivation));
    std::printf("bench_grid/catalog_activation: %.1f ms (goal 500 ms)\n", median(catalogActivation));
    // The goals are only printed: a figure over its goal does not change the exit code.
    return 0;
}
