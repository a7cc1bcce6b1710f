#pragma once
// The checkout of the current document: lines and totals (or a families count's scores),
// remarks, payment method, warehouse and signature, then the save three seconds after the
// save tap and the route it leads to: the report-line chooser, item entry with the order a
// suggested order became, the timed receipt prints and home, or the upload hub.
//
// Built afresh at every showing. The screen wires its controls; the figures are
// CheckoutFigures, the settings CheckoutSettings, the save DocumentSave, the route
// CheckoutRoute (with SuggestedOrderConversion), the receipts CheckoutPrint and the
// callouts CheckoutCallouts.

#include "checkout/CheckoutRoute.h"
#include "checkout/CheckoutSettings.h"
#include "platform/View.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStandardItemModel;
class QTableView;
class SignatureCapture;

class ChecoutView : public View {
    Q_OBJECT
public:
    static constexpr int SaveDelayMs = 3000;
    static constexpr int PrintDelayMs = 10000;

    explicit ChecoutView(QWidget *parent = nullptr);
    CoverPolicy coverPolicy() const override { return CoverPolicy::Discard; }

    // Prints the current document's receipt with a mark and a title; nothing without a
    // printer address. A failing send is not reported.
    void PrintInvoice(const CheckoutRoute::Receipt &receipt);
    // The save and the route after it (the end of the three seconds).
    void SaveOrder();
    // 1, 2, 3 or 5 for the chosen payment option; 0 none or hidden.
    int payMethod() const;

    QLabel *TxtOrderCode;
    QTableView *Lst;
    QLabel *LblT;
    QLineEdit *TxtTotal;
    QGroupBox *Grpcash;
    QCheckBox *ckcash;
    QLabel *LblCustomer;
    QLineEdit *TxtDiscount;
    QCheckBox *ckVat;
    QLabel *LblCustomer1;
    QLabel *lblTxtTotal0;
    QLineEdit *TxtTotal0;
    QGroupBox *GrpPayment;
    QRadioButton *OpCCSalesMan;
    QRadioButton *OpCSales;
    QRadioButton *OpCCWithDriver;
    QRadioButton *OpCWithDriver;
    QGroupBox *GrpCounting;
    QLabel *TxtDistribution;
    QLabel *TxtFacing;
    QLabel *TxtExtraPoint;
    QLabel *TxtAVG;
    QPlainTextEdit *TxtRemarks;
    QListView *Lst2;
    SignatureCapture *Sign;
    QPushButton *CmdClearSign;
    QPushButton *sav;
    QPushButton *CmdBack;
    QPushButton *CmdStock;
    QPushButton *CmdCheckout;
    QPushButton *CmdTarget;
    QPushButton *CmdRem1;
    QPushButton *CmdRem2;

protected:
    void viewActivate() override;

private:
    void Fill();
    void setButtonsVisible(bool visible);
    void tapSave();
    void openAddRem();
    void openRemarks();
    void appendRemark(const QString &text);
    void route();
    void dropDocument();
    void pushUploadHub();
    void goHome();
    void backToItems();

    CheckoutSettings m_settings;  // read at each showing
    double m_linesTotal = 0;
    QVariantMap m_nameAndCode;  // of the header when the save starts

    QButtonGroup *m_payment;
    QStandardItemModel *m_warehouses;
};
