#pragma once
// The customer card, tab 0 of the customer dashboard: master data, the dates of the
// customer's latest order, visit, receipt and sale, and his balances.

#include "platform/View.h"

#include <QHash>
#include <QString>

class QLabel;

class CustomerCardView : public View {
    Q_OBJECT
public:
    explicit CustomerCardView(QWidget *parent = nullptr);
    ~CustomerCardView() override;

    QString labelText(const QString &name) const;

protected:
    void viewActivate() override;

private:
    QLabel *valueLabel(const QString &name, bool number = false);
    void editCustomer();

    QHash<QString, QLabel *> m_labels;
};
