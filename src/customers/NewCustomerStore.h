#pragma once
// Writes a customer made on the device: its Customers row, marked for upload, and its
// route row, together or not at all.

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

// The quick add of a general customer.
struct QuickAddCustomer {
    QString code;  // as typed
    QString name;  // without the prefix
    QString telephone;
    QString address;
    QVariant wareHouse;  // Code of the chosen warehouse; invalid when none is chosen
};

// The company form.
struct CompanyCustomer {
    QString companyName, companyType, companyId, regNo, managerName, companyAddress, city,
        companyTel, fax, mobile, auth1, id1, auth2, id2;
    int paymentType = 4;
    QString sign1, sign2;  // Base64 text of the PNG pictures of the two pads
};

struct NewCustomerResult {
    bool ok = false;
    qint64 code = 0;
    QString error;  // what to tell the representative when not ok
};

namespace NewCustomerStore {

// Stored names of quick-add customers begin with it.
inline const QString NamePrefix = QStringLiteral(" زبون عام: ");
inline constexpr int DefaultWareHouse = 1;

// The quick add keeps the typed code, which must be a whole number no customer has.
NewCustomerResult saveQuickAdd(const QSqlDatabase &db, const QuickAddCustomer &customer);
// The company form takes the next free code.
NewCustomerResult saveCompany(const QSqlDatabase &db, const CompanyCustomer &customer);

// PaymentType of the company form's options: with the driver 1, cheque with the driver 2,
// with the salesman 3, cheque with the salesman (or no choice) 4.
int paymentType(bool cashWithDriver, bool chequeWithDriver, bool cashSales);

}  // namespace NewCustomerStore
