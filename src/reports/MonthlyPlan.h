#pragma once
// The monthly plan: each customer's final target, keyed on the plan's keypad, saved and sent
// with the plain save or, once the targets reach the monthly target, with the final save,
// whose answer closes the plan. Keyed targets are kept by customer while the screen is
// open; the filter narrows the list and its sum only, and both saves and the check take
// every plan row. The final save's answer closes the plan even when the screen was left
// while the plan travelled.

#include "platform/View.h"
#include "reports/MonthlyPlanStore.h"

#include <QHash>
#include <QPoint>
#include <optional>

class LastingClient;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QStandardItemModel;
class Service;

class MonthlyPlan : public View {
    Q_OBJECT
public:
    explicit MonthlyPlan(QWidget *parent = nullptr);

    bool allowedit = false;

    void Calc();
    void fill(const QString &filter);
    // A tap on the target cell of the listed row `row`.
    void tapTarget(int row);
    void selectRow(int row);
    void save();       // CmdSave
    void saveFinal();  // CmdSave1
    bool CheckSave();

    const QList<MonthlyPlanStore::Row> &listed() const { return m_listed; }
    const QList<MonthlyPlanStore::Row> &planRows() const { return m_all; }
    // The text the target cell of listed row `row` shows.
    QString cellText(int row) const;
    Service *service() const { return m_service; }

    QListView *Lst;
    QLabel *LblCount;
    QLabel *TxtMonthlyTarget;
    QLabel *txtSum;
    QLineEdit *TxtName;
    QPushButton *CmdSave;
    QPushButton *CmdSave1;
    QPushButton *CmdSave0;
    QPushButton *CmdHome;

protected:
    void viewActivate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void keyed(qint64 customer, const QString &entry);
    void showRows();
    // Checks and writes every plan row's target; false, with its message shown, when
    // something stopped the save.
    bool writeAll();
    void goHome();

    Service *m_service;
    LastingClient *m_finalSend;  // the final save, whose answer must be recorded
    QStandardItemModel *m_model;
    QWidget *m_anchor;
    QPoint m_tapAt;
    std::optional<int> m_device;
    bool m_final = false;
    QList<MonthlyPlanStore::Row> m_all;
    QList<MonthlyPlanStore::Row> m_listed;
    QHash<qint64, QString> m_keyed;  // keyed targets by customer, while the screen is open
    QHash<qint64, QString> m_cells;  // what a target cell shows after OK
};
