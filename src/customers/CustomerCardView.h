#pragma once
// The customer card, tab 0 of the customer dashboard: master data, the dates of the
// customer's latest order, visit, receipt and sale, and his balances.

#include "platform/View.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>

class QLabel;

// What the card shows for one customer. Labels without an entry keep what they showed.
struct CustomerCardReading {
    bool customerFound = false;     // without his row nothing past the name is read
    QHash<QString, QString> labels;  // label object name -> text
};

class CustomerCardData {
public:
    // `codeText` is the dashboard's code label; the customer is the row whose Code is its number.
    static CustomerCardReading read(const QSqlDatabase &db, const QString &codeText);
};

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
