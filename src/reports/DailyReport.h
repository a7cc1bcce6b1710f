#pragma once
// The report menu of the report dashboard (not the customer's daily visit report, which is
// registered as "DailyReport"). Each activation lists its seven entries afresh; a tap pushes
// the entry's report on the dashboard's report pane.

#include "core/records/DashCust.h"
#include "platform/View.h"

class DashTileModel;
class QListView;

namespace Charts {

class DailyReport : public View {
    Q_OBJECT
public:
    static constexpr int EntryCode = 19;

    explicit DailyReport(QWidget *parent = nullptr);

    // The report an entry opens, by its position from 0; empty outside the seven.
    static QString reportAt(int position);
    const QList<DashCust> &entries() const { return m_entries; }
    // A tap on the entry at `position`.
    void open(int position);

    QListView *Lst;

protected:
    void viewActivate() override;

private:
    QList<DashCust> m_entries;
    DashTileModel *m_model;
};

}  // namespace Charts
