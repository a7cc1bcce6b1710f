#pragma once
// The day's route list: the customers of today's route day, another day or the whole route
// from the day selector, search by name or account code with an on-screen Arabic keyboard,
// the visited-today mark, the add-customer buttons, and a tap that opens the customer's
// dashboard.

#include "customers/CustomerListQuery.h"
#include "platform/View.h"

#include <memory>

class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QPushButton;
class CustomerRowModel;
namespace Sql {
class OwnConnection;
}

class CustomerView : public View {
    Q_OBJECT
public:
    explicit CustomerView(QWidget *parent = nullptr);
    ~CustomerView() override;

    // Week of the month (1 to 4) of the device date.
    int GetWeekNo() const;
    // Lists one day-selector entry and gives its number of rows, -1 when the listing failed
    // (the list is then empty and the count label unchanged).
    int FillList(int entry);
    // Lists the route customers matching `text`; a failure shows "0" and keeps the rows.
    void Fill(const QString &text);

    const QList<CustomerRow> &rows() const;
    // The customer of row `row` becomes the current one and his dashboard opens.
    void openRow(int row);

protected:
    void viewActivate() override;

private:
    void buildLayout();
    void fillDaySelector();
    void selectDayEntry(int entry);
    void showRows(const QList<CustomerRow> &rows);
    void openQuickAdd();
    void openCompanyForm();

    std::unique_ptr<Sql::OwnConnection> m_db;
    QList<DashCust> m_days;
    CustomerRowModel *m_model = nullptr;
    QListView *m_list = nullptr;      // Lst
    QListWidget *m_daysList = nullptr;  // Lst0
    QLabel *m_count = nullptr;        // LblCount
    QLineEdit *m_search = nullptr;    // TxtName
    QPushButton *m_keyButton = nullptr;  // CmdKey
    QPushButton *m_add = nullptr;     // CmdAdd
    QPushButton *m_add2 = nullptr;    // CmdAdd2
};
