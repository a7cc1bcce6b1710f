// Times the report reads on a generated year: 100k documents (330 a day, every type),
// 1M document lines, 30k receipt lines, 5k customers, 2k items, 12 x 200 item targets.
// Each read runs at its heaviest: the busiest day, a 30-line document, a month and the year
// of sales by item. Run by hand:
//   build/bench/bench_reports [rounds]

#include "core/Connection.h"
#include "core/Sql.h"
#include "core/Text.h"
#include "core/database/BuildDB.h"
#include "core/records/OrderClass.h"
#include "reports/CollectionReport.h"
#include "reports/ExpectedTargetRows.h"
#include "reports/MonthTargets.h"
#include "reports/SalesByItem.h"
#include "reports/SalesManDay.h"
#include "reports/TodaysDocuments.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// 30 October is day 303 of 2026, so the generated days begin on 1 January. A fixed date keeps the
// reads on the generated rows whatever the day of the run.
const QDate BusyDay(2026, 10, 30);
const QDateTime Now(BusyDay, QTime(17, 0));
constexpr int Days = 303;  // 100k documents at 330 a day
constexpr int PerDay = 330;
constexpr int Customers = 5000;
constexpr int Items = 2000;

// Binds by position from 0, so the list has to match the statement's placeholders in number and
// order. The caller prepares once and calls this for each row.
bool run(QSqlQuery &q, const QVariantList &values) {
    for (int i = 0; i < values.size(); ++i) q.bindValue(i, values.at(i));
    return q.exec();
}

// All rows go in within one transaction, since a commit per row would make more than a million
// inserts far slower. The fixed seed gives the same rows on each run.
void generate(const QSqlDatabase &db) {
    QRandomGenerator rnd(26);
    Sql::Transaction t(db);
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO Customers (Code, Name, ExternalCode, Active, Ratting) VALUES (?, ?, ?, 1, ?)"));
    for (int c = 1; c <= Customers; ++c)
        run(q, {c, QStringLiteral("زبون %1").arg(c), QStringLiteral("E%1").arg(c), c % 5 == 0 ? 1 : 0});
    q.prepare(QStringLiteral("INSERT INTO Item (ItemCode, ItemName, Price, Parent1, Parent2, Parent3, Parent4, "
                             "Parent5, Parent6) VALUES (?, ?, ?, ?, ?, 1, 1, 1, 1)"));
    // Item 57 gets price 8, Parent1 17 and Parent2 117. Parent1 stays within 10 to 19, the codes
    // that go into Categories next.
    for (int i = 1; i <= Items; ++i) run(q, {i, QStringLiteral("صنف %1").arg(i), 1 + i % 50, 10 + i % 10, 100 + i % 40});
    q.prepare(QStringLiteral("INSERT INTO Categories (Code, Name, Parent) VALUES (?, ?, ?)"));
    for (int c = 10; c < 20; ++c) run(q, {c, QStringLiteral("فئة %1").arg(c), -1});
    q.prepare(QStringLiteral("INSERT INTO SalesManItemTargetS (ItemCode, TargetAmount, Mnth) VALUES (?, ?, ?)"));
    QSqlQuery n(db);
    n.prepare(QStringLiteral("INSERT INTO NewSalesManTarget (ItemCode, QTY, Mnth) VALUES (?, ?, ?)"));
    for (int m = 1; m <= 12; ++m)
        for (int i = 1; i <= 200; ++i) {
            // Only items 1 to 200 have targets, the same ones in each month. i % 300 is i itself
            // here, so the quantities run from 1 to 200.
            run(q, {QString::number(i), 500 + i, m});
            run(n, {QString::number(i), QString::number(i % 300), m});
        }
    q.prepare(QStringLiteral("INSERT INTO MonthDays (Mnth, Days) VALUES (?, '26')"));
    for (int m = 1; m <= 12; ++m) run(q, {QString::number(m)});

    // Repeated entries are weights, and the length must equal the bound of 15 in the draw below.
    // Eleven entries lead to stock lines: about 73,300 documents of 14 lines make the million.
    static const char *const types[] = {"O", "O", "O", "O", "S", "S", "X", "B", "L", "C", "A", "V", "V", "P", "P"};
    QSqlQuery h(db), s(db), tb(db);
    h.prepare(QStringLiteral("INSERT INTO Header (Code, Type, Customer, CustName, Dat, Status, Remarks) "
                             "VALUES (?, ?, ?, ?, ?, ?, '')"));
    s.prepare(QStringLiteral("INSERT INTO StockTransactions (Code, Type, ItemCode, QTY, Bonos, Price, Price2, "
                             "Equivalance, Discount, ShowInReport) VALUES (?, ?, ?, ?, ?, ?, 0, 1, ?, 1)"));
    tb.prepare(QStringLiteral("INSERT INTO TblTransactions (Code, Type, Amount, PaymentType) VALUES (?, 'P', ?, ?)"));
    int code = 0;
    // The oldest day comes first, so codes rise with the date; BusyDay, at d = 0, gets the last
    // 330 codes, 99,661 to 99,990.
    for (int d = Days - 1; d >= 0; --d) {
        const QString dat = DateText(BusyDay.addDays(-d));
        for (int k = 0; k < PerDay; ++k) {
            ++code;
            const QString type = QLatin1String(types[rnd.bounded(15)]);
            const int customer = 1 + int(rnd.bounded(Customers));
            run(h, {code, type, QString::number(customer), QStringLiteral("زبون %1").arg(customer), dat,
                    int(rnd.bounded(4))});
            // A P document has one receipt line for each of two payment types and a third when its
            // code is a multiple of 4, so about 13,300 of them give some 30,000 lines. A V
            // document is a header without lines.
            if (type == QLatin1String("P")) {
                run(tb, {code, 10 + rnd.bounded(500), 1});
                run(tb, {code, 10 + rnd.bounded(500), 2});
                if (code % 4 == 0) run(tb, {code, 10 + rnd.bounded(500), 1});
            } else if (type != QLatin1String("V")) {
                for (int l = 0; l < 14; ++l)
                    run(s, {code, type, 1 + int(rnd.bounded(Items)), 1 + int(rnd.bounded(20)), int(rnd.bounded(3)),
                            1 + int(rnd.bounded(100)), int(rnd.bounded(3)) * 5});
            }
        }
    }
    t.commit();
}

// Each run counts, the first included. With an even count the upper of the two middle times is
// taken: 4 rounds give the third smallest. rounds must be at least 1, which main ensures, or there
// is no element to return.
double median(const std::function<void()> &work, int rounds) {
    QList<double> ms;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        ms << double(timer.nsecsElapsed()) / 1e6;
    }
    std::sort(ms.begin(), ms.end());
    return ms.at(ms.size() / 2);
}

}  // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 11;
    QTemporaryDir dir;
    // openShared takes no path, so the path has to be set first, and runSteps has to create the
    // tables before generate fills them.
    Connection::Connection = dir.filePath(QStringLiteral("Vendrolix.db"));
    Sql::openShared();
    const QSqlDatabase &db = Connection::sqlConnection;
    BuildDB::runSteps(db);
    QElapsedTimer made;
    made.start();
    generate(db);
    std::printf("generated in %.1f s: %lld documents, %lld lines, %lld receipt lines\n", made.elapsed() / 1000.0,
                Sql::scalar(db, QStringLiteral("SELECT count(*) FROM Header")).toLongLong(),
                Sql::scalar(db, QStringLiteral("SELECT count(*) FROM StockTransactions")).toLongLong(),
                Sql::scalar(db, QStringLiteral("SELECT count(*) FROM TblTransactions")).toLongLong());

    OrderClass document;
    document.Hdr.Type = QStringLiteral("O");
    // The codes are 6, 12 and so on up to 180, all within the 200 items that have target rows.
    for (int i = 1; i <= 30; ++i) {
        StockTrans line;
        line.ItemCode = i * 6;  // half of them targeted
        line.QTY = 3;
        line.Bonos = 1;
        document.Stock.append(line);
    }
    // One object serves both sales figures, so each lambda sets from and to again before find and
    // does not rely on what the other left.
    SalesByItem sales(db);
    struct Figure {
        const char *name;
        double goal;
        std::function<void()> work;
    };
    const Figure figures[] = {
        {"Chartmain", 50, [&] { TodaysDocuments::read(db, Now); }},
        {"SalesManReport", 50, [&] { SalesManDay::read(db, BusyDay); }},
        {"PaymentHistoryByDate", 50, [&] { CollectionReport().query(db, BusyDay); }},
        {"SalesManTargetPerMonth", 50, [&] { MonthTargets::itemTargets(db, Now); }},
        {"DailyTarget", 50, [&] { MonthTargets::dailyTarget(db, Now); }},
        {"LoyalityNotDone", 50, [&] { MonthTargets::loyaltyNotCounted(db, {}); }},
        {"ExpectedTarget", 50, [&] { ExpectedTargetRows::build(db, Now, document); }},
        {"SalesReport month", 250,
         [&] {
             sales.from = QDate(BusyDay.year(), BusyDay.month(), 1);
             sales.to = BusyDay;
             sales.find();
         }},
        {"SalesReport year", 1500,
         [&] {
             // 303 days back is 31 December 2025, one day before the first document, so the range
             // takes in every generated day.
             sales.from = BusyDay.addDays(-Days);
             sales.to = BusyDay;
             sales.find();
         }},
    };
    QStringList lines;
    for (const Figure &f : figures) {
        const double ms = median(f.work, rounds);
        // The goal is printed beside the median and not compared with it, so the exit code is 0
        // for slow reads too.
        lines << QStringLiteral("bench_reports/%1: %2 ms (goal %3 ms)")
                     .arg(QLatin1String(f.name))
                     .arg(ms, 0, 'f', 1)
                     .arg(f.goal);
    }
    for (const QString &l : lines) std::printf("%s\n", qPrintable(l));
    return 0;
}
