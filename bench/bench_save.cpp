// Times the checkout's save of a 500-line order, reopened from the archive (edit), on a file
// that already holds 10,000 documents with their lines: the deletes of its old rows, the
// header, the 500 lines and the print-log row in one transaction. Run by hand:
//   build/bench/bench_save [rounds]

#include "checkout/DocumentSave.h"
#include "core/Connection.h"
#include "core/Sql.h"
#include "core/database/BuildDB.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int Documents = 10000;
constexpr int LinesPerStoredDocument = 10;
constexpr int OrderLines = 500;

// Writes 10,000 headers and 100,000 lines. A document's type follows from its code through types[d
// % 6], so one of a wanted type can be picked by arithmetic: 4800 % 6 is 0, which gives type O.
void fill(const QSqlDatabase &db) {
    // One transaction spans all 110,000 inserts; without it each statement would be committed on
    // its own and the fill would take far longer.
    Sql::Transaction t(db);
    const char *types[] = {"O", "S", "X", "C", "P", "V"};
    for (int d = 1; d <= Documents; ++d) {
        const QString type = QString::fromLatin1(types[d % 6]);
        Sql::exec(db,
                  QStringLiteral("INSERT INTO Header (Code, Type, Customer, Dat, Status, CustName) "
                                 "VALUES (:T1, :T2, :T3, '2026-12-01', 0, 'زبون')"),
                  {{":T1", d}, {":T2", type}, {":T3", QString::number(d % 300)}});
        for (int l = 1; l <= LinesPerStoredDocument; ++l)
            Sql::exec(db,
                      QStringLiteral("INSERT INTO StockTransactions (Code, Type, ItemCode, QTY, Price, LiNumber) "
                                     "VALUES (:T1, :T2, :T3, 1, 2.5, :T4)"),
                      {{":T1", d}, {":T2", type}, {":T3", (d * 7 + l) % 2000}, {":T4", l}});
    }
    t.commit();
}

OrderClass order(double code) {
    OrderClass doc;
    doc.edit = true;
    doc.Hdr.Code = code;
    doc.Hdr.Type = QStringLiteral("O");
    doc.Hdr.Customer = 17;
    doc.Hdr.CustName = QStringLiteral("بقالة الأمل");
    doc.Hdr.Tim = QStringLiteral("8:00:00");
    doc.Hdr.Status = 500;
    doc.Hdr.Device = doc.Hdr.Curr = doc.Hdr.WareHouse = 1;
    doc.Hdr.Rate = 1;
    doc.Hdr.VAT = 0;
    doc.Hdr.Warehouse2 = 1;
    for (int i = 1; i <= OrderLines; ++i) {
        StockTrans t;
        t.ItemCode = i;
        t.ItemName = QStringLiteral("صنف");
        t.QTY = i % 7 + 1;
        t.Price = 1.25 + i % 13;
        t.Serial = i;
        doc.Stock.append(t);
    }
    return doc;
}

}  // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    // Without an argument 30 rounds are run. Text that is not a number converts to 0 and is raised
    // to 1, so ms holds at least one value when its first, last and middle are read.
    const int rounds = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 30;
    QTemporaryDir dir;
    // The path is set before the connection is opened, and the tables are built before fill
    // inserts into them.
    Connection::Connection = dir.filePath(QStringLiteral("Vendrolix.db"));
    Sql::openShared();
    BuildDB::runSteps(Connection::sqlConnection);
    fill(Connection::sqlConnection);

    DocumentSaveInput input;
    input.databasePath = Connection::Connection;
    input.remarks = QStringLiteral("ملاحظة");
    input.payMethod = 1;
    input.signature = QString(20000, QLatin1Char('A'));  // a signature snapshot's size

    const DocumentSave save;
    QList<double> ms;
    for (int r = 0; r < rounds; ++r) {
        // Built before the timer starts, so making the 500 lines is not counted. Each round uses
        // the same code: the first finds the 10 lines from fill, later ones the 500 saved by the
        // round before.
        OrderClass doc = order(6 * 800);  // a stored order (type O: codes that are multiples of 6)
        QElapsedTimer timer;
        timer.start();
        const DocumentSaveResult result = save.run(doc, input);
        ms << double(timer.nsecsElapsed()) / 1e6;
        if (!result.saved()) {
            std::fprintf(stderr, "save failed: %s\n", qPrintable(result.error));
            return 1;
        }
    }
    std::sort(ms.begin(), ms.end());
    const qlonglong lines = Sql::scalar(Connection::sqlConnection,
                                        QStringLiteral("SELECT count(*) FROM StockTransactions")).toLongLong();
    std::printf("%d saves of a %d-line order (edit) among %d documents, %lld lines stored\n", rounds,
                OrderLines, Documents, lines);
    std::printf("  best %.2f ms, worst %.2f ms\n", ms.first(), ms.last());
    // The median relies on the sort above. With 30 rounds it is index 15, the upper of the two
    // middle values, not their average. The goal is only printed; a slower run still returns 0.
    std::printf("bench_save: %.2f ms (goal 50 ms)\n", ms[ms.size() / 2]);
    return 0;
}
