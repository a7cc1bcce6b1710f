// Times the document archive on a year of documents: 100,000 headers over 365 days of every
// type, 1,000,000 lines, 2,000 customers, 20,000 items and the receipts' lines. Each figure is
// the median of its rounds after one warm-up: each day list's read into its model (the
// approved-orders list, ApprovedOrderView, lists the 2,778 approved orders of Status 1 with
// their totals), the all-approved listing, the detail's activation reads and the reopening of
// a 200-line order; the customer history's list of a customer with 500 orders and its order
// detail's activation. Run by hand:
//   build/bench/bench_archive [rounds]

#include "BenchFigure.h"
#include "archive/CustomerHistory.h"
#include "archive/CustomerOrderDetail.h"
#include "archive/DayListModel.h"
#include "archive/DayLists.h"
#include "archive/DocumentDetail.h"
#include "archive/DocumentReopen.h"
#include "core/Connection.h"
#include "core/Sql.h"
#include "core/database/BuildDB.h"
#include "core/database/ConfigTables.h"
#include "receipts/TextGridModel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// The SQL in fill carries these sizes as its own literals (99999, 999999, 900000), so a change
// here has to be made there as well.
constexpr int Headers = 100000;
constexpr int LinesPerHeader = 10;
// Well clear of the generated codes, which end at 99999 / 9 + 1 = 11112, and of the history orders
// from 800001 on.
constexpr qint64 BigOrder = 900000;

// Header n: type "OSXBLCAVP"[n % 9], code n / 9 + 1, day n % 365 of 2026.
void fill(const QSqlDatabase &db) {
    Sql::Transaction t(db);
    const char *steps[] = {
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000)"
        " INSERT INTO Customers (Code, Name, PriceList) SELECT i, 'زبون ' || i, i % 5 FROM n",
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000)"
        " INSERT INTO Item (ItemCode, ItemName, Price, Serial, Active) SELECT i, 'صنف ' || i, 1 + i % 50, i, 1 FROM n",
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 99999)"
        " INSERT INTO Header (Code, Type, Customer, Dat, Remarks, Tim, Status, CustName)"
        " SELECT i / 9 + 1, substr('OSXBLCAVP', i % 9 + 1, 1), CAST(i % 2000 + 1 AS TEXT),"
        " date('2026-01-01', '+' || (i % 365) || ' days'), '', '9:00:00', (i / 9) % 4, 'زبون' FROM n",
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 999999)"
        " INSERT INTO StockTransactions (Code, Type, ItemCode, QTY, Bonos, Price, Price2, LiNumber, Equivalance, Discount)"
        " SELECT (i / 10) / 9 + 1, substr('OSXBLCAVP', (i / 10) % 9 + 1, 1), i % 20000 + 1, 1 + i % 7, 0,"
        " 1.25 + i % 13, i % 2, i % 10 + 1, 12, i % 3 * 5 FROM n",
        "INSERT INTO TblTransactions (Code, Type, Amount, PaymentType)"
        " SELECT Code, Type, 10 + Code % 90, 1 FROM Header WHERE Type = 'P'"
        " UNION ALL SELECT Code, Type, 5, 2 FROM Header WHERE Type = 'P'",
        "INSERT INTO Header (Code, Type, Customer, Dat, Remarks, Tim, Status, CustName)"
        " VALUES (900000, 'O', '7', '2026-06-01', '', '9:00:00', 0, 'زبون')",
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200)"
        " INSERT INTO StockTransactions (Code, Type, ItemCode, QTY, Bonos, Price, Price2, LiNumber, Equivalance, Discount)"
        " SELECT 900000, 'O', i * 37, 2, 0, 3.5, 1, i, 6, 5 FROM n",
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500)"
        " INSERT INTO Header (Code, Type, Customer, Dat, Remarks, Tim, Status, CustName)"
        " SELECT 800000 + i, 'O', '7', date('2026-01-01', '+' || (i % 365) || ' days'), '', '9:00:00', i % 2, 'زبون' FROM n",
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 4999)"
        " INSERT INTO StockTransactions (Code, Type, ItemCode, QTY, Bonos, Price, Price2, LiNumber, Equivalance, Discount)"
        " SELECT 800001 + i / 10, 'O', i % 20000 + 1, 1 + i % 7, 0, 1.25 + i % 13, i % 2, i % 10 + 1, 12, i % 3 * 5 FROM n",
    };
    for (const char *sql : steps) {
        QString error;
        // A failing step is reported and the next ones still run, so a message here means the
        // figures below were measured on less data. The SQL holds Arabic names, hence fromUtf8.
        if (!Sql::exec(db, QString::fromUtf8(sql), {}, &error)) std::fprintf(stderr, "fill: %s\n", qPrintable(error));
    }
    t.commit();
    // Gathers the statistics SQLite's planner uses to choose indexes. It runs after the inserts so
    // that they describe the filled tables.
    Sql::exec(db, QStringLiteral("ANALYZE"));
}

// Customer 7 also has 500 orders of his own (800001 to 800500), ten lines each, among the
// year's headers.
constexpr int HistoryCustomer = 7;
// Only printed, as a lower bound. The fill also gives customer 7 the 200-line order and five
// orders among the year's headers, such as i = 12006, where 12006 % 2000 + 1 = 7 and 12006 % 9 =
// 0.
constexpr int HistoryOrders = 500;

// A figure's line, after its rounds' detail.
QString figure(const char *name, double goal, const std::function<void()> &work, int rounds) {
    // measure raises `rounds` to at least MinRounds, so asking for 1 still times 9. The goal is
    // printed beside the median and not compared with it.
    const BenchFigure::Rounds r = BenchFigure::measure(rounds, work);
    BenchFigure::printRounds(name, r);
    return BenchFigure::line(name, r.wall(), "ms", goal);
}

}  // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    QTemporaryDir dir;
    Connection::Connection = dir.filePath(QStringLiteral("Vendrolix.db"));
    // Opened after the path is set and before the steps, which create the tables that fill needs.
    Sql::openShared();
    BuildDB::runSteps(Connection::sqlConnection);
    std::printf("filling %d headers, %d lines...\n", Headers, Headers * LinesPerHeader);
    // The fill takes a while, and output sent to a pipe or a file would otherwise stay in the
    // buffer until later.
    std::fflush(stdout);
    fill(Connection::sqlConnection);

    // A second connection to the same file, opened once the fill is committed. Most reads below go
    // through it, and its opening is not part of their times.
    Sql::OwnConnection own(Connection::Connection);
    QStringList figures;
    QString approved;
    // Day 165 counted from 1 January, so it holds the headers with i % 365 = 165: 274 of them,
    // about 30 of each type, and one of customer 7's own orders.
    const QDate day(2026, 6, 15);
    for (const DayLists::Member &m : DayLists::members()) {
        // Made once for each list, so a round times the read and the replacing of the rows, not
        // the making of the model.
        DayListModel model(m.columns);
        int count = 0;
        const QByteArray name = "bench_archive/" + m.view.toLatin1();
        // The approved-orders list has the tighter goal: it lists every sent one, of any day.
        const bool isApproved = m.kind == DayLists::Kind::Approved;
        const QString line = figure(name.constData(), isApproved ? 25 : 50, [&] {
            QList<DayListRow> rows;
            DayLists::read(own, m.kind, day, &rows);
            // Counted before the move, which gives the rows away. The count is printed so that a
            // list that came back empty is not taken for a fast one.
            count = int(rows.size());
            model.setRows(std::move(rows));
        }, rounds);
        std::printf("%s: %d rows\n", qPrintable(m.view), count);
        // Kept apart from the other figures so that it can be printed last.
        if (isApproved)
            approved = line;
        else
            figures << line;
    }
    {
        DayListModel model(DayLists::member(DayLists::Kind::Approved).columns);
        int count = 0;
        figures << figure("bench_archive/AllApproved", 300, [&] {
            QList<DayListRow> rows;
            // The same kind and columns as in the loop above. Only the last argument differs, and
            // the goal is 300 ms instead of 25.
            DayLists::read(own, DayLists::Kind::Approved, day, &rows, true);
            count = int(rows.size());
            model.setRows(std::move(rows));
        }, rounds);
        std::printf("all approved: %d rows\n", count);
    }
    {
        int lines = 0;
        figures << figure("bench_archive/DetailActivation", 20, [&] {
            const DetailShown shown = DocumentDetail::read(own, QString::number(BigOrder), QStringLiteral("O"));
            // Its result is dropped: the call is here for its time, as part of the activation. It
            // uses the shared connection, while the document is read through `own`.
            DocumentDetail::showUnit2(Connection::sqlConnection);
            lines = int(shown.lines.size());
        }, rounds);
        // The fill gives this order 200 lines, so another number means the wrong data was timed.
        std::printf("detail: %d lines\n", lines);
    }
    {
        DocumentReopen::Request request;
        request.code = QString::number(BigOrder);
        request.type = QStringLiteral("O");
        request.customerName = QStringLiteral("زبون");
        bool opened = false;
        // The same request is run again in each round, and `opened` keeps the result of the last
        // one.
        figures << figure("bench_archive/Reopen200Lines", 20,
                          [&] { opened = DocumentReopen::run(own, request).opened(); }, rounds);
        std::printf("reopen: %s\n", opened ? "opened" : "NOT OPENED");
    }
    {
        // The list's read and the grid texts it shows.
        TextGridModel grid(4);
        int count = 0;
        figures << figure("bench_archive/history", 50, [&] {
            // The read may give no value. value_or then supplies an empty list, and the round ends
            // with a count of 0.
            const auto rows = CustomerHistory::read(own, HistoryCustomer, QStringLiteral("O"));
            QList<QStringList> texts;
            for (const DayListRow &r : rows.value_or(QList<DayListRow>()))
                texts << QStringList{TextGridModel::cellText(r.Code), r.Dat, TextGridModel::cellText(r.Total), r.Remarks};
            count = int(texts.size());
            grid.setRows(std::move(texts));
        }, rounds);
        std::printf("history: %d orders (%d expected at least)\n", count, HistoryOrders);
    }
    {
        int lines = 0;
        // Unlike the other figures, this one includes opening a connection, as well as the head
        // and the company data, whose results are not used.
        figures << figure("bench_archive/historyDetail", 50, [&] {
            Sql::OwnConnection db(Connection::Connection);  // each activation opens its own
            const QString code = QString::number(BigOrder);
            lines = int(DocumentDetail::read(db, code, QStringLiteral("O")).lines.size());
            CustomerOrderDetail::readHead(db, code, QStringLiteral("O"));
            DocumentDetail::showUnit2(Connection::sqlConnection);
            ConfigTables::readCompany();
        }, rounds);
        std::printf("history detail: %d lines\n", lines);
    }
    std::printf("bench_archive: the figure of record is the approved-orders list (ApprovedOrderView) on a year "
                "of data; the others follow\n");
    // The lines were held back until now so that they stand together at the end, after all the
    // detail.
    for (const QString &f : figures) std::printf("%s\n", qPrintable(f));
    std::printf("%s\n", qPrintable(approved));
    return 0;
}
