#pragma once
// The history tab of the customer dashboard: the customer's orders (tab 0) and the order
// chosen there (tab 1) in TabV, with neither action bar nor tab bar, and the two hidden
// hand-over labels. It reads and writes nothing itself.

#include "archive/CustomerHistoryHost.h"
#include "platform/View.h"

class CustomerHistoryMain : public View, public CustomerHistoryHost {
    Q_OBJECT
public:
    explicit CustomerHistoryMain(QWidget *parent = nullptr);

    QLabel *TxtCode() const override { return m_code; }
    QLabel *TxtType() const override { return m_type; }
    TabbedNavigator *TabV() const override { return m_tabs; }
    void CallMain(const QVariantMap &data) override;

protected:
    void viewActivate() override;
    void viewDeactivate() override;

private:
    QLabel *m_code;
    QLabel *m_type;
    TabbedNavigator *m_tabs;
};
