#pragma once
// General row of many lists; each list fills only the fields it shows or uses.

#include "core/NoValue.h"

#include <QByteArray>
#include <QDate>
#include <QMetaType>
#include <QString>

struct WsItem {
    int Serial = 0;
    int Checked = 0;  // tick of the row
    QByteArray Img;
    QString Remarks;
    QString CustomerCode;
    QString Code;
    QString Name;
    QString URL;
    int Psts = 0;
    QString Type;
    double GTotal = NoValue;
    double RTotal = NoValue;
    int CRDB = 0;
    QString Total;
    double Debit = NoValue;
    double Credit = NoValue;
    QString Dat;
    QDate Dat1;
    QString Note;
    QString BankCode;
    QString BankAccount;
    QString bankBranch;
    QString CheqNo;
    QString DueDate;
    QString dat;
    double Amount = NoValue;
};

Q_DECLARE_METATYPE(WsItem)
