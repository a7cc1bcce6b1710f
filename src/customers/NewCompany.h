#pragma once
// The company form of a new customer: company data, payment arrangement, two authorised
// persons and their signatures.

#include "platform/View.h"

#include <QHash>

class QDateEdit;
class QLabel;
class QLineEdit;
class QRadioButton;
class SignatureCapture;

class NewCompany : public View {
    Q_OBJECT
public:
    // The text boxes by name: TxtCompanyName, TxtCompanyType, TxtCompanyId, TxtRegNo,
    // TxtManagerName, TxtCompanyAddress, TxtCity, TxtCompanyTel, TxtFax, TxtMobile, TxtAuth1,
    // TxtId1, TxtAuth2, TxtId2, TxtSignName.
    QLineEdit *box(const QString &name) const { return m_boxes.value(name); }
    QRadioButton *OpCWithDriver = nullptr;
    QRadioButton *OpCCWithDriver = nullptr;
    QRadioButton *OpCSales = nullptr;
    QRadioButton *OpCCSalesMan = nullptr;
    SignatureCapture *Sign = nullptr;
    SignatureCapture *Sign0 = nullptr;
    QDateEdit *TxtDate = nullptr;
    QLabel *LblError = nullptr;

    void save();

protected:
    void creationComplete() override;

private:
    QString text(const char *name) const;
    QHash<QString, QLineEdit *> m_boxes;
};
