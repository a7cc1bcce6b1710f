// The demo company server: its sample package as a company's data is laid out, and a success
// answer to every operation the application can call.
#include "BuiltDb.h"
#include "DemoCompanyServer.h"
#include "core/service/Service.h"
#include "receipts/ChequeRows.h"
#include "sync/MasterDataRefill.h"
#include "sync/MasterDataXml.h"

#include <QFile>
#include <QSet>
#include <QtTest>

namespace {
// Parent1 .. Parent6 of a row.
QList<int> pathOf(const QSqlRecord &r) {
    // A level's place in the list is its depth, so two rows compare level by level with one
    // QCOMPARE. A NULL column reads as 0 through toInt, the same value the layout test pads unused
    // levels with.
    QList<int> path;
    for (int d = 1; d <= 6; ++d) path << r.value(QStringLiteral("Parent%1").arg(d)).toInt();
    return path;
}
}  // namespace

// The server, database and service are built once in initTestCase and shared by all rows. Qt Test
// runs initTestCase before the _data functions, which is why a data row can already read m_demo.
class TstDemoServer : public QObject {
    Q_OBJECT

    std::unique_ptr<DemoCompanyServer> m_demo;
    // Members are destroyed in reverse order, so the service and the database go before the server
    // declared above them.
    std::unique_ptr<BuiltDb> m_db;
    std::unique_ptr<Service> m_service;

private slots:
    // A failed check here makes Qt Test skip the test functions, so none of them meets a null
    // m_demo or m_service.
    void initTestCase() {
        DemoCompanyServer::Options options;
        options.items = 30;
        // The GetFileDowanlod4 row sends this same text as its password; change both together.
        options.pass = QStringLiteral("pass-for-the-test");
        m_demo = std::make_unique<DemoCompanyServer>(options);
        QVERIFY2(m_demo->isReady(), qPrintable(m_demo->error()));
        m_db = std::make_unique<BuiltDb>(12, QUrl(m_demo->wsdl()));
        m_service = std::make_unique<Service>();
    }

    // 300 items over 12 leaves is 25 a leaf, 5 over 1 is the smallest tree, and 90 over 40 leaves
    // does not divide evenly. 14 customers equals the number of day columns checked at the end
    // (seven days, two weeks), so with one day per customer there would be none to spare.
    void samplePackageByTheDataLayout_data() {
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("leaves");
        QTest::addColumn<int>("customers");
        QTest::newRow("demo") << 300 << 12 << 60;
        QTest::newRow("one leaf") << 5 << 1 << 14;
        QTest::newRow("many leaves") << 90 << 40 << 20;
    }
    // Tops have Parent -1, every path leads down from a top, every item sits in a leaf that a
    // walk from a top reaches, customers are on every route day of both weeks, and the items
    // carry pictures.
    void samplePackageByTheDataLayout() {
        QFETCH(int, items);
        QFETCH(int, leaves);
        QFETCH(int, customers);
        BuiltDb db(12);
        SampleMasterData::Sizes sizes;
        sizes.items = items;
        sizes.categories = leaves;
        sizes.customers = customers;
        sizes.priceRows = items;
        const QString dataset = db.db.dir() + QStringLiteral("/data12.xml");
        {
            // The inner block ends the life of the QFile, which flushes and closes it, before the
            // same path is read back.
            QFile out(dataset);
            QVERIFY(out.open(QIODevice::WriteOnly));
            SampleMasterData::write(&out, sizes, QStringLiteral("pw"));
        }
        const auto data = MasterDataXml::read(dataset);
        QVERIFY(data);
        QString log;
        // The lambda keeps a reference to log, so log has to be declared before refill and outlive
        // it. Its text becomes the message of a failing stage.
        MasterDataRefill refill(*data, 12, [&log](const QString &t) { log += t; });
        // The stages run in the listed order on one refill object, and the first that does not end
        // as Completed stops the test with the log gathered so far.
        for (auto stage : {&MasterDataRefill::LoadFile, &MasterDataRefill::SaveCustomer,
                           &MasterDataRefill::SaveSerialsAndPriceList, &MasterDataRefill::SaveAginingAndStatemnt,
                           &MasterDataRefill::SaveElse})
            QVERIFY2((refill.*stage)() == MasterDataRefill::End::Completed, qPrintable(log));
        QVERIFY2(refill.failedSteps().isEmpty(), qPrintable(log));

        // The hash finds a category's row by code for the walk up. The set holds each Parent value
        // in use, so a code absent from it has no subcategories and is a leaf.
        QHash<int, QSqlRecord> categories;
        QSet<int> parents;
        for (const QSqlRecord &r : db.rows("SELECT * FROM Categories")) {
            categories.insert(r.value("Code").toInt(), r);
            parents.insert(r.value("Parent").toInt());
        }
        QVERIFY(db.scalar("SELECT count(*) FROM Categories WHERE Parent = -1").toInt() >= 1);
        // Two stored codes that differ in SQL but read as the same int would overwrite each other
        // in the hash and leave it smaller than this count.
        QCOMPARE(db.scalar("SELECT count(DISTINCT Code) FROM Categories").toInt(), int(categories.size()));
        // The chain of Parent from each category up to its top is its path, top first.
        QHash<int, QList<int>> chains;
        for (auto it = categories.cbegin(); it != categories.cend(); ++it) {
            // The walk starts at the category itself and prepends each parent: for 111 under 11
            // under 1 the chain grows from 111 to 11, 111 and then 1, 11, 111.
            QList<int> chain{it.key()};
            for (int parent = it->value("Parent").toInt(); parent != -1;
                 parent = categories.value(parent).value("Parent").toInt()) {
                // An unknown parent would yield an empty record whose Parent reads as 0, not -1,
                // so the walk must stop here instead of going on from it.
                QVERIFY2(categories.contains(parent), qPrintable(QStringLiteral("%1 has no parent %2").arg(it.key()).arg(parent)));
                // This also ends a walk whose parents form a circle, which would otherwise never
                // reach -1.
                QVERIFY2(chain.size() < 6, "deeper than the six path columns");
                chain.prepend(parent);
            }
            // A copy is padded, so chains keeps the real length: 1, 11, 111 is compared as 1, 11,
            // 111, 0, 0, 0.
            QList<int> expected = chain;
            while (expected.size() < 6) expected << 0;
            QCOMPARE(pathOf(*it), expected);
            chains.insert(it.key(), chain);
        }
        // Every item is in a leaf, its path the leaf's: listed by the depth column of each
        // level on the walk from its top down to the leaf.
        const auto itemRows = db.rows("SELECT * FROM Item");
        QCOMPARE(itemRows.size(), items);
        for (const QSqlRecord &r : itemRows) {
            // Being in chains means the walk from this category reached a top, since a broken walk
            // has already ended the test.
            const int leaf = r.value("Category").toInt();
            QVERIFY2(chains.contains(leaf), qPrintable(r.value("ItemName").toString()));
            QVERIFY2(!parents.contains(leaf), "an item in a category that has subcategories");
            QCOMPARE(pathOf(r), pathOf(categories.value(leaf)));
            QVERIFY(!r.value("Picture").toByteArray().isEmpty());
        }
        QCOMPARE(db.scalar("SELECT count(*) FROM Item WHERE ItemCode IN (SELECT ItemCode FROM SalesManItemTarget)").toInt(), items);
        // This count and the next together mean one image row per item code: a second image would
        // raise the plain count, and an item without one would lower the distinct count.
        QCOMPARE(db.scalar("SELECT count(DISTINCT ItemCode) FROM ItemImages").toInt(), items);
        QCOMPARE(db.scalar("SELECT count(*) FROM ItemImages").toInt(), items);
        // Every cheque is a sample customer's, and that customer's cheques tab lists them: the
        // cheques it lists add up to the cheque balance his card shows.
        const auto cheques = db.rows("SELECT checkSource, Amount FROM ChequeTrans");
        // Without this check an empty cheque table would pass, as the loop below would have
        // nothing to compare.
        QVERIFY(!cheques.isEmpty());
        for (const QSqlRecord &r : cheques) {
            const QString source = r.value("checkSource").toString();
            const auto customer = db.rows("SELECT CheqBalance FROM Customers WHERE Code = :C", {{":C", source.toInt()}});
            // An empty source would read as customer 0 in the query, so it is refused on its own
            // besides the match of exactly one customer.
            QVERIFY2(customer.size() == 1 && !source.isEmpty(), qPrintable(source));
            const auto listed = ChequeRows::load(Connection::sqlConnection, source.toDouble());
            QVERIFY(listed && !listed->isEmpty());
            double sum = 0;
            for (const WsItem &w : *listed) sum += w.Amount;
            // QCOMPARE on doubles allows a tiny relative difference, so noise from adding the
            // amounts does not fail the test.
            QCOMPARE(sum, customer.first().value("CheqBalance").toDouble());
        }
        // The second week's columns carry a 1 after the day, such as Sat and Sat1. The name is put
        // into the SQL text because a bound parameter cannot stand for a column.
        for (const char *day : {"Sat", "Sun", "Mon", "Tues", "Wed", "Thur", "Fri"})
            for (const QString &column : {QString::fromLatin1(day), QString::fromLatin1(day) + u'1'})
                QVERIFY2(db.scalar(QStringLiteral("SELECT count(*) FROM SalesManCustomers WHERE %1 = 1").arg(column)).toInt() > 0,
                         qPrintable(column));
    }

    // Every operation the application calls, in the order a user meets them, then every
    // other operation of the service with an empty success.
    void everyOperationAnswered_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QVariantList>("arguments");
        // An empty text here is contained in any answer, so such a row asks only that the call
        // succeeds.
        QTest::addColumn<QString>("contains");
        QTest::addColumn<QString>("lacks");
        const QString order = QStringLiteral(" <Header><Order><Code>1200001</Code><Type>O</Type><CustomerCode>1001"
                                             "</CustomerCode></Order> </Header>");
        // The question names two orders while the SaveOrdersNew row sends only 1200001. CheckSent
        // and GetUnPostedOrders must therefore split them, and both rows depend on SaveOrdersNew
        // having run before them on the same server.
        const QString asked = QStringLiteral(" <Header><Order><Code>1200001</Code><Type>O</Type><Device>12</Device></Order>"
                                             "<Order><Code>1200002</Code><Type>O</Type><Device>12</Device></Order> </Header>");
        QTest::newRow("GetFileDowanlod4") << "GetFileDowanlod4" << QVariantList{12, "pass-for-the-test"}
                                          << QString::number(m_demo->packageSize()) << "";
        QTest::newRow("UpdatePublish") << "UpdatePublish" << QVariantList{12.0} << "1" << "";
        QTest::newRow("GetAllWarehouse") << "GetAllWarehouse" << QVariantList{}
                                         << "<Table><Code>1</Code><Name>المستودع الرئيسي</Name></Table>" << "";
        QTest::newRow("SaveOrdersNew") << "SaveOrdersNew" << QVariantList{order} << "1" << "";
        QTest::newRow("CheckSent, what arrived") << "CheckSent" << QVariantList{asked}
                                                 << "<ReturnTB><Type>O</Type><Code>1200001</Code></ReturnTB>"
                                                 << "1200002";
        QTest::newRow("GetUnPostedOrders, what did not") << "GetUnPostedOrders" << QVariantList{asked}
                                                         << "<Order><Code>1200002</Code></Order>" << "1200001";
        QTest::newRow("SaveItemQTY") << "SaveItemQTY" << QVariantList{" <Header> </Header>"} << "1" << "";
        // The expected quantity comes from the sample's own stock function, so the row follows the
        // sample data when that changes.
        QTest::newRow("GetItemQTY") << "GetItemQTY" << QVariantList{7.0}
                                    << QString::number(SampleMasterData::stock(7)) << "";
        QTest::newRow("GetStatmentShamel")
            << "GetStatmentShamel" << QVariantList{"C1001", true, true, false, false, "2026-11-01", "2026-12-01"}
            << "<Table1><code>501</code><type>فاتورة</type>" << "";
        QTest::newRow("SaveImages") << "SaveImages" << QVariantList{" <Header><Order></Order> </Header>"} << "1" << "";
        QTest::newRow("SaveImagesLoyality") << "SaveImagesLoyality" << QVariantList{" <Header> </Header>"} << "1" << "";
        QTest::newRow("SaveNewCustomers")
            << "SaveNewCustomers" << QVariantList{"<Header><Customer><Code>5001</Code></Customer></Header>"}
            << "<Customer><Code>5001</Code></Customer>" << "";
        QTest::newRow("SaveDailyActivity") << "SaveDailyActivity" << QVariantList{"<Header></Header>", 12} << "1" << "";
        QTest::newRow("SaveMonthlyTarget") << "SaveMonthlyTarget" << QVariantList{"<Header></Header>", 12} << "1" << "";
        QTest::newRow("SaveFinalMonthlyTarget") << "SaveFinalMonthlyTarget" << QVariantList{"<Header></Header>", 12}
                                                << "1" << "";
        QTest::newRow("EmpltyMe") << "EmpltyMe" << QVariantList{12.0} << "" << "";
        QTest::newRow("SaveHTML") << "SaveHTML" << QVariantList{"<p></p>", 12} << "" << "";
        QTest::newRow("GetOrderStatus") << "GetOrderStatus" << QVariantList{"1200001"} << "" << "";
        // Operations with no listed parameter types are called with no arguments. GetAllWarehouse
        // is left out by name because it already has a row that checks its content.
        for (const Service::OperationInfo &op : Service::operations())
            if (FakeCompanyServer::parameterTypes(op.name).isEmpty() && op.name != u"GetAllWarehouse")
                QTest::newRow(qPrintable(op.name)) << op.name << QVariantList{} << "" << "";
    }
    void everyOperationAnswered() {
        QFETCH(QString, operation);
        QFETCH(QVariantList, arguments);
        QFETCH(QString, contains);
        QFETCH(QString, lacks);
        // Optionals tell an empty answer from no answer yet: a result that converts to an empty
        // string still sets result.
        std::optional<QString> result, fault;
        m_service->call(operation, arguments, [&](const QVariant &v) { result = v.toString(); },
                        [&](const QString &message) { fault = message; });
        // The reply may come through the event loop, which this macro keeps running until one of
        // the two is set or its time runs out.
        QTRY_VERIFY(result || fault);
        QVERIFY2(!fault, qPrintable(fault.value_or(QString())));
        QVERIFY2(result->contains(contains), qPrintable(*result));
        // An empty text is found in any string, so the check has to be skipped for rows that
        // exclude nothing.
        if (!lacks.isEmpty()) QVERIFY2(!result->contains(lacks), qPrintable(*result));
    }
};

// The moc include that follows is needed because the Q_OBJECT class is defined in this source file
// and not in a header.
QTEST_MAIN(TstDemoServer)
#include "tst_demoserver.moc"
