#pragma once
// One day list of the archive (orders, receipts, returns, visits, approved orders, sales
// invoices), registered under each member's view name. The picker chooses the day; the
// arrows step from the picked day and reload; a row touch hands the document to a detail.

#include "archive/DayLists.h"
#include "core/Sql.h"
#include "platform/View.h"

#include <memory>

class DayListModel;
class QDateEdit;
class QPushButton;
class QTableView;
class TapLabel;

class DayListView : public View {
    Q_OBJECT
public:
    explicit DayListView(DayLists::Kind kind, QWidget *parent = nullptr);
    ~DayListView() override;

    const DayLists::Member &member() const { return m_member; }
    // Reloads the rows of the picked day (approved orders: those sent, whatever the day).
    void Display();
    void previousDay();
    void nextDay();
    // The all-approved-orders button: every approved order, until the next reload.
    void showAllApproved();
    // A touch on row `row`: the hand-over to the detail; nothing for visits or no row.
    void touchRow(int row);

    const QList<DayListRow> &rows() const;
    QDateEdit *TxtDate = nullptr;

protected:
    void viewActivate() override;

private:
    void load(bool allApproved);

    const DayLists::Member &m_member;
    std::unique_ptr<Sql::OwnConnection> m_db;
    DayListModel *m_model;
    QTableView *m_list;  // Lst or partiesGrid
    TapLabel *LblCustomer1;
};
