#pragma once
// The document archive: the day lists and the two details as tabs of TabV, switched by its
// own action bar (the tab bar never shows), and the two hand-over labels through which a
// list tells a detail which document to show. It reads and writes nothing itself.

#include "archive/ArchiveHost.h"
#include "platform/View.h"

#include <QList>

class QPushButton;
class TapLabel;

class AllOrders : public View, public ArchiveHost {
    Q_OBJECT
public:
    // The tabs of TabV; index 2 holds nothing and nothing selects it.
    enum Tab { Orders = 0, Receipts = 1, Returns = 3, Detail = 4, ReceiptDetail = 5, Visits = 6,
               Approved = 7, Invoices = 8 };

    explicit AllOrders(QWidget *parent = nullptr);

    QLabel *TxtCode() const override { return m_code; }
    QLabel *TxtType() const override { return m_type; }
    TabbedNavigator *TabV() const override { return m_tabs; }
    void Back() override;

    // The six tab buttons in the bar's order (tabs 0, 1, 3, 6, 7, 8) and the labels after them.
    const QList<QPushButton *> &tabButtons() const { return m_buttons; }
    const QList<TapLabel *> &tabLabels() const { return m_labels; }

protected:
    void viewActivate() override;
    void viewDeactivate() override;

private:
    QLabel *m_code;
    QLabel *m_type;
    TabbedNavigator *m_tabs;
    QList<QPushButton *> m_buttons;
    QList<TapLabel *> m_labels;
};
