#include "customers/CustomerCardData.h"

#include "core/Sql.h"
#include "core/Text.h"
#include "core/records/Stored.h"

#include <QSqlRecord>

namespace {
// A stored figure shown by the money rule, so a balance written with binary noise by an
// earlier version reads 455.55, not 455.54999999999995. Texts show as stored.
QString figure(const QVariant &value) {
    if (value.typeId() == QMetaType::Double) return NumberText(CleanDecimal(value.toDouble()));
    return Stored::readText(value);
}
}  // namespace

CustomerCardReading CustomerCardData::read(const QSqlDatabase &db, const QString &codeText) {
    CustomerCardReading reading;
    bool ok = false;
    const double code = codeText.trimmed().toDouble(&ok);
    if (!ok) return reading;
    const Sql::Params byCode{{":C", Stored::number(code)}};

    const auto customers = Sql::select(
        db,
        QStringLiteral("SELECT ExternalCode, Name, Telephone, Email, Address, MAXBalance, CheqBalance"
                       " FROM Customers WHERE Code = :C"),
        byCode);
    if (customers.isEmpty()) return reading;
    reading.customerFound = true;
    const QSqlRecord &c = customers.last();
    reading.labels.insert("TxtCode", Stored::readText(c.value("ExternalCode")));
    reading.labels.insert("TxtName", Stored::readText(c.value("Name")));
    reading.labels.insert("TxtTelephone", Stored::readText(c.value("Telephone")));
    reading.labels.insert("TxtEmail", Stored::readText(c.value("Email")));
    reading.labels.insert("TxtEmail0", Stored::readText(c.value("Address")));
    reading.labels.insert("TXtBalance", figure(c.value("MAXBalance")));
    reading.labels.insert("TxtName0", figure(c.value("CheqBalance")));

    // The customer's own latest document of a type: Header.Customer is text, so compared as
    // a number; equal codes go to the later row.
    const QString latest = QStringLiteral(
        "SELECT Dat FROM Header WHERE Type = :T AND %1 ORDER BY Code DESC, rowid DESC LIMIT 1")
        .arg(Stored::sameNumber(QStringLiteral("Customer"), QStringLiteral(":C")));
    const QList<QPair<QString, QString>> documents = {
        {"TxtLastOrder", "O"}, {"TxtlastVisit", "V"}, {"TxtlastPayment", "P"}};
    for (const auto &[label, type] : documents)
        if (const QVariant dat = Sql::scalar(db, latest, {{":T", type}, {":C", Stored::number(code)}});
            dat.isValid())
            reading.labels.insert(label, Stored::readText(dat));

    // One aging row per currency; the last one in the table is shown.
    if (const QVariant sell = Sql::scalar(
            db, QStringLiteral("SELECT LastSell FROM Aging WHERE CustomerCode = :C ORDER BY rowid DESC LIMIT 1"),
            byCode);
        sell.isValid())
        reading.labels.insert("TxtlastSell", Stored::readText(sell));
    if (const QVariant balance = Sql::scalar(
            db, QStringLiteral("SELECT Balance FROM ExtraInfo WHERE %1 ORDER BY rowid DESC LIMIT 1")
                    .arg(Stored::sameNumber(QStringLiteral("Code"), QStringLiteral(":C"))),
            byCode);
        balance.isValid())
        reading.labels.insert("TxtActualCode", figure(balance));
    return reading;
}
