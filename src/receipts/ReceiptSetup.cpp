/*
 * Collects what the receipt screen needs from the database and shapes the currency and bank lists
 * for display. read() runs its queries one after another without checking their success; rules(),
 * currencyRows() and bankRows() then work from the values held and need no database.
 */
#include "receipts/ReceiptSetup.h"

#include "core/NoValue.h"
#include "core/Sql.h"
#include "core/Text.h"
#include "core/database/ConfigTables.h"
#include "core/records/Stored.h"

#include <QSqlRecord>
#include <cmath>

ReceiptSetup ReceiptSetup::read(const QSqlDatabase &db, const QString &customerCode) {
    ReceiptSetup s;
    bool isNumber = false;
    const double code = customerCode.trimmed().toDouble(&isNumber);
    // A code that is no number skips the customer query, which leaves the percent at 0 and the
    // external code empty.
    if (isNumber) {
        Sql::forEachRow(db, QStringLiteral("SELECT Discount, ExternalCode FROM Customers WHERE Code = :T1"),
                        {{QStringLiteral(":T1"), Stored::number(code)}}, [&](const QSqlRecord &r) {
                            const double percent = Stored::readNumber(r.value(0), 0);
                            s.discountPercent = std::isfinite(percent) ? percent : 0;
                            s.externalCode = Stored::readText(r.value(1));
                        });
    }
    const ConfigTables::Company company = ConfigTables::readCompany(db);
    s.printer = company.printer().trimmed();
    s.companyName = company.name();
    s.vatNumber = company.vatNumber();
    s.salesManName = company.salesManName();
    const ConfigTables::Settings settings = ConfigTables::readSettings(db);
    // Only a stored 1 switches a requirement on; an absent setting or another number leaves it
    // off.
    s.needsId = settings.CheckForId.value_or(0) == 1;
    s.needsAccount = settings.CheqInfo.value_or(0) == 1;
    Sql::forEachRow(db, QStringLiteral("SELECT ID, Name, Rate FROM Currency ORDER BY rowid"), {},
                    [&](const QSqlRecord &r) {
                        // An ID or rate that cannot be read becomes NoValue and the row is kept,
                        // so the list still matches the table row for row.
                        s.currencies.append({Stored::readNumber(r.value(0), NoValue),
                                             Stored::readText(r.value(1)),
                                             Stored::readNumber(r.value(2), NoValue)});
                    });
    Sql::forEachRow(db, QStringLiteral("SELECT ExternalCode, Name FROM Banks ORDER BY rowid"), {},
                    [&](const QSqlRecord &r) {
                        s.banks.append({Stored::readText(r.value(0)), Stored::readText(r.value(1))});
                    });
    return s;
}

QList<std::array<QString, 3>> ReceiptSetup::currencyRows() const {
    QList<std::array<QString, 3>> rows;
    // Row i belongs to currencies[i], so a row's position is enough to find its currency again.
    for (const ReceiptCurrency &c : currencies) rows.append({NumberText(c.code), c.name, NumberText(c.rate)});
    return rows;
}

QList<std::array<QString, 3>> ReceiptSetup::bankRows() const {
    QList<std::array<QString, 3>> rows;
    // The code fills the third field too because both lists share the three-text row shape.
    for (const ReceiptBank &b : banks) rows.append({b.externalCode, b.name, b.externalCode});
    return rows;
}
