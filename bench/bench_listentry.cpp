// Times the list entry screen on a full master-data file: 50,000 items in 2,000 categories
// over six levels, every item in SalesManItemTarget, two price lists of 50,000 rows each and a
// document of 200 lines. Two figures, each from the screen's own wiring:
//   search: a keystroke from the third character on, to the refilled list with the rows in
//           view refreshed from the lines (UpdateData done);
//   category: a category tap, to the same point.
// Run by hand: build/bench/bench_listentry [rounds]; VX_BENCH_DETAIL=1 adds the bare query times.

#include "core/Connection.h"
#include "core/Order.h"
#include "core/Sql.h"
#include "core/Theme.h"
#include "core/database/BuildDB.h"
#include "entry/EntryFrame.h"
#include "entry/ItemLists.h"
#include "entry/TestListView.h"
#include "platform/Navigator.h"
#include "platform/Storage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int kItems = 50000;
constexpr int kLevels[6] = {10, 30, 90, 270, 540, 1060};  // 2,000 categories

double median(QList<double> ms) {
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

bool batch(const QString &sql, const QList<QVariantList> &columns) {
    QSqlQuery q(Connection::sqlConnection);
    if (!q.prepare(sql)) return false;
    for (const auto &c : columns) q.addBindValue(c);
    return q.execBatch();
}

// Categories level by level, each under a parent of the level above; items spread over the
// deepest level with their whole path.
QList<std::array<int, 6>> fill() {
    QList<std::array<int, 6>> leaves;
    QList<QList<std::array<int, 6>>> paths(6);
    QVariantList code, name, parent, serial, p[6];
    int next = 1;
    for (int level = 0; level < 6; ++level)
        for (int i = 0; i < kLevels[level]; ++i) {
            std::array<int, 6> path{-1, -1, -1, -1, -1, -1};
            if (level > 0) path = paths[level - 1][i % paths[level - 1].size()];
            path[std::size_t(level)] = next;
            paths[level].append(path);
            code << next;
            name << QStringLiteral("فئة %1").arg(next);
            parent << (level == 0 ? -1 : path[std::size_t(level - 1)]);
            serial << i;
            for (int k = 0; k < 6; ++k) p[k] << path[std::size_t(k)];
            ++next;
        }
    Sql::Transaction t(Connection::sqlConnection);
    batch("INSERT INTO Categories (Code, Name, Parent, Serial, Parent1, Parent2, Parent3, Parent4, Parent5, "
          "Parent6) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
          {code, name, parent, serial, p[0], p[1], p[2], p[3], p[4], p[5]});
    QVariantList ic, in, ip, is, ia, io, iq, iopp, ibox, ie, ipp[6], tc, tsm, plL, plI, plP;
    for (int i = 0; i < kItems; ++i) {
        const auto &path = paths[5][i % paths[5].size()];
        ic << i + 1;
        in << QStringLiteral("مادة %1 صنف").arg(i + 1, 5, 10, QLatin1Char('0'));
        ip << 1 + (i % 97) * 0.25;
        is << i;
        ia << 1;
        io << 0;
        iopp << 0;
        ibox << (i % 3 == 0 ? 12 : 0);
        ie << QStringLiteral("EX%1").arg(i + 1);
        for (int k = 0; k < 6; ++k) ipp[k] << path[std::size_t(k)];
        tc << i + 1;
        tsm << 1;
        for (const char *list : {"1", "2"}) {
            plL << QString::fromLatin1(list);
            plI << QString::number(i + 1);
            plP << 1 + (i % 89) * 0.5;
        }
    }
    batch("INSERT INTO Item (ItemCode, ItemName, Price, Serial, Active, OutofStock, Opp, Box, ExternalCode, "
          "Parent1, Parent2, Parent3, Parent4, Parent5, Parent6) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
          {ic, in, ip, is, ia, io, iopp, ibox, ie, ipp[0], ipp[1], ipp[2], ipp[3], ipp[4], ipp[5]});
    batch("INSERT INTO SalesManItemTarget (SalesMan, ItemCode) VALUES (?, ?)", {tsm, tc});
    batch("INSERT INTO PriceListTransaction (PriceList, Item, Price) VALUES (?, ?, ?)", {plL, plI, plP});
    t.commit();
    return paths[5];
}

}  // namespace

int main(int argc, char **argv) {
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Theme::apply(app);
    const int rounds = argc > 1 ? std::max(5, QByteArray(argv[1]).toInt()) : 41;

    Connection::Connection = Storage::databasePath();
    QFile::remove(Connection::Connection);
    Sql::openShared();
    BuildDB::runSteps(Connection::sqlConnection);
    const auto leaves = fill();
    Sql::exec(Connection::sqlConnection, "INSERT INTO Settings (CatalogLisyView, ListViewCount) VALUES (4, 3)");

    Order::Ord = OrderClass();
    Order::Ord.Hdr.Type = QStringLiteral("S");
    Order::Ord.Hdr.Status = 500;
    Order::Ord.Hdr.CustomerPL = QStringLiteral("2");
    for (int i = 0; i < 200; ++i) {
        StockTrans t;
        t.ItemCode = 1 + i * 37;
        t.QTY = 1 + i % 5;
        t.Price = 2.5;
        Order::Ord.Stock.append(t);
    }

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
        screen->browser().Refill();
        const auto &path = leaves[int(rng.bounded(leaves.size()))];
        for (int level = 0; level < 6; ++level) {
            auto *cats = screen->browser().categories();
            int row = -1;
            for (int i = 0; i < cats->size(); ++i)
                if (int(cats->at(i).Code) == path[std::size_t(level)]) row = i;
            if (row < 0) break;
            QElapsedTimer t;
            t.start();
            screen->browser().tapCategory(row);
            settle();
            tapMs << double(t.nsecsElapsed()) / 1e6;
        }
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
