#pragma once
// One row of the back-office statement, as the server sent it or as the download stored it:
// every field is the text it arrived as. Code is never filled.

#include <QMetaType>
#include <QString>

struct Statemnt {
    QString Dat;
    QString Code;
    QString TransType;  // the statement document's key: "code type"
    QString Debit;
    QString Credit;
    QString RunningBalance;
    QString Remarks;

    bool operator==(const Statemnt &) const = default;
};

Q_DECLARE_METATYPE(Statemnt)
