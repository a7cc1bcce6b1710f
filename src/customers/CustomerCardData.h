#pragma once
// What the customer card reads for one customer, without the window.

#include <QHash>
#include <QSqlDatabase>
#include <QString>

// What the card shows for one customer. Labels without an entry keep what they showed.
struct CustomerCardReading {
    bool customerFound = false;     // without his row nothing past the name is read
    QHash<QString, QString> labels;  // label object name -> text
};

class CustomerCardData {
public:
    // `codeText` is the dashboard's code label; the customer is the row whose Code is its number.
    static CustomerCardReading read(const QSqlDatabase &db, const QString &codeText);
};
