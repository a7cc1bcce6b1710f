/*
 * Sets up the two sides of a refill test: the constructor fills a database with rows to be
 * refilled, and dataset() returns the XML to load over them. The two are tied by chosen codes and
 * words such as 'old' and 'new', so the text from dump() shows whether a row was kept, replaced or
 * added. dataset() is static and touches no database, while the other methods work on the shared
 * connection that the TestDb member opens. Changing a code on one side therefore means checking
 * the other.
 */
#pragma once
// A fully built database holding what an earlier download and the device left (device 12),
// a dataset with one or two rows for every section, and a way to read every table whole.
// The file lies in a temporary directory, or at `path` when one is given.

#include "DbSchemaFixture.h"
#include "MasterDataPackageBuilder.h"
#include "TestDb.h"
#include "core/Connection.h"
#include "core/Sql.h"
#include "core/database/BuildDB.h"

#include <QSqlRecord>
#include <QStringList>
#include <functional>

struct RefillFixture {
    // Constructed before the constructor body runs, so the shared connection is already open for
    // the build steps, and closed again when the fixture goes.
    TestDb db;

    explicit RefillFixture(const QString &path = {}) : db(path) {
        // The build has to come first, since the inserts below need its tables.
        BuildDB::runSteps(Connection::sqlConnection);
        // Several codes return in dataset(). Item 1 comes again but item 2 does not; customers 900
        // and 901 both have Sync 1, yet only 901 comes again; manufacturers 5 and 6 are named
        // there and 7 is not. Inserts without a column list need one value for each column of the
        // table, so a new column in the schema means editing them.
        for (const char *sql : {
                 "INSERT INTO DeviceInfo (ID, USERNAME, Password, WSDl) VALUES (12, 'old', 'oldhash', 'http://127.0.0.1:1/VendrolixWS/Service.asmx?WSDL')",
                 "INSERT INTO Item (ItemCode, ItemName, Serial) VALUES (1, 'old one', 5)",
                 "INSERT INTO Item (ItemCode, ItemName, Serial) VALUES (2, 'kept two', 6)",
                 "INSERT INTO SalesManItemTarget (ItemCode) VALUES (99)",
                 "INSERT INTO Customers (Code, Name, Balance, Sync) VALUES (50, 'old customer', 1, 0)",
                 "INSERT INTO Customers (Code, Name, Balance, Sync) VALUES (900, 'made on device', 0, 1)",
                 "INSERT INTO Customers (Code, Name, Balance, Sync) VALUES (901, 'made on device, sent by now', 0, 1)",
                 "INSERT INTO SalesManCustomers (Customer, Sat) VALUES (50, 1)",
                 "INSERT INTO SalesManCustomers (Customer, Sat) VALUES (900, 1)",
                 "INSERT INTO SalesManCustomers (Customer, Sun) VALUES (901, 1)",
                 "INSERT INTO PriceListTransaction VALUES ('9', '1', 1.5)",
                 "INSERT INTO Aging2 (CustomerCode, Balance) VALUES (50, 3)",
                 "INSERT INTO Aging (CustomerCode, Balance) VALUES (50, 3)",
                 "INSERT INTO CTransactions (Code, Amount) VALUES ('old', 1)",
                 "INSERT INTO DetailedStatement (Parent) VALUES ('old')",
                 "INSERT INTO CustomerTarget (CustomerCode) VALUES ('old')",
                 "INSERT INTO VelqaStatement (Account) VALUES ('old')",
                 "INSERT INTO ChequeTrans (BankCode) VALUES ('old')",
                 "INSERT INTO Categories (Code, Name) VALUES (70, 'old category')",
                 "INSERT INTO Manifacturer VALUES (5, 'to remove', x'01', 1)",
                 "INSERT INTO Manifacturer VALUES (6, 'to replace', x'02', 1)",
                 "INSERT INTO Manifacturer VALUES (7, 'not named', x'03', 1)",
                 "INSERT INTO WareHouses VALUES ('8', 'old store')",
                 "INSERT INTO Remarks VALUES ('8', 'old remark')",
                 "INSERT INTO ItemQTY (Code, QTY) VALUES ('1', 4)",
                 "INSERT INTO ItemTargets VALUES ('1', 1)",
                 "INSERT INTO PaymentTypes VALUES (8, 'old')",
                 "INSERT INTO CameraTypes VALUES (8, 'old')",
                 "INSERT INTO Bonses VALUES ('1', 1, 1)",
                 "INSERT INTO BonosHeader (Code) VALUES ('old')",
                 "INSERT INTO BonsesCategory (BonosCode) VALUES ('old')",
                 "INSERT INTO CompositItemHeader (Code) VALUES ('old')",
                 "INSERT INTO SalesManGeneralSettings (SalesMan, AllowDiscount) VALUES (1, 0)",
                 "INSERT INTO SalesmanGeneral (SalesMan) VALUES (1)",
                 "INSERT INTO Currency (ID, Name) VALUES (8, 'old')",
                 "INSERT INTO MonthDays VALUES ('1', '20')",
                 "INSERT INTO SalesManItemTargetS (ItemCode) VALUES ('old')",
                 "INSERT INTO NewSalesManTarget (ItemCode) VALUES ('old')",
                 "INSERT INTO ComplexOfferHeader (Code) VALUES ('old')",
                 "INSERT INTO ComplexOfferLeft (Code) VALUES ('old')",
                 "INSERT INTO ComplexOfferRight (Code) VALUES ('old')",
                 "INSERT INTO Banks (Code) VALUES ('old')",
                 "INSERT INTO MonthlySalesHeader (Code, Closed) VALUES (3, 1)",
                 "INSERT INTO MonthlySalesTrans (Code, FinalTarget) VALUES (3, 77)",
                 "INSERT INTO Company (Name) VALUES ('old')",
                 "INSERT INTO BlackListId (Code) VALUES ('old')",
                 "INSERT INTO NewCustomerTarget (CustomerCode) VALUES ('old')",
                 "INSERT INTO PrinterSetup (ZplImage) VALUES ('old')",
                 "INSERT INTO ExtraInfo VALUES ('old', 1)",
                 "INSERT INTO Ratting VALUES (8, 'old')",
                 "INSERT INTO LoyalityCategoriesHeader (Code) VALUES (8)",
                 "INSERT INTO Header (Code, Type, Customer) VALUES (1, 'O', '50')"}) {
            // The result is not looked at: a statement that fails leaves a warning and a missing
            // row, and the loop goes on with the next.
            exec(QString::fromUtf8(sql));
        }
        // UserOption is seeded 1..20 by the build.
    }

    // Prints the failing statement with the database's message, which TestDb::exec does not, so a
    // bad seed row can be found from the test log.
    bool exec(const QString &sql) {
        QString error;
        const bool ok = Sql::exec(Connection::sqlConnection, sql, {}, &error);
        if (!ok) qWarning("%s: %s", qPrintable(sql), qPrintable(error));
        return ok;
    }
    QVariant scalar(const QString &sql) { return Sql::scalar(Connection::sqlConnection, sql); }
    // Gives one line per row with the cells joined by '|', so the seeded WareHouses row reads
    // "8|old store". The table name is put into the SQL as it stands, without quotes.
    QString dump(const QString &table) {
        QStringList out;
        // Without an explicit order SQLite may return rows in any order, and two dumps of equal
        // tables could differ.
        for (const QSqlRecord &r : Sql::select(Connection::sqlConnection,
                                               QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table))) {
            QStringList cells;
            // NULL is tested first because toString() would turn it into an empty string, the same
            // as a cell holding empty text.
            for (int i = 0; i < r.count(); ++i)
                cells << (r.isNull(i) ? QStringLiteral("NULL") : r.value(i).toString());
            out << cells.join(u'|');
        }
        // A table without rows gives an empty string.
        return out.join(u'\n');
    }
    // Every table of the file, whole.
    QMap<QString, QString> dumpAll() {
        // Keyed by table name, so maps taken before and after a refill can be compared whole or
        // table by table.
        QMap<QString, QString> all;
        for (const QString &t : DbSchemaFixture::actualLayout(Connection::sqlConnection).keys()) all.insert(t, dump(t));
        return all;
    }

    // One or two rows for every section. `change` may replace a section's rows: it gets the
    // section name and answers true when it wrote that section itself.
    static QByteArray dataset(const std::function<bool(MasterDataPackageBuilder &, const QString &)> &change = {}) {
        MasterDataPackageBuilder b;
        // Asks `change` first and writes the default rows only when it answers false. Answering
        // true without writing leaves the section out; writing and then answering false sends both
        // sets of rows. The test for an empty function is needed because calling one throws
        // std::bad_function_call.
        auto section = [&](const QString &name, const std::function<void()> &rows) {
            if (change && change(b, name)) return;
            rows();
        };
        section("DTItems", [&] {
            // Item 1 is also seeded, there with Serial 5 and here with 0, so the serial left in
            // the table shows which value won.
            b.row("DTItems", {{"Code", "1"}, {"Ext", "x"}, {"Psts", "1"},
                              {"Insert", "INSERT INTO Item (ItemCode, ItemName, Serial) VALUES (1, 'new one', 0)"}});
            // An item the database does not have yet, sent without the Ext and Psts columns.
            b.row("DTItems", {{"Code", "3"}, {"Insert", "INSERT INTO Item (ItemCode, ItemName) VALUES (3, 'new three')"}});
        });
        section("DtItemTargets", [&] {
            b.row("DtItemTargets", {{"ItemCode", "1"}, {"Special", "1"},
                                    {"Insert", "INSERT INTO SalesManItemTarget (ItemCode) VALUES (1)"}});
            // The code is written "3.0" here while its statement uses 3, so comparing the two as
            // text would not match them.
            b.row("DtItemTargets", {{"ItemCode", "3.0"}, {"Special", "0"},
                                    {"Insert", "INSERT INTO SalesManItemTarget (ItemCode) VALUES (3)"}});
        });
        section("DtCustomer", [&] {
            b.row("DtCustomer", {{"Code", "60"}, {"Insert", "INSERT INTO Customers (Code, Name, Balance) VALUES (60, 'new customer', 9)"}});
            b.insert("DtCustomer", "INSERT INTO SalesManCustomers (Customer, Mon) VALUES (60, 1)");
            // Customer 901 is seeded with Sync 1 under another name; 900, seeded alike, gets no
            // row here and serves as the contrast.
            b.insert("DtCustomer", "INSERT INTO Customers (Code, Name, Balance) VALUES (901, 'company customer', 2)");
        });
        // Relies on the DtCustomer rows being applied earlier: without customer 60 the update
        // matches nothing and passes without an error.
        section("CustomerSettings", [&] { b.insert("CustomerSettings", "UPDATE Customers SET Remarks = 'set' WHERE Code = 60"); });
        section("ItemSerialsX", [&] { b.insert("ItemSerialsX", "INSERT INTO SerialTemo VALUES ('1', '10')"); b.insert("ItemSerialsX", "INSERT INTO SerialTemo VALUES ('3', '30')"); });
        section("DtPriceList", [&] { b.insert("DtPriceList", "INSERT INTO PriceListTransaction VALUES ('1', '1', 2.25)"); });
        section("Aging2", [&] { b.insert("Aging2", "INSERT INTO Aging2 (CustomerCode, Balance) VALUES (60, 4)"); });
        section("DtStatment", [&] { b.insert("DtStatment", "INSERT INTO CTransactions (Code, Amount) VALUES ('new', 2)"); });
        section("DTDetailedStatement", [&] { b.insert("DTDetailedStatement", "INSERT INTO DetailedStatement (Parent) VALUES ('new')"); });
        // Customer 60 arrives with balance 9 in DtCustomer and gets 125.5 here, so the two sources
        // can be told apart. 4444 is no customer in the seeds or the dataset.
        section("AccountBalances", [&] { b.insert("AccountBalances", "INSERT INTO TempAccounts VALUES ('125.5', '60')"); b.insert("AccountBalances", "INSERT INTO TempAccounts VALUES ('7', '4444')"); });
        // The Insert column holds a bare customer code here, not a statement as in the item and
        // customer rows.
        section("AccountCheques", [&] { b.row("AccountCheques", {{"Insert", "60"}, {"CheqBalance", "33.25"}}); });
        section("ChequeTrans", [&] {
            // Sent as plain columns without SQL. The two dates use different separators, slashes
            // and dashes, and the name is Arabic, so the row also covers text outside ASCII.
            b.row("ChequeTrans", {{"BankCode", "B1"}, {"BankAccount", "A1"}, {"bankBranch", "Br"}, {"CheqNo", "123"},
                                  {"DueDate", "2026/12/31"}, {"dat", "2026-12-01"}, {"Amount", "99.5"}, {"name", "بنك"},
                                  {"checkSource", "S"}});
        });
        section("Aging", [&] { b.insert("Aging", "INSERT INTO Aging (CustomerCode, Balance) VALUES (60, 5)"); });
        // Type 'L' sets this header apart from the seeded one, which has Type 'O' and code 1.
        section("DtOrders", [&] { b.insert("DtOrders", "INSERT INTO Header (Code, Type, Customer, Status) VALUES (7, 'L', '60', 0)"); });
        section("CustomerTarget", [&] { b.insert("CustomerTarget", "INSERT INTO CustomerTarget (CustomerCode) VALUES ('60')"); });
        section("DTStatement2", [&] { b.insert("DTStatement2", "INSERT INTO VelqaStatement (Account) VALUES ('new')"); });
        section("DtCategories", [&] { b.insert("DtCategories", "INSERT INTO Categories (Code, Name) VALUES (71, 'new category')"); });
        section("DtManiFacturer", [&] {
            // Psts is -1 for the seeded manufacturer 5 and 0 in the two rows that follow.
            b.row("DtManiFacturer", {{"Code", "5"}, {"Name", "gone"}, {"Logo", ""}, {"Active", "1"}, {"Psts", "-1"}});
            // The logo travels as Base64: the four bytes "PNG!" become "UE5HIQ==". The seeded logo
            // is the single byte 02, so a replaced picture is easy to see.
            b.row("DtManiFacturer", {{"Code", "6"}, {"Name", "replaced"}, {"Logo", QString::fromLatin1(QByteArray("PNG!").toBase64())},
                                     {"Active", "1"}, {"Psts", "0"}});
            // A fractional code shows how it is converted: cutting 8.9 off gives 8, rounding gives
            // 9. The empty logo here belongs to a row with Psts 0, unlike that of code 5.
            b.row("DtManiFacturer", {{"Code", "8.9"}, {"Name", "no logo"}, {"Logo", ""}, {"Active", "0"}, {"Psts", "0"}});
        });
        section("DtWareHouse", [&] { b.row("DtWareHouse", {{"Code", "2"}, {"Name", "store"}}); });
        section("DtRemarks", [&] { b.row("DtRemarks", {{"Code", "3"}, {"Name", "remark"}}); });
        section("DtItemQty", [&] { b.insert("DtItemQty", "INSERT INTO ItemQTY (Code, QTY) VALUES ('3', 12)"); });
        // Adds no rows by default, although ItemTargets is seeded with one. The call still offers
        // the name to `change`, which can supply rows.
        section("DtItemTargets5", [] {});
        section("DtPaymentMethod", [&] { b.row("DtPaymentMethod", {{"Code", "1"}, {"Name", "نقدا"}}); });
        section("DtCameraTypes", [&] { b.row("DtCameraTypes", {{"Code", "2"}, {"Name", "رف"}}); });
        section("DtBonuses", [&] { b.row("DtBonuses", {{"ItemCode", "3"}, {"Amount", "10"}, {"Bonose", "1"}}); });
        section("BonosesCategoryException", [&] { b.insert("BonosesCategoryException", "INSERT INTO BonosesCategoryException (ItemCode, category) VALUES ('3', 71)"); });
        // The column is spelled "insert" in lower case, unlike "Insert" in the other rows, so a
        // lookup that minds case has to know both.
        section("BonosFamily", [&] { b.row("BonosFamily", {{"insert", "INSERT INTO BonosHeader (Code, Type) VALUES ('B1', '3')"}}); });
        section("CompositItemHeader", [&] { b.insert("CompositItemHeader", "INSERT INTO CompositItemHeader (Code, Name) VALUES ('C1', 'composite')"); });
        section("CompositItemTrans", [&] { b.insert("CompositItemTrans", "INSERT INTO CompositItemTrans (Code, ItemCode) VALUES ('C1', '3')"); });
        section("DtSalesManGeneralSettings", [&] {
            MasterDataPackageBuilder::Columns c;
            int n = 0;
            // Each name gets its own value by position: SalesMan 1.5, MinOrderTotal 2.5, up to
            // SalesManType 21.5. A swapped column therefore shows, and the half shows whether the
            // fraction was kept. Inserting a name in the middle shifts the values after it.
            for (const char *name : {"SalesMan", "MinOrderTotal", "MinItemCount", "QR", "GPS", "PrintOnline", "Signature",
                                     "ModifyPrice", "CustomerBalance", "StatementAccount", "CustomerRating", "Payments",
                                     "Invoice", "AddNewCustomers", "AllowBonos", "AllowDiscount", "InvoiceFrm", "InvoiceTo",
                                     "ReceiptFrm", "ReceiptTo", "SalesManType"})
                c.append({QString::fromLatin1(name), QStringLiteral("%1.5").arg(++n)});
            b.row("DtSalesManGeneralSettings", c);
        });
        section("DtSalesManGeneral", [&] {
            // SalesMan 12 is the seeded device ID. The target has a fraction, and Sts is a letter,
            // not a number.
            b.row("DtSalesManGeneral", {{"SalesMan", "12"}, {"MainTarget", "5000.9"}, {"FromDate", "1"}, {"ToDate", "2"}, {"Sts", "x"}});
        });
        // The build already seeds 17 among 1..20, so a table holding just 17 was replaced, while
        // one that still holds the others was not emptied.
        section("DTUserOptions", [&] { b.insert("DTUserOptions", "INSERT INTO UserOption VALUES (17)"); });
        section("MonthDays", [&] { b.insert("MonthDays", "INSERT INTO MonthDays VALUES ('2', '24')"); });
        section("DTCurrency", [&] { b.insert("DTCurrency", "INSERT INTO Currency (ID, Name) VALUES (1, 'دينار')"); });
        // Two rows with the same name and different passwords, so the stored result shows which of
        // them counted.
        section("DtPassword", [&] { b.row("DtPassword", {{"Name", "rep"}, {"Password", "first"}}); b.row("DtPassword", {{"Name", "rep"}, {"Password", "s3cret"}}); });
        section("SalesManItemTargetS", [&] { b.insert("SalesManItemTargetS", "INSERT INTO SalesManItemTargetS (ItemCode) VALUES ('3')"); });
        section("NewSalesManTarget", [&] { b.insert("NewSalesManTarget", "INSERT INTO NewSalesManTarget (ItemCode) VALUES ('3')"); });
        section("ComplexOfferHeader", [&] { b.insert("ComplexOfferHeader", "INSERT INTO ComplexOfferHeader (Code) VALUES ('X1')"); });
        section("ComplexOfferLeft", [&] { b.insert("ComplexOfferLeft", "INSERT INTO ComplexOfferLeft (Code) VALUES ('X1')"); });
        section("ComplexOfferRight", [&] { b.insert("ComplexOfferRight", "INSERT INTO ComplexOfferRight (Code) VALUES ('X1')"); });
        section("Banks", [&] { b.insert("Banks", "INSERT INTO Banks (Code, Name) VALUES ('1', 'بنك')"); });
        section("MonthlySalesHeader", [&] { b.insert("MonthlySalesHeader", "INSERT INTO MonthlySalesHeader (Code, Closed) VALUES (4, 0)"); });
        // Belongs to header 4 of the section above and to customer 60; the seeded month has code
        // 3.
        section("MonthlySalesTrans", [&] { b.insert("MonthlySalesTrans", "INSERT INTO MonthlySalesTrans (Code, CustomerCode) VALUES (4, 60)"); });
        section("Company", [&] { b.insert("Company", "INSERT INTO Company (Name, Printer) VALUES ('الشركة', 'AA:BB')"); });
        section("DTBlackListX", [&] { b.insert("DTBlackListX", "INSERT INTO BlackListId (Code) VALUES ('9')"); });
        section("NewCustomerTarget", [&] { b.insert("NewCustomerTarget", "INSERT INTO NewCustomerTarget (CustomerCode) VALUES ('60')"); });
        section("PrinterSetup", [&] { b.insert("PrinterSetup", "INSERT INTO PrinterSetup (ZplImage, StartLine) VALUES ('new', 300)"); });
        section("DTRattingtx", [&] { b.insert("DTRattingtx", "INSERT INTO Ratting VALUES (1, 'ذهبي')"); });
        section("DtLoyalityHeader", [&] { b.insert("DtLoyalityHeader", "INSERT INTO LoyalityCategoriesHeader (Code) VALUES (1)"); });
        section("DtLoyalityTrans", [&] { b.insert("DtLoyalityTrans", "INSERT INTO LoyalityCategoriesTrans (Code) VALUES (1)"); });
        section("DtLoyalityBonos", [&] { b.insert("DtLoyalityBonos", "INSERT INTO LoyalityItemsBonos (Code) VALUES (1)"); });
        // Like CustomerSettings, an update that needs an earlier section: item 3 exists only once
        // the DTItems rows are in.
        section("Quox", [&] { b.insert("Quox", "UPDATE Item SET Opp = 1 WHERE ItemCode = 3"); });
        // `change` sees this as "Unknown", but the row goes out as "SomethingElse", a name no
        // other section here uses. If its statement were run, the Item table would be gone, which
        // the table list in dumpAll() would show.
        section("Unknown", [&] { b.insert("SomethingElse", "DROP TABLE Item"); });
        return b.xml();
    }
};
