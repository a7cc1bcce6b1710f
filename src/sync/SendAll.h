#pragma once
// The upload hub: the sending views as tabs that its own four buttons switch between (no tab
// bar), and a back button to the customer the representative came from, or home. Opened with
// {URL} from the home menu, or {Nam, Cod, Bck: true} after a document or a receipt.

#include "platform/View.h"

#include <QList>

class QLabel;
class QPushButton;
class TabbedNavigator;

class SendAll : public View {
    Q_OBJECT
public:
    enum Tab { Documents, CustomerPhotos, CountingPhotos, NewCustomers };

    QPushButton *CmdBack = nullptr;
    QList<QPushButton *> tabButtons;  // tabs 0 to 3, in the bar's order after the spacer
    QLabel *LblWS = nullptr;
    TabbedNavigator *Tab = nullptr;

    bool backToCustomer() const { return m_back; }
    void back();
    // For the sending views: the tab bar stays off; a fault shows the back button.
    void setTabBarShown(bool shown);
    void showBack();

protected:
    void creationComplete() override;
    void viewActivate() override;
    void viewDeactivate() override;

private:
    bool m_back = false;
    QString m_name;
    QString m_code;
};
