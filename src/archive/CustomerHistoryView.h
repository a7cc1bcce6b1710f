#pragma once
// The list tab of the customer history: the dashboard customer's orders, newest first, read
// anew at every activation on a connection of its own. A row tap hands the order to the
// detail tab through the host's labels.

#include "archive/DayLists.h"
#include "platform/View.h"

#include <memory>

class PartiesGrid;
class TapLabel;
namespace Sql { class OwnConnection; }

class CustomerHistoryView : public View {
    Q_OBJECT
public:
    explicit CustomerHistoryView(QWidget *parent = nullptr);
    ~CustomerHistoryView() override;

    PartiesGrid *partiesGrid = nullptr;

    // Fills the grid with the documents of `type` of the customer `code`; a failed read
    // keeps the grid as it was.
    void Display(double code, const QString &type);
    // A tap on row `row`: the order to the detail; nothing when there is no such row.
    void touchRow(int row);

    const QList<DayListRow> &rows() const { return m_rows; }

protected:
    void viewActivate() override;

private:
    void showRows(QList<DayListRow> rows);

    std::unique_ptr<Sql::OwnConnection> m_db;
    QList<DayListRow> m_rows;
    TapLabel *LblCustomer1 = nullptr;
};
