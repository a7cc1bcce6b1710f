/*
 * Builds and runs the queries behind the customer list, and supplies the captions of its day
 * selector. A selector entry number is turned into a route flag column by dayColumn, and
 * dayListing filters on that column; search covers the whole route and filters on typed text
 * instead. Both share the visited-today expression and pass their records through rowOf. Both give
 * no value when the query fails, so a caller can tell an error from an empty list. Two settings
 * reads decide on the add buttons and on balances in search results.
 */
#include "customers/CustomerListQuery.h"

#include "core/Sql.h"
#include "core/Text.h"
#include "customers/RouteDay.h"

#include <QSqlRecord>

namespace {

// Order matters: entry n uses element n - 1, so entry 1 is "Sat" and entry 8 is "Sat1". It must
// stay in step with the captions in dayEntries.
const char *const kDayColumns[] = {"Sat",  "Sun",  "Mon",   "Tues",  "Wed",  "Thur",  "Fri",
                                   "Sat1", "Sun1", "Mon1", "Tues1", "Wed1", "Thur1", "Fri1"};

// Header.Customer is text and Customers.Code a number: SQLite compares them as numbers.
const QString kVisitedImg = QStringLiteral(
    "CASE WHEN EXISTS (SELECT 1 FROM Header h WHERE h.Customer = c.Code AND h.Dat = :Today)"
    " THEN :Visited ELSE :NotVisited END AS Img");

// A setting that holds the number 0; an empty value counts as 0 where `emptyIsZero`.
bool isZero(const QVariant &v, bool emptyIsZero) {
    // NULL, empty and blank text all count as empty here, and the caller chooses what that means.
    // Text that is not a number is not zero.
    if (v.isNull() || v.toString().trimmed().isEmpty()) return emptyIsZero;
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    return ok && d == 0;
}

CustomerRow rowOf(const QSqlRecord &r, bool withRating) {
    CustomerRow row;
    row.Img = r.value("Img").toString();
    row.PriceList = r.value("PriceList");
    row.Code = r.value("Code");
    row.Name = r.value("Name").toString();
    row.WName = r.value("WName").toString();
    row.Balance = r.value("Balance");
    row.ExternalCode = r.value("ExternalCode").toString();
    // The search query does not select the rating columns, so they are read only when the caller
    // says they are there.
    if (withRating) {
        row.Ratting = r.value("Ratting");
        row.RatName = r.value("RatName").toString();
    }
    return row;
}

}  // namespace

// The date is turned into text once, so an object kept past midnight goes on marking visits of the
// day it was made for.
CustomerListQuery::CustomerListQuery(const QSqlDatabase &db, const QDate &today)
    : m_db(db), m_today(DateText(today)) {}

QList<DashCust> CustomerListQuery::dayEntries() {
    // The position of a caption is its entry number: 0 is the whole route, 1 to 7 the first week
    // and 8 to 14 the second.
    const QString captions[RouteDay::EntryCount] = {
        QStringLiteral(" الجميع"),      QStringLiteral(" السبت"),
        QStringLiteral("الاحد  "),      QStringLiteral("الاثنين "),
        QStringLiteral("الثلاثاء \t"),  QStringLiteral("الاربعاء "),
        QStringLiteral("الخميس "),      QStringLiteral("الجمعة "),
        QStringLiteral("2 السبت"),      QStringLiteral(" 2 الاحد  "),
        QStringLiteral("الاثنين 2 "),   QStringLiteral("الثلاثاء 2 "),
        QStringLiteral("2 الاربعاء "),  QStringLiteral(" 2 الخميس "),
        QStringLiteral(" 2 الجمعة ")};
    QList<DashCust> entries;
    for (int i = 0; i < RouteDay::EntryCount; ++i) entries.append({QString(), captions[i], i});
    return entries;
}

QString CustomerListQuery::dayColumn(int entry) {
    if (entry < 1 || entry > 14) return {};
    return QLatin1String(kDayColumns[entry - 1]);
}

std::optional<QList<CustomerRow>> CustomerListQuery::dayListing(int entry, QString *error) const {
    // The inner joins drop customers without a matching warehouse or route row, while the left
    // join keeps those without a rating. A customer with two matching route rows is listed twice.
    QString sql = QStringLiteral(
                      "SELECT %1, c.PriceList AS PriceList, c.Code AS Code, c.Name AS Name,"
                      " w.Name AS WName, c.Balance AS Balance, c.ExternalCode AS ExternalCode,"
                      " c.Ratting AS Ratting, ifnull(r.Name, '') AS RatName"
                      " FROM Customers c"
                      " INNER JOIN WareHouses w ON w.Code = c.WareHouse"
                      " INNER JOIN SalesManCustomers s ON s.Customer = c.Code"
                      " LEFT JOIN Ratting r ON r.Code = c.Ratting"
                      " WHERE c.Active = 1")
                      .arg(kVisitedImg);
    // The column comes from our own table of route flags, never from input.
    const QString column = dayColumn(entry);
    // A column name cannot be bound as a parameter, so it is put into the text. Entry 3 adds "AND
    // s.Mon = 1"; entry 0 adds nothing and lists the whole route.
    if (!column.isEmpty()) sql += QStringLiteral(" AND s.%1 = 1").arg(column);
    sql += QStringLiteral(" ORDER BY c.Balance DESC");

    QList<CustomerRow> rows;
    const bool ok = Sql::forEachRow(
        m_db, sql,
        {{":Today", m_today}, {":Visited", VisitedPicture}, {":NotVisited", NotVisitedPicture}},
        [&rows](const QSqlRecord &r) { rows.append(rowOf(r, true)); }, error);
    if (!ok) return std::nullopt;
    return rows;
}

std::optional<QList<CustomerRow>> CustomerListQuery::search(const QString &text,
                                                            QString *error) const {
    // Route membership is tested with IN rather than a join, so several route rows for one
    // customer do not repeat him.
    QString sql = QStringLiteral(
                      "SELECT %1, c.PriceList AS PriceList, c.Code AS Code, c.Name AS Name,"
                      " w.Name AS WName, c.Balance AS Balance, c.ExternalCode AS ExternalCode"
                      " FROM Customers c"
                      " INNER JOIN WareHouses w ON w.Code = c.WareHouse"
                      " WHERE c.Code IN (SELECT Customer FROM SalesManCustomers)"
                      " AND c.Active = 1")
                      .arg(kVisitedImg);
    Sql::Params params{
        {":Today", m_today}, {":Visited", VisitedPicture}, {":NotVisited", NotVisitedPicture}};
    if (!text.isEmpty()) {
        // The clause and its parameter are added together, so :T1 is bound exactly when the
        // statement uses it. Typing "ali" binds "%ali%", which matches it anywhere in the name or
        // account code.
        sql += QStringLiteral(" AND (c.Name LIKE :T1 OR c.ExternalCode LIKE :T1)");
        params.insert(":T1", QStringLiteral("%") + text + QStringLiteral("%"));
    }
    sql += QStringLiteral(" ORDER BY c.Name ASC");

    // Read once before the loop, so the setting is not queried again for each customer.
    const bool showBalance = searchShowsBalance();
    QList<CustomerRow> rows;
    const bool ok = Sql::forEachRow(
        m_db, sql, params,
        [&](const QSqlRecord &r) {
            CustomerRow row = rowOf(r, false);
            if (!showBalance) row.Balance = QStringLiteral(" ");
            rows.append(row);
        },
        error);
    if (!ok) return std::nullopt;
    return rows;
}

bool CustomerListQuery::addButtonsHidden() const {
    // Stays false when no settings row is delivered, so the buttons then remain visible. One row
    // with zero or an empty value is enough to hide them.
    bool hidden = false;
    Sql::forEachRow(m_db, QStringLiteral("SELECT AddNewCustomers FROM SalesManGeneralSettings"), {},
                    [&hidden](const QSqlRecord &r) {
                        if (isZero(r.value(0), true)) hidden = true;
                    });
    return hidden;
}

bool CustomerListQuery::searchShowsBalance() const {
    const auto last = Sql::lastRow(m_db, QStringLiteral("SalesManGeneralSettings"));
    // Without a settings row balances are shown, but a row whose CustomerBalance is empty hides
    // them, because isZero is told not to take empty as 0.
    if (!last) return true;
    return isZero(last->value("CustomerBalance"), false);
}
