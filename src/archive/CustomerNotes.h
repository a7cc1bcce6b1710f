#pragma once
// The customer's notes kept on the device in MyCustomerNotes: read, added and deleted on the
// caller's connection. Notes are numbered over the whole table, whoever the customer; nothing
// sends them anywhere.

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

struct CustomerNote {
    qint64 Code = 0;
    QString Msg;
    QString Dat;  // "DD/MM/YYYY", the day it was added
    QString Customer;
};

class CustomerNotes {
public:
    // Creates the table when a file lacks it; an error is left for the next read to meet.
    static void prepare(const QSqlDatabase &db);

    // The notes of `customer`, by their date text. No value when the read fails.
    static std::optional<QList<CustomerNote>> read(const QSqlDatabase &db, double customer);

    // The code of the next note: the greatest code of every customer's notes plus one, 0 for
    // an empty table, 1 when the table cannot be read.
    static qint64 nextCode(const QSqlDatabase &db);

    // Stores `text` as it is (an empty text too) under the next code, dated `day`. A refusal
    // leaves the database's text in *error.
    static bool add(const QSqlDatabase &db, double customer, const QString &text,
                    const QDate &day = QDate::currentDate(), QString *error = nullptr);

    // Deletes the note numbered `code`, and only that one.
    static bool remove(const QSqlDatabase &db, qint64 code, QString *error = nullptr);
};
