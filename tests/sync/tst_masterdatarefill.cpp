// The refill of the local tables from a dataset: every table as mapped, one transaction that
// a stop rolls back whole, savepoints that keep a failing step's tables as they were, and the
// authorizer that refuses what a section's statements may not do.
#include "RefillFixture.h"

#include "core/LoginCheck.h"
#include "core/PasswordHash.h"
#include "sync/MasterDataRefill.h"
#include "sync/MasterDataXml.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Keeps what a refill reported after the MasterDataRefill object itself is gone. The defaults
// describe a run that never got started: neither committed nor stopped.
struct Run {
    QString log;
    QList<MasterDataRefill::End> ends;
    QStringList failed;
    bool committed = false;
    bool stopped = false;
};

// The file is closed when f goes out of scope on return, so the content is complete before a
// reader opens the path.
QString written(const QTemporaryDir &dir, const QByteArray &xml) {
    const QString path = dir.filePath("data12.xml");
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(xml);
    return path;
}

// Writes the XML to a temporary file, reads it back as a dataset and drives the stages over it. No
// database is passed in, so a test has to create its RefillFixture before calling this.
Run refill(const QByteArray &xml, qint64 device = 12) {
    QTemporaryDir dir;
    const QString path = written(dir, xml);
    QString error;
    auto data = MasterDataXml::read(path, &error);
    Run run;
    // An unreadable dataset returns the default Run. Its log is empty, so the warning is what
    // tells this case from a refill that failed.
    if (!data) {
        qWarning("dataset: %s", qPrintable(error));
        return run;
    }
    // The callback appends to run.log through a reference; run is declared earlier and so outlives
    // r. Pieces are joined as they come, which is why some expected log texts carry their own line
    // break.
    MasterDataRefill r(*data, device, [&run](const QString &t) { run.log += t; });
    using Stage = MasterDataRefill::End (MasterDataRefill::*)();
    // The stages build on one another inside one transaction, so they are called in this order
    // through member pointers.
    for (Stage s : {&MasterDataRefill::LoadFile, &MasterDataRefill::SaveCustomer, &MasterDataRefill::SaveSerialsAndPriceList,
                    &MasterDataRefill::SaveAginingAndStatemnt, &MasterDataRefill::SaveElse}) {
        run.ends << (r.*s)();
        // After a stop no further stage is called; ends then holds the stages up to and including
        // the one that stopped.
        if (run.ends.last() == MasterDataRefill::End::Stopped) break;
    }
    // The outcome is copied out while r still exists, since r is destroyed when this function
    // returns.
    run.failed = r.failedSteps();
    run.committed = r.isCommitted();
    run.stopped = r.isStopped();
    return run;
}

// A dataset whose section `name` holds just `rows` (each a statement), the rest as sampled.
QByteArray replacing(const QString &name, const QStringList &statements) {
    // Returning false leaves a section to the sample data; returning true means the callback has
    // dealt with it. An empty statement list therefore adds nothing, which is how the tests below
    // make a section missing.
    return RefillFixture::dataset([=](MasterDataPackageBuilder &b, const QString &section) {
        if (section != name) return false;
        for (const QString &s : statements) b.insert(name, s);
        return true;
    });
}
}  // namespace

// Each test builds its own RefillFixture, whose database holds old rows, and then refills it from
// the sample dataset or a changed one. What the refill keeps, replaces or rolls back shows by
// comparing the tables with those old rows.
class TstMasterDataRefill : public QObject {
    Q_OBJECT
private slots:
    void everyTableAsMapped() {
        RefillFixture fx;
        const Run run = refill(RefillFixture::dataset());
        QVERIFY2(run.committed, qPrintable(run.log));
        QCOMPARE(run.failed, QStringList());

        // Items by delta; the display order only where the package names the item.
        QCOMPARE(fx.dump("Item").count('\n') + 1, 3);
        // Item 1 is in the package and takes its new name, item 2 is not and keeps the old one,
        // and item 3 is added. That makes three items.
        QCOMPARE(fx.scalar("SELECT ItemName FROM Item WHERE ItemCode = 1").toString(), QString("new one"));
        QCOMPARE(fx.scalar("SELECT ItemName FROM Item WHERE ItemCode = 2").toString(), QString("kept two"));
        QCOMPARE(fx.scalar("SELECT Serial FROM Item WHERE ItemCode = 1").toInt(), 10);
        // Item 2 has no display order in the package and keeps its 6, while items 1 and 3 get 10
        // and 30.
        QCOMPARE(fx.scalar("SELECT Serial FROM Item WHERE ItemCode = 2").toInt(), 6);
        QCOMPARE(fx.scalar("SELECT Serial FROM Item WHERE ItemCode = 3").toInt(), 30);
        QCOMPARE(fx.scalar("SELECT Opp FROM Item WHERE ItemCode = 3").toInt(), 1);  // Quox
        // SerialTemo has to be empty again once the refill is over.
        QCOMPARE(fx.scalar("SELECT count(*) FROM SerialTemo").toInt(), 0);
        // Unlike the items, this list is replaced: the fixture's 99 is gone.
        QCOMPARE(fx.scalar("SELECT group_concat(ItemCode) FROM SalesManItemTarget").toString(), QString("1,3"));

        // Customers: refilled, the unsent device customer kept with its route, the one the
        // package brings again replaced by the package's row.
        QCOMPARE(fx.scalar("SELECT group_concat(Code) FROM (SELECT Code FROM Customers ORDER BY Code)").toString(),
                 QString("60,900,901"));
        QCOMPARE(fx.scalar("SELECT Name FROM Customers WHERE Code = 901").toString(), QString("company customer"));
        // The inner SELECT sorts the rows first, because group_concat by itself promises no order.
        QCOMPARE(fx.scalar("SELECT group_concat(Customer) FROM (SELECT Customer FROM SalesManCustomers ORDER BY Customer)").toString(),
                 QString("60,900"));
        // Replacing an unsent device customer loses what was entered on the device, so the log has
        // to name its code.
        QVERIFY(run.log.contains("901"));
        QCOMPARE(fx.scalar("SELECT Remarks FROM Customers WHERE Code = 60").toString(), QString("set"));
        // Balances and cheque balances copied onto the customers; an unknown code changes nothing.
        QCOMPARE(fx.scalar("SELECT Balance FROM Customers WHERE Code = 60").toDouble(), 125.5);
        QCOMPARE(fx.scalar("SELECT Balance FROM Customers WHERE Code = 901").toDouble(), 2.0);
        QCOMPARE(fx.scalar("SELECT CheqBalance FROM Customers WHERE Code = 60").toDouble(), 33.25);
        // ExtraInfo carries the same balances by customer: 125.5 for 60 and 2 for 901, and 0 for
        // the device customer 900.
        QCOMPARE(fx.dump("ExtraInfo"), QString("900|0\n60|125.5\n901|2"));

        QCOMPARE(fx.dump("PriceListTransaction"), QString("1|1|2.25"));
        QCOMPARE(fx.scalar("SELECT group_concat(CustomerCode) FROM Aging2").toString(), QString("60"));
        QCOMPARE(fx.scalar("SELECT group_concat(CustomerCode) FROM Aging").toString(), QString("60"));
        // A single "new" shows two things at once: the package's row came in and the earlier rows
        // were removed.
        QCOMPARE(fx.scalar("SELECT group_concat(Code) FROM CTransactions").toString(), QString("new"));
        QCOMPARE(fx.scalar("SELECT group_concat(Parent) FROM DetailedStatement").toString(), QString("new"));
        QCOMPARE(fx.scalar("SELECT group_concat(Account) FROM VelqaStatement").toString(), QString("new"));
        QCOMPARE(fx.scalar("SELECT group_concat(CustomerCode) FROM CustomerTarget").toString(), QString("60"));
        QCOMPARE(fx.dump("ChequeTrans"), QString("B1|A1|Br|123|2026/12/31|2026-12-01|99.5|بنك|S"));
        QCOMPARE(fx.scalar("SELECT count(*) FROM Header WHERE Type = 'L'").toInt(), 1);
        QCOMPARE(fx.scalar("SELECT count(*) FROM Header WHERE Type = 'O'").toInt(), 1);

        // Stage 5.
        QCOMPARE(fx.dump("Categories").section('|', 0, 1), QString("71|new category"));
        QCOMPARE(fx.scalar("SELECT group_concat(Code) FROM (SELECT Code FROM Manifacturer ORDER BY Code)").toString(),
                 QString("6,7,8"));
        // The three logos cover a picture of several bytes, a single control byte and an empty
        // value, each of which must arrive as bytes and not as converted text.
        QCOMPARE(fx.scalar("SELECT Logo FROM Manifacturer WHERE Code = 6").toByteArray(), QByteArray("PNG!"));
        QCOMPARE(fx.scalar("SELECT Logo FROM Manifacturer WHERE Code = 7").toByteArray(), QByteArray("\x03"));
        // An empty logo must be a blob of length 0. For NULL, length() would give NULL and so
        // would the whole concatenation, so "blob0" rules that out.
        QCOMPARE(fx.scalar("SELECT typeof(Logo) || length(Logo) FROM Manifacturer WHERE Code = 8").toString(),
                 QString("blob0"));
        QCOMPARE(fx.dump("WareHouses"), QString("2|store"));
        QCOMPARE(fx.dump("Remarks"), QString("3|remark"));
        QCOMPARE(fx.dump("ItemQTY").section('|', 0, 1), QString("3|12"));
        QCOMPARE(fx.dump("ItemTargets"), QString("1|1\n3|0"));
        QCOMPARE(fx.dump("PaymentTypes"), QString("1|نقدا"));
        QCOMPARE(fx.dump("CameraTypes"), QString("2|رف"));
        QCOMPARE(fx.dump("Bonses"), QString("3|10|1"));
        QCOMPARE(fx.scalar("SELECT count(*) FROM BonsesCategory").toInt(), 0);
        QCOMPARE(fx.dump("BonosHeader").section('|', 0, 1), QString("B1|3"));
        QCOMPARE(fx.dump("BonosesCategoryException"), QString("3|71"));
        QCOMPARE(fx.dump("CompositItemHeader").section('|', 0, 1), QString("C1|composite"));
        QCOMPARE(fx.dump("CompositItemTrans").section('|', 0, 1), QString("C1|3"));
        // Each of the 21 values is different, so two columns mixed up in the mapping would show.
        QCOMPARE(fx.dump("SalesManGeneralSettings"),
                 QString("1|2.5|3.5|4|5|6|7|8|9|10|11|12|13|14|15|0|17.5|18.5|19.5|20.5|21.5"));
        QCOMPARE(fx.dump("SalesmanGeneral"), QString("12|5000|1|2|0"));
        QCOMPARE(fx.dump("UserOption"), QString("17"));
        QCOMPARE(fx.dump("MonthDays"), QString("2|24"));
        QCOMPARE(fx.dump("Currency").section('|', 0, 1), QString("1|دينار"));
        QCOMPARE(fx.dump("Banks").section('|', 0, 0), QString("1"));
        QCOMPARE(fx.dump("MonthlySalesHeader").section('|', 0, 0), QString("4"));
        QCOMPARE(fx.dump("MonthlySalesTrans").section('|', 0, 1), QString("4|60"));
        QCOMPARE(fx.dump("Company").section('|', 0, 0), QString("الشركة"));
        QCOMPARE(fx.dump("BlackListId").section('|', 0, 0), QString("9"));
        QCOMPARE(fx.dump("PrinterSetup").section('|', 0, 1), QString("new|300"));
        QCOMPARE(fx.dump("Ratting"), QString("1|ذهبي"));
        // One row in each is enough here: the sample row arrived and nothing older was left beside
        // it. The table name is the failure message, as the loop would otherwise hide which one
        // failed.
        for (const char *t : {"LoyalityCategoriesHeader", "LoyalityCategoriesTrans", "LoyalityItemsBonos",
                              "SalesManItemTargetS", "NewSalesManTarget", "ComplexOfferHeader", "ComplexOfferLeft",
                              "ComplexOfferRight", "NewCustomerTarget"})
            QVERIFY2(fx.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(t)).toInt() == 1, t);

        // The login pair: the device number as user name, the last password as a hash.
        QCOMPARE(fx.scalar("SELECT USERNAME FROM DeviceInfo").toString(), QString("12"));
        // The hash is checked by verifying the password against it and not by comparing strings,
        // and the clear text must not appear in it.
        const QString stored = fx.scalar("SELECT Password FROM DeviceInfo").toString();
        QVERIFY(!stored.contains("s3cret"));
        QVERIFY(PasswordHash::verify("s3cret", stored));
        // The stored pair is also tried through the real login check, so the refill and the login
        // have to agree on user name and hash format.
        QCOMPARE(LoginCheck(LoginSettings{}).compare(Connection::sqlConnection, "12", "s3cret"),
                 LoginCheck::Rule::StoredPair);
        QCOMPARE(LoginCheck(LoginSettings{}).compare(Connection::sqlConnection, "12", "first"), LoginCheck::Rule::NoMatch);
    }

    // A missing section does not mean the same for every table: some keep their rows, others are
    // emptied. Each row names one section to leave out and a query whose column v shows the
    // effect.
    void sectionsMissingKeepWhatTheyKeep_data() {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("query");  // one column v
        QTest::addColumn<QString>("expected");
        QTest::newRow("no DTItems: items stay") << "DTItems" << "SELECT ItemCode AS v FROM Item ORDER BY v" << "1,2";
        QTest::newRow("no DtItemTargets: route items stay") << "DtItemTargets" << "SELECT ItemCode AS v FROM SalesManItemTarget" << "99";
        // The same missing section leaves SalesManItemTarget alone but empties ItemTargets, so the
        // two tables need separate rows.
        QTest::newRow("no DtItemTargets: ItemTargets emptied") << "DtItemTargets" << "SELECT ItemCode AS v FROM ItemTargets" << "";
        QTest::newRow("no ItemSerialsX: display order stays") << "ItemSerialsX" << "SELECT Serial AS v FROM Item ORDER BY ItemCode" << "0,6";
        QTest::newRow("no plan header: plan stays") << "MonthlySalesHeader" << "SELECT Code || '/' || Closed AS v FROM MonthlySalesHeader" << "3/1";
        // Without the plan header the package's plan lines are not taken either. Otherwise new
        // lines would stand under the old plan; 77.0 is the target that was there before.
        QTest::newRow("no plan header: no plan line") << "MonthlySalesHeader" << "SELECT FinalTarget AS v FROM MonthlySalesTrans" << "77.0";
        QTest::newRow("no DtPassword: pair stays") << "DtPassword" << "SELECT USERNAME || Password AS v FROM DeviceInfo" << "oldoldhash";
        // Customers are emptied even without their section, and only the device's own 900 and 901
        // stay.
        QTest::newRow("no DtCustomer: device customers only") << "DtCustomer" << "SELECT Code AS v FROM Customers ORDER BY v" << "900,901";
    }
    void sectionsMissingKeepWhatTheyKeep() {
        QFETCH(QString, section);
        QFETCH(QString, query);
        QFETCH(QString, expected);
        RefillFixture fx;
        // The empty list removes the section from the dataset; the other sections are filled as
        // sampled.
        const Run run = refill(replacing(section, {}));
        QVERIFY2(run.committed, qPrintable(run.log));
        // group_concat over no rows is NULL, so ifnull turns an emptied table into the empty text
        // that the data rows expect.
        QCOMPARE(fx.scalar(QStringLiteral("SELECT ifnull(group_concat(v), '') FROM (%1)").arg(query)).toString(), expected);
    }

    // These failures end the whole refill. Most come from a bad statement in a section; the
    // triggers provoke a failure in places where the sample data alone would succeed.
    void stopsLeaveEveryTableAsBefore_data() {
        QTest::addColumn<QString>("trigger");  // forces an unguarded statement to fail
        QTest::addColumn<QString>("section");  // or a section whose one statement fails
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("logged");
        QTest::newRow("item statement") << "" << "DTItems" << "INSERT INTO Nowhere VALUES (1)" << " In Items";
        // A statement refused by the authorizer stops the refill just like one that SQLite can't
        // run.
        QTest::newRow("item statement refused") << "" << "DTItems" << "DELETE FROM Customers" << " In Items";
        QTest::newRow("route item statement") << "" << "DtItemTargets" << "INSERT INTO Item (ItemCode) VALUES (NULL)" << " In Items";
        QTest::newRow("price list") << "" << "DtPriceList" << "INSERT INTO PriceListTransaction VALUES (1)" << " In PriceListTransaction";
        QTest::newRow("account balances") << "" << "AccountBalances" << "INSERT INTO Customers (Code) VALUES (1)" << " In TempAccounts";
        // Manufacturers belong to the last stage, so this stop comes after four stages of changes,
        // all of which must be undone.
        QTest::newRow("manufacturers") << "CREATE TRIGGER f BEFORE INSERT ON Manifacturer BEGIN SELECT RAISE(ABORT, 'forced'); END"
                                       << "" << "" << " In Manifacturer";
        QTest::newRow("cheques") << "CREATE TRIGGER f BEFORE INSERT ON ChequeTrans BEGIN SELECT RAISE(ABORT, 'forced'); END"
                                 << "" << "" << " In ChequeTrans";
        // The trigger fires on DELETE, so it needs at least one old currency row and fails while
        // the table is being emptied, before any new row is inserted.
        QTest::newRow("emptying currencies") << "CREATE TRIGGER f BEFORE DELETE ON Currency BEGIN SELECT RAISE(ABORT, 'forced'); END"
                                             << "" << "" << " In Currency";
    }
    void stopsLeaveEveryTableAsBefore() {
        QFETCH(QString, trigger);
        QFETCH(QString, section);
        QFETCH(QString, statement);
        QFETCH(QString, logged);
        RefillFixture fx;
        // The trigger goes in before the snapshot is taken, so the state compared against is the
        // one the refill really starts from.
        if (!trigger.isEmpty()) QVERIFY(fx.exec(trigger));
        const auto before = fx.dumpAll();
        const Run run = refill(section.isEmpty() ? RefillFixture::dataset() : replacing(section, {statement}));
        QVERIFY(run.stopped);
        QVERIFY(!run.committed);
        QVERIFY2(run.log.contains(logged), qPrintable(run.log));
        // The trigger's own message must reach the log, which proves that the forced failure
        // caused the stop and not something else.
        if (!trigger.isEmpty()) QVERIFY2(run.log.contains("forced"), qPrintable(run.log));
        const auto after = fx.dumpAll();
        // Every table is compared, not just the failing one, because earlier steps had already
        // changed others when the stop came.
        for (auto it = before.cbegin(); it != before.cend(); ++it) QCOMPARE(after.value(it.key()), it.value());
    }

    // Each of these failures costs one step only. keptTables lists the tables that must look as
    // before; where it is empty, the checks at the end of the test cover the damage the statement
    // would have done.
    void failingStepKeepsItsTablesAndTheRestRefills_data() {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QStringList>("statements");
        QTest::addColumn<QString>("logged");
        QTest::addColumn<QStringList>("keptTables");
        // A valid first statement, so the failure comes after a row was already inserted. Category
        // 72 has to vanish with the rollback to the savepoint.
        const QString good = "INSERT INTO Categories (Code, Name) VALUES (72, 'first of two')";
        QTest::newRow("DROP") << "DtCategories" << QStringList{good, "DROP TABLE Item"} << "\n In Categories" << QStringList{"Categories"};
        QTest::newRow("ATTACH") << "Banks" << QStringList{"ATTACH DATABASE 'x.db' AS x"} << "\n In Banks" << QStringList{"Banks"};
        // DeviceInfo holds the service address, so a package that could change it would redirect
        // later calls.
        QTest::newRow("UPDATE DeviceInfo") << "Quox" << QStringList{"UPDATE DeviceInfo SET WSDl = 'http://elsewhere/'"}
                                           << "\n In Quox" << QStringList{};
        QTest::newRow("INSERT DeviceInfo") << "DtOrders" << QStringList{"INSERT INTO DeviceInfo (ID) VALUES (13)"}
                                           << " In DtOrders" << QStringList{};
        // The second statement would empty Item. The text is refused whole, so not even the
        // currency row before it is stored.
        QTest::newRow("two statements") << "DTCurrency" << QStringList{"INSERT INTO Currency (ID) VALUES (2); DELETE FROM Item"}
                                        << "\n In Currency" << QStringList{"Currency"};
        // Being a plain insert is not enough: the table must belong to the section, so Banks is
        // out of reach from DtCategories.
        QTest::newRow("another section's table") << "DtCategories" << QStringList{good, "INSERT INTO Banks (Code) VALUES ('smuggled')"}
                                                 << "\n In Categories" << QStringList{"Categories"};
        QTest::newRow("DELETE, silent step named") << "DtItemQty" << QStringList{"DELETE FROM Header"} << "\n In ItemQTY"
                                                   << QStringList{"ItemQTY"};
        QTest::newRow("PRAGMA") << "Company" << QStringList{"PRAGMA journal_mode=DELETE"} << "\n In Company" << QStringList{"Company"};
        // A COMMIT would end the refill's transaction early, and a later stop could no longer roll
        // everything back.
        QTest::newRow("transaction control") << "PrinterSetup" << QStringList{"COMMIT"} << "\n In PrinterSetup" << QStringList{"PrinterSetup"};
        QTest::newRow("schema change") << "Aging" << QStringList{"CREATE TABLE Extra (x)"} << "\n In Aging1" << QStringList{"Aging"};
        // Row 61 is valid and inserted first. It must be undone, and SalesManCustomers goes back
        // together with Customers because both are changed in one step.
        QTest::newRow("customers, after one row") << "DtCustomer"
                                                  << QStringList{"INSERT INTO Customers (Code) VALUES (61)", "INSERT INTO Customers (Nope) VALUES (1)"}
                                                  << " In Customers" << QStringList{"Customers", "SalesManCustomers"};
        QTest::newRow("aging2, emptied with its step") << "Aging2" << QStringList{"INSERT INTO Aging2 (Nope) VALUES (1)"} << "\n In Aging"
                                                       << QStringList{"Aging2"};
        // The empty list stands for a row that has a Code column but no statement to run, which
        // counts as a failure of the step.
        QTest::newRow("row without Insert") << "DTStatement2" << QStringList{} << "\n In VelqaStatement" << QStringList{"VelqaStatement"};
        // The rules share one step, so a refused statement in the exception section also restores
        // BonosHeader and BonsesCategory.
        QTest::newRow("bonus rules, refused table") << "BonosesCategoryException" << QStringList{"INSERT INTO Bonses VALUES ('1', 1, 1)"}
                                                    << "\n In BonsesCategory" << QStringList{"BonosHeader", "BonsesCategory"};
    }
    void failingStepKeepsItsTablesAndTheRestRefills() {
        QFETCH(QString, section);
        QFETCH(QStringList, statements);
        QFETCH(QString, logged);
        QFETCH(QStringList, keptTables);
        RefillFixture fx;
        QMap<QString, QString> before;
        // Only the kept tables are recorded, since the others are meant to change.
        for (const QString &t : keptTables) before.insert(t, fx.dump(t));
        const QByteArray xml = RefillFixture::dataset([&](MasterDataPackageBuilder &b, const QString &name) {
            if (name != section) return false;
            // An empty list means something else here than in replacing(): the section is present
            // and has one row without an Insert column.
            if (statements.isEmpty()) b.row(section, {{"Code", "1"}});
            for (const QString &s : statements) b.insert(section, s);
            return true;
        });
        const Run run = refill(xml);
        QVERIFY2(run.committed, qPrintable(run.log));
        // Exactly one failed step together with a commit shows that the savepoint confined the
        // failure.
        QCOMPARE(run.failed.size(), 1);
        QVERIFY2(run.log.contains(logged), qPrintable(run.log));
        for (const QString &t : keptTables) QCOMPARE(fx.dump(t), before.value(t));
        // The other steps refilled as usual.
        QCOMPARE(fx.dump("WareHouses"), QString("2|store"));
        // Item 3 exists only in the package, so its name proves that the item step ran and was
        // committed.
        QCOMPARE(fx.scalar("SELECT ItemName FROM Item WHERE ItemCode = 3").toString(), QString("new three"));
        // These checks run for every case, whichever statement was tried: no foreign bank, no
        // extra table, no lost items and no lost headers.
        QCOMPARE(fx.scalar("SELECT count(*) FROM Banks WHERE Code = 'smuggled'").toInt(), 0);
        QCOMPARE(fx.scalar("SELECT count(*) FROM sqlite_master WHERE name = 'Extra'").toInt(), 0);
        QCOMPARE(fx.scalar("SELECT count(*) FROM Item").toInt(), 3);
        QCOMPARE(fx.scalar("SELECT count(*) FROM Header WHERE Type = 'O'").toInt(), 1);
        // The row count and the address are joined in one value, so both an added DeviceInfo row
        // and a changed address would break the comparison.
        QCOMPARE(fx.scalar("SELECT count(*) || WSDl FROM DeviceInfo").toString(),
                 QString("1http://127.0.0.1:1/VendrolixWS/Service.asmx?WSDL"));
    }

    // The same text is read both as a whole and as a real number; text that holds no number gives
    // 0 for both instead of an error.
    void conversions_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("whole");
        QTest::addColumn<double>("real");
        QTest::newRow("whole") << "7" << qint64(7) << 7.0;
        QTest::newRow("blanks") << " 7 " << qint64(7) << 7.0;
        QTest::newRow("fraction cut") << "12.9" << qint64(12) << 12.9;
        // -3.7 gives -3. Rounding down would give -4, so this row tells cutting from rounding
        // down.
        QTest::newRow("negative cut toward zero") << "-3.7" << qint64(-3) << -3.7;
        QTest::newRow("no number") << "abc" << qint64(0) << 0.0;
        QTest::newRow("empty") << "" << qint64(0) << 0.0;
    }
    void conversions() {
        QFETCH(QString, text);
        QFETCH(qint64, whole);
        QFETCH(double, real);
        QCOMPARE(MasterDataRefill::wholeNumber(text), whole);
        QCOMPARE(MasterDataRefill::realNumber(text), real);
    }

    void otherConnectionsReadTheOldDataMeanwhile() {
        RefillFixture fx;
        QTemporaryDir dir;
        auto data = MasterDataXml::read(written(dir, RefillFixture::dataset()));
        QVERIFY(data);
        // The log callback is empty here, so a refill must also work without one.
        MasterDataRefill r(*data, 12, {});
        QCOMPARE(r.LoadFile(), MasterDataRefill::End::Completed);
        QCOMPARE(r.SaveCustomer(), MasterDataRefill::End::Completed);
        // Between stages another screen sees the committed rows, not the refill's.
        QCOMPARE(fx.scalar("SELECT ItemName FROM Item WHERE ItemCode = 1").toString(), QString("old one"));
        // Customer 50 is still visible to the fixture, though the customer stage has completed on
        // the refill's side.
        QCOMPARE(fx.scalar("SELECT count(*) FROM Customers WHERE Code = 50").toInt(), 1);
        // In WAL mode readers see the last committed state while a writer is at work, which is
        // what the two checks above depend on.
        QCOMPARE(fx.scalar("PRAGMA journal_mode").toString(), QString("wal"));
        // A write meeting the refill's lock fails instead of waiting for ever.
        Sql::OwnConnection other;
        // The wait for a lock is cut to 50 milliseconds, so the write below fails quickly and
        // doesn't hold up the test.
        QSqlQuery(other.db()).exec("PRAGMA busy_timeout = 50");
        // SQLite allows one writer at a time, and the refill keeps its write transaction open
        // between the stages.
        QVERIFY(!Sql::exec(other, "INSERT INTO MyNotes (Code) VALUES (1)"));
        QCOMPARE(r.SaveSerialsAndPriceList(), MasterDataRefill::End::Completed);
        QCOMPARE(r.SaveAginingAndStatemnt(), MasterDataRefill::End::Completed);
        // The last stage commits. Only from here on do other connections see the new rows, and the
        // lock is free for them to write.
        QCOMPARE(r.SaveElse(), MasterDataRefill::End::Completed);
        QCOMPARE(fx.scalar("SELECT ItemName FROM Item WHERE ItemCode = 1").toString(), QString("new one"));
        // The very statement that failed above now succeeds, so the refill's lock was the reason
        // for the failure.
        QVERIFY(Sql::exec(other, "INSERT INTO MyNotes (Code) VALUES (1)"));
    }

    void abandonedRefillRollsBack() {
        RefillFixture fx;
        const auto before = fx.dumpAll();
        QTemporaryDir dir;
        auto data = MasterDataXml::read(written(dir, RefillFixture::dataset()));
        {
            // The inner block ends the refill's life after two of its stages, with changes made
            // but no commit. Its destructor has to roll back.
            MasterDataRefill r(*data, 12, {});
            QCOMPARE(r.LoadFile(), MasterDataRefill::End::Completed);
            QCOMPARE(r.SaveCustomer(), MasterDataRefill::End::Completed);
        }
        // The comparison stands outside the block, because the rollback happens only when r is
        // destroyed.
        QCOMPARE(fx.dumpAll(), before);
    }
};

QTEST_GUILESS_MAIN(TstMasterDataRefill)
#include "tst_masterdatarefill.moc"
