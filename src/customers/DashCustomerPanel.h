#pragma once
// The customer panel of the dashboard: the name, code, account code, balance and mail
// labels, the cash, cheque and debt pictures, and the hidden labels the tabs read (TxtX,
// TxtY, LblType). The controls keep their own names in DashCustomerControls, which the
// dashboard carries.

#include "customers/CustomerDashboardStore.h"

#include <QFrame>
#include <optional>

class QLabel;

struct DashCustomerControls {
    QLabel *LblCustomer = nullptr;
    QLabel *LblCustomerCode = nullptr;  // always a plain number
    QLabel *TxtTel = nullptr;           // the customer's ExternalCode
    QLabel *TXtBalance = nullptr;
    QLabel *lblBalanc = nullptr;
    QLabel *TxtEmail = nullptr;
    QLabel *TxtX = nullptr;
    QLabel *TxtY = nullptr;
    QLabel *PicCash = nullptr;
    QLabel *PicCheq = nullptr;
    QLabel *CmdAging = nullptr;
    QLabel *LblType = nullptr;
};

class DashCustomerPanel : public QFrame {
    Q_OBJECT
public:
    static const QString Accept, Remove, Unknown, FlagRed, FlagYellow, FlagNone;

    // Builds the controls into `controls`, which must outlive the panel.
    DashCustomerPanel(DashCustomerControls &controls, QWidget *parent);

    // Empties what a missing row leaves empty, then shows the customer's row when there is one.
    void showCustomer(const std::optional<DashboardCustomer> &customer);
    // Unchanged keeps the picture the flag has.
    void showDebtFlag(CustomerDashboardStore::DebtFlag flag);

    static void setPicture(QLabel *label, const QString &path);
    // The resource path shown by a picture label.
    static QString pictureOf(const QLabel *label);

private:
    DashCustomerControls &m_c;
};
