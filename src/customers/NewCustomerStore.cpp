/*
 * Stores a new customer as a Customers row plus a SalesManCustomers row that ties it to this
 * device. saveQuickAdd() and saveCompany() differ in where the code comes from and which values
 * they fill in; both need a device number and both end in write(), which inserts the two rows in
 * one transaction. Failures come back in NewCustomerResult, with ok false, rather than as
 * exceptions from this code.
 */
#include "customers/NewCustomerStore.h"

#include "core/Sql.h"
#include "core/database/ConfigTables.h"
#include "core/records/Stored.h"
#include "customers/CustomerNumbering.h"

namespace NewCustomerStore {

namespace {


// Values that are the same for both kinds of customer are fixed in the statement, among them Sync
// 1, which NewCustomersXml::waiting() selects by. The named placeholders must all be supplied: 22
// come from the caller's row and :Code is added by write().
const QString kInsertCustomer = QStringLiteral(
    "INSERT INTO Customers (Code, Name, Telephone, Balance, Email, X, Y, Cash, Cheque, Picture, "
    "Active, MAXBalance, Remarks, Sts, Address, CheqBalance, CompanyType, RegNo, IdNo, "
    "Managername, City, Fax, Mobile, PaymentType, Auth1, Auth1Id, Auth2, Auth2Id, Sign1, Sign2, "
    "Sync, Discount, WareHouse, PriceList, ExternalCode, Days, Duration, DaysCheques, Ratting) "
    "VALUES (:Code, :Name, :Telephone, 0, '', 0, 0, :Cash, :Cheque, :Picture, 1, 0, '', 1, "
    ":Address, 0, :CompanyType, :RegNo, :IdNo, :Managername, :City, :Fax, :Mobile, "
    ":PaymentType, :Auth1, :Auth1Id, :Auth2, :Auth2Id, :Sign1, :Sign2, 1, 0, :WareHouse, 0, "
    ":ExternalCode, 0, 0, 0, 0)");

// A new customer is on no route day: every day flag 0.
const QString kInsertRoute = QStringLiteral(
    "INSERT INTO SalesManCustomers (SalesMan, Customer, Sat, Sun, Mon, Tues, Wed, Thur, Fri, "
    "Sat1, Sun1, Mon1, Tues1, Wed1, Thur1, Fri1, Age) "
    "VALUES (:T1, :T2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)");

// Runs both inserts and the commit as one chain that stops at the first failure, so a customer
// without its route row is never committed. The code is put in the result before anything is
// written, so callers must go by ok and not by a code being present.
NewCustomerResult write(const QSqlDatabase &db, qint64 code, qint64 device, Sql::Params row) {
    NewCustomerResult result;
    result.code = code;
    Sql::Transaction t(db);
    QString error;
    // A box left empty is stored as "", never as NULL.
    row = Stored::withoutNullTexts(row);
    // Set here and not by the callers, so that the customer row and the route row are sure to
    // carry the same code.
    row.insert(QStringLiteral(":Code"), code);
    if (!t.ok() || !Sql::exec(db, kInsertCustomer, row, &error) ||
        !Sql::exec(db, kInsertRoute, {{QStringLiteral(":T1"), device}, {QStringLiteral(":T2"), code}},
                   &error) ||
        !t.commit()) {
        result.error = QStringLiteral("تعذر حفظ الزبون: ") + error;
        return result;
    }
    result.ok = true;
    return result;
}

}  // namespace

// Checks come before any write: first the device number, then the typed code. A refusal is
// returned as the error text, and an empty text means the code may be used.
NewCustomerResult saveQuickAdd(const QSqlDatabase &db, const QuickAddCustomer &c) {
    NewCustomerResult result;
    const ConfigTables::Int device = ConfigTables::readDeviceInfo(db).deviceNumber();
    if (!device) {
        result.error = CustomerNumbering::NoDeviceMessage;
        return result;
    }
    result.error = CustomerNumbering::refusal(db, c.code);
    if (!result.error.isEmpty()) return result;
    // The dereference relies on refusal() having turned down any text that parseCode() cannot
    // read; keep the two in this order.
    const qint64 code = *CustomerNumbering::parseCode(c.code);
    // Stands in for the columns the quick add has no input for, the signatures included.
    const QVariant zero(0);
    return write(db, code, *device,
                 {{QStringLiteral(":Name"), NamePrefix + c.name},
                  {QStringLiteral(":Telephone"), c.telephone},
                  {QStringLiteral(":Cash"), 1},
                  {QStringLiteral(":Cheque"), 1},
                  {QStringLiteral(":Picture"), QStringLiteral("XQza")},
                  {QStringLiteral(":Address"), c.address},
                  {QStringLiteral(":CompanyType"), zero},
                  {QStringLiteral(":RegNo"), zero},
                  {QStringLiteral(":IdNo"), zero},
                  {QStringLiteral(":Managername"), zero},
                  {QStringLiteral(":City"), zero},
                  {QStringLiteral(":Fax"), zero},
                  {QStringLiteral(":Mobile"), zero},
                  {QStringLiteral(":PaymentType"), zero},
                  {QStringLiteral(":Auth1"), zero},
                  {QStringLiteral(":Auth1Id"), zero},
                  {QStringLiteral(":Auth2"), zero},
                  {QStringLiteral(":Auth2Id"), zero},
                  {QStringLiteral(":Sign1"), zero},
                  {QStringLiteral(":Sign2"), zero},
                  {QStringLiteral(":WareHouse"),
                   c.wareHouse.isValid() ? c.wareHouse : QVariant(DefaultWareHouse)},
                  {QStringLiteral(":ExternalCode"), QStringLiteral("XQza")}});
}

// Takes its code from CustomerNumbering::next(), which reports a failure straight into
// result.error. Nothing is written unless both the device number and the code have a value.
NewCustomerResult saveCompany(const QSqlDatabase &db, const CompanyCustomer &c) {
    NewCustomerResult result;
    const ConfigTables::Int device = ConfigTables::readDeviceInfo(db).deviceNumber();
    const std::optional<qint64> code = CustomerNumbering::next(db, &result.error);
    if (!device || !code) return result;
    // ExternalCode is a TEXT column: the code goes in as its digits.
    return write(db, *code, *device,
                 {{QStringLiteral(":Name"), c.companyName},
                  {QStringLiteral(":Telephone"), c.companyTel},
                  {QStringLiteral(":Cash"), 0},
                  {QStringLiteral(":Cheque"), 0},
                  {QStringLiteral(":Picture"), QStringLiteral("0")},
                  {QStringLiteral(":Address"), c.companyAddress},
                  {QStringLiteral(":CompanyType"), c.companyType},
                  {QStringLiteral(":RegNo"), c.regNo},
                  {QStringLiteral(":IdNo"), c.companyId},
                  {QStringLiteral(":Managername"), c.managerName},
                  {QStringLiteral(":City"), c.city},
                  {QStringLiteral(":Fax"), c.fax},
                  {QStringLiteral(":Mobile"), c.mobile},
                  {QStringLiteral(":PaymentType"), c.paymentType},
                  {QStringLiteral(":Auth1"), c.auth1},
                  {QStringLiteral(":Auth1Id"), c.id1},
                  {QStringLiteral(":Auth2"), c.auth2},
                  {QStringLiteral(":Auth2Id"), c.id2},
                  {QStringLiteral(":Sign1"), c.sign1},
                  {QStringLiteral(":Sign2"), c.sign2},
                  {QStringLiteral(":WareHouse"), QVariant()},
                  {QStringLiteral(":ExternalCode"), QString::number(*code)}});
}

// The first true flag wins, so the order of the tests counts only if several are set: false, true,
// true gives 2.
int paymentType(bool cashWithDriver, bool chequeWithDriver, bool cashSales) {
    if (cashWithDriver) return 1;
    if (chequeWithDriver) return 2;
    if (cashSales) return 3;
    return 4;
}

}  // namespace NewCustomerStore
