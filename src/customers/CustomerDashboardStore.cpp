/*
 * Reads the customer dashboard's data from the database and stores a changed customer name. The
 * queries for one customer bind his code through Stored::number, while the settings and device
 * reads go through ConfigTables. Two local helpers turn NULL or absent columns into an invalid
 * value, which the methods then map to a default or to no value. No result is kept between calls,
 * so each method queries again and they can be called in any order.
 */
#include "customers/CustomerDashboardStore.h"

#include "core/Sql.h"
#include "core/Text.h"
#include "core/database/ConfigTables.h"
#include "core/records/Stored.h"

#include <QSqlRecord>

namespace {
// The value of a column, or nothing when the row lacks it or it is NULL.
QVariant columnOf(const QSqlRecord &row, const char *column) {
    const QVariant v = Stored::column(row, QLatin1String(column));
    return v.isNull() ? QVariant() : v;
}

// Keeps "no number stored" apart from zero: NULL gives no value, while a stored 0 comes back as
// text.
std::optional<QString> numberOf(const QSqlRecord &row, const char *column) {
    const QVariant v = columnOf(row, column);
    if (!v.isValid()) return std::nullopt;
    return NumberText(v.toDouble());
}
}  // namespace

std::optional<DashboardCustomer> CustomerDashboardStore::customer(double code) const {
    const std::optional<QSqlRecord> row =
        Sql::firstRow(m_db, QStringLiteral("SELECT * FROM Customers WHERE Code = :T1"),
                      {{QStringLiteral(":T1"), Stored::number(code)}});
    if (!row) return std::nullopt;
    DashboardCustomer c;
    // An invalid QVariant converts to 0 or an empty string, so a NULL discount reads as 0 and a
    // NULL Cash or Cheque as false.
    c.discount = columnOf(*row, "Discount").toDouble();
    c.name = columnOf(*row, "Name").toString();
    c.externalCode = columnOf(*row, "ExternalCode").toString();
    c.email = columnOf(*row, "Email").toString();
    c.balance = numberOf(*row, "Balance");
    c.x = numberOf(*row, "X");
    c.y = numberOf(*row, "Y");
    c.cash = columnOf(*row, "Cash").toInt() == 1;
    c.cheque = columnOf(*row, "Cheque").toInt() == 1;
    return c;
}

CustomerDashboardStore::DebtFlag CustomerDashboardStore::debtFlag(double code) const {
    DebtFlag flag = DebtFlag::Unchanged;
    Sql::forEachRow(m_db,
                    QStringLiteral("SELECT Balance91, Balance6190 FROM Aging WHERE CustomerCode = :T1"),
                    {{QStringLiteral(":T1"), Stored::number(code)}}, [&flag](const QSqlRecord &r) {
                        // Balance91 is tested first, so a row with both amounts is Red. A row with
                        // both at zero or NULL leaves the flag alone, but a later coloured row
                        // replaces an earlier one: (5, 0) then (0, 3) ends Yellow.
                        if (r.value(0).toDouble() != 0)
                            flag = DebtFlag::Red;
                        else if (r.value(1).toDouble() != 0)
                            flag = DebtFlag::Yellow;
                    });
    return flag;
}

CustomerDashboardStore::VisitReport CustomerDashboardStore::latestVisitReport(double code) const {
    const std::optional<QSqlRecord> latest = Sql::firstRow(
        m_db,
        QStringLiteral("SELECT Sts FROM DailyReport WHERE %1 ORDER BY Serial DESC LIMIT 1")
            .arg(Stored::sameNumber(QStringLiteral("Customer"), QStringLiteral(":T1"))),
        {{QStringLiteral(":T1"), Stored::number(code)}});
    if (!latest) return VisitReport::None;
    // The validity test matters because a NULL Sts would convert to 0 and pass for Final; with it,
    // NULL falls through to Unfinished.
    const QVariant sts = columnOf(*latest, "Sts");
    if (sts.isValid() && sts.toDouble() == 0) return VisitReport::Final;
    if (sts.isValid() && sts.toDouble() == 1) return VisitReport::Sent;
    return VisitReport::Unfinished;
}

std::optional<bool> CustomerDashboardStore::manualVisits() const {
    const ConfigTables::Settings s = ConfigTables::readSettings(m_db);
    if (s.status == ConfigTables::ReadStatus::Failed) return std::nullopt;
    // A table that was read but holds no row means false; a failed read has already returned no
    // value.
    return s.hasRow() && columnOf(s.record, "ManualVisit").toString() == QLatin1String("1");
}

std::optional<bool> CustomerDashboardStore::showsBalance() const {
    const ConfigTables::SalesManGeneralSettings s = ConfigTables::readSalesManGeneralSettings(m_db);
    if (!s.hasRow()) return std::nullopt;
    // The setting works in reverse: "0" shows the balance, and another value or NULL hides it.
    return columnOf(s.record, "CustomerBalance").toString() == QLatin1String("0");
}

QString CustomerDashboardStore::picture(double code) const {
    return Stored::readText(Sql::scalar(m_db, QStringLiteral("SELECT Picture FROM Customers WHERE Code = :T1"),
                                        {{QStringLiteral(":T1"), Stored::number(code)}}));
}

std::optional<int> CustomerDashboardStore::statementChoice() const {
    const ConfigTables::DeviceInfo device = ConfigTables::readDeviceInfo(m_db);
    if (!device.hasRow()) return std::nullopt;
    return device.OpStatement.value_or(0);
}

bool CustomerDashboardStore::newerAging() const {
    return ConfigTables::readSettings(m_db).Aging2.value_or(0) == 1;
}

bool CustomerDashboardStore::rename(double code, const QString &name, QString *error) const {
    return Sql::exec(m_db, QStringLiteral("UPDATE Customers SET Name = :T1 WHERE Code = :T2"),
                     {{QStringLiteral(":T1"), name}, {QStringLiteral(":T2"), Stored::number(code)}},
                     error);
}
