#pragma once
// The day's receipts: one row per receipt of type P of the day that has lines, newest number
// first, with its cash and cheque sums. The rows of the last successful query are kept with
// the day they were queried for; that pair is what the report prints.

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <optional>

class CollectionReport {
public:
    struct Row {
        QVariant Code;
        QString Dat;
        QString Name;  // "*سند ملغي*" for a receipt without customer name
        double Cash = 0;
        double Cheque = 0;
    };
    struct Result {
        QDate day;
        QList<Row> rows;
        double total() const;  // Cash plus Cheque over the rows, in row order
        double cash() const;
        double cheque() const;
    };

    static const QString VoidName;

    // Queries `day`. A failed query keeps nothing to print.
    bool query(const QSqlDatabase &db, const QDate &day, QString *error = nullptr);
    const std::optional<Result> &last() const { return m_last; }

private:
    std::optional<Result> m_last;
};
