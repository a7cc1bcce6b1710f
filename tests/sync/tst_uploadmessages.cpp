// The upload messages, their answers and the lists of the upload screens, without a window.
#include "UploadFixture.h"
#include "sync/DocumentList.h"
#include "sync/DocumentUploadXml.h"
#include "sync/ImageUploadXml.h"
#include "sync/OrdersHtmlExport.h"
#include "sync/SentCheckXml.h"
#include "sync/UnpostedQueryXml.h"
#include "sync/UploadAcceptance.h"
#include "sync/UploadDialogs.h"
#include "sync/WarehouseListXml.h"

#include <QtTest>

using namespace UploadFixture;
using Outcome = DocumentUploadXml::Message::Outcome;

namespace {

// The header children of a fixture header, as the server must receive them.
QString header(int code, const QString &type, const QString &name = QStringLiteral("Ali &amp; Sons")) {
    // The name must be passed in already escaped, as it is pasted in unchanged. NULL columns
    // appear as the text null, and Sign is sent empty although the fixture's header stores a
    // signature.
    return QStringLiteral(
               "<Code>%1</Code><Type>%2</Type><CustomerCode>7</CustomerCode><CustomerName>%3</CustomerName>"
               "<Dat>2026-12-26</Dat><Remarks>first visit</Remarks><Device>9</Device><Tim>9:05:00</Tim>"
               "<Sign></Sign><WareHouse>1</WareHouse><Result>0</Result><Tel>0790</Tel>"
               "<Address>Main &amp; &lt;Sq&gt;</Address><CustWareh>2</CustWareh><Discount>2.5</Discount>"
               "<Edit>0</Edit><XLoc>31.95</XLoc><YLoc>35.91</YLoc><PayMethod>1</PayMethod>"
               "<Warehouse2>0</Warehouse2><Remarks2>null</Remarks2><VisitType>1</VisitType>"
               "<NewCurrency>1</NewCurrency><NewRate>0.71</NewRate><nTime>9:5</nTime><OutTime>9:30</OutTime>")
        .arg(code)
        .arg(type, name);
}

}  // namespace

// The tests call the message builders, readers and list queries directly. Those with stored data
// fill a fresh BuiltDb through f, while the code under test reads the same database through
// Connection::sqlConnection. Slots ending in _data supply the rows for the test of the same name.
class TstUploadMessages : public QObject {
    Q_OBJECT

private slots:
    // The expected messages are written out in full, so element order, blanks around the Header
    // and number formats are all part of the check.
    void documentMessage_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("expected");

        // The three lines are stored with LiNumber 2, 3 and 1 and must come out as 1, 2, 3. Item
        // 99 does not exist: its line is still sent, with an empty ItemName, so that no quantity
        // is lost.
        QTest::newRow("order: escaped names, NULL remark, lines by LiNumber, missing item without a name")
            << "O" << 101
            << " <Header><Order>" + header(101, "O") +
                   "<Item><Code>101</Code><Type>O</Type><ItemCode>1</ItemCode><ItemName>Soap &lt;big&gt;</ItemName>"
                   "<QTY>3</QTY><Bonos>0</Bonos><Price>2.5</Price><Price2>1</Price2><Equivalance>12</Equivalance>"
                   "<Discount>10</Discount><Remarks>null</Remarks><Remarks2>null</Remarks2></Item>"
                   "<Item><Code>101</Code><Type>O</Type><ItemCode>2</ItemCode><ItemName>Tea</ItemName>"
                   "<QTY>0.5</QTY><Bonos>0</Bonos><Price>4</Price><Price2>0</Price2><Equivalance>0</Equivalance>"
                   "<Discount>10</Discount><Remarks>r</Remarks><Remarks2>null</Remarks2></Item>"
                   "<Item><Code>101</Code><Type>O</Type><ItemCode>99</ItemCode><ItemName></ItemName>"
                   "<QTY>1</QTY><Bonos>0</Bonos><Price>1</Price><Price2>0</Price2><Equivalance>0</Equivalance>"
                   "<Discount>10</Discount><Remarks>r</Remarks><Remarks2>null</Remarks2></Item>"
                   "</Order> </Header>";
        // The two lines differ only in Amount and BankAccount. 10.5 was stored first and must stay
        // first.
        QTest::newRow("receipt: eleven children, BankAccount, stored order")
            << "P" << 201
            << " <Header><Order>" + header(201, "P") +
                   "<Item><Code>201</Code><Type>P</Type><Amount>10.5</Amount><PaymentType>2</PaymentType>"
                   "<CheqNo>1234</CheqNo><DueDate>2027/01/15</DueDate><Bank>Arab Bank</Bank><Branch>Irbid</Branch>"
                   "<Remarks>null</Remarks><CRDB>1</CRDB><BankAccount>ACC-9</BankAccount></Item>"
                   "<Item><Code>201</Code><Type>P</Type><Amount>2.25</Amount><PaymentType>2</PaymentType>"
                   "<CheqNo>1234</CheqNo><DueDate>2027/01/15</DueDate><Bank>Arab Bank</Bank><Branch>Irbid</Branch>"
                   "<Remarks>null</Remarks><CRDB>1</CRDB><BankAccount>0</BankAccount></Item>"
                   "</Order> </Header>";
        // A visit is ready to send without any lines, whereas an order or a receipt without lines
        // ends as NoLines.
        QTest::newRow("visit: the header alone") << "V" << 301 << " <Header><Order>" + header(301, "V") + "</Order> </Header>";
        // For this type ItemCode is looked up among the categories. Code 1 is an item, Soap, in
        // the order above, but here its name stays empty: there is no falling back to the items.
        QTest::newRow("families count: category names")
            << "A" << 401
            << " <Header><Order>" + header(401, "A") +
                   "<Item><Code>401</Code><Type>A</Type><ItemCode>40</ItemCode><ItemName>Dairy &amp; Eggs</ItemName>"
                   "<QTY>6</QTY><Bonos>0</Bonos><Price>0</Price><Price2>0</Price2><Equivalance>0</Equivalance>"
                   "<Discount>10</Discount><Remarks>r</Remarks><Remarks2>null</Remarks2></Item>"
                   "<Item><Code>401</Code><Type>A</Type><ItemCode>1</ItemCode><ItemName></ItemName>"
                   "<QTY>6</QTY><Bonos>0</Bonos><Price>0</Price><Price2>0</Price2><Equivalance>0</Equivalance>"
                   "<Discount>10</Discount><Remarks>r</Remarks><Remarks2>null</Remarks2></Item>"
                   "</Order> </Header>";
    }
    void documentMessage() {
        QFETCH(QString, type);
        QFETCH(int, code);
        QFETCH(QString, expected);
        BuiltDb f;
        QVERIFY(addMasterData(f));
        QVERIFY(addHeader(f, 101, "O"));
        QVERIFY(addLine(f, 101, "O", 2, 2, 0.5, 4));                  // stored first, second by LiNumber
        QVERIFY(addLine(f, 101, "O", 99, 3, 1, 1));                   // no such item
        // The empty QVariant stores a NULL remark, which the message must carry as the text null.
        QVERIFY(addLine(f, 101, "O", 1, 1, 3, 2.5, 1, 12, QVariant()));
        QVERIFY(addHeader(f, 201, "P"));
        QVERIFY(addReceiptLine(f, 201, 10.5, "ACC-9"));
        QVERIFY(addReceiptLine(f, 201, 2.25, "0"));
        QVERIFY(addHeader(f, 301, "V"));
        QVERIFY(addHeader(f, 401, "A"));
        QVERIFY(addLine(f, 401, "A", 40, 1, 6, 0));
        QVERIFY(addLine(f, 401, "A", 1, 2, 6, 0));  // a category no longer in Categories
        // All four documents are stored for every row of the table, so the builder has to select
        // by type and code together. The 9 is the device number that comes back in the Device
        // element.
        const auto m = DocumentUploadXml::build(Connection::sqlConnection, type, code, 9);
        QCOMPARE(m.outcome, Outcome::Ready);
        QCOMPARE(m.text, expected);
    }

    // Each setup statement spoils one thing in a document that was complete before, so the outcome
    // can be traced to that one change.
    void documentNotSent_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("type");
        QTest::addColumn<Outcome>("outcome");
        // A document with Status 1 is reported as if it had no header, so a sent document cannot
        // be built into a second message.
        QTest::newRow("already sent") << "UPDATE Header SET Status = 1" << "O" << Outcome::NoHeader;
        // A visit is used because it needs no lines; the outcome can then come only from the
        // missing customer.
        QTest::newRow("customer gone") << "DELETE FROM Customers" << "V" << Outcome::NoHeader;
        // Receipt lines come from TblTransactions. The StockTransactions line stored under the
        // same code and type is still there and must not count.
        QTest::newRow("receipt without lines") << "DELETE FROM TblTransactions" << "P" << Outcome::NoLines;
        QTest::newRow("no lines") << "DELETE FROM StockTransactions" << "O" << Outcome::NoLines;
        // A failed read must be told apart from a document without lines, or a database error
        // would pass for an empty order.
        QTest::newRow("a table that cannot be read") << "DROP TABLE StockTransactions" << "O" << Outcome::Failed;
    }
    void documentNotSent() {
        QFETCH(QString, setup);
        QFETCH(QString, type);
        QFETCH(Outcome, outcome);
        BuiltDb f;
        QVERIFY(addMasterData(f));
        QVERIFY(addHeader(f, 5, type));
        QVERIFY(addLine(f, 5, type, 1, 1, 1, 1));
        QVERIFY(addReceiptLine(f, 5, 1, "0"));
        QVERIFY(f.exec(setup));
        const auto m = DocumentUploadXml::build(Connection::sqlConnection, type, 5, 9);
        QCOMPARE(m.outcome, outcome);
        QVERIFY(m.text.isEmpty());
        // The error text is filled for Failed and empty for the other outcomes, so a caller can
        // tell a fault from a document that merely has nothing to send.
        QCOMPARE(m.error.isEmpty(), outcome != Outcome::Failed);
    }

    void acceptance_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("status");
        QTest::newRow("order") << "O" << 1;
        // An accepted document of type L gets Status 5, while the other types tested here get 1.
        QTest::newRow("approved order") << "L" << 5;
        QTest::newRow("receipt") << "P" << 1;
    }
    void acceptance() {
        QFETCH(QString, type);
        QFETCH(int, status);
        BuiltDb f;
        QVERIFY(addMasterData(f));
        QVERIFY(addHeader(f, 8, type));
        // Document 9 has the same type and is also recorded in SyncChecker. It shows that
        // accepting 8 changes nothing else.
        QVERIFY(addHeader(f, 9, type));
        // Sent before, put back by the confirmation, sent again: one row stays.
        QVERIFY(f.exec("INSERT INTO SyncChecker (Code, Type) VALUES ('8', :T), ('9', :T)", {{":T", type}}));
        QVERIFY(UploadAcceptance::apply(Connection::sqlConnection, type, 8));
        QCOMPARE(UploadFixture::status(f, 8, type), status);
        QCOMPARE(UploadFixture::status(f, 9, type), 0);
        QCOMPARE(f.scalar("SELECT Sign FROM Header WHERE Code = 8").toString(), QString(""));
        // A NULL would also read as an empty string in the comparison above, so this second check
        // is what proves that Sign is emptied and not set to NULL.
        QVERIFY(!f.scalar("SELECT Sign FROM Header WHERE Code = 8").isNull());
        // The rows were inserted as 8, 9 and are now 9, 8: the old row for 8 is gone and a new one
        // stands at the end.
        QCOMPARE(syncChecker(f), QStringList({type + "9", type + "8"}));
        // apply takes the code as a number, but SyncChecker must hold it as text.
        QCOMPARE(f.scalar("SELECT typeof(Code) FROM SyncChecker WHERE Code = '8'").toString(), QString("text"));
    }

    void acceptanceRollsBack() {
        BuiltDb f;
        QVERIFY(addMasterData(f));
        QVERIFY(addHeader(f, 8, "O"));
        QVERIFY(f.exec("INSERT INTO SyncChecker (Code, Type) VALUES ('8', 'O')"));
        // Refuses the new SyncChecker row, so the acceptance fails part way and has to be undone
        // as a whole: Status, signature and the earlier SyncChecker row must all be as before.
        QVERIFY(f.exec("CREATE TRIGGER refuse BEFORE INSERT ON SyncChecker BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
        QString error;
        QVERIFY(!UploadAcceptance::apply(Connection::sqlConnection, "O", 8, &error));
        QVERIFY2(error.contains("disk full"), qPrintable(error));
        QCOMPARE(UploadFixture::status(f, 8, "O"), 0);
        QCOMPARE(f.scalar("SELECT Sign FROM Header").toString(), QString("iVBORsig"));
        QCOMPARE(syncChecker(f), QStringList({"O8"}));
    }

    // The answer marks the document only as it was when its message was built.
    void acceptanceOfWhatWasSent_data() {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<bool>("newOrder");  // a new order then takes the freed number
        QTest::addColumn<QString>("status");  // afterwards, "-" for no header
        QTest::newRow("unchanged") << "" << false << "1";
        // A bulk answer naming it marks it sent (its signature dropped): still the rows sent.
        QTest::newRow("marked by a bulk answer meanwhile")
            << "<R><Order><Type>O</Type><Code>8</Code></Order></R>" << false << "1";
        // The quantity goes from 3 to 4 after the snapshot was taken. The server holds the old
        // quantity, so the order must stay unsent.
        QTest::newRow("a line edited") << "UPDATE StockTransactions SET QTY = 4" << false << "0";
        // Statements are separated by "; " because the test splits on exactly that and runs them
        // one by one.
        QTest::newRow("deleted") << "DELETE FROM Header; DELETE FROM StockTransactions" << false << "-";
        // The code and type match again, but the rows belong to another order. Marking by number
        // alone would hide an order the server has never received.
        QTest::newRow("deleted, a new order under its number") << "DELETE FROM Header; DELETE FROM StockTransactions"
                                                               << true << "0";
    }
    void acceptanceOfWhatWasSent() {
        BuiltDb f;
        QVERIFY(addMasterData(f) && addHeader(f, 8, "O") && addLine(f, 8, "O", 1, 1, 3, 2.5));
        // Takes the document's stored rows as they are when the message would be built. apply
        // later compares them with the rows then in the database.
        const std::optional<QByteArray> sent = UploadAcceptance::storedRows(Connection::sqlConnection, "O", 8);
        QVERIFY(sent);
        QFETCH(QString, meanwhile);
        QFETCH(bool, newOrder);
        QFETCH(QString, status);
        // An empty text yields no parts, so the unchanged case runs nothing here.
        for (const QString &sql : meanwhile.split("; ", Qt::SkipEmptyParts)) {
            if (sql.startsWith('<'))  // the answer to a bulk send
                QVERIFY(UploadAcceptance::applyNamed(Connection::sqlConnection, sql));
            else
                QVERIFY(f.exec(sql));
        }
        // The new order differs in customer name, item, quantity and price, so it cannot equal the
        // snapshot.
        if (newOrder) QVERIFY(addHeader(f, 8, "O", "Sami") && addLine(f, 8, "O", 2, 1, 1, 4));
        const bool marked = status == "1";
        QString error;
        QCOMPARE(UploadAcceptance::apply(Connection::sqlConnection, "O", 8, *sent, &error), marked);
        QCOMPARE(error, marked ? QString() : QString::fromUtf8(UploadDialogs::ChangedWhileSent));
        // group_concat over no rows gives NULL, which coalesce turns into "-", the mark for a
        // deleted header.
        QCOMPARE(f.scalar("SELECT coalesce(group_concat(Status), '-') FROM Header").toString(), status);
        // After a bulk answer the document is marked twice, once by applyNamed and once by apply,
        // and still there is one row for it.
        QCOMPARE(syncChecker(f), marked ? QStringList{"O8"} : QStringList());
    }

    // Only the exact text "1" counts as accepted. Nothing is trimmed or converted, so "1 " and
    // "true" are refusals and the document stays to be sent again.
    void acceptedReply_data() {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("1") << "1" << true;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("trailing blank") << "1 " << false;
        QTest::newRow("true") << "true" << false;
    }
    void acceptedReply() {
        QFETCH(QString, reply);
        QFETCH(bool, accepted);
        QCOMPARE(UploadAcceptance::isAccepted(reply), accepted);
    }

    void confirmationQuestion() {
        BuiltDb f;
        // Codes are text in this table, so one can contain an ampersand, which the message must
        // escape.
        QVERIFY(f.exec("INSERT INTO SyncChecker (Code, Type) VALUES ('12', 'O'), ('3&4', 'P')"));
        const auto rows = SentCheckXml::recorded(Connection::sqlConnection);
        QVERIFY(rows);
        QCOMPARE(SentCheckXml::build(*rows, 9),
                 QString(" <Header><Order><Code>12</Code><Type>O</Type><Device>9</Device></Order>"
                         "<Order><Code>3&amp;4</Code><Type>P</Type><Device>9</Device></Order> </Header>"));
        // With nothing recorded the message is still a complete Header element with a blank on
        // each side.
        QCOMPARE(SentCheckXml::build({}, 9), QString(" <Header> </Header>"));
    }

    void confirmationAnswer_data() {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QStringList>("confirmed");
        // Three traps in one answer: Other is not a ReturnTB and is skipped, the Code 99 nested
        // inside X is not the row's own, and Code and Type may come in either order.
        QTest::newRow("rows by their own children")
            << "<NewDataSet><ReturnTB><Type>O</Type><Code>12</Code></ReturnTB>"
               "<Other><Type>P</Type><Code>3</Code></Other>"
               "<ReturnTB><X><Code>99</Code></X><Code>4</Code><Type>L</Type></ReturnTB></NewDataSet>"
            << true << QStringList{"O12", "L4"};
        QTest::newRow("empty") << "" << true << QStringList{};
        // Text without markup is readable and confirms nothing. That differs from broken XML,
        // which yields no result at all.
        QTest::newRow("plain text") << "OK" << true << QStringList{};
        QTest::newRow("not well-formed") << "<a><ReturnTB>" << false << QStringList{};
        // XML allows one top element, so this is not well-formed although each part is closed.
        QTest::newRow("two top elements") << "<a/><b/>" << false << QStringList{};
    }
    void confirmationAnswer() {
        QFETCH(QString, reply);
        QFETCH(bool, readable);
        QFETCH(QStringList, confirmed);
        const auto rows = SentCheckXml::confirmed(reply);
        QCOMPARE(rows.has_value(), readable);
        QStringList got;
        // An unreadable answer gives an empty optional; value_or turns it into an empty list so
        // that the loop can run either way.
        for (const auto &k : rows.value_or(QList<SentCheckXml::Key>())) got << k.first + k.second;
        QCOMPARE(got, confirmed);
    }

    // O12, O13 and L4 were asked about; O14 was accepted while the answer was on its way.
    void confirmationSettles_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("settled");
        QTest::addColumn<QString>("statuses");  // O12 O13 L4 O14
        QTest::addColumn<QStringList>("kept");
        // O12 and L4 keep their Status and lose their SyncChecker row. O13 was asked about but not
        // confirmed: its Status goes back to 0 while its row stays. O14 was not in the question,
        // so its absence from the answer says nothing about it.
        QTest::newRow("confirmed dropped, asked put back, later row untouched")
            << "" << true << "1 0 5 1" << QStringList({"O13", "O14"});
        // Only O13 needs its header updated, so the trigger hits exactly that step. The rows of
        // O12 and L4 must then come back too.
        QTest::newRow("a failing reset changes nothing")
            << "CREATE TRIGGER refuse BEFORE UPDATE ON Header WHEN old.Code = 13"
               " BEGIN SELECT RAISE(ABORT, 'disk full'); END"
            << false << "1 1 5 1" << QStringList({"O12", "O13", "L4", "O14"});
    }
    void confirmationSettles() {
        QFETCH(QString, setup);
        QFETCH(bool, settled);
        QFETCH(QString, statuses);
        QFETCH(QStringList, kept);
        BuiltDb f;
        QVERIFY(addMasterData(f));
        for (const auto &[code, type, status] : {std::tuple{12, "O", 1}, {13, "O", 1}, {4, "L", 5}, {14, "O", 1}})
            QVERIFY(addHeader(f, code, type, "Ali", status));
        QVERIFY(f.exec("INSERT INTO SyncChecker (Code, Type) VALUES ('12', 'O'), ('13', 'O'), ('4', 'L'), ('14', 'O')"));
        if (!setup.isEmpty()) QVERIFY(f.exec(setup));
        QString error;
        // The second list holds the confirmed keys. X77 was neither asked about nor stored and
        // must have no effect.
        QCOMPARE(SentCheckXml::settle(Connection::sqlConnection, {{"O", "12"}, {"O", "13"}, {"L", "4"}},
                                      {{"O", "12"}, {"L", "4"}, {"X", "77"}}, &error),
                 settled);
        QCOMPARE(error.contains("disk full"), !settled);
        // The inner query sorts by rowid, so the statuses come in the order of insertion: O12,
        // O13, L4, O14.
        QCOMPARE(f.scalar("SELECT group_concat(Status, ' ') FROM (SELECT Status FROM Header ORDER BY rowid)").toString(),
                 statuses);
        QCOMPARE(syncChecker(f), kept);
    }

    void listTotals_data() {
        QTest::addColumn<bool>("rounded");
        QTest::addColumn<QStringList>("rows");  // Type|TypeName|Code|Name|Total
        // Totals become whole numbers: 10.5 + 2.25 = 12.75 gives 13, 37.5 gives 38, 3.3 gives 3
        // and 0.3 gives 0. A visit shows 0, while type X without lines shows nothing.
        QTest::newRow("first fill") << true
                                    << QStringList{"P|سند قبض|1|Ali & Sons|13", "O|طلبية|2|Ali & Sons|38",
                                                   "V|زيارة|3|Ali & Sons|0", "X|مرتجع|4|Ali & Sons|",
                                                   "P|سند قبض|7|Ali & Sons|0", "O|طلبية|8|Ali & Sons|3"};
        // In binary, 0.1 + 0.2 comes to 0.30000000000000004 and 3 x 1.1 to 3.3000000000000003. The
        // text must show 0.3 and 3.3 even when totals are not rounded to whole numbers.
        QTest::newRow("refill") << false
                                << QStringList{"P|سند قبض|1|Ali & Sons|12.75", "O|طلبية|2|Ali & Sons|37.5",
                                               "V|زيارة|3|Ali & Sons|0", "X|مرتجع|4|Ali & Sons|",
                                               "P|سند قبض|7|Ali & Sons|0.3", "O|طلبية|8|Ali & Sons|3.3"};
    }
    void listTotals() {
        QFETCH(bool, rounded);
        QFETCH(QStringList, rows);
        BuiltDb f;
        QVERIFY(addMasterData(f));
        QVERIFY(addHeader(f, 1, "P"));
        QVERIFY(addReceiptLine(f, 1, 10.5, "0"));
        QVERIFY(addReceiptLine(f, 1, 2.25, "0"));
        QVERIFY(addHeader(f, 2, "O"));
        QVERIFY(addLine(f, 2, "O", 1, 1, 3, 2.5, 1, 12));  // the line discount does not count
        QVERIFY(addHeader(f, 3, "V"));
        QVERIFY(addHeader(f, 4, "X"));   // no lines: no total
        // Orders 5 and 6 must not appear in the list: one is already sent, the other belongs to
        // customer 70, who is not in the master data.
        QVERIFY(addHeader(f, 5, "O", "Sent", 1));
        QVERIFY(addHeader(f, 6, "O", "Gone", 0, "70"));  // customer missing
        // Sums the database works out on reals carry binary noise: 0.1 + 0.2, 3 x 1.1.
        QVERIFY(addHeader(f, 7, "P"));
        QVERIFY(addReceiptLine(f, 7, 0.1, "0"));
        QVERIFY(addReceiptLine(f, 7, 0.2, "0"));
        QVERIFY(addHeader(f, 8, "O"));
        QVERIFY(addLine(f, 8, "O", 1, 1, 3, 1.1));
        const auto list = DocumentList::sendList(Connection::sqlConnection,
                                                 rounded ? DocumentList::Totals::Rounded : DocumentList::Totals::Exact);
        QVERIFY(list);
        QStringList got;
        for (const DocumentListRow &r : *list) {
            QCOMPARE(r.StatusN, QString("غير مرحل"));
            // An empty total leaves the row ending in "|", which keeps it distinct from a total of
            // 0.
            got << QStringList{r.Type, r.TypeName, r.Code.toString(), r.Name, r.totalText()}.join('|');
        }
        QCOMPARE(got, rows);
    }

    void resendLists() {
        BuiltDb f;
        QVERIFY(addMasterData(f));
        QVERIFY(addHeader(f, 1, "O", "Ali", 1));
        QVERIFY(addLine(f, 1, "O", 1, 1, 3, 2.5, 1, 12));
        QVERIFY(addHeader(f, 2, "O", "Ali", 1));
        QVERIFY(addHeader(f, 3, "L", "Ali", 1));
        QVERIFY(addHeader(f, 4, "O", "Ali", 0));
        QVERIFY(addLine(f, 4, "O", 1, 1, 3, 2.5, 1, 12));
        QVERIFY(addHeader(f, 5, "V", "Ali", 0));
        const auto codes = [](const std::optional<QList<DocumentListRow>> &rows) {
            QStringList out;
            // value() throws on an empty optional, so a failed query stops the test here and is
            // not mistaken for an empty list.
            for (const auto &r : rows.value()) out << r.Type + r.Code.toString() + "=" + r.totalText();
            return out;
        };
        // The orders the server named, sent ones only, one bound value per code.
        QCOMPARE(codes(DocumentList::sentOrders(Connection::sqlConnection, {"1", "3", "4", "1 OR 1=1"})),
                 QStringList({"O1=37.5"}));
        // No codes must give no rows, not every sent order.
        QCOMPARE(codes(DocumentList::sentOrders(Connection::sqlConnection, {})), QStringList());
        // Every unsent type is listed here. The visit has an empty total, unlike the send list,
        // where a visit shows 0.
        QCOMPARE(codes(DocumentList::unsentDocuments(Connection::sqlConnection)), QStringList({"O4=37.5", "V5="}));
        // The same order 4 as in the line above: here the total is 3 x 2.5 = 7.5, without the
        // Price2 and Equivalance part that makes it 37.5.
        QCOMPARE(codes(DocumentList::unsentOrders(Connection::sqlConnection)), QStringList({"O4=7.5"}));
    }

    void warehouses_data() {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QStringList>("rows");
        // Warehouse 2 stays before 1, since the rows are not sorted. The Row element is skipped
        // because only Table elements are read.
        QTest::newRow("tables in answer order")
            << "<NewDataSet><Table><Name>Main &amp; Co</Name><Code>2</Code></Table><Row><Code>9</Code></Row>"
               "<Table><Code>1</Code><Name>North</Name></Table></NewDataSet>"
            << true << QStringList{"2 Main & Co", "1 North"};
        QTest::newRow("empty answer") << "" << true << QStringList{};
        QTest::newRow("not well-formed") << "<NewDataSet><Table>" << false << QStringList{};
        // A declared entity would expand in every name it is used in.
        QTest::newRow("declares a document type")
            << "<!DOCTYPE NewDataSet [<!ENTITY a \"" + QString(4000, u'A') + "\">]><NewDataSet><Table><Code>1</Code><Name>" +
                   QString("&a;").repeated(25000) + "</Name></Table></NewDataSet>"
            << false << QStringList{};
    }
    void warehouses() {
        QFETCH(QString, reply);
        QFETCH(bool, readable);
        QFETCH(QStringList, rows);
        const auto list = WarehouseListXml::read(reply);
        QCOMPARE(list.has_value(), readable);
        QStringList got;
        for (const WsItem &w : list.value_or(QList<WsItem>())) got << w.Code + " " + w.Name;
        QCOMPARE(got, rows);
    }

    void photoMessage() {
        BuiltDb f;
        // The first image contains +, / and =, which must reach the message unchanged. Its remark
        // is NULL, while the second has characters that need escaping.
        QVERIFY(f.exec("INSERT INTO CustomerImages (CustomerCode, Img, Sts, Remarks, Dat, Psts, Serial)"
                       " VALUES ('7', 'iVBORw0K+/=', 3, NULL, '2026-12-26 9:05:00', 0, 1),"
                       " ('7', 'AAAA', 3, 'shelf <2> & door', '2026-12-26', 0, 2)"));
        const QList<QSqlRecord> rows = f.rows("SELECT * FROM CustomerImages ORDER BY Serial");
        // The 9 passed in becomes SalesMan here, where the document messages call it Device. Dat
        // is copied as stored, with or without a time.
        QCOMPARE(ImageUploadXml::build(rows.at(0), 9),
                 QString(" <Header><Order><SalesMan>9</SalesMan><Img>iVBORw0K+/=</Img><Customer>7</Customer>"
                         "<Sts>3</Sts><Remarks>null</Remarks><Dat>2026-12-26 9:05:00</Dat></Order> </Header>"));
        QCOMPARE(ImageUploadXml::build(rows.at(1), 9),
                 QString(" <Header><Order><SalesMan>9</SalesMan><Img>AAAA</Img><Customer>7</Customer>"
                         "<Sts>3</Sts><Remarks>shelf &lt;2&gt; &amp; door</Remarks><Dat>2026-12-26</Dat></Order> </Header>"));
    }

    void unpostedQuestion() {
        BuiltDb f;
        QVERIFY(addMasterData(f));
        // The last day left out, next to the first day asked about in order 2.
        QVERIFY(addHeader(f, 1, "O", "Ali", 1, "7", "2017-09-30"));
        QVERIFY(addHeader(f, 2, "O", "Ali", 1, "7", "2017-10-01"));
        // Late enough by date but of type S, so it shows that the question is limited to orders.
        QVERIFY(addHeader(f, 3, "S", "Ali", 1, "7", "2018-01-01"));
        QVERIFY(addHeader(f, 4, "O", "Ali", 0, "70", "2026-12-26"));  // any status, any customer
        QCOMPARE(UnpostedQueryXml::build(Connection::sqlConnection, 9).value(),
                 QString("<Header><Order><Code>2</Code><Type>O</Type><Device>9</Device></Order>"
                         "<Order><Code>4</Code><Type>O</Type><Device>9</Device></Order></Header>"));
        QVERIFY(f.exec("DELETE FROM Header"));
        // Without orders the question is a bare Header element, with no blanks around it, unlike
        // the document and confirmation messages.
        QCOMPARE(UnpostedQueryXml::build(Connection::sqlConnection, 9).value(), QString("<Header></Header>"));
        // The codes are returned as the server named them, in its order, without looking them up
        // in the database, whose Header table is empty by now.
        QCOMPARE(UnpostedQueryXml::missingCodes("<D><Order><Code>2</Code></Order><Order><Code>5</Code></Order></D>").value(),
                 QStringList({"2", "5"}));
        // An unclosed answer gives an empty optional, so it cannot be taken for a server that
        // lacks nothing.
        QVERIFY(!UnpostedQueryXml::missingCodes("<D><Order>"));
    }

    void exportBytes() {
        const QByteArray bytes = OrdersHtmlExport::bytes();
        // Three bytes of byte order mark and 110 ASCII characters. The blanks between the tags
        // count, so reformatting the markup changes the file.
        QCOMPARE(bytes.size(), 113);
        // The hex escape \xBF ends at the "<" that follows, since that is not a hex digit. The
        // table has one empty cell, and the text does not depend on any order.
        QCOMPARE(bytes, QByteArray("\xEF\xBB\xBF<meta charset=windows-1256><table width=100%   border=1 ><tr>"
                                   "<td align=center></td>         </tr>     </table>"));
    }
};

QTEST_MAIN(TstUploadMessages)
#include "tst_uploadmessages.moc"
