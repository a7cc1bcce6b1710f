// Database maintenance: the rebuild runs the schema build's own statements, every group of
// writes is whole or not at all, nothing goes without a yes, and pictures land only in the
// private directory under safe names.
#include "DbSchemaFixture.h"
#include "DbStorageFile.h"
#include "RowsText.h"
#include "FakeCompanyServer.h"
#include "admin/Maintenance.h"
#include "admin/SqlOperations.h"
#include "core/Connection.h"
#include "core/Sql.h"
#include "core/database/BuildDB.h"
#include "core/service/Service.h"
#include "platform/MobileServices.h"
#include "platform/Navigator.h"
#include "platform/Storage.h"
#include "platform/ViewRegistry.h"

#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The order matters: rebuildStopsAtTheFirstExistingTable reads it as the order in which the
// rebuild creates the tables. Aging comes first, so a full file fails with that name. Customers
// has index 8, and WareHouses comes last. Moving a create statement in the build means moving its
// name here.
const QStringList kBaseTables{
    "Aging", "Bonses", "CameraTypes", "Categories", "ChequeTrans", "CTransactions", "Currency",
    "CustomerImages", "Customers", "DeviceInfo", "Header", "Item", "ItemImages", "ItemQTY",
    "ItemTargets", "Manifacturer", "MyCustomerNotes", "MyNotes", "OfferHeader", "OfferTrans",
    "PaymentTypes", "Remarks", "SalesManCustomers", "SalesmanGeneral", "SalesManGeneralSettings",
    "SalesManItemTarget", "Settings", "StockTransactions", "SyncLog", "TaskList", "TblTransactions",
    "WareHouses"};
}  // namespace

// Each test starts on a new database file with a new Navigator. It builds the schema where needed,
// fills in rows, and then calls Maintenance directly or clicks a button of the SqlOperations
// screen. Results are read back as text through the shared connection and compared with literals
// or with a snapshot taken before the action. The order inside a test counts: rows, triggers and
// the dialog answer have to be in place before the click.
class TstMaintenance : public QObject {
    Q_OBJECT

    std::unique_ptr<DbStorageFile> m_file;
    // Declared after m_file, so it is also destroyed first if cleanup() has not run; views then go
    // before the database file they work on.
    std::unique_ptr<Navigator> m_nav;

    const QSqlDatabase &db() const { return Connection::sqlConnection; }
    bool sql(const QString &statement) { return m_file->exec(statement); }
    // Columns are joined with '|' and rows with ';', so two warehouses read as "2|b;3|c". An empty
    // table gives an empty string.
    QString rows(const QString &select) { return rowsText(db(), select, QLatin1Char(';')); }
    // Every row of the tables the deletes touch, to show that a refused or failed action
    // left them whole.
    QString contents() {
        // BonosesCategoryException and UserOption are not among kBaseTables, so the snapshot
        // belongs after BuildDB::runSteps. Sorting by rowid keeps two snapshots of unchanged
        // tables equal, and the table name in front of each part shows where a difference lies.
        QStringList out;
        for (const char *t : {"Item", "ItemImages", "ItemQTY", "ItemTargets", "Aging", "BonosesCategoryException",
                              "Bonses", "Categories", "Customers", "SalesManCustomers", "SalesManItemTarget",
                              "Header", "TblTransactions", "UserOption", "WareHouses"})
            out << QLatin1String(t) + QLatin1Char('=') + rows(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(QLatin1String(t)));
        return out.join(QLatin1Char('\n'));
    }
    // Gives each table in contents() at least one row, so an unwanted delete shows. Receipt code 5
    // exists as type 'P' and as type 'O', which reveals a delete that matches the code without the
    // type. Several inserts name no columns and therefore depend on the column count of the built
    // tables. QVERIFY2 returns only from this helper: the test is marked failed, but the caller
    // carries on.
    void fillEverything() {
        for (const char *s : {"INSERT INTO Item (ItemCode, ItemName) VALUES (1, 'a'), (2, 'b')",
                              "INSERT INTO ItemImages (ItemCode) VALUES ('1')", "INSERT INTO ItemQTY VALUES ('1', 5, 0)",
                              "INSERT INTO ItemTargets VALUES ('1', 1)", "INSERT INTO Aging (CustomerCode) VALUES (7)",
                              "INSERT INTO BonosesCategoryException VALUES ('1', 1)",
                              "INSERT INTO Bonses VALUES ('1', 1, 1)", "INSERT INTO Categories (Code, Name) VALUES (1, 'c')",
                              "INSERT INTO Customers (Code, Name) VALUES (7, 'x')",
                              "INSERT INTO SalesManCustomers (Customer) VALUES (7)",
                              "INSERT INTO SalesManItemTarget (ItemCode) VALUES (1)",
                              "INSERT INTO Header (Code, Type) VALUES (5, 'P'), (6, 'P'), (5, 'O')",
                              "INSERT INTO TblTransactions (Code, Type, Amount) VALUES (5, 'P', 10), (6, 'P', 20), (5, 'O', 1)",
                              "INSERT INTO UserOption (Code) VALUES (3)",
                              "INSERT INTO WareHouses VALUES ('2', 'b'), ('3', 'c')"})
            QVERIFY2(sql(QString::fromUtf8(s)), s);
    }
    // Puts a plain view underneath first, so the screen is opened on top of another one. The cast
    // gives null when the registered name yields a different class; Q_ASSERT stops there in debug
    // builds.
    SqlOperations *open() {
        m_nav->pushView(QStringLiteral("HomeStandIn"));
        auto *v = qobject_cast<SqlOperations *>(m_nav->pushView(QStringLiteral("SqlOperations")));
        Q_ASSERT(v);
        return v;
    }

private slots:
    void initTestCase() { ViewRegistry::add(QStringLiteral("HomeStandIn"), [] { return new View; }); }
    // Qt Test calls this before each test function and again for each data row, so no row sees
    // what another one wrote.
    void init() {
        m_file = std::make_unique<DbStorageFile>();
        sql("PRAGMA synchronous = OFF");  // speed only: the build's many small commits
        m_nav = std::make_unique<Navigator>();
        Navigator::setMain(m_nav.get());
        // The default answer is yes. A test about refusal has to replace the responder after this
        // point and before its click.
        MobileServices::setResponder([](const MobileServices::Dialog &) { return true; });
        // The recorded dialogs outlive a test, and several tests compare their exact number, so
        // the list has to start empty.
        MobileServices::clearShownDialogs();
    }
    void cleanup() {
        // The views go before the file, so no screen is left working on a database that has been
        // taken away. The responder is static and is emptied last, so that it does not leak into
        // the next test.
        m_nav.reset();
        m_file.reset();
        MobileServices::setResponder({});
    }

    void rebuildOnAnEmptyFile() {
        // The first check compares with the constant, the second pins the constant's own text,
        // including the blank and the line break at its end. Without the second, a changed
        // constant would still pass.
        QCOMPARE(Maintenance::rebuild(db()).text, Maintenance::RebuildDone);
        QCOMPARE(Maintenance::RebuildDone, QString("---------Done New \n"));
        // The same layouts as the schema build's own statements give.
        QTemporaryDir dir;
        // A connection of its own keeps the reference apart from the shared database. It is
        // declared after the directory and so closed before the directory is removed.
        Sql::OwnConnection reference(dir.filePath("reference.db"));
        // Steps 1 to 3 and step 5 make up the reference; step 4 is left out, so the rebuild is
        // expected to give the layouts without it.
        BuildDB::runSteps(reference, 1, 3);
        BuildDB::runSteps(reference, 5, 5);
        DbLayout expected = DbSchemaFixture::actualLayout(reference);
        // Fixes the number of layouts, so that two equally incomplete results cannot pass as
        // equal.
        QCOMPARE(expected.size(), 33);
        QCOMPARE(DbSchemaFixture::actualLayout(db()), expected);
        QCOMPARE(rows("SELECT Code, Name FROM WareHouses"), QString("1|المخزن الرئيسي"));
    }

    // A rebuild over existing data reports failure and leaves the schema text as it was, yet the
    // warehouse table does change: the rows 2 and 3 from fillEverything() give way to the single
    // default row. A failed block of create statements therefore does not hold back the block that
    // writes the warehouse.
    void rebuildOnAFullFile() {
        BuildDB::runSteps(db());
        fillEverything();
        const QString schema = DbSchemaFixture::schemaText(db());
        const Maintenance::Outcome out = Maintenance::rebuild(db());
        // Every block fails here; the first one's text is shown, not the last one's.
        QVERIFY(!out.ok);
        QVERIFY2(out.text.startsWith("-----table Aging already exists"), qPrintable(out.text));
        QCOMPARE(DbSchemaFixture::schemaText(db()), schema);
        QCOMPARE(rows("SELECT Code, Name FROM WareHouses"), QString("1|المخزن الرئيسي"));
    }

    void rebuildStopsAtTheFirstExistingTable() {
        QVERIFY(sql("CREATE TABLE Customers (Code INTEGER)"));
        const Maintenance::Outcome out = Maintenance::rebuild(db());
        // The later blocks did their part, but the tables after Customers were never made.
        QVERIFY(!out.ok);
        QVERIFY2(out.text.startsWith("-----table Customers already exists"), qPrintable(out.text));
        const qsizetype existing = kBaseTables.indexOf("Customers");
        // Customers has index 8, so the tables 0 to 7 were created before the failure and stay,
        // and 8 is the one made by the test. From index 9, DeviceInfo, onward none may exist. This
        // shows that the run of create statements stops at its first error and that the tables
        // already made are kept.
        for (qsizetype i = 0; i < kBaseTables.size(); ++i)
            QCOMPARE(Sql::tableExists(db(), kBaseTables.at(i)), i <= existing);
    }

    // A middle block that fails while the blocks around it succeed: its text is the outcome,
    // never "Done", and the blocks after it still run.
    void rebuildShowsTheFirstFailedBlock_data() {
        QTest::addColumn<QStringList>("setup");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("warehouse");       // the default warehouse row was made
        QTest::addColumn<bool>("manualCode");      // TblTransactions gained ManualCode
        QTest::addColumn<bool>("externalCode");    // Customers gained ExternalCode
        // A view takes the name a later block needs for its table. The base tables are free to be
        // created, so the first error text comes from that later block, and the warehouse row and
        // both added columns are still expected.
        QTest::newRow("bonus categories taken by a view")
            << QStringList{"CREATE VIEW BonsesCategories AS SELECT 1 AS x"}
            << "--Update 2-view BonsesCategories already exists" << true << true << true;
        // WareHouses is the last base table, so the tables before it get created and only then
        // does the block fail. The trigger makes the warehouse block fail as well, but its text
        // 'kept' must not replace the earlier one. ManualCode is expected to be missing along with
        // the warehouse row, while ExternalCode still arrives.
        QTest::newRow("warehouse row refused by a trigger, after the base tables")
            << QStringList{"CREATE TABLE WareHouses (Code TEXT, Name TEXT)",
                           "CREATE TRIGGER t BEFORE INSERT ON WareHouses BEGIN SELECT RAISE(ABORT, 'kept'); END"}
            << "-----table WareHouses already exists" << false << false << true;
    }
    void rebuildShowsTheFirstFailedBlock() {
        QFETCH(QStringList, setup);
        QFETCH(QString, shown);
        QFETCH(bool, warehouse);
        QFETCH(bool, manualCode);
        QFETCH(bool, externalCode);
        for (const QString &s : setup) QVERIFY2(sql(s), qPrintable(s));
        const Maintenance::Outcome out = Maintenance::rebuild(db());
        QVERIFY2(out.text.startsWith(shown) && !out.text.contains("Done"), qPrintable(out.text));
        QVERIFY(!out.ok);
        QCOMPARE(rows("SELECT Code, Name FROM WareHouses") == "1|المخزن الرئيسي", warehouse);
        QCOMPARE(rows("SELECT count(*) FROM pragma_table_info('TblTransactions') WHERE name = 'ManualCode'") == "1",
                 manualCode);
        QCOMPARE(rows("SELECT count(*) FROM pragma_table_info('Customers') WHERE name = 'ExternalCode'") == "1",
                 externalCode);
    }

    void optionResetLeaves54Codes() {
        BuildDB::runSteps(db());
        // The second pass finds the 54 rows of the first one. The count stays at 54 only if the
        // reset replaces the rows instead of adding to them.
        for (int i = 0; i < 2; ++i) {
            const Maintenance::Outcome out = Maintenance::resetOptions(db());
            QVERIFY(out.ok);
            QVERIFY(out.text.isEmpty());
        }
        // Together the four values prove a gapless list: 54 rows, lowest code 1, highest 54, and
        // 54 different codes leave no room for a gap or a duplicate.
        QCOMPARE(rows("SELECT count(*), min(Code), max(Code), count(DISTINCT Code) FROM UserOption"),
                 QString("54|1|54|54"));
    }

    void typedStatement_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("warehouses");
        QTest::newRow("a query shows only done") << "SELECT * FROM WareHouses" << true << "2|b;3|c";
        QTest::newRow("a delete runs") << "DELETE FROM WareHouses WHERE Code = '2'" << true << "3|c";
        QTest::newRow("an error shows its text") << "DELETE FROM NoSuchTable" << false << "2|b;3|c";
        // The first statement would be valid by itself. Warehouse 2 must still be there
        // afterwards, so the text has to be refused before its first part runs.
        QTest::newRow("two statements are refused whole") << "DELETE FROM WareHouses; DROP TABLE Item" << false
                                                          << "2|b;3|c";
    }
    void typedStatement() {
        QFETCH(QString, typed);
        QFETCH(bool, ok);
        QFETCH(QString, warehouses);
        BuildDB::runSteps(db());
        fillEverything();
        SqlOperations *v = open();
        v->TxtSQL->setPlainText(typed);
        QTest::mouseClick(v->CmdRun, Qt::LeftButton);
        // The answer overwrites the typed statement in the same box. Even for a SELECT only
        // "-----Done" appears and no rows; on failure some other text must stand there.
        if (ok) QCOMPARE(v->TxtSQL->toPlainText(), QString("-----Done"));
        else QVERIFY2(!v->TxtSQL->toPlainText().isEmpty() && !v->TxtSQL->toPlainText().contains("Done"),
                      qPrintable(v->TxtSQL->toPlainText()));
        QCOMPARE(rows("SELECT * FROM WareHouses"), warehouses);
        QVERIFY(Sql::tableExists(db(), "Item"));
    }

    // The receipts column is checked against both Header and TblTransactions, so a receipt's head
    // and its lines have to go together. Only the master data delete writes "Done"; the others
    // leave the text box empty.
    void deletes_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("typedCode");
        QTest::addColumn<QStringList>("emptied");
        QTest::addColumn<QString>("receipts");  // Header codes and types left
        QTest::addColumn<QString>("shown");
        QTest::newRow("master data") << "CmdDeleteMaster" << ""
                                     << QStringList{"Item", "ItemImages", "ItemQTY", "ItemTargets", "Aging",
                                                    "BonosesCategoryException", "Bonses", "Categories",
                                                    "Customers", "SalesManCustomers"}
                                     << "5|P;6|P;5|O" << "Done";
        QTest::newRow("customers") << "CmdDeleteCustomers" << "" << QStringList{"Customers", "SalesManCustomers"}
                                   << "5|P;6|P;5|O" << "";
        QTest::newRow("items") << "CmdDeleteItems" << "" << QStringList{"Item", "SalesManItemTarget"}
                               << "5|P;6|P;5|O" << "";
        QTest::newRow("all receipts") << "CmdDeleteReceipts" << "" << QStringList{} << "5|O" << "";
        // Of the three receipts 5|P, 6|P and 5|O only the first goes. The order with the same code
        // 5 stays because the type has to match too.
        QTest::newRow("one receipt") << "CmdDeleteReceipt" << "5" << QStringList{} << "6|P;5|O" << "";
        QTest::newRow("a receipt that is not there") << "CmdDeleteReceipt" << "99" << QStringList{}
                                                     << "5|P;6|P;5|O" << "";
        // Put into the statement as text, this would match all receipts; read only up to the
        // blank, it would delete receipt 5. The expected result is that nothing is deleted.
        QTest::newRow("a code that is no number") << "CmdDeleteReceipt" << "5 OR 1=1" << QStringList{}
                                                  << "5|P;6|P;5|O" << "";
    }
    void deletes() {
        QFETCH(QString, button);
        QFETCH(QString, typedCode);
        QFETCH(QStringList, emptied);
        QFETCH(QString, receipts);
        QFETCH(QString, shown);
        BuildDB::runSteps(db());
        fillEverything();
        // ExtraInfo is in none of the emptied lists, so this row has to survive each of the
        // buttons.
        QVERIFY(sql("INSERT INTO ExtraInfo VALUES ('7', 120)"));
        SqlOperations *v = open();
        v->TxtCode->setText(typedCode);
        // The data row carries the button's name as text, and findChild looks it up by object
        // name. Renaming a button's object name therefore means changing the data rows too.
        QTest::mouseClick(v->findChild<QPushButton *>(button), Qt::LeftButton);
        QCOMPARE(MobileServices::shownDialogs().size(), 1);  // asked first
        for (const QString &t : emptied)
            QCOMPARE(rows(QStringLiteral("SELECT count(*) FROM %1").arg(t)), QString("0"));
        QCOMPARE(rows("SELECT Code, Type FROM Header ORDER BY rowid"), receipts);
        QCOMPARE(rows("SELECT Code, Type FROM TblTransactions ORDER BY rowid"), receipts);
        QCOMPARE(rows("SELECT * FROM ExtraInfo"), QString("7|120"));
        QCOMPARE(v->TxtSQL->toPlainText(), shown);
        // The code box is emptied after each delete, also when the code matched no receipt or was
        // no number.
        QVERIFY(v->TxtCode->text().isEmpty());
        if (emptied.isEmpty() || !emptied.contains("Item")) QVERIFY(!rows("SELECT * FROM Item").isEmpty());
    }

    void noChangesNothing_data() {
        QTest::addColumn<QString>("button");
        for (const char *b : {"CmdRebuild", "CmdReset", "CmdDeleteMaster", "CmdDeleteCustomers", "CmdDeleteItems",
                              "CmdDeleteReceipts", "CmdDeleteReceipt"})
            QTest::newRow(b) << b;
    }
    void noChangesNothing() {
        QFETCH(QString, button);
        BuildDB::runSteps(db());
        fillEverything();
        MobileServices::setResponder([](const MobileServices::Dialog &) { return false; });
        // The schema text belongs to the snapshot because CmdRebuild could change tables without
        // touching a row.
        const QString before = contents() + DbSchemaFixture::schemaText(db());
        SqlOperations *v = open();
        // Receipt 5 exists, so CmdDeleteReceipt would really remove something if the answer no
        // were ignored.
        v->TxtCode->setText("5");
        QTest::mouseClick(v->findChild<QPushButton *>(button), Qt::LeftButton);
        QCOMPARE(MobileServices::shownDialogs().size(), 1);
        QVERIFY(!MobileServices::shownDialogs().first().message.isEmpty());
        QCOMPARE(contents() + DbSchemaFixture::schemaText(db()), before);
    }

    // RAISE(ABORT) undoes only the statement that hit the trigger; earlier statements of the same
    // transaction stay in effect. The tables are whole again only if the code rolls the group back
    // after the error.
    void failureMidGroupLeavesEveryTableWhole_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("trigger");
        QTest::newRow("master data, at the categories")
            << "CmdDeleteMaster"
            << "CREATE TRIGGER t BEFORE DELETE ON Categories BEGIN SELECT RAISE(ABORT, 'kept'); END";
        QTest::newRow("items, at the target list")
            << "CmdDeleteItems"
            << "CREATE TRIGGER t BEFORE DELETE ON SalesManItemTarget BEGIN SELECT RAISE(ABORT, 'kept'); END";
        QTest::newRow("receipts, at their lines")
            << "CmdDeleteReceipts"
            << "CREATE TRIGGER t BEFORE DELETE ON TblTransactions BEGIN SELECT RAISE(ABORT, 'kept'); END";
        // The trigger lets other codes pass and stops at 30, in the middle of the 54. The one
        // stored option, code 3, has to be there again afterwards and no new code beside it.
        QTest::newRow("option reset, at code 30")
            << "CmdReset"
            << "CREATE TRIGGER t BEFORE INSERT ON UserOption WHEN NEW.Code = 30 BEGIN SELECT RAISE(ABORT, 'kept'); END";
        // A successful rebuild replaces the warehouses. Here the new row is refused, so the old
        // rows 2 and 3 must come back.
        QTest::newRow("rebuild, at the warehouse row")
            << "CmdRebuild"
            << "CREATE TRIGGER t BEFORE INSERT ON WareHouses BEGIN SELECT RAISE(ABORT, 'kept'); END";
    }
    void failureMidGroupLeavesEveryTableWhole() {
        QFETCH(QString, button);
        QFETCH(QString, trigger);
        BuildDB::runSteps(db());
        fillEverything();
        QVERIFY(sql(trigger));
        const QString before = contents();
        SqlOperations *v = open();
        QTest::mouseClick(v->findChild<QPushButton *>(button), Qt::LeftButton);
        QCOMPARE(contents(), before);
        // The rebuild shows its first failed block: here the base tables, which all exist.
        const QString shown = v->TxtSQL->toPlainText();
        QVERIFY2(button == "CmdRebuild" ? shown.startsWith("-----") : shown.contains("kept"), qPrintable(shown));
        QVERIFY2(!shown.contains("Done"), qPrintable(shown));
    }

    // Each press inserts the default warehouse again, with the same code 1, without looking for an
    // existing row. The schema build leaves the table empty, so two presses give exactly two rows,
    // and no question is asked.
    void copyAddsARowAPress() {
        BuildDB::runSteps(db());
        SqlOperations *v = open();
        QTest::mouseClick(v->CmdCopy, Qt::LeftButton);
        QTest::mouseClick(v->CmdCopy, Qt::LeftButton);
        QCOMPARE(rows("SELECT Code, Name FROM WareHouses"), QString("1|المخزن الرئيسي;1|المخزن الرئيسي"));
        QVERIFY(MobileServices::shownDialogs().isEmpty());
    }

    void compactSaysDone() {
        BuildDB::runSteps(db());
        SqlOperations *v = open();
        QTest::mouseClick(v->CmdCompact, Qt::LeftButton);
        QCOMPARE(v->TxtSQL->toPlainText(), QString("Done"));
    }

    void pictureExport_data() {
        QTest::addColumn<QStringList>("items");  // code, then picture bytes ("" none, "NULL")
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("done");
        // The list holds pairs: even positions are item codes, odd ones the picture. Files are
        // expected in sorted order, since the names found are sorted before the comparison.
        QTest::newRow("every picture written")
            << QStringList{"5", "png5", "6", "png6"} << QStringList{"5.jpg", "6.jpg"} << true;
        QTest::newRow("items without bytes are passed over")
            << QStringList{"5", "", "6", "NULL", "7", "png7"} << QStringList{"7.jpg"} << true;
        // The slash becomes an underscore while the dots stay: "../x" turns into ".._x.jpg", a
        // plain file name that leads to no other folder.
        QTest::newRow("a code with a path stays in the folder")
            << QStringList{"../x", "evil", "8", "png8"} << QStringList{".._x.jpg", "8.jpg"} << true;
        // The nameless item is passed over and the export goes on to item 9, but the outcome as a
        // whole is not ok.
        QTest::newRow("an empty code is no name: not done")
            << QStringList{"", "nameless", "9", "png9"} << QStringList{"9.jpg"} << false;
    }
    void pictureExport() {
        QFETCH(QStringList, items);
        QFETCH(QStringList, files);
        QFETCH(bool, done);
        BuildDB::runSteps(db());
        // ItemCode is NOT NULL INTEGER; downloaded codes may still be any text.
        for (int i = 0; i < items.size(); i += 2) {
            // An empty QVariant is stored as SQL NULL, whereas "" becomes an empty byte array, so
            // both kinds of missing picture are covered.
            const QVariant picture = items.at(i + 1) == "NULL" ? QVariant() : QVariant(items.at(i + 1).toUtf8());
            QVERIFY(Sql::exec(db(), "INSERT INTO Item (ItemCode, Picture) VALUES (:T1, :T2)",
                              {{":T1", items.at(i)}, {":T2", picture}}));
        }
        QTemporaryDir outer;
        // The target lies one level inside the temporary directory. A file that climbed out
        // through "../" would land in the outer directory, which is checked to be empty further
        // down.
        const QString folder = outer.filePath("private");
        QDir().mkpath(folder);
        const Maintenance::Outcome out = Maintenance::exportPictures(db(), folder);
        QCOMPARE(out.ok, done);
        QCOMPARE(out.text == "Done", done);
        // Hidden is needed because ".._x.jpg" begins with a dot and would be left out of the
        // listing on Unix systems.
        QStringList written = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        written.sort();
        QCOMPARE(written, files);
        QCOMPARE(QDir(outer.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
        for (int i = 0; i < items.size(); i += 2) {
            // Only codes 5 and 8 are compared byte by byte; their file names equal their codes.
            // Item 5 without bytes has no file and is skipped.
            if (items.at(i) != "5" && items.at(i) != "8") continue;
            QFile f(QDir(folder).filePath(items.at(i) + ".jpg"));
            if (!f.exists()) continue;
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), items.at(i + 1).toUtf8());
        }
    }

    void pictureExportFromTheScreen() {
        BuildDB::runSteps(db());
        // Four bytes are not a complete picture, so the export has to write the stored bytes as
        // they are without decoding them. The result appears on the button itself, not in the text
        // box.
        QVERIFY(sql("INSERT INTO Item (ItemCode, Picture) VALUES (4, x'89504e47')"));
        SqlOperations *v = open();
        QTest::mouseClick(v->WriteImage, Qt::LeftButton);
        QCOMPARE(v->WriteImage->text(), QString("Done"));
        QVERIFY(QFile::exists(QDir(Storage::privateDirectory()).filePath("4.jpg")));
    }

    void maintenanceRequest_data() {
        QTest::addColumn<QString>("deviceRow");
        QTest::addColumn<QString>("sent");
        QTest::newRow("the device number") << "INSERT INTO DeviceInfo (ID, WSDl) VALUES (7, :T1)" << "7";
        // The ID column takes text as well. 'x7' is sent as 0; the digit 7 is not picked out of
        // it.
        QTest::newRow("letters in the number give 0") << "INSERT INTO DeviceInfo (ID, WSDl) VALUES ('x7', :T1)" << "0";
    }
    void maintenanceRequest() {
        QFETCH(QString, deviceRow);
        QFETCH(QString, sent);
        FakeCompanyServer server;
        QVERIFY(server.isListening());
        server.setReply("EmpltyMe", FakeCompanyServer::Reply::result("emptied"));
        BuildDB::runSteps(db());
        // The service address comes from the device row, so it can be stored only once the server
        // is listening and knows its URL.
        QVERIFY(Sql::exec(db(), deviceRow, {{":T1", server.wsdlUrl().toString()}}));
        SqlOperations *v = open();
        QTest::mouseClick(v->CmdExport, Qt::LeftButton);
        // The request runs asynchronously. QTRY_COMPARE keeps the event loop going until the value
        // matches or its time runs out; a plain QCOMPARE would look too early.
        QTRY_COMPARE(server.requests("EmpltyMe").size(), 1);
        QCOMPARE(server.requests("EmpltyMe").first().values(), QStringList{sent});
        QTRY_COMPARE(v->TxtSQL->toPlainText(), QString("emptied"));
    }

    // Neither an empty DeviceInfo nor a missing table is an error for the caller: both give 0, the
    // same number that is sent for an ID with letters.
    void withoutADeviceRowTheNumberIs0() {
        BuildDB::runSteps(db());
        QCOMPARE(Maintenance::deviceNumber(db()), qint64(0));
        QVERIFY(sql("DROP TABLE DeviceInfo"));
        QCOMPARE(Maintenance::deviceNumber(db()), qint64(0));
    }
};

// Supplies main() with the application object the widgets need. The .moc include after it is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TstMaintenance)
#include "tst_maintenance.moc"
