#pragma once
// What the four aging screens share: one grid read anew at each activation on a connection of
// the screen's own, rows as they come, a failed read keeping the rows on show. A customer tab
// (Agein, AgingNew) reads its dashboard's customer; an all-customer screen (AllAging,
// NewALLAging) reads every customer and has a home button.

#include "platform/View.h"
#include "receipts/AgingRows.h"

#include <QStringList>
#include <memory>

class PartiesGrid;
namespace Sql { class OwnConnection; }

class AgingView : public View {
    Q_OBJECT
public:
    enum class Scope { Customer, AllCustomers };

    PartiesGrid *partiesGrid = nullptr;

    AgingRows::Table table() const { return m_table; }
    Scope scope() const { return m_scope; }
    // The row fields the grid shows, in column order.
    const QStringList &shownFields() const { return m_fields; }

    void GetData();

protected:
    AgingView(AgingRows::Table table, Scope scope, QWidget *parent = nullptr);
    ~AgingView() override;
    void viewActivate() override;

private:
    AgingRows::Table m_table;
    Scope m_scope;
    QStringList m_fields;
    std::unique_ptr<Sql::OwnConnection> m_db;
};
