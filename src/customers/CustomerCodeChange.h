#pragma once
// The edit page's data work: the customer as stored, and the save that may give the
// customer another code. A code change moves the Customers row and the rows keyed on the
// code (documents, route rows, photos, visit reports) together, or changes nothing.

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <optional>

struct EditedCustomer {
    QVariant code;  // Code as stored
    QString name, telephone, address;
    QVariant wareHouse;  // WareHouse as stored (NULL for a company-form customer)
    bool locked = false;  // Sts 1: the code may not change and the customer not be deleted
};

struct CustomerEdit {
    QString name, telephone, address;
    QString code;        // the code box's text
    QVariant wareHouse;  // the warehouse to store; invalid when none is chosen
};

struct CustomerEditResult {
    bool ok = false;
    bool codeChanged = false;
    qint64 newCode = 0;
    QString error;
};

namespace CustomerCodeChange {

std::optional<EditedCustomer> load(const QSqlDatabase &db, double code);

// Saves `edit` into the customer whose code is `oldCode`.
CustomerEditResult save(const QSqlDatabase &db, const QVariant &oldCode, const CustomerEdit &edit);

// Deletes the customer's own row; route rows, documents and photos stay.
bool remove(const QSqlDatabase &db, const QVariant &oldCode, QString *error = nullptr);

}  // namespace CustomerCodeChange
