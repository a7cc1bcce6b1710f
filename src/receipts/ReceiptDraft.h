#pragma once
// The receipt being entered on the receipt screen: the current receipt (Pay of Payment) and
// its running total. A new one at each activation; lines are added and removed, a void
// replaces them by its one line (and puts them back when its save fails), and the save
// stores it and drops it. No widgets: the screen hands in the texts it shows.

#include "core/records/PaymentClass.h"
#include "receipts/PaymentReceiptLabel.h"
#include "receipts/ReceiptEntry.h"
#include "receipts/ReceiptSave.h"

#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>

struct ReceiptSetup;

// What the screen shows at the moment of saving, as the save and the label read it.
struct ReceiptForm {
    QString customerCode;  // c1
    QString customerName;  // c0
    QString numberText;    // TxtManual
    QString remarks;       // TxtRemarks
    QString discountText;  // TxtDisc
    bool discountTicked = false;  // chk1
    int currencyRow = -1;  // the selected row of Lst2; -1 none
    QString idNumber;      // TxtId
};

class ReceiptDraft {
public:
    // The header of a new, empty receipt: number, type P, the customer, the activation's date
    // ("DD/MM/YYYY") and time, device 1, empty remarks, held in memory (500).
    static PaymentClass fresh(qint64 number, const QString &customerCode, const QString &customerName,
                              const QDateTime &now = QDateTime::currentDateTime());

    // Makes a fresh receipt the current one.
    void begin(qint64 number, const QString &customerCode, const QString &customerName);

    // Tests one entry and, when it passes, appends its lines and moves the total by them.
    ReceiptEntry::Result add(const ReceiptEntryFields &fields, bool cheque, const ReceiptRules &rules);
    // Removes the line at `row`; false for a row that holds none.
    bool remove(int row);

    // The void: every line gives way to the one void line, the total to 0. What was entered
    // is kept until restore() or the next void.
    void voidLines(const QString &branch);
    void restore();

    double total() const { return m_total; }

    struct Saved {
        ReceiptSaveResult result;
        PaymentReceiptLabelData label;  // the stored receipt; mark, date and time still to set
    };
    // Stores the current receipt (dated `now`) through its own connection to `databasePath`.
    // Stored: the current receipt is dropped and the label is built from what was written,
    // with the printer settings read from `db`. Failed: the receipt stays as it was.
    Saved save(const QSqlDatabase &db, const QString &databasePath, const ReceiptForm &form,
               const ReceiptSetup &setup, bool isVoid, const QDateTime &now = QDateTime::currentDateTime());

private:
    double m_total = 0;
    QList<TblTrans> m_entered;  // set aside by a void
    double m_enteredTotal = 0;
};
