// Times the all-customer aging screens from activation to a filled grid, on 10,000 customers
// with 20,000 aging rows in each aging table (two currencies a customer). Run by hand:
//   build/bench/bench_aging [rounds]

#include "core/Connection.h"
#include "core/Sql.h"
#include "core/database/BuildDB.h"
#include "platform/Navigator.h"
#include "receipts/AgingView.h"
#include "receipts/PartiesGrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {
// Each customer gets two rows in each aging table, so AgingRowsPerTable has to stay twice this
// number for the customer codes in fill to match.
constexpr int Customers = 10000;
constexpr int AgingRowsPerTable = 20000;

// Everything goes into one transaction. The first insert that fails returns false before the
// commit, and main then stops without timing.
bool fill(const QSqlDatabase &db) {
    Sql::Transaction t(db);
    // The fixed seed draws the same balances and buckets on every run, so the figures of two runs
    // can be compared.
    QRandomGenerator random(21);
    for (int c = 1; c <= Customers; ++c)
        if (!Sql::exec(db,
                       QStringLiteral("INSERT INTO Customers (Code, Name, ExternalCode, Balance) VALUES (:C, :N, :E, :B)"),
                       {{":C", c}, {":N", QStringLiteral("زبون رقم %1").arg(c)}, {":E", QStringLiteral("AC-%1").arg(c)},
                        {":B", random.bounded(100000) / 100.0}}))
            return false;
    // About one bucket in ten is NULL, the others run from 0 to 4999.99.
    const auto bucket = [&random]() -> QVariant {
        return random.bounded(10) == 0 ? QVariant() : QVariant(random.bounded(500000) / 100.0);
    };
    for (int i = 0; i < AgingRowsPerTable; ++i) {
        // A few rows of customers the device does not have, as the server may send.
        const int customer = i % 50 == 0 ? Customers + i : i / 2 + 1;
        // With i / 2 + 1 above, neighbouring rows share a customer: i = 6 and i = 7 are both
        // customer 4, in currencies 1 and 2. At i = 50 the code is 10050 instead, which leaves
        // customer 26 only the currency 2 row of i = 51.
        const int currency = i % 2 + 1;
        // Neither statement names its columns, so the values must follow each table's column
        // order. Aging2 takes one bucket more.
        if (!Sql::exec(db,
                       QStringLiteral("INSERT INTO Aging VALUES (:C, '2026-01-02', '2026-01-10', :K, :B, :A, :D, :E, :F)"),
                       {{":C", customer}, {":K", currency}, {":B", bucket()}, {":A", bucket()}, {":D", bucket()},
                        {":E", bucket()}, {":F", bucket()}}) ||
            !Sql::exec(db,
                       QStringLiteral("INSERT INTO Aging2 VALUES (:C, '2026-01-02', '2026-01-10', :K, :B, :A, :D, :E, :F, :G)"),
                       {{":C", customer}, {":K", currency}, {":B", bucket()}, {":A", bucket()}, {":D", bucket()},
                        {":E", bucket()}, {":F", bucket()}, {":G", bucket()}}))
            return false;
    }
    return t.commit();
}

class Home : public View {};

// Milliseconds from the push (the activation reads its rows) to a filled grid.
double timeOneOpen(Navigator &nav, const QString &screen, int *rows) {
    QElapsedTimer timer;
    timer.start();
    auto *view = qobject_cast<AgingView *>(nav.pushView(screen));
    // Taken before the row count and the pop, which keeps both out of the time.
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    *rows = view ? view->partiesGrid->rows()->rowCount() : -1;
    nav.popToFirstView();
    return ms;
}
}  // namespace

int main(int argc, char **argv) {
    // Qt chooses its platform when the application is made, so this must come before it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 10;

    Connection::Connection = dir.filePath(QStringLiteral("Vendrolix.db"));
    if (!Sql::openShared() || BuildDB::runSteps(Connection::sqlConnection).count(BuildDB::Outcome::Failed) > 0 || !fill(Connection::sqlConnection)) {
        std::fprintf(stderr, "bench_aging: the database could not be built\n");
        return 1;
    }
    Navigator nav;
    // The bottom of the stack, to which popToFirstView returns after each open.
    nav.pushView(new Home);
    nav.resize(1280, 800);
    nav.show();

    std::printf("Aging screens over %d rounds, %d customers, %d rows a table (ms: median, best, worst)\n", rounds,
                Customers, AgingRowsPerTable);
    QStringList lines;
    for (const QString &screen : {QStringLiteral("AllAging"), QStringLiteral("NewALLAging")}) {
        QList<double> ms;
        int rows = 0;
        // No warm-up here: the first open is counted too, and shows up in the worst time rather
        // than the median.
        for (int i = 0; i < rounds; ++i) ms << timeOneOpen(nav, screen, &rows);
        std::sort(ms.begin(), ms.end());
        // The times are sorted, so the ends are best and worst. With 10 rounds index 5 is the
        // sixth fastest. A row count of -1 means the pushed screen was not an AgingView.
        std::printf("  %-12s %6d rows %8.2f %8.2f %8.2f\n", qPrintable(screen), rows, ms[ms.size() / 2], ms.first(),
                    ms.last());
        lines << QStringLiteral("bench_aging/%1: %2 ms (goal 200 ms)").arg(screen).arg(qRound(ms[ms.size() / 2]));
    }
    for (const QString &l : lines) std::printf("%s\n", qPrintable(l));
    return 0;
}
