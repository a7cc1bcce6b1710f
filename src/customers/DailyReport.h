#pragma once
// The daily visit report of one customer ({Cod}): saved first unfinished, then, when the
// screen is opened again for the customer, final.

#include "customers/DailyReportStore.h"
#include "platform/View.h"

#include <QVariant>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;

class DailyReport : public View {
    Q_OBJECT
public:
    QLabel *txtMonthlyTarget = nullptr;
    QLabel *TXtCurrentrTarget = nullptr;
    QLabel *TxtTodaySales = nullptr;
    QLabel *TxtCollection = nullptr;
    QLabel *TXtCurrentBalance = nullptr;
    QLabel *TxtCurrentSales = nullptr;
    QLabel *TxtNextCollection = nullptr;
    QLineEdit *TxtModSales = nullptr;
    QLineEdit *TxtModCollection = nullptr;
    QLineEdit *TxtRemarks = nullptr;
    QListWidget *LstCurrent = nullptr;
    QListWidget *LstNext = nullptr;
    QPushButton *CmdSave = nullptr;
    QLabel *LblError = nullptr;

    // Loads the customer's unfinished report and locks its fixed fields; whether there was one.
    bool CheckIfFound();
    void Calac();
    void save();
    bool unfinishedFound() const { return m_unfinished; }

protected:
    void creationComplete() override;
    void viewActivate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Shows a report left unfinished today, from the activation's one reading.
    bool showUnfinished(const DailyReportStore::Screen &s);

    QVariant m_code;
    bool m_unfinished = false;
};
