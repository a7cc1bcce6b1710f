#pragma once
// Quick add of a general customer, shown in a callout of the customer list.

#include "platform/View.h"

class QLabel;
class QLineEdit;
class QListWidget;

class AddNew : public View {
    Q_OBJECT
public:
    QLineEdit *TxtCustCode = nullptr;
    QLineEdit *TxtCName = nullptr;
    QLineEdit *TxtTel = nullptr;
    QLineEdit *TxtAddress = nullptr;
    QListWidget *Lst1 = nullptr;  // warehouses; each entry holds its Code in Qt::UserRole
    QLabel *LblError = nullptr;

    void save();
    void cancel();

protected:
    void creationComplete() override;

private:
    void closeCallout();
};
