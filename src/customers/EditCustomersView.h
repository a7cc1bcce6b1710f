#pragma once
// Edit page of the customer dashboard: name, telephone, address, warehouse and code of the
// dashboard's customer, and its delete.
//
// It reaches its dashboard through DashboardHost (the code, the card tab, Fire); outside a
// dashboard it shows and changes nothing.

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
    void backToCard();

    QVariant m_oldCode;
};
