#pragma once
// The customer's local statement: the ledger of his CTransactions rows with the running
// balance and the total row. Pushed with {Nam, Cod, ExternalCode}; only Cod is read.

#include "platform/View.h"

#include <memory>

class PartiesGrid;
namespace Sql { class OwnConnection; }

class StatementOfAccount : public View {
    Q_OBJECT
public:
    explicit StatementOfAccount(QWidget *parent = nullptr);
    ~StatementOfAccount() override;

    PartiesGrid *partiesGrid = nullptr;

    void GetData();

protected:
    void creationComplete() override;
    void viewActivate() override;

private:
    std::unique_ptr<Sql::OwnConnection> m_db;
};
