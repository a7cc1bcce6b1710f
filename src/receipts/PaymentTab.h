#pragma once
// Host of the receipt screen: no action bar, no tab bar, one inner navigator showing
// PaymentsView. Each activation copies its data object {value: customer code, Cod: customer
// NAME, Typ: 1 cash or 2 cheque} into the receipt context of Connection before the receipt
// screen activates. Back() is the receipt screen's one way out: the upload hub.

#include "platform/View.h"

class Navigator;

class PaymentTab : public View {
    Q_OBJECT
public:
    explicit PaymentTab(QWidget *parent = nullptr);
    Navigator *inner() const { return m_inner; }

    // Pushes SendAll {Nam: CustomerName, Cod: CustomerCode as a number, Bck: true} onto the
    // navigator holding this host.
    void Back();

protected:
    void creationComplete() override;
    void viewActivate() override;
    void viewDeactivate() override;

private:
    Navigator *m_inner;
};
