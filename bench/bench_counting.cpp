// Times the counting lists on a year of documents: 20,000 items in 40 categories of 500
// (every item in SalesManItemTarget), 100,000 stored lines over 8,000 headers of every type,
// 300 of them counts of the counted customer. Four figures, each through the counting
// screens' own lists and entry core, each the median of its rounds after one warm-up round:
//   all-items: the all-items listing into the item model (the figure with the tightest goal);
//   category:  a 500-item category;
//   search:    a keystroke from the third character on, median;
//   line:      a quantity change of a listed item with its row refreshed.
// Run by hand: build/bench/bench_counting [rounds].

#include "BenchFigure.h"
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


}  // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(BenchFigure::MinRounds, atoi(argv[1])) : 11;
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
    const QByteArray loadBefore = BenchFigure::load();

    BenchFigure::Rounds all, category, search, line;
    const QStringList keys = {"صنف 1", "صنف 12", "صنف 123", "صنف 1234"};
    // Round 0 is the warm-up: its times are not counted.
    for (int r = 0; r <= rounds; ++r) {
        {
            const BenchFigure::Round t;
            browser.allItems();
            if (r > 0) t.addTo(all);
        }
        if (browser.items()->size() != kItems) std::printf("  all items listed %d rows\n", browser.items()->size());
        browser.Clicks = 0;
        {
            const BenchFigure::Round t;
            browser.display(1 + r % (kItems / kCategory));
            if (r > 0) t.addTo(category);
        }
        browser.Clicks = 0;
        for (const QString &k : keys) {
            const BenchFigure::Round t;
            browser.search(k);
            if (r > 0) t.addTo(search);
        }
        browser.display(1 + r % (kItems / kCategory));
        counting.tap(10);
        for (int q = 1; q <= 20; ++q) {
            entry.panel.TxtQtyZ = QString::number(q);
            const BenchFigure::Round t;
            entry.AddItem(entry.Code);
            if (r > 0) t.addTo(line);
        }
    }
    const QByteArray load = BenchFigure::load();
    all.loadBefore = category.loadBefore = search.loadBefore = line.loadBefore = loadBefore;
    all.loadAfter = category.loadAfter = search.loadAfter = line.loadAfter = load;
    std::printf("counting lists over %d rounds: %d items, %d lines in %d headers, %d counts of the customer\n", rounds,
                kItems, kLines, kHeaders, kCounts);
    BenchFigure::printRounds("bench_counting/category", category);
    BenchFigure::printRounds("bench_counting/search", search);
    BenchFigure::printRounds("bench_counting/line", line);
    BenchFigure::printRounds("bench_counting/all-items", all);
    std::printf("%s\n", qPrintable(BenchFigure::line("bench_counting/category", category.wall(), "ms", 50)));
    std::printf("%s\n", qPrintable(BenchFigure::line("bench_counting/search", search.wall(), "ms", 50)));
    std::printf("%s\n", qPrintable(BenchFigure::line("bench_counting/line", line.wall(), "ms", 2, 3)));
    std::printf("%s\n", qPrintable(BenchFigure::line("bench_counting/all-items", all.wall(), "ms", 150)));
    return 0;
}
