/*
 * Tests how new customers are numbered, saved, turned into XML and sent to the company server. The
 * first half calls the numbering, store and payload functions directly on a database made for the
 * test; the second half drives the send page, the quick-add callout and the company form. Most
 * cases run as device 3, so codes given out by the program start at 300000. The golden payload
 * joins the halves: one test compares it with what the builder returns, another with what a local
 * fake server receives. The view registry and the main navigator are static state that outlives a
 * test, which is why a cleanup step runs after each.
 */
#include "FakeCompanyServer.h"
#include "BuiltDb.h"
#include "customers/CustomerNumbering.h"
#include "customers/AddNew.h"
#include "customers/NewCompany.h"
#include "customers/NewCustomerStore.h"
#include "customers/SendNewCustomers.h"
#include "customers/NewCustomersXml.h"
#include "core/SignaturePad.h"
#include "platform/Callout.h"
#include "platform/MobileServices.h"
#include "platform/Navigator.h"
#include "platform/ViewRegistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using Reply = FakeCompanyServer::Reply;

namespace {

// Expected dump of a table without rows. Two such dumps joined give the same text, so one
// comparison can cover two tables.
const QString kNoRows;

// The code is text, as typed in the box; parsing it is part of what is tested. The ">" in the
// address has to be stored as it is and to come out as "&gt;" in the payload.
QuickAddCustomer quick(const QString &code, const QString &name = QStringLiteral("Ali")) {
    QuickAddCustomer c;
    c.code = code;
    c.name = name;
    c.telephone = QStringLiteral("0790");
    c.address = QStringLiteral("Main > St");
    return c;
}

// The fields hold different values, so two swapped columns show up in storedRows() and in the
// golden payload. Even the two signatures differ, in their last digit. No code is set here:
// saveCompany() finds one itself and returns it.
CompanyCustomer company() {
    CompanyCustomer c;
    c.companyName = QStringLiteral("Noor \"Trading\"");
    c.companyType = QStringLiteral("LLC");
    c.companyId = QStringLiteral("ID7");
    c.regNo = QStringLiteral("R9");
    c.managerName = QStringLiteral("Omar");
    c.companyAddress = QStringLiteral("Amman");
    c.city = QStringLiteral("Irbid");
    c.companyTel = QStringLiteral("065");
    c.fax = QStringLiteral("066");
    // A null QString that must still be stored as empty text. The payload keeps the two apart:
    // empty text becomes an empty element, while a NULL column becomes the word "null".
    c.mobile = QString();  // left empty
    c.auth1 = QStringLiteral("Sami");
    c.id1 = QStringLiteral("11");
    c.auth2 = QStringLiteral("Huda");
    c.id2 = QStringLiteral("22");
    c.paymentType = 2;
    c.sign1 = QStringLiteral("iVBORw0KGgoAAAA1");
    c.sign2 = QStringLiteral("iVBORw0KGgoAAAA2");
    return c;
}

// A stand-in dashboard that records what it was opened with.
class Dashboard : public View {};

// The company form on the main navigator, its company name typed.
NewCompany *openCompanyForm(Navigator &main) {
    ViewRegistry::add<Dashboard>(QStringLiteral("CustomerDashBoardView"));
    Navigator::setMain(&main);
    // qobject_cast gives null when the view is of another class, so callers check the form before
    // they use it.
    auto *form = qobject_cast<NewCompany *>(main.pushView(QStringLiteral("NewCompany")));
    if (form) form->box("TxtCompanyName")->setText(QStringLiteral("Al & Sons"));
    return form;
}

// The two customers of the payload cases, in Code order: a quick add under code 5 whose
// name holds "&" and "<", and a form customer (code 300000 on device 3) whose Fax is NULL.
const QString kGolden = QStringLiteral(
    " <Customers>"
    "<Customer><Code>5</Code><CompanyType>0</CompanyType><RegNo>0</RegNo><IdNo>0</IdNo>"
    "<Managername>0</Managername><City>0</City><Fax>0</Fax><Mobile>0</Mobile>"
    "<PaymentType>0</PaymentType><Auth1>0</Auth1><Auth1Id>0</Auth1Id><Auth2>0</Auth2>"
    "<Auth2Id>0</Auth2Id><Sign1>0</Sign1><Sign2>0</Sign2><Result>0</Result>"
    "<Name> زبون عام: A&amp;B&lt;C</Name><Address>Main &gt; St</Address>"
    "<Telephone>0790</Telephone><SalesMan>3</SalesMan><OldCode>5</OldCode></Customer>"
    "<Customer><Code>300000</Code><CompanyType>LLC</CompanyType><RegNo>R9</RegNo><IdNo>ID7</IdNo>"
    "<Managername>Omar</Managername><City>Irbid</City><Fax>null</Fax><Mobile></Mobile>"
    "<PaymentType>2</PaymentType><Auth1>Sami</Auth1><Auth1Id>11</Auth1Id><Auth2>Huda</Auth2>"
    "<Auth2Id>22</Auth2Id><Sign1>iVBORw0KGgoAAAA1</Sign1><Sign2>iVBORw0KGgoAAAA2</Sign2>"
    "<Result>0</Result><Name>Noor \"Trading\"</Name><Address>Amman</Address>"
    "<Telephone>065</Telephone><SalesMan>3</SalesMan><OldCode>300000</OldCode></Customer>"
    " </Customers>");

// A QVERIFY that fails in here leaves only this helper: the test is marked as failed, but its
// remaining lines still run. The form customer gets code 300000 because the 5 saved before it lies
// below the base of device 3.
void addGoldenCustomers(BuiltDb &f) {
    QVERIFY(NewCustomerStore::saveQuickAdd(Connection::sqlConnection, quick("5", "A&B<C")).ok);
    QVERIFY(NewCustomerStore::saveCompany(Connection::sqlConnection, company()).ok);
    // saveCompany() stores the fax as text, so the NULL that the payload must write as "null" has
    // to be put in by hand.
    QVERIFY(f.exec("UPDATE Customers SET Fax = NULL WHERE Code = 300000"));
    // A customer of the server is not sent.
    QVERIFY(f.exec("INSERT INTO Customers (Code, Name, Sync) VALUES (2, 'Server', 0)"));
}

}  // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills a table, and the
// slot without that ending runs once for each row of it.
class TstNewCustomers : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test and each data row, failed ones too. The main navigator is a local
    // variable of the test that set it, so the static pointer must not survive that test.
    void cleanup() {
        ViewRegistry::remove(QStringLiteral("CustomerDashBoardView"));
        Navigator::setMain(nullptr);
    }

    // The base is the device number times 100000, and the next code is the greater of the base and
    // the greatest stored code plus one. For device 3 a stored 299999 still gives 300000, while a
    // stored 450000 gives 450001, even though the server chose that code.
    void numbering_data() {
        QTest::addColumn<QVariant>("device");
        QTest::addColumn<QList<qint64>>("codes");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("no customers: the base") << QVariant(3) << QList<qint64>{} << qint64(300000);
        QTest::newRow("all below the base") << QVariant(3) << QList<qint64>{5, 299999} << qint64(300000);
        QTest::newRow("the base taken") << QVariant(3) << QList<qint64>{300000} << qint64(300001);
        QTest::newRow("a greater server code") << QVariant(3) << QList<qint64>{5, 450000, 7} << qint64(450001);
        // Base 0 leaves the stored 7 as the greater value, hence 8. A device row with an empty
        // number differs from having no device row, which gives no code at all; see
        // numberingWithoutDevice().
        QTest::newRow("empty device number counts as 0") << QVariant() << QList<qint64>{7} << qint64(8);
    }
    void numbering() {
        QFETCH(QVariant, device);
        QFETCH(QList<qint64>, codes);
        QFETCH(qint64, expected);
        // Built without a device, so that the two rows inserted next decide. Device 99 would start
        // at 9900000, which no case expects, so reading the wrong row cannot pass.
        BuiltDb f(QVariant(), {});
        f.exec("INSERT INTO DeviceInfo (ID) VALUES (99)");  // the last row wins
        f.exec("INSERT INTO DeviceInfo (ID) VALUES (:T1)", {{":T1", device}});
        for (qint64 c : codes) f.exec("INSERT INTO Customers (Code) VALUES (:T1)", {{":T1", c}});
        QCOMPARE(CustomerNumbering::next(Connection::sqlConnection), std::optional<qint64>(expected));
    }

    // Without a device there is no base, and next() returns nullopt rather than counting from 0.
    // saveCompany() must pass this on as a refusal with a message and leave the table empty.
    void numberingWithoutDevice() {
        BuiltDb f{QVariant()};
        QCOMPARE(CustomerNumbering::next(Connection::sqlConnection), std::nullopt);
        const NewCustomerResult r = NewCustomerStore::saveCompany(Connection::sqlConnection, company());
        QVERIFY(!r.ok);
        QVERIFY(!r.error.isEmpty());
        QCOMPARE(f.dump("Customers"), kNoRows);
    }

    void quickAddCode_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qint64>("stored");  // 0: refused
        QTest::addColumn<QString>("message");
        const QString notNumber = QStringLiteral("رمز الزبون يجب أن يكون رقماً صحيحاً");
        QTest::newRow("letters") << "12a" << qint64(0) << notNumber;
        QTest::newRow("a fraction") << "12.5" << qint64(0) << notNumber;
        QTest::newRow("negative") << "-4" << qint64(0) << notNumber;
        QTest::newRow("blank") << "  " << qint64(0) << notNumber;
        QTest::newRow("in use") << "400" << qint64(0) << QStringLiteral("رمز الزبون 400 مستخدم لزبون آخر");
        QTest::newRow("blanks around") << " 77 " << qint64(77) << QString();
        // The digits are seven and eight in Arabic-Indic script; the row must be found under the
        // integer 78, not under the typed characters.
        QTest::newRow("Arabic-Indic digits") << QStringLiteral("٧٨") << qint64(78) << QString();
    }
    void quickAddCode() {
        QFETCH(QString, typed);
        QFETCH(qint64, stored);
        QFETCH(QString, message);
        BuiltDb f;
        f.exec("INSERT INTO Customers (Code, Name) VALUES (400, 'Taken')");
        // A quick add writes to both tables, so both are recorded. After a refusal neither may
        // differ, including the row of customer 400 that was there first.
        const QString before = f.dump("Customers") + f.dump("SalesManCustomers");
        const NewCustomerResult r = NewCustomerStore::saveQuickAdd(Connection::sqlConnection, quick(typed));
        QCOMPARE(r.ok, stored != 0);
        QCOMPARE(r.error, message);
        if (!stored) {
            QCOMPARE(f.dump("Customers") + f.dump("SalesManCustomers"), before);
            return;
        }
        QCOMPARE(f.scalar("SELECT count(*) FROM Customers WHERE Code = :T1", {{":T1", stored}}).toInt(), 1);
        QCOMPARE(f.scalar("SELECT count(*) FROM SalesManCustomers WHERE Customer = :T1", {{":T1", stored}}).toInt(), 1);
    }

    // Pins the full rows written by the two ways of saving, defaults included. Codes 9 and 10 are
    // chosen by hand and lie below the base of device 3, so the form customer saved last still
    // gets 300000.
    void storedRows() {
        BuiltDb f;
        QuickAddCustomer q = quick("9", QString());
        QVERIFY(NewCustomerStore::saveQuickAdd(Connection::sqlConnection, q).ok);
        q = quick("10");
        q.wareHouse = QStringLiteral("4");
        QVERIFY(NewCustomerStore::saveQuickAdd(Connection::sqlConnection, q).ok);
        const NewCustomerResult form = NewCustomerStore::saveCompany(Connection::sqlConnection, company());
        QVERIFY(form.ok);
        QCOMPARE(form.code, qint64(300000));

        const QString columns = QStringLiteral(
            "Code, Name, Telephone, Balance, Email, X, Y, Cash, Cheque, Picture, Active, MAXBalance, "
            "Remarks, Sts, Address, CheqBalance, CompanyType, RegNo, IdNo, Managername, City, Fax, "
            "Mobile, PaymentType, Auth1, Auth1Id, Auth2, Auth2Id, Sign1, Sign2, Sync, Discount, "
            "WareHouse, PriceList, ExternalCode, Days, Duration, DaysCheques, Ratting");
        // Guards the list against a lost or doubled name. The expected rows below and the field
        // index 32 depend on these 39 positions.
        QCOMPARE(columns.split(", ").size(), 39);
        BuiltDb *db = &f;
        // value(0) gives an empty record when the code is not stored, so a missing customer fails
        // the comparison instead of reading past the end of the list.
        auto row = [&](int code) {
            return recordText(db->rows(QStringLiteral("SELECT %1 FROM Customers WHERE Code = %2").arg(columns).arg(code)).value(0));
        };
        // An empty name keeps the prefix alone; no warehouse chosen gives warehouse 1.
        QCOMPARE(row(9), QStringLiteral("9| زبون عام: |0790|0||0|0|1|1|XQza|1|0||1|Main > St|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|1|0|1|0|XQza|0|0|0|0"));
        // section() counts from 0, so field 32 is WareHouse, the 33rd name in the column list.
        QCOMPARE(row(10).section(u'|', 32, 32), QStringLiteral("4"));
        // The form: boxes as typed (an empty one as ""), no warehouse, the code as ExternalCode.
        QCOMPARE(row(300000), QStringLiteral("300000|Noor \"Trading\"|065|0||0|0|0|0|0|1|0||1|Amman|0|LLC|R9|ID7|Omar|Irbid|066||2|Sami|11|Huda|22|iVBORw0KGgoAAAA1|iVBORw0KGgoAAAA2|1|0|NULL|0|300000|0|0|0|0"));
        // A blank field in the dump is not proof enough of the stored type; typeof() would answer
        // "null" for a NULL.
        QCOMPARE(f.scalar("SELECT typeof(Mobile) FROM Customers WHERE Code = 300000").toString(), QStringLiteral("text"));
        // Route rows: the device, the code, on no day.
        QCOMPARE(f.dump("SalesManCustomers"),
                 QStringLiteral("3|9|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0\n3|10|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0\n"
                                "3|300000|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0"));
    }

    void paymentOptions_data() {
        QTest::addColumn<int>("checked");  // index of the option, -1 none
        QTest::addColumn<int>("expected");
        QTest::newRow("cash with the driver") << 0 << 1;
        QTest::newRow("cheque with the driver") << 1 << 2;
        QTest::newRow("cash with the salesman") << 2 << 3;
        QTest::newRow("cheque with the salesman") << 3 << 4;
        QTest::newRow("none") << -1 << 4;
    }
    void paymentOptions() {
        QFETCH(int, checked);
        QFETCH(int, expected);
        // Only three flags are passed. The fourth option and no option at all therefore make the
        // same call, with three times false, and both give 4.
        QCOMPARE(NewCustomerStore::paymentType(checked == 0, checked == 1, checked == 2), expected);
    }

    // The customer row and the route row belong together. With the route table gone the second
    // cannot be written, so the save must fail as a whole and leave no customer behind.
    void aFailedRouteRowKeepsNoCustomer() {
        BuiltDb f;
        f.exec("DROP TABLE SalesManCustomers");
        const NewCustomerResult r = NewCustomerStore::saveQuickAdd(Connection::sqlConnection, quick("12"));
        QVERIFY(!r.ok);
        QVERIFY(!r.error.isEmpty());
        QCOMPARE(f.scalar("SELECT count(*) FROM Customers").toInt(), 0);
    }

    // The text and the list of codes must describe the same customers in the same order: 5, then
    // 300000. Customer 2 has Sync 0 and appears in neither.
    void goldenPayload() {
        BuiltDb f;
        addGoldenCustomers(f);
        const NewCustomersXml::Payload p = NewCustomersXml::build(Connection::sqlConnection, 3);
        QCOMPARE(p.text, kGolden);
        QCOMPARE(p.codes, QList<QVariant>({qlonglong(5), qlonglong(300000)}));
        // No records still give the outer element with both of its spaces. The same text is
        // expected at the server in noCustomerWaitingStillCallsTheService().
        QCOMPARE(NewCustomersXml::build(QList<QSqlRecord>{}, 3).text, QStringLiteral(" <Customers> </Customers>"));
    }

    // Customer elements count only as direct children of the root, whatever the root is called: A
    // with one Customer gives 1, while R with a Customer inside X gives 0.
    void replyCount_data() {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<int>("count");  // -1: not well-formed
        QTest::newRow("two") << "<Customers><Customer><Code>5</Code></Customer><Customer/></Customers>" << 2;
        QTest::newRow("none") << "<Customers/>" << 0;
        QTest::newRow("deeper ones do not count") << "<R><X><Customer/></X></R>" << 0;
        QTest::newRow("with a declaration") << "<?xml version=\"1.0\"?><A><Customer/></A>" << 1;
        QTest::newRow("plain text") << "1" << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("cut short") << "<Customers><Customer>" << -1;
        // A declared entity would stand for many customers; no reply of ours carries one.
        QTest::newRow("document type declaration")
            << "<!DOCTYPE C [<!ENTITY c \"<Customer/>\">]><Customers>&c;&c;&c;</Customers>" << -1;
    }
    void replyCount() {
        QFETCH(QString, reply);
        QFETCH(int, count);
        const std::optional<int> n = NewCustomersXml::confirmedCount(reply);
        // The -1 exists only in this table. confirmedCount() itself returns nullopt for an
        // unreadable reply, which stays distinct from the 0 of a readable reply without customers.
        QCOMPARE(n.value_or(-1), count);
    }

    // The send page against the company server: the payload it receives and what each
    // kind of reply does to the rows.
    void upload_data() {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<QString>("error");
        // The reply names code 5 alone, yet the test expects 300000 to be marked as sent too. A
        // Customer element in the reply confirms the payload as a whole, not the codes it lists.
        QTest::newRow("confirmed") << Reply::result("<Customers><Customer><Code>5</Code></Customer></Customers>")
                                   << true << QString();
        QTest::newRow("no Customer element") << Reply::result("<Customers></Customers>") << false
                                             << QStringLiteral("حدث خطاء في الترحيل");
        QTest::newRow("not well-formed") << Reply::result("Server error <b>") << false
                                         << QStringLiteral("حدث خطاء في الترحيل");
        QTest::newRow("fault") << Reply::fault("database is down") << false << QStringLiteral("database is down");
    }
    // Holds the reply back, saves another customer in the meantime, then lets the reply go. This
    // shows that a confirmation touches the customers that were in the request and not one saved
    // after it.
    void upload() {
        QFETCH(Reply, reply);
        QFETCH(bool, confirmed);
        QFETCH(QString, error);
        FakeCompanyServer server;
        QVERIFY(server.isListening());
        BuiltDb f(3, server.wsdlUrl());
        addGoldenCustomers(f);
        // The list on the page needs the route row but the payload does not. After this delete the
        // page shows one entry, while both golden customers are still sent.
        f.exec("DELETE FROM SalesManCustomers WHERE Customer = 300000");  // sent, not listed
        server.setReply("SaveNewCustomers", reply.held());

        Navigator nav;
        auto *page = qobject_cast<SendNewCustomers *>(nav.pushView(QStringLiteral("SendNewCustomers")));
        QVERIFY(page);
        QVERIFY(!page->CmdAdd->isHidden());
        QCOMPARE(page->Lst->count(), 1);
        QTest::mouseClick(page->CmdAdd, Qt::LeftButton);
        QVERIFY(!page->bsy->isHidden());
        // The click only starts the request, so the test waits until the server has it. By then
        // the payload is fixed, and code 8 saved next cannot slip into it.
        QTRY_COMPARE(server.heldCount("SaveNewCustomers"), 1);
        // Made while the request travels: the reply cannot speak for it.
        QVERIFY(NewCustomerStore::saveQuickAdd(Connection::sqlConnection, quick("8")).ok);
        // Taken after code 8 is saved and before the reply arrives. A reply that does not confirm
        // must leave the table exactly so, with Sync and signatures untouched.
        const QString before = f.dump("Customers");
        server.releaseHeld();
        QTRY_VERIFY(page->bsy->isHidden());

        QCOMPARE(server.requests("SaveNewCustomers").size(), 1);
        QCOMPARE(server.requests("SaveNewCustomers").first().values(), QStringList{kGolden});
        QVERIFY(page->er->text().contains(error));
        // contains() is true for an empty expected text whatever the label says, so a success also
        // has to prove that the label is empty.
        QCOMPARE(page->er->text().isEmpty(), error.isEmpty());
        if (!confirmed) {
            QCOMPARE(f.dump("Customers"), before);
            return;
        }
        // Confirming changes rows but neither adds nor deletes them, so the number of lines stays
        // the same.
        QCOMPARE(f.dump("Customers").count(u'\n'), before.count(u'\n'));
        const auto state = f.rows("SELECT Code, Sync, Sign1, Sign2 FROM Customers ORDER BY Code");
        QStringList got;
        for (const QSqlRecord &r : state)
            got << QStringLiteral("%1:%2:%3:%4").arg(r.value(0).toString(), r.value(1).toString(),
                                                     r.value(2).toString(), r.value(3).toString());
        // Each entry is code, Sync, Sign1 and Sign2. Customers 5 and 300000 went from Sync 1 to 0
        // and lost their signatures; 8 keeps Sync 1 and the "0" signatures of a quick add.
        QCOMPARE(got, QStringList({"2:0::", "5:0::", "8:1:0:0", "300000:0::"}));
        // Only the customer made since is listed and sent next time.
        QCOMPARE(page->Lst->count(), 1);
        QCOMPARE(page->Lst->item(0)->data(Qt::UserRole).toLongLong(), qlonglong(8));
        QCOMPARE(NewCustomersXml::build(Connection::sqlConnection, 3).codes, QList<QVariant>{qlonglong(8)});
    }

    // With nothing to send, a reply without Customer elements counts as success and the error
    // label stays empty. In upload() the same count of 0 is an error, because customers had been
    // sent.
    void noCustomerWaitingStillCallsTheService() {
        FakeCompanyServer server;
        BuiltDb f(3, server.wsdlUrl());
        server.setReply("SaveNewCustomers", Reply::result("<Customers/>"));
        Navigator nav;
        auto *page = qobject_cast<SendNewCustomers *>(nav.pushView(QStringLiteral("SendNewCustomers")));
        QCOMPARE(page->Lst->count(), 0);
        QTest::mouseClick(page->CmdAdd, Qt::LeftButton);
        QTRY_VERIFY(page->bsy->isHidden());
        QCOMPARE(server.requests("SaveNewCustomers").value(0).values(), QStringList{" <Customers> </Customers>"});
        QCOMPARE(page->er->text(), QString());
    }

    // The device number goes into the payload as SalesMan, so a page without one offers no way to
    // send.
    void noDeviceHidesTheSendButton() {
        BuiltDb f{QVariant()};
        Navigator nav;
        auto *page = qobject_cast<SendNewCustomers *>(nav.pushView(QStringLiteral("SendNewCustomers")));
        QVERIFY(page->CmdAdd->isHidden());
    }

    // The quick-add callout: its code proposal, a refused code shown in the callout with the
    // typed text kept, and the dashboard opened with the name as typed.
    void quickAddCallout() {
        BuiltDb f;
        // Occupies the base code of device 3, so the callout has to propose 300001. The same code
        // is typed again below to provoke the refusal.
        f.exec("INSERT INTO Customers (Code, Name) VALUES (300000, 'Taken')");
        f.exec("INSERT INTO WareHouses (Code, Name) VALUES ('1', 'Main'), ('6', 'North')");
        ViewRegistry::add<Dashboard>(QStringLiteral("CustomerDashBoardView"));
        Navigator main;
        Navigator::setMain(&main);
        QPushButton anchor;
        auto *callout = new Callout(&anchor);
        auto *add = qobject_cast<AddNew *>(callout->openNavigator(QStringLiteral("AddNew"))->activeView());
        QVERIFY(add);
        callout->openAnchored();
        QCOMPARE(add->TxtCustCode->text(), QStringLiteral("300001"));
        QCOMPARE(add->Lst1->count(), 2);

        add->TxtCustCode->setText(QStringLiteral("300000"));
        add->TxtCName->setText(QStringLiteral("Rami"));
        add->save();
        QCOMPARE(add->LblError->text(), QStringLiteral("رمز الزبون 300000 مستخدم لزبون آخر"));
        QCOMPARE(add->TxtCName->text(), QStringLiteral("Rami"));
        QCOMPARE(Callout::openCallouts().size(), 1);
        // The refusal may not open the dashboard: the callout is still open and the main navigator
        // has no view yet.
        QCOMPARE(main.length(), 0);

        add->TxtCustCode->setText(QStringLiteral("300002"));
        // The second entry is North with code 6, which must end up in the WareHouse column instead
        // of the default 1.
        add->Lst1->setCurrentRow(1);
        add->save();
        QCOMPARE(Callout::openCallouts().size(), 0);
        QCOMPARE(main.names(), QStringList{"CustomerDashBoardView"});
        // The dashboard gets the bare name, while the stored name carries the prefix, as the last
        // comparison shows.
        QCOMPARE(main.activeView()->data().value("Nam").toString(), QStringLiteral("Rami"));
        QCOMPARE(main.activeView()->data().value("Cod").toLongLong(), qlonglong(300002));
        QCOMPARE(f.scalar("SELECT Name || '/' || WareHouse FROM Customers WHERE Code = 300002").toString(),
                 QStringLiteral(" زبون عام: Rami/6"));
    }

    // A refused save is told in a dialog of the main window (the form's error row lies far
    // below the part in view); nothing is stored and the form keeps what was typed.
    void companyFormRefusalIsTold_data() {
        QTest::addColumn<bool>("device");
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<QString>("message");  // what the dialog says, in part
        QTest::newRow("no device number") << false << "" << CustomerNumbering::NoDeviceMessage;
        // RAISE(ABORT) makes the route insert fail with its own text. The device is present here,
        // so the save gets past the numbering, and "disk full" proves that the database message
        // reaches the dialog.
        QTest::newRow("route row refused") << true
                                           << "CREATE TRIGGER refuse BEFORE INSERT ON SalesManCustomers "
                                              "BEGIN SELECT RAISE(ABORT, 'disk full'); END"
                                           << "disk full";
    }
    void companyFormRefusalIsTold() {
        QFETCH(bool, device);
        QFETCH(QString, trigger);
        QFETCH(QString, message);
        std::unique_ptr<BuiltDb> f = device ? std::make_unique<BuiltDb>() : std::make_unique<BuiltDb>(QVariant());
        if (!trigger.isEmpty()) QVERIFY(f->exec(trigger));
        // The record of dialogs is static and may hold those of earlier rows, which would spoil
        // the count of one below.
        MobileServices::clearShownDialogs();
        MobileServices::setResponder([](const MobileServices::Dialog &) { return true; });
        Navigator main;
        NewCompany *form = openCompanyForm(main);
        QVERIFY(form);
        form->save();
        const auto shown = MobileServices::shownDialogs();
        // Reset before the comparisons, because a failing one returns at once and cleanup() does
        // not reset the responder.
        MobileServices::setResponder({});
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().title, QStringLiteral("خطأ"));
        QVERIFY2(shown.first().message.contains(message), qPrintable(shown.first().message));
        // The form is still the only view, so the refused save did not go on to the dashboard.
        QCOMPARE(main.names(), QStringList{"NewCompany"});
        QCOMPARE(form->box("TxtCompanyName")->text(), QStringLiteral("Al & Sons"));
        QCOMPARE(f->dump("Customers") + f->dump("SalesManCustomers"), kNoRows);
    }

    // The company form stores the pictures of both pads and opens the dashboard.
    void companyForm() {
        BuiltDb f;
        Navigator main;
        NewCompany *form = openCompanyForm(main);
        QVERIFY(form);
        form->box("TxtAuth1")->setText(QStringLiteral("Sami"));
        // This option is the one stored as payment type 3, cash with the salesman.
        form->OpCSales->setChecked(true);
        // The pads get different sizes, so each stored picture can be traced to its pad: 500 by
        // 220 must come back from Sign1 and 450 by 210 from Sign2.
        form->Sign->resize(500, 220);
        form->Sign0->resize(450, 210);
        form->save();
        QCOMPARE(main.names(), QStringList({"NewCompany", "CustomerDashBoardView"}));
        QCOMPARE(main.activeView()->data().value("Cod").toLongLong(), qlonglong(300000));
        const QSqlRecord r = f.rows("SELECT Name, Auth1, PaymentType, Sign1, Sign2, Mobile FROM Customers").value(0);
        QCOMPARE(r.value("Name").toString(), QStringLiteral("Al & Sons"));
        QCOMPARE(r.value("PaymentType").toInt(), 3);
        QCOMPARE(r.value("Mobile").toString(), QString(""));
        QImage one, two;
        // The columns hold PNG data as base64 text. Decoding it proves that a real picture was
        // stored, which comparing text would not.
        QVERIFY(one.loadFromData(QByteArray::fromBase64(r.value("Sign1").toByteArray()), "PNG"));
        QVERIFY(two.loadFromData(QByteArray::fromBase64(r.value("Sign2").toByteArray()), "PNG"));
        QCOMPARE(one.size(), QSize(500, 220));
        QCOMPARE(two.size(), QSize(450, 210));
    }
};

// The views are widgets and need the QApplication that QTEST_MAIN creates. The class is declared
// in a .cpp file, so its moc file has to be included after it.
QTEST_MAIN(TstNewCustomers)
#include "tst_newcustomers.moc"
