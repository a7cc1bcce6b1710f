/*
 * Shows a customer's stored counts in a two-column grid. Each Display call takes the database and
 * customer code from the enclosing DashboardHost, reads through CountingArchiveRows and replaces
 * the grid's rows.
 */
#include "counting/CountingArchive.h"

#include "counting/CountingArchiveRows.h"
#include "customers/DashboardHost.h"
#include "platform/ViewRegistry.h"
#include "receipts/PartiesGrid.h"

#include <QVBoxLayout>

CountingArchive::CountingArchive(QWidget *parent) : View(parent) {
    setLayoutDirection(Qt::RightToLeft);
    auto *layout = new QVBoxLayout(content());
    layout->setContentsMargins(0, 8, 0, 8);
    // CountingArchiveInnerClass0 and 1: the two captions of the shared header cell.
    partiesGrid = new PartiesGrid({QStringLiteral("اسم الزبون"), QStringLiteral("تاريخ التعداد")}, content());
    layout->addWidget(partiesGrid);
}

// Without a host nothing changes. A successful read that finds no counts still replaces the rows,
// leaving the grid empty.
void CountingArchive::Display() {
    const DashboardHost *host = DashboardHost::of(this);
    if (!host) return;
    if (auto rows = CountingArchiveRows::read(host->database(), host->customerCodeText()))
        partiesGrid->rows()->setRows(std::move(*rows));
}

VX_REGISTER_VIEW(CountingArchive, "CountingArchive")
