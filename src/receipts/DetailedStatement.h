#pragma once
// The item lines of one back-office statement document, then its total row. Pushed by the
// statement with {Cod: the row's TransType, Total: its amount}.

#include "platform/View.h"

#include <memory>

class PartiesGrid;
namespace Sql { class OwnConnection; }

class DetailedStatement : public View {
    Q_OBJECT
public:
    explicit DetailedStatement(QWidget *parent = nullptr);
    ~DetailedStatement() override;

    PartiesGrid *partiesGrid = nullptr;

    void GetData();

protected:
    void viewActivate() override;

private:
    std::unique_ptr<Sql::OwnConnection> m_db;
};
