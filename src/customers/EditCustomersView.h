#pragma once
// Edit page of the customer dashboard: name, telephone, address, warehouse and code of the
// dashboard's customer, and its delete.
//
// What it takes from its host: the QLabel "LblCustomerCode" holding the customer's code
// (the host's "Cod" when there is none), the TabbedNavigator "TbDash" whose page 0 is the
// customer card, and an invokable Fire() that returns to the home menu.

#include "platform/View.h"

#include <QVariant>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class EditCustomersView : public View {
    Q_OBJECT
public:
    QLineEdit *TxtName = nullptr;
    QLineEdit *TxtTelephone = nullptr;
    QLineEdit *TxtAddress0 = nullptr;
    QLineEdit *TxtCode = nullptr;
    QListWidget *Lst2 = nullptr;  // entries hold the warehouse Code in Qt::UserRole
    QPushButton *CmdSave = nullptr;
    QPushButton *cmddelete = nullptr;
    QPushButton *LblCustomer0 = nullptr;  // delete label
    QLabel *LblError = nullptr;

    QVariant oldCode() const { return m_oldCode; }

    void save();
    void remove();

protected:
    void creationComplete() override;
    void viewActivate() override;

private:
    QVariant hostCode() const;
    void backToCard();

    QVariant m_oldCode;
};
