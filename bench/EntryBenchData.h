#pragma once
// The master data the entry benchmarks run on: 50,000 items in 2,000 categories over six
// levels, every item in SalesManItemTarget, one price row per item in each price list; and
// the set-up and timing steps those benchmarks share.

#include "BenchFigure.h"
#include "core/Connection.h"
#include "core/Order.h"
#include "core/Sql.h"
#include "core/database/BuildDB.h"
#include "platform/Storage.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QStringList>
#include <algorithm>
#include <array>

namespace EntryBenchData {

inline constexpr int kItems = 50000;
inline constexpr int kLevels[6] = {10, 30, 90, 270, 540, 1060};  // 2,000 categories

inline double median(QList<double> ms) {
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

// A new database file in the data folder, built to the last step, open as the shared connection.
inline void freshDatabase() {
    Connection::Connection = Storage::databasePath();
    QFile::remove(Connection::Connection);
    Sql::openShared();
    BuildDB::runSteps(Connection::sqlConnection);
}

// The current document's lines: `count` items, every 37th, priced 2.5.
inline void holdLines(int count) {
    for (int i = 0; i < count; ++i) {
        StockTrans t;
        t.ItemCode = 1 + i * 37;
        t.QTY = 1 + i % 5;
        t.Price = 2.5;
        Order::Ord.Stock.append(t);
    }
}

inline void addTime(QList<double> &ms, const BenchFigure::Round &t) {
    BenchFigure::Rounds r;
    t.addTo(r);
    ms << r.wallMs.first();
}
inline void addTime(BenchFigure::Rounds &rounds, const BenchFigure::Round &t) { t.addTo(rounds); }

// From the top level down one branch `path`: each tap timed until `settle` has run, into
// `ms` (a list of milliseconds) or a BenchFigure::Rounds.
template <class Browser, class Settle, class Times>
void walkBranch(Browser &browser, const std::array<int, 6> &path, Settle settle, Times &ms) {
    browser.Refill();
    for (int level = 0; level < 6; ++level) {
        auto *cats = browser.categories();
        int row = -1;
        for (int i = 0; i < cats->size(); ++i)
            if (int(cats->at(i).Code) == path[std::size_t(level)]) row = i;
        if (row < 0) break;
        const BenchFigure::Round t;
        browser.tapCategory(row);
        settle();
        addTime(ms, t);
    }
}

inline bool batch(const QString &sql, const QList<QVariantList> &columns) {
    QSqlQuery q(Connection::sqlConnection);
    if (!q.prepare(sql)) return false;
    for (const auto &c : columns) q.addBindValue(c);
    return q.execBatch();
}

// Categories level by level, each under a parent of the level above; items spread over the
// deepest level with their whole path.
inline QList<std::array<int, 6>> fill(const QStringList &priceLists = {"1", "2"}) {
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
        for (const QString &list : priceLists) {
            plL << list;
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

}  // namespace EntryBenchData
