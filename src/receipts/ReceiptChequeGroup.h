#pragma once
// The cheque group Grp of the receipt screen: cheque number, bank, branch, account, the due
// date's day, month and year, the payer's ID with its hint, the cheque add button and the
// bank list. Only the controls and their layout; the receipt screen wires them under these
// names. The field look is shared with the rest of the screen.

#include "receipts/ReceiptEntry.h"

#include <QGroupBox>

class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class TapLabel;

class ReceiptChequeGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit ReceiptChequeGroup(QWidget *parent = nullptr);

    // A keypad field: a framed label that opens the keypad when tapped.
    static TapLabel *keyField(const QString &name, QWidget *parent);
    static QLabel *caption(const QString &text, QWidget *parent);

    // The entry fields this group shows (ID, due date, cheque number, bank, branch, account);
    // the amount and the count are the screen's.
    ReceiptEntryFields fields() const;
    void setFields(const ReceiptEntryFields &f);

    QLabel *TxtLblChe;
    TapLabel *TxtCheckNo, *TxtBank, *TxtBranch, *TxtBrankAccount, *TxtDays, *TxtMonthes, *TxtYears;
    TapLabel *LblMIDNumber, *lblAdd2;
    QLineEdit *TxtId;
    QPushButton *CmdAdd2;
    QListView *LstBanks;
};
