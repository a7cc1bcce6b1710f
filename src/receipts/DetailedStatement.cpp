/*
 * Shows the item lines and the total of one statement document. StatementScreen::setUp supplies
 * the grid and the constructor sets its column widths. Each activation makes a new connection and
 * calls GetData, which passes the view's Cod and Total values to DetailedStatementLines and puts
 * the result in the grid.
 */
#include "receipts/DetailedStatement.h"

#include "core/Connection.h"
#include "core/Sql.h"
#include "platform/CaptionHeaderRenderer.h"
#include "platform/ViewRegistry.h"
#include "receipts/DetailedStatementLines.h"
#include "receipts/PartiesGrid.h"
#include "receipts/StatementScreen.h"

#include <QHeaderView>

DetailedStatement::DetailedStatement(QWidget *parent) : View(parent) {
    partiesGrid = StatementScreen::setUp(this, QStringLiteral("تفاصيل الحركة"),
                                         {QStringLiteral("الصنف"), QStringLiteral("الكمية"), QStringLiteral("البونص"),
                                          QStringLiteral("السعر"), QStringLiteral("المجموع")});
    // The item's name takes what the four figures leave.
    partiesGrid->header()->setStretchLastSection(false);
    // Columns 1 to 4 take 4 x 170 = 680 together; column 0 is not touched here.
    for (int column = 1; column < 5; ++column) {
        partiesGrid->header()->setSectionResizeMode(column, QHeaderView::Fixed);
        partiesGrid->setColumnWidth(column, 170);
    }
}

// The header only declares Sql::OwnConnection; deleting it needs the full type included here.
DetailedStatement::~DetailedStatement() = default;

void DetailedStatement::viewActivate() {
    m_db = std::make_unique<Sql::OwnConnection>(Connection::Connection);
    GetData();
}

void DetailedStatement::GetData() {
    if (!m_db) return;
    const auto lines = DetailedStatementLines::load(*m_db, dataValue(QStringLiteral("Cod")).toString(),
                                                    dataValue(QStringLiteral("Total")));
    if (!lines) return;  // a failed read keeps what the grid showed
    QList<QStringList> texts;
    // The fields go in caption order; the total row passes the same way, with its three middle
    // cells empty.
    for (const DetailedStatementLines::Line &l : *lines) texts << QStringList{l.ItemName, l.QTY, l.bonos, l.price, l.total};
    partiesGrid->rows()->setRows(std::move(texts));
}

VX_REGISTER_VIEW(DetailedStatement, "DetailedStatement")
