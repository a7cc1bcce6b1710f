#pragma once
// The document lists of the upload screens: the unsent documents of the send list, the
// orders the server lacks on the resend screen, and the unsent orders after an export.
// Every list joins Header to its customer, so a document whose customer is gone is never
// listed, and keeps the table's stored order.

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

struct DocumentListRow {
    QString Type;
    QString TypeName;
    QString StatusN;
    QVariant Code;
    QString Name;
    QString Dat;
    std::optional<double> Total;  // none for a document without lines
    QString Remarks;

    // The total as the list shows it: empty without a value.
    QString totalText() const;
};

namespace DocumentList {

enum class Totals { Exact, Rounded };

// Every unsent document (status 0) of any type. A receipt totals its amounts, a visit 0 and
// any other document its lines' QTY x Price + Price2 x Equivalance x Price; Rounded gives
// whole numbers, halves away from zero.
std::optional<QList<DocumentListRow>> sendList(const QSqlDatabase &db, Totals totals, QString *error = nullptr);

// The same for the resend screen after a bulk send: a visit has no total there.
std::optional<QList<DocumentListRow>> unsentDocuments(const QSqlDatabase &db, QString *error = nullptr);

// The sent orders (type O, status 1) among `codes`, each code a bound value.
std::optional<QList<DocumentListRow>> sentOrders(const QSqlDatabase &db, const QStringList &codes,
                                                 QString *error = nullptr);

// The unsent orders (type O, status 0), totalled by QTY x Price alone.
std::optional<QList<DocumentListRow>> unsentOrders(const QSqlDatabase &db, QString *error = nullptr);

}  // namespace DocumentList
