#pragma once
// The customer list's listings: a day of the route plan, or the whole route searched by
// name or account code, each row marked when the customer has a document dated today.

#include "core/records/DashCust.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <optional>

struct CustomerRow {
    QString Img;  // visited-today picture
    QVariant PriceList;
    QVariant Code;
    QString Name;
    QString WName;     // warehouse name
    QVariant Balance;  // a number, or " " where balances are not shown
    QString ExternalCode;
    QVariant Ratting;  // day listings only
    QString RatName;   // day listings only; "" for a rating without a row
};

class CustomerListQuery {
public:
    static inline const QString VisitedPicture = QStringLiteral("assets/star_yellow(2).png");
    static inline const QString NotVisitedPicture = QStringLiteral("assets/ino.png");

    // `today` decides the visited-today mark.
    explicit CustomerListQuery(const QSqlDatabase &db, const QDate &today = QDate::currentDate());

    // The fifteen entries of the day selector, `Code` the entry number.
    static QList<DashCust> dayEntries();
    // Route flag column of an entry 1..14; empty for entry 0 and unknown entries (whole route).
    static QString dayColumn(int entry);

    // Rows of one day entry, ordered by balance, one per route row; nothing on failure.
    std::optional<QList<CustomerRow>> dayListing(int entry, QString *error = nullptr) const;
    // Route customers whose name or account code contains `text` (all of them for an empty
    // text), ordered by name, each once; nothing on failure.
    std::optional<QList<CustomerRow>> search(const QString &text, QString *error = nullptr) const;

    // Any settings row without the right to add customers hides both add buttons.
    bool addButtonsHidden() const;
    // The search listing carries balances only when the last settings row says so.
    bool searchShowsBalance() const;

private:
    QSqlDatabase m_db;
    QString m_today;
};
