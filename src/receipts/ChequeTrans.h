#pragma once
// The cheques tab of the customer dashboard: the customer's cheques as the server reports
// them, read anew at each activation; a failed read keeps the rows on show.

#include "platform/View.h"

#include <memory>

class PartiesGrid;
namespace Sql { class OwnConnection; }

class ChequeTrans : public View {
    Q_OBJECT
public:
    explicit ChequeTrans(QWidget *parent = nullptr);
    ~ChequeTrans() override;

    PartiesGrid *partiesGrid = nullptr;

    void GetData();

protected:
    void viewActivate() override;

private:
    std::unique_ptr<Sql::OwnConnection> m_db;
};
