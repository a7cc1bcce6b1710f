#pragma once
// The header side of the customer history's order detail: whether the document's header is
// read at all (its customer must be in Customers), its stored name, its net total (null when
// the document has no lines) and whether it is sent (Status 1, whatever the type). The lines
// are those of the archive detail (DocumentDetail).

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

struct CustomerOrderHead {
    bool found = false;  // no header row: the labels stay empty, the buttons shown
    QString name;        // CustName of the last row
    QVariant total;      // of the last row; null without lines
    bool posted = false; // a row of Status 1: no delete, no edit
};

class CustomerOrderDetail {
public:
    static CustomerOrderHead readHead(const QSqlDatabase &db, const QString &code, const QString &type);
};
