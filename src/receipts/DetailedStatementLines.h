#pragma once
// The item lines of one back-office statement document: DetailedStatement rows whose Parent
// is the document's key (exact text), joined to Item by the item's code read as a number,
// then the total row "المجموع" with the amount handed by the statement row, never a sum.

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <optional>

class DetailedStatementLines {
public:
    struct Line {
        QString ItemName;
        QString QTY;
        QString bonos;
        QString price;
        QString total;
        bool operator==(const Line &) const = default;
    };
    static const QString TotalName;  // "المجموع"

    // Nothing when the read fails; otherwise the lines and the total row.
    static std::optional<QList<Line>> load(const QSqlDatabase &db, const QString &key,
                                           const QVariant &total);
};
