// Times the counting lists on a year of documents: 20,000 items in 40 categories of 500
// (every item in SalesManItemTarget), 100,000 stored lines over 8,000 headers of every type,
// 300 of them counts of the counted customer. Four figures, each through the counting
// screens' own lists and entry core:
//   all-items: the all-items listing into the item model;
//   category:  a 500-item category;
//   search:    a keystroke from the third character on, median;
//   line:      a quantity change of a listed item with its row refreshed.
// Run by hand: build/bench/bench_counting [rounds].

#include "EntryBenchData.h"
#include "core/Connection.h"
#include "core/Order.h"
#include "core/Sql.h"
#include "counting/CountingEntry.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cstdio>

namespace {

constexpr int kItems = 20000, kCategory = 500, kHeaders = 8000, kLines = 100000, kCounts = 300;
constexpr int kCustomer = 12;

using EntryBenchData::batch;
using EntryBenchData::median;

bool fill() {
    QRandomGenerator rnd(22);
    Sql::Transaction t(Connection::sqlConnection);
    QVariantList code, name, price, serial, p1, p2, target;
    for (int i = 1; i <= kItems; ++i) {
        code << i;
        name << QStringLiteral("صنف %1").arg(i);
        price << 1 + i % 17;
        serial << i;
        p1 << 1 + (i - 1) / kCategory;
        p2 << 1000 + (i - 1) / 100;
        target << i;
    }
    if (!batch("INSERT INTO Item (ItemCode, ItemName, Price, Active, Serial, OutofStock, Opp, Box, Parent1, Parent2,"
               " Parent3, Parent4, Parent5, Parent6) VALUES (?, ?, ?, 1, ?, 0, 0, 0, ?, ?, -1, -1, -1, -1)",
               {code, name, price, serial, p1, p2}) ||
        !batch("INSERT INTO SalesManItemTarget (SalesMan, ItemCode) VALUES (1, ?)", {target}))
        return false;
    // Headers: 300 counts of the customer, the rest of every type and of 200 other customers.
    const char *types[] = {"O", "S", "X", "C", "A", "V"};
    QVariantList hc, ht, hk;
    for (int h = 1; h <= kHeaders; ++h) {
        hc << h;
        const bool count = h <= kCounts;
        ht << (count ? "C" : types[rnd.bounded(6)]);
        hk << QString::number(count ? kCustomer : 100 + int(rnd.bounded(200)));
    }
    if (!batch("INSERT INTO Header (Code, Type, Customer, Status, Dat) VALUES (?, ?, ?, 0, '2026-01-01')", {hc, ht, hk}))
        return false;
    QVariantList lc, lt, li, lq, lio;
    for (int l = 0; l < kLines; ++l) {
        const int h = int(rnd.bounded(kHeaders)) + 1;
        lc << h;
        const QString type = ht[h - 1].toString();
        lt << type;
        li << int(rnd.bounded(kItems)) + 1;
        lq << int(rnd.bounded(20)) + 1;
        lio << (type == "S" ? -1 : type == "X" ? 1 : 0);
    }
    if (!batch("INSERT INTO StockTransactions (Code, Type, ItemCode, QTY, Bonos, Price, InOut) VALUES (?, ?, ?, ?, 0, 1, ?)",
               {lc, lt, li, lq, lio}))
        return false;
    return t.commit();
}

double ms(const QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e6; }

}  // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 7;
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    EntryBenchData::freshDatabase();
    if (!fill()) {
        std::printf("bench_counting: could not fill the database\n");
        return 1;
    }
    Order::Ord = OrderClass();
    Order::Ord.Hdr.Type = QStringLiteral("C");
    Order::Ord.Hdr.Customer = kCustomer;
    Order::Ord.Hdr.Status = 500;
    Connection::OPP = 0;

    ItemEntry entry(CountingEntry::options());
    ItemListBrowser browser(&entry, CountingEntry::mode());
    entry.setRows(browser.items());
    CountingEntry counting(CountingEntry::Screen::Quantities, entry, browser);
    browser.activate(0, 0);

    QList<double> allMs, categoryMs, searchMs, lineMs;
    const QStringList keys = {"صنف 1", "صنف 12", "صنف 123", "صنف 1234"};
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer t;
        t.start();
        browser.allItems();
        allMs << ms(t);
        if (browser.items()->size() != kItems) std::printf("  all items listed %d rows\n", browser.items()->size());
        browser.Clicks = 0;
        t.restart();
        browser.display(1 + r % (kItems / kCategory));
        categoryMs << ms(t);
        browser.Clicks = 0;
        for (const QString &k : keys) {
            t.restart();
            browser.search(k);
            searchMs << ms(t);
        }
        browser.display(1 + r % (kItems / kCategory));
        counting.tap(10);
        for (int q = 1; q <= 20; ++q) {
            entry.panel.TxtQtyZ = QString::number(q);
            t.restart();
            entry.AddItem(entry.Code);
            lineMs << ms(t);
        }
    }
    std::printf("counting lists over %d rounds: %d items, %d lines in %d headers, %d counts of the customer\n", rounds,
                kItems, kLines, kHeaders, kCounts);
    std::printf("bench_counting/all-items: %.1f ms (goal 300 ms)\n", median(allMs));
    std::printf("bench_counting/category: %.1f ms (goal 50 ms)\n", median(categoryMs));
    std::printf("bench_counting/search: %.1f ms (goal 50 ms)\n", median(searchMs));
    std::printf("bench_counting/line: %.3f ms (goal 2 ms)\n", median(lineMs));
    return 0;
}
