#pragma once
// One money line of the current receipt.

#include "core/NoValue.h"

#include <QMetaType>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariantMap>

struct TblTrans {
    double Code = NoValue;    // receipt number
    QString BankAccountCode;  // cheques; empty for cash
    int LinNumber = 0;        // lines the receipt had when this one was added
    QString Type;             // "P"
    double Amount = NoValue;  // after the customer's discount percent
    int PaymentType = 0;      // 1 cash, 2 cheque
    int CheqNo = 0;           // as typed, read as an integer; 0 for cash
    QString DueDate;          // cheques: "YYYY/MM/DD"
    QString Bank;             // bank's external code
    QString Branch;
    int ManualCode = 0;
    QString Remarks;

    // The 13 columns of table TblTransactions, in stored order.
    static const QStringList &columns();

    // The stored row of this line; CRDB is -1 and Cur 1 on every receipt line.
    QVariantMap storedValues() const;

    // A line loaded from a stored row for a reprint: Amount, Bank, Branch and CheqNo; a
    // cheque (stored PaymentType 2) keeps type 2 and its due date shown day first, any
    // other line is cash without a due date; LinNumber is `position` (from 0).
    static TblTrans fromStored(const QSqlRecord &row, int position);
};

Q_DECLARE_METATYPE(TblTrans)
