/*
 * Lists the lines of one receipt inside the document archive. The enclosing ArchiveHost carries
 * the shared state: Display reads the receipt's code from its TxtCode, while back reads the
 * document's kind from its TxtType and switches its TabV. Each activation renews the connection
 * and then calls Display, so a code changed in the meantime shows at the next visit.
 */
#include "receipts/DetailPaymentView.h"

#include "archive/ArchiveHost.h"
#include "core/Connection.h"
#include "core/Text.h"
#include "platform/ActionBar.h"
#include "platform/CaptionHeaderRenderer.h"
#include "platform/TabbedNavigator.h"
#include "platform/TapLabel.h"
#include "platform/ViewRegistry.h"
#include "receipts/ReceiptArchive.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScroller>
#include <QTableWidget>

DetailPaymentView::DetailPaymentView(QWidget *parent) : View(parent) {
    setLayoutDirection(Qt::RightToLeft);
    auto *layout = new QVBoxLayout(content());
    layout->setContentsMargins(20, 12, 20, 12);
    auto *top = new QHBoxLayout;
    auto *backButton = new QPushButton(QStringLiteral("رجوع"), content());
    backButton->setObjectName(QStringLiteral("CmdBack"));
    backButton->setIcon(QIcon(QStringLiteral(":/dash-return.svg")));
    backButton->setMinimumSize(140, 56);
    connect(backButton, &QPushButton::clicked, this, &DetailPaymentView::back);
    LblCustomer1 = new TapLabel(QStringLiteral("تفاصيل سند القبض"), content());
    LblCustomer1->setObjectName(QStringLiteral("LblCustomer1"));
    LblCustomer1->setStyleSheet(QStringLiteral("font-size: 20pt; font-weight: bold; color: #0b5e7e;"));
    // The host is looked up at each tap, not held; outside an archive the tap does nothing.
    connect(LblCustomer1, &TapLabel::tapped, this, [this] {
        if (ArchiveHost *host = ArchiveHost::of(this)) host->Back();
    });
    top->addWidget(LblCustomer1, 1);
    top->addWidget(backButton);
    layout->addLayout(top);

    partiesGrid = new QTableWidget(0, 4, content());
    partiesGrid->setObjectName(QStringLiteral("partiesGrid"));
    CaptionHeaderRenderer::install(partiesGrid, {QStringLiteral("المبلغ"), QStringLiteral("الاستحقاق"),
                                                 QStringLiteral("النوع"), QStringLiteral("رقم السند")});
    partiesGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    partiesGrid->horizontalHeader()->setMinimumHeight(48);
    partiesGrid->verticalHeader()->hide();
    partiesGrid->verticalHeader()->setDefaultSectionSize(52);
    partiesGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    partiesGrid->setSelectionMode(QAbstractItemView::NoSelection);
    // A drag with the left button scrolls the rows; scrolling by pixel lets them follow it instead
    // of jumping a whole row at a time.
    partiesGrid->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    QScroller::grabGesture(partiesGrid->viewport(), QScroller::LeftMouseButtonGesture);
    layout->addWidget(partiesGrid, 1);
}

DetailPaymentView::~DetailPaymentView() = default;

void DetailPaymentView::viewActivate() {
    // The new connection is built before the assignment destroys the previous one.
    m_db = std::make_unique<Sql::OwnConnection>(Connection::Connection);
    Display();
}

void DetailPaymentView::Display() {
    // Starts empty, so without a connection or a host the grid ends with no lines instead of
    // keeping those of an earlier receipt.
    QList<ReceiptDetailRow> rows;
    const ArchiveHost *host = ArchiveHost::of(this);
    if (m_db && host) ReceiptArchive::detail(*m_db, host->TxtCode()->text(), &rows);
    // The rows must exist before setItem can fill them. On a refill the table deletes the items
    // that are replaced or cut off.
    partiesGrid->setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        const ReceiptDetailRow &r = rows.at(i);
        // The leading U+200E, the left-to-right mark, keeps the amount reading left to right in
        // the right-to-left grid.
        const QStringList cells{QString(QChar(0x200E)) + NumberText(r.Amount), r.DueDate, r.PaymentType, r.Curr};
        for (int c = 0; c < cells.size(); ++c) {
            auto *item = new QTableWidgetItem(cells.at(c));
            item->setTextAlignment(Qt::AlignCenter);
            partiesGrid->setItem(i, c, item);
        }
    }
}

// The results are positions in the archive's TabV, so a change in the order of its tabs has to be
// followed here. The comparison is exact: "o" gives -1.
int DetailPaymentView::listTabOf(const QString &type) {
    if (type == QLatin1String("O")) return 0;
    if (type == QLatin1String("P")) return 1;
    if (type == QLatin1String("X")) return 3;
    return -1;
}

void DetailPaymentView::back() {
    ArchiveHost *host = ArchiveHost::of(this);
    if (!host) return;
    const int tab = listTabOf(host->TxtType()->text());
    // An unknown kind, -1, stops here and leaves the present tab open.
    if (tab >= 0 && host->TabV()) host->TabV()->setSelectedIndex(tab);
}

VX_REGISTER_VIEW(DetailPaymentView, "DetailPaymentView")
