/*
 * Builds database files in a temporary fixture and checks what the numbered steps of BuildDB leave
 * in them. Most tests stop the routine part way with runSteps, write rows as an older file would
 * hold them, then call run() to finish and look at the outcome of single steps, the layout and the
 * rows. The layout is compared with the list in DbSchemaFixture. The order matters: rows must go
 * in after the step that makes their table and before the step under test. The last tests cover
 * the names and files of exported item pictures.
 */
#include "DbSchemaFixture.h"
#include "DbStorageFile.h"
#include "core/Connection.h"
#include "core/Sql.h"
#include "core/database/BuildDB.h"
#include "platform/Device.h"

#include <QDir>
#include <QFile>
#include <QSqlRecord>
#include <QtTest>

namespace {

// Takes the connection from the static DbStorageFile::db(), so the helper needs no fixture
// argument.
QVariant value(const QString &sql, const Sql::Params &params = {}) {
    return Sql::scalar(DbStorageFile::db(), sql, params);
}

// A table name cannot be a bound parameter, so it is put into the text inside double quotes.
int rowCount(const QString &table) {
    return value(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(table)).toInt();
}

// Compares in both directions: first every expected table column by column, then a search for
// tables that are not expected. QVERIFY2 returns from this helper only, so the calling test
// carries on after a mismatch, although it is already marked as failed.
void compareLayouts(const DbLayout &actual, const DbLayout &expected) {
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        QVERIFY2(actual.contains(it.key()), qPrintable("missing table " + it.key()));
        const auto &want = it.value();
        const auto &got = actual.value(it.key());
        // Runs to the longer of the two lists, so a missing or extra column also fails. With 3
        // columns wanted and 4 found, i = 3 compares "(none)" with the extra column and reports
        // column 4.
        for (qsizetype i = 0; i < qMax(want.size(), got.size()); ++i) {
            const QString w = i < want.size() ? want[i].describe() : QStringLiteral("(none)");
            const QString g = i < got.size() ? got[i].describe() : QStringLiteral("(none)");
            // Column order counts here, since columns are paired by position. The two texts go
            // into one arg call, so a percent sign in the first is not taken as a place for the
            // second.
            QVERIFY2(w == g, qPrintable(QStringLiteral("%1 column %2: expected %3, got %4")
                                            .arg(it.key()).arg(i + 1).arg(w, g)));
        }
    }
    // The loop above walks the expected tables only and would not notice an additional one.
    for (auto it = actual.cbegin(); it != actual.cend(); ++it)
        QVERIFY2(expected.contains(it.key()), qPrintable("unexpected table " + it.key()));
}

// Description and picture are variants so that a test can store NULL, or text where bytes belong.
bool writeItem(int code, const QVariant &description, const QVariant &picture) {
    return Sql::exec(DbStorageFile::db(),
                     QStringLiteral("INSERT INTO Item (ItemCode, ItemDescription, Picture) "
                                    "VALUES (:T1, :T2, :T3)"),
                     {{":T1", code}, {":T2", description}, {":T3", picture}});
}

}  // namespace

// Each test function makes its own DbStorageFile where it needs a file, so no rows pass from one
// test to the next. What they do share is static: the manufacturer override and the connection
// path.
class TstBuildDB : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test and each data row. A fixed manufacturer keeps the
    // DownloadType value, which depends on the device, the same on every machine.
    void init() { Device::overrideManufacturer(QStringLiteral("Generic")); }
    // Qt Test runs this after a failed test too, so an override set inside a test does not reach
    // the next one.
    void cleanup() { Device::overrideManufacturer(std::nullopt); }

    void emptyFileGetsEveryTableAndColumn() {
        DbStorageFile file;
        const BuildDB::Report report = BuildDB::run();
        QVERIFY(report.opened);
        // The report holds an entry for every step, whatever its outcome, so its size must equal
        // the number of the last step.
        QCOMPARE(report.steps.size(), BuildDB::lastStep);
        for (const auto &s : report.steps)
            QVERIFY2(s.outcome == BuildDB::Outcome::Done,
                     qPrintable(QStringLiteral("step %1: %2").arg(s.number).arg(s.error)));

        const DbLayout actual = DbSchemaFixture::actualLayout(file.db());
        // Pins the size of the expected list itself. A table dropped from both the list and the
        // routine would otherwise go unnoticed.
        QCOMPARE(DbSchemaFixture::expectedLayout().size(), 82);
        compareLayouts(actual, DbSchemaFixture::expectedLayout());
        QVERIFY(!actual.contains("OrderSerial"));
        QCOMPARE(value("SELECT count(*) FROM sqlite_master WHERE type IN ('view', 'trigger')")
                     .toInt(), 0);
        // Only the lookup indexes of the last steps, each named after its table and columns.
        QCOMPARE(value("SELECT group_concat(name, ' ') FROM (SELECT name FROM sqlite_master "
                       "WHERE type = 'index' AND name NOT LIKE 'sqlite_autoindex_%' "
                       "ORDER BY name)").toString(),
                 QStringLiteral("ix_CustomerImagesLoyality_Psts_Serial_Sts_CustomerCode_Remarks_Dat_Category "
                                "ix_CustomerImagesLoyality_Serial ix_CustomerImagesLoyality_Sts "
                                "ix_CustomerImages_Psts_Serial_CustomerCode_Remarks ix_CustomerImages_Serial "
                                "ix_Customers_Code ix_Header_Code_Type ix_Header_Customer_Type ix_Header_Dat "
                                "ix_Header_Type_Dat ix_Header_Type_Status_Dat ix_Header_approved_list ix_Item_ExternalCode ix_Item_ItemCode ix_Item_Parent1 ix_Item_Parent2 "
                                "ix_Item_Parent3 ix_Item_Parent4 ix_Item_Parent5 ix_Item_Parent6 ix_Item_Serial "
                                "ix_PriceListTransaction_PriceList_Item ix_SalesManItemTarget_ItemCode "
                                "ix_StockTransactions_Code_Type ix_StockTransactions_ItemCode "
                                "ix_StockTransactions_ItemCode_QTY_InOut_moving "
                                "ix_StockTransactions_Type_Code_amount ix_StockTransactions_approved_net "
                                "ix_TblTransactions_Code_Type"));

        // UserOption is the one table the routine fills; its rows are checked next.
        for (auto it = actual.cbegin(); it != actual.cend(); ++it)
            if (it.key() != "UserOption") QCOMPARE(rowCount(it.key()), 0);
        QStringList codes;
        // Ordering by rowid shows the codes in the order in which they were inserted, not sorted
        // by value.
        for (const auto &r : Sql::select(file.db(), "SELECT Code FROM UserOption ORDER BY rowid"))
            codes << r.value(0).toString();
        QCOMPARE(codes.join(','), QStringLiteral("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,"
                                                 "19,20"));

        // The routine ends on a new shared connection to the file in the storage directory.
        QCOMPARE(Connection::Connection, file.path());
        QVERIFY(Connection::sqlConnection.isOpen());
    }

    // Repeating the routine must keep both the schema and the rows, including a table that it does
    // not know.
    void secondRunChangesNothing() {
        DbStorageFile file;
        BuildDB::run();
        // The home menu's own table, made after the first login.
        QVERIFY(file.exec("CREATE TABLE OrderSerial (Code INTEGER)"));
        QVERIFY(file.exec("INSERT INTO OrderSerial VALUES (700000)"));
        const QString before = DbSchemaFixture::schemaText(file.db());

        const BuildDB::Report again = BuildDB::run();
        // Steps up to lastLayoutStep find their work done and skip it, while the later ones run
        // every time and report Done. The two counts add up to lastStep, which leaves no room for
        // a failed step.
        QCOMPARE(again.count(BuildDB::Outcome::Skipped), BuildDB::lastLayoutStep);
        QCOMPARE(again.count(BuildDB::Outcome::Done), BuildDB::lastStep - BuildDB::lastLayoutStep);
        QCOMPARE(DbSchemaFixture::schemaText(file.db()), before);
        // Still 20 and not 40: the option rows are not inserted a second time.
        QCOMPARE(rowCount("UserOption"), 20);
        QCOMPARE(value("SELECT Code FROM OrderSerial").toInt(), 700000);
        // Works on a copy of the expected layout, because compareLayouts would report OrderSerial
        // as an unexpected table.
        DbLayout expected = DbSchemaFixture::expectedLayout();
        expected.insert("OrderSerial", {DbColumn{"Code", "INTEGER"}});
        compareLayouts(DbSchemaFixture::actualLayout(file.db()), expected);
    }

    void fileThatCannotBeOpenedRunsNoStep() {
        // SQLite creates a missing file but not missing directories, so opening this path must
        // fail.
        Connection::Connection = QDir::tempPath() + "/no-such-dir-vx/deeper/Vendrolix.db";
        const BuildDB::Report report = BuildDB::run();
        QVERIFY(!report.opened);
        QVERIFY(report.steps.isEmpty());
        // A failed opening leaves the path as it was set.
        QVERIFY(Connection::Connection.endsWith("no-such-dir-vx/deeper/Vendrolix.db"));
        // The path is static and would otherwise still point to the missing directory in the tests
        // that follow.
        Connection::Connection.clear();
    }

    void firstLayoutsUpgradeKeepingTheirRows() {
        DbStorageFile file;
        // Steps 1 to 4 give the first layouts of Customers and OfferHeader, which later steps
        // rebuild. All four must be Done for the rows below to fit.
        QVERIFY(BuildDB::runSteps(file.db(), 1, 4).count(BuildDB::Outcome::Done) == 4);

        // A customer with a distinct value in each of the 34 columns of the first layout.
        QStringList firstColumns;
        for (const auto &r : Sql::select(file.db(), "SELECT name FROM pragma_table_info('Customers')"))
            firstColumns << r.value(0).toString();
        QCOMPARE(firstColumns.size(), 34);
        QCOMPARE(firstColumns.last(), QStringLiteral("PriceList"));
        Sql::Params params;
        QStringList names;
        // Column i gets the value 100 + i, from 100 to 133. No two are equal, so a copy that swaps
        // two columns shows up in the check further down.
        for (int i = 0; i < firstColumns.size(); ++i) {
            names << ":C" + QString::number(i);
            params.insert(names.last(), 100 + i);
        }
        QVERIFY(Sql::exec(file.db(), QStringLiteral("INSERT INTO Customers (%1) VALUES (%2)")
                                         .arg(firstColumns.join(','), names.join(',')),
                          params));
        // The values go in by position. 'PIC' stands between Options (5) and Sts (6), and 'EXT'
        // between Sts and Price (7.5), so a copy that shifted columns would put the wrong values
        // into Sts and Price.
        QVERIFY(file.exec("INSERT INTO OfferHeader VALUES ('OF1', 'Offer', '2015-01-01', "
                          "'2015-02-01', 4, 5, 'PIC', 6, 'EXT', 7.5)"));

        // The login adds ExternalCode itself; step 5 then finds it and step 11 carries it.
        QVERIFY(BuildDB::addCustomerExternalCode());
        QVERIFY(file.exec("UPDATE Customers SET ExternalCode = 'ACC-9'"));
        const BuildDB::Report report = BuildDB::run();
        QCOMPARE(report.step(5)->outcome, BuildDB::Outcome::Skipped);
        QCOMPARE(report.step(11)->outcome, BuildDB::Outcome::Done);
        compareLayouts(DbSchemaFixture::actualLayout(file.db()), DbSchemaFixture::expectedLayout());

        const auto customers = Sql::select(file.db(), "SELECT * FROM Customers");
        QCOMPARE(customers.size(), 1);
        for (int i = 0; i < firstColumns.size(); ++i)
            QCOMPARE(customers[0].value(firstColumns[i]).toString(), QString::number(100 + i));
        QCOMPARE(customers[0].value("ExternalCode").toString(), QStringLiteral("ACC-9"));
        // The row was written with the number 133, and the rebuilt table must hold it as text. The
        // comparison above goes through toString() and cannot tell the two apart.
        QCOMPARE(value("SELECT typeof(PriceList) FROM Customers").toString(), QStringLiteral("text"));
        QCOMPARE(value("SELECT Days + Duration + DaysCheques + Ratting FROM Customers").toInt(), 0);
        // The rebuild keeps the earlier table under a dated name, rows included.
        QCOMPARE(rowCount("_Customers_old_20150930"), 1);
        QCOMPARE(value("SELECT ExternalCode FROM _Customers_old_20150930").toString(),
                 QStringLiteral("ACC-9"));

        const auto offers = Sql::select(file.db(), "SELECT * FROM OfferHeader");
        QCOMPARE(offers.size(), 1);
        QCOMPARE(offers[0].value("Code").toString(), QStringLiteral("OF1"));
        QCOMPARE(offers[0].value("ToDate").toString(), QStringLiteral("2015-02-01"));
        QCOMPARE(offers[0].value("Usr").toInt(), 4);
        QCOMPARE(offers[0].value("Options").toInt(), 5);
        QCOMPARE(offers[0].value("Sts").toInt(), 6);
        QCOMPARE(offers[0].value("Price").toDouble(), 7.5);
        QVERIFY(offers[0].value("Category").isNull());
        // Pic and Ext can still be read from the kept table. In SQL, || yields NULL if either side
        // is NULL, so one comparison proves that both values are there.
        QCOMPARE(value("SELECT Pic || Ext FROM _OfferHeader_old_20150802").toString(),
                 QStringLiteral("PICEXT"));
    }

    void headerDatesOfOldDocuments_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected");
        // Only the full form with two-digit day and month and four-digit year is turned round. The
        // other rows must come out exactly as stored, because cutting "15/3/2015" at fixed
        // positions would mix up its parts.
        QTest::newRow("DD/MM/YYYY") << "05/03/2015" << "2015-03-05";
        QTest::newRow("already a date text") << "2015-03-05" << "2015-03-05";
        QTest::newRow("D/M/YYYY") << "5/3/2015" << "5/3/2015";
        QTest::newRow("DD/M/YYYY is not cut") << "15/3/2015" << "15/3/2015";
        QTest::newRow("two-digit year") << "05/03/15" << "05/03/15";
    }
    void headerDatesOfOldDocuments() {
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        DbStorageFile file;
        // Stops at step 46 so that the row is already in Header when run() carries out the
        // remaining steps and rewrites the date.
        BuildDB::runSteps(file.db(), 1, 46);
        QVERIFY(Sql::exec(file.db(), "INSERT INTO Header (Code, Type, Dat) VALUES (1, 'O', :T1)",
                          {{":T1", stored}}));
        BuildDB::run();
        QCOMPARE(value("SELECT Dat FROM Header").toString(), expected);
    }

    void oldRowsGetValuesInAddedColumns() {
        DbStorageFile file;
        // Step 1 alone makes all the tables used below, in layouts that lack many of the columns
        // read at the end. The rows are therefore older than those columns.
        BuildDB::runSteps(file.db(), 1, 1);
        QVERIFY(file.exec("INSERT INTO Settings (Lang) VALUES (0)"));
        QVERIFY(file.exec("INSERT INTO SalesManGeneralSettings (SalesMan) VALUES (7)"));
        QVERIFY(file.exec("INSERT INTO DeviceInfo (ID) VALUES (7)"));
        // Two rows are needed to see that Serial is counted up per row and not set to one
        // constant.
        QVERIFY(file.exec("INSERT INTO CustomerImages (CustomerCode) VALUES ('1'), ('2')"));
        QVERIFY(file.exec("INSERT INTO Categories (Code) VALUES (1)"));
        QVERIFY(file.exec("INSERT INTO Header (Code, Type) VALUES (1, 'O')"));
        QVERIFY(file.exec("INSERT INTO Item (ItemCode) VALUES (1)"));
        QVERIFY(file.exec("INSERT INTO TblTransactions (Code) VALUES (1)"));
        BuildDB::run();

        // Each query joins its columns into one string, read by position: in "0000010000000" the
        // sixth digit is OrderSerial, the only 1. A NULL would turn the whole string into NULL and
        // fail, so a column that should be NULL is wrapped in ifnull and shows as N. "11N,12N"
        // thus means Psts 1, Serial 1 then 2, and no Remarks. REAL columns are compared with a
        // number first, since joined directly they would read "1.0".
        const QList<std::pair<const char *, const char *>> expected = {
            {"SELECT ShowCartPanel || Aging2 || PerctQTY || ManualVisit || DownloadOnSim || "
             "OrderSerial || DynamicColumn || HidePrices || CheqInfo || SepartePayment || "
             "CheckForId || OnlineStatemnt || ConfirmOrder FROM Settings", "0000010000000"},
            {"SELECT AllowBonos || AllowDiscount || SalesManType || ifnull(InvoiceFrm, 'N') "
             "FROM SalesManGeneralSettings", "101N"},
            {"SELECT DownloadType || OpStatement || OPCounting FROM DeviceInfo", "200"},
            {"SELECT group_concat(Psts || ifnull(Serial, 'N') || ifnull(Remarks, 'N'), ',') "
             "FROM (SELECT * FROM CustomerImages ORDER BY rowid)", "11N,12N"},
            {"SELECT Serial FROM Categories", "0"},
            {"SELECT (NewCurrency = 1) || (NewRate = 1) || '[' || IdNumber || ']' FROM Header",
             "11[]"},
            {"SELECT (Vat = 0) || (VatType = 0) || (Discount = 0) FROM Item", "111"},
            {"SELECT typeof(BankAccountCode) || BankAccountCode FROM TblTransactions", "text0"},
        };
        for (const auto &[sql, want] : expected)
            QVERIFY2(value(sql).toString() == QLatin1String(want),
                     qPrintable(QStringLiteral("%1 gave %2").arg(sql, value(sql).toString())));
    }

    void downloadTypeFollowsTheDevice_data() {
        QTest::addColumn<QString>("manufacturer");
        QTest::addColumn<int>("downloadType");
        // Only the manufacturer differs between the rows: iOS leads to 1, another maker to 2.
        QTest::newRow("iOS") << "Apple iOS" << 1;
        QTest::newRow("other") << "Samsung" << 2;
    }
    void downloadTypeFollowsTheDevice() {
        QFETCH(QString, manufacturer);
        QFETCH(int, downloadType);
        DbStorageFile file;
        BuildDB::runSteps(file.db(), 1, 17);
        QVERIFY(file.exec("INSERT INTO DeviceInfo (ID) VALUES (7)"));
        // Set after the first 17 steps and before run(), so the value checked below is decided
        // during run(). It replaces the one from init().
        Device::overrideManufacturer(manufacturer);
        BuildDB::run();
        QCOMPARE(value("SELECT DownloadType FROM DeviceInfo").toInt(), downloadType);
    }

    void visitReportsOfTheFirstLayoutAreKept() {
        DbStorageFile file;
        // At step 45 DailyReport still has six columns, which the two inserts fill by position.
        BuildDB::runSteps(file.db(), 1, 45);
        QVERIFY(file.exec("INSERT INTO DailyReport VALUES (1, '2016-01-02', 50, '12', 'first', 2)"));
        QVERIFY(file.exec("INSERT INTO DailyReport VALUES (2, '2016-01-03', 60, '13', 'second', 1)"));
        const BuildDB::Report report = BuildDB::run();
        // Step 65 brings the table to its final layout and has to carry the rows over.
        QCOMPARE(report.step(65)->outcome, BuildDB::Outcome::Done);
        compareLayouts(DbSchemaFixture::actualLayout(file.db()), DbSchemaFixture::expectedLayout());
        const auto rows = Sql::select(file.db(), "SELECT Serial, Dat, Remarks, ModSales, Sts "
                                                 "FROM DailyReport ORDER BY Serial");
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].value("Dat").toString(), QStringLiteral("2016-01-02"));
        QCOMPARE(rows[0].value("Remarks").toString(), QStringLiteral("first"));
        QCOMPARE(rows[1].value("Serial").toInt(), 2);
        QCOMPARE(rows[1].value("Remarks").toString(), QStringLiteral("second"));
        // All six old values are given, so a NULL here belongs to a column the first layout did
        // not have.
        QVERIFY(rows[1].value("ModSales").isNull());
    }

    // A step takes effect completely or not at all, and one that failed is tried again on the next
    // run.
    void failedStepLeavesNothingAndRunsAgain() {
        DbStorageFile file;
        BuildDB::runSteps(file.db(), 1, 20);
        // A table in the way of step 21's second statement.
        QVERIFY(file.exec("CREATE TABLE SalesManItemTargetS (X TEXT)"));
        const BuildDB::Report first = BuildDB::run();
        QCOMPARE(first.step(21)->outcome, BuildDB::Outcome::Failed);
        QVERIFY(!first.step(21)->error.isEmpty());
        // Neither of the step's other tables may remain, even though a statement before the
        // failing one had already succeeded.
        QVERIFY(!Sql::tableExists(file.db(), "NewCustomerTarget"));
        QVERIFY(!Sql::tableExists(file.db(), "NewSalesManTarget"));
        // Step 53's guard needs step 21's table, so it stops there and stays undone too.
        QCOMPARE(first.step(53)->outcome, BuildDB::Outcome::Skipped);
        // A failure does not end the run: the step after it is still carried out.
        QCOMPARE(first.step(22)->outcome, BuildDB::Outcome::Done);

        QVERIFY(file.exec("DROP TABLE SalesManItemTargetS"));
        const BuildDB::Report second = BuildDB::run();
        QCOMPARE(second.step(21)->outcome, BuildDB::Outcome::Done);
        QCOMPARE(second.step(53)->outcome, BuildDB::Outcome::Done);
        // The 2 stands for steps 21 and 53, which catch up now. The rest are the steps after
        // lastLayoutStep, which run every time.
        QCOMPARE(second.count(BuildDB::Outcome::Done),
                 2 + BuildDB::lastStep - BuildDB::lastLayoutStep);
        compareLayouts(DbSchemaFixture::actualLayout(file.db()), DbSchemaFixture::expectedLayout());
    }

    void pictureFileNames_data() {
        // The code is a variant too, so a row can pass text such as "Vendrolix" where a number is
        // usual.
        QTest::addColumn<QVariant>("code");
        QTest::addColumn<QVariant>("description");
        QTest::addColumn<QString>("expected");
        QTest::newRow("code and description") << QVariant(17) << QVariant("AB") << "17AB";
        QTest::newRow("no description") << QVariant(17) << QVariant() << "17";
        // Slashes become underscores, so the result stays one file name and cannot lead into
        // another directory. The dots themselves may stay.
        QTest::newRow("parent path") << QVariant(19) << QVariant("../x") << "19.._x";
        QTest::newRow("backslash") << QVariant(5) << QVariant("a\\b") << "5a_b";
        QTest::newRow("Arabic kept") << QVariant(6) << QVariant("صابون") << "6صابون";
        // An empty result stands for a name that must not be used. Dots alone would name a
        // directory.
        QTest::newRow("dots alone") << QVariant("") << QVariant("..") << "";
        // Pictures are written beside the database, so a code and description that join to its own
        // file name must be refused, or the export would overwrite it.
        QTest::newRow("the database file") << QVariant("Vendrolix") << QVariant(".db") << "";
        QTest::newRow("its journal") << QVariant("Vendrolix") << QVariant(".db-journal") << "";
    }
    void pictureFileNames() {
        QFETCH(QVariant, code);
        QFETCH(QVariant, description);
        QFETCH(QString, expected);
        QCOMPARE(BuildDB::pictureFileName(code, description), expected);
    }

    void overlongPictureNameIsCut_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("description");
        // This letter takes two bytes in UTF-8, so the full name would need 1 + 600 bytes. At most
        // 127 letters fit, giving 1 + 254 = 255.
        QTest::newRow("Arabic letters") << 1 << QString(300, QChar(0x0635));
        // Cutting code units one by one would end this name on half a character.
        QTest::newRow("characters beyond 16 bits")
            << 1234 << QString::fromUtf8("\xF0\x9F\x8D\x8E").repeated(70);
    }
    // The second row has 70 characters of four bytes each, 284 bytes with the code. Only 62 whole
    // ones fit: 4 + 248 = 252, while one more would make 256.
    void overlongPictureNameIsCut() {
        QFETCH(int, code);
        QFETCH(QString, description);
        const QString name = BuildDB::pictureFileName(code, description);
        const QString prefix = QString::number(code);
        QVERIFY(name.startsWith(prefix));
        // Common file systems limit a name to 255 bytes, so the length is measured in UTF-8 and
        // not in QChars.
        QVERIFY(name.toUtf8().size() <= 255);
        QVERIFY(name.size() > prefix.size());
        // Characters may be dropped from the end only.
        QVERIFY(description.startsWith(name.mid(prefix.size())));
        // Half a surrogate pair has no valid UTF-8 form and would come back as a replacement
        // character, so the round trip would differ.
        QCOMPARE(QString::fromUtf8(name.toUtf8()), name);  // cut between whole characters
    }

    void picturesAreExportedOnceInsideTheDirectory() {
        DbStorageFile file;
        // Step 72 does the export, so the items must be stored before it runs.
        BuildDB::runSteps(file.db(), 1, 71);
        QVERIFY(writeItem(17, "AB", QByteArray("png-17")));
        QVERIFY(writeItem(18, QVariant(), QByteArray("png-18")));
        QVERIFY(writeItem(19, "../x", QByteArray("png-19")));
        QVERIFY(writeItem(20, "N", QVariant(QMetaType(QMetaType::QByteArray))));  // NULL
        // SQLite lets a column hold text where a picture's bytes belong; such an item gets no
        // file.
        QVERIFY(writeItem(21, "T", QStringLiteral("text, not bytes")));
        QVERIFY(writeItem(22, "Z", QByteArray("png-22")));
        QVERIFY(writeItem(23, "/../../escape", QByteArray("png-23")));
        QCOMPARE(BuildDB::run().step(72)->outcome, BuildDB::Outcome::Done);

        const QDir dir(file.directory());
        // Returns a marker for a file that cannot be opened, so a missing file is not confused
        // with an empty one.
        auto contents = [&dir](const QString &name) {
            QFile f(dir.filePath(name));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
        };
        QCOMPARE(contents("17AB"), QByteArray("png-17"));
        QCOMPARE(contents("18"), QByteArray("png-18"));
        QCOMPARE(contents("19.._x"), QByteArray("png-19"));
        QCOMPARE(contents("22Z"), QByteArray("png-22"));  // after the items without bytes
        QCOMPARE(contents("23_.._.._escape"), QByteArray("png-23"));
        QVERIFY(!dir.exists("20N"));
        QVERIFY(!dir.exists("21T"));
        // Used unchanged, "23/../../escape" would resolve to a file named escape in the parent
        // directory.
        QDir parent(dir);
        parent.cdUp();
        QVERIFY(!parent.exists("x"));
        QVERIFY(!parent.exists("escape"));

        // The marker makes it a once-per-file export.
        QVERIFY(QFile::remove(dir.filePath("17AB")));
        BuildDB::run();
        QVERIFY(!dir.exists("17AB"));
    }
};

// Runs on QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TstBuildDB)
#include "tst_builddb.moc"
