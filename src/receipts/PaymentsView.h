#pragma once
// The receipt screen: one receipt voucher (type P) of the customer being visited, in cash or
// cheque lines, with an optional cash discount, remarks and a currency. Every way out that
// the screen offers (exit confirmed, number range used up, receipt saved) goes through its
// host's Back() to the upload hub. The logic lives in ReceiptNumbering, ReceiptSetup,
// ReceiptDraft (entry, void, save), ReceiptSave and ReceiptPrintJobs; the screen keeps the
// controls and wires them.

#include "core/Sql.h"
#include "platform/View.h"
#include "receipts/ReceiptChequeGroup.h"
#include "receipts/ReceiptDraft.h"
#include "receipts/ReceiptKeypad.h"
#include "receipts/ReceiptLinesGrid.h"
#include "receipts/ReceiptPrintJobs.h"
#include "receipts/ReceiptSetup.h"

#include <QPointer>
#include <memory>

class Callout;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class ReceiptLinesModel;
class TapLabel;

class PaymentsView : public View {
    Q_OBJECT
public:
    static constexpr int CopyDelayMs = ReceiptPrintJobs::CopyDelayMs;
    inline static const QString SaveFailedTitle = QStringLiteral("خطأ");
    inline static const QString SaveFailedMessage = QStringLiteral("لم يتم حفظ السند");

    explicit PaymentsView(QWidget *parent = nullptr);
    ~PaymentsView() override;

    // Clears the entry, takes the receipt number and makes the new current receipt.
    void InitOrder(const QString &customerCode, const QString &customerName);
    void Clear();
    void Refill();
    void Add();
    void dataGrid_clickHandler(int row);
    void Delete();
    void Checkback();
    void Save();

    const ReceiptSetup &setup() const { return m_setup; }
    ReceiptLinesModel *linesModel() const { return dataGrid->lines(); }
    bool isSaved() const { return m_saved; }

protected:
    void viewActivate() override;

private:
    void buildControls();
    void openKeypad(TapLabel *field, ReceiptKeypad::Field kind);
    void showKind();
    ReceiptEntryFields fields() const;
    void setFields(const ReceiptEntryFields &f);
    void setEntryEnabled(bool enabled);
    void setSaveControlsVisible(bool visible);
    ReceiptForm form() const;
    void showTotal();
    // False when nothing was stored: no line, or the save failed and the screen is back.
    bool save(bool isVoid);
    void leave();

    std::unique_ptr<Sql::OwnConnection> m_db;
    ReceiptSetup m_setup;
    ReceiptDraft m_draft;
    ReceiptKeypad m_keypad;
    QPointer<TapLabel> m_keyField;
    QPointer<Callout> m_calculator;
    bool m_saved = false;     // from the save on, nothing on the screen changes the receipt
    bool m_refused = false;   // no number: the screen is leaving
    int m_session = 0;        // counts activations; a copy leaves only the receipt it belongs to

    QLabel *c1, *c0;
    TapLabel *TxtManual, *TxtAmount, *lblAdd, *TxtError, *TxtTotalV, *LblCustomer0;
    QCheckBox *chk, *chk0, *chk1, *ckcash;
    ReceiptChequeGroup *Grp;  // the cheque fields, the ID and the bank list
    QLabel *LblCustomer;
    QLineEdit *TxtNoPayment, *TxtDisc, *TxtRemarks;
    QPushButton *CmdAdd, *CmdSave, *CmdDelete, *CmdBack;
    QListView *Lst2;
    ReceiptLinesGrid *dataGrid;
};
