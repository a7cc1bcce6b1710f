#pragma once
// The receipt-detail tab of the document archive: the lines of the receipt whose code the
// archive's receipts list left in TxtCode. Its back button returns to the list of the
// document's kind; its title label leaves the archive. It writes nothing.

#include "core/Sql.h"
#include "platform/View.h"

#include <memory>

class QTableWidget;
class TapLabel;

class DetailPaymentView : public View {
    Q_OBJECT
public:
    explicit DetailPaymentView(QWidget *parent = nullptr);
    ~DetailPaymentView() override;

    void Display();
    // The list tab of a type letter: "O" 0, "P" 1, "X" 3; -1 for any other.
    static int listTabOf(const QString &type);

protected:
    void viewActivate() override;

private:
    void back();

    std::unique_ptr<Sql::OwnConnection> m_db;
    QTableWidget *partiesGrid;
    TapLabel *LblCustomer1;
};
