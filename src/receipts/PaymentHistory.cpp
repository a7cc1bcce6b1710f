/*
 * Lists the stored receipts of the customer held in Globals and reprints the selected one.
 * Activation makes the connection, loads the rows through Display and then reads the company and
 * printer settings into m_company. m_rows and the list's model must stay in step, one item for
 * each row in the same order, because reprint turns the selected row number into a receipt code
 * through m_rows.
 */
#include "receipts/PaymentHistory.h"

#include "core/Connection.h"
#include "core/Globals.h"
#include "core/Payment.h"
#include "core/Text.h"
#include "core/database/ConfigTables.h"
#include "core/records/Stored.h"
#include "platform/ActionBar.h"
#include "platform/CaptionHeaderRenderer.h"
#include "platform/MobileServices.h"
#include "platform/Navigator.h"
#include "platform/ViewRegistry.h"
#include "receipts/PaymentHistoryInnerClass0.h"

#include <QBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScroller>
#include <QStandardItemModel>

PaymentHistory::PaymentHistory(QWidget *parent) : View(parent) {
    setLayoutDirection(Qt::RightToLeft);
    setTitle(QStringLiteral("Customer History"));
    auto *dashboard = actionBar()->addNavigationButton(QStringLiteral("لوحة الزبون"), QStringLiteral("CmdDashboard"));
    // Globals is read at the click, not at construction, so the dashboard opens for the customer
    // held at that moment.
    connect(dashboard, &QPushButton::clicked, this, [this] {
        if (Navigator *nav = navigator())
            nav->pushView(QStringLiteral("CustomerDashBoardView"),
                          {{QStringLiteral("Nam"), Globals::CustomerName},
                           {QStringLiteral("Cod"), Stored::number(Globals::CustomerCode)}});
    });
    CmdSave = actionBar()->addActionButton(QStringLiteral("طباعة"), QStringLiteral("CmdSave"));
    connect(CmdSave, &QPushButton::clicked, this, &PaymentHistory::reprint);

    auto *layout = new QVBoxLayout(content());
    layout->setContentsMargins(20, 12, 20, 12);
    layout->setSpacing(8);
    Code0 = new QLabel(content());
    Code0->setObjectName(QStringLiteral("Code0"));
    Code0->setWordWrap(true);
    Code0->setStyleSheet(QStringLiteral("font-size: 20pt; font-weight: bold; color: #0b5e7e;"));
    layout->addWidget(Code0);
    // A QListView has no header of its own, so this one stands above it. Its four equal sections
    // match the quarters drawn by the delegate.
    auto *header = new CaptionHeaderRenderer({QStringLiteral("رقم السند"), QStringLiteral("التاريخ"),
                                              QStringLiteral("الزبون"), QStringLiteral("المبلغ")},
                                             content());
    header->setSectionResizeMode(QHeaderView::Stretch);
    header->setMinimumHeight(48);
    layout->addWidget(header);
    m_model = new QStandardItemModel(this);
    partiesGrid = new QListView(content());
    partiesGrid->setObjectName(QStringLiteral("partiesGrid"));
    partiesGrid->setModel(m_model);
    partiesGrid->setItemDelegate(new PaymentHistoryInnerClass0(partiesGrid));
    // Relies on the delegate giving every row the same height of 56.
    partiesGrid->setUniformItemSizes(true);
    partiesGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    partiesGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    partiesGrid->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    QScroller::grabGesture(partiesGrid->viewport(), QScroller::LeftMouseButtonGesture);
    layout->addWidget(partiesGrid, 1);
    Error1 = new QLabel(content());
    Error1->setObjectName(QStringLiteral("Error1"));
    Error1->setWordWrap(true);
    Error1->setStyleSheet(QStringLiteral("color: #c62828; font-size: 14pt;"));
    layout->addWidget(Error1);
}

PaymentHistory::~PaymentHistory() = default;

void PaymentHistory::viewActivate() {
    m_db = std::make_unique<Sql::OwnConnection>(Connection::Connection);
    // Cleared before Display, which writes to this label only on failure and does not clear it on
    // success.
    Error1->clear();
    m_model->clear();
    m_rows.clear();
    Display(Globals::CustomerCode);
    Code0->setText(Globals::CustomerName);
    // Reset first, so that no setting of an earlier activation is carried over.
    m_company = ReceiptArchiveCompany();
    const ConfigTables::Company company = ConfigTables::readCompany(*m_db);
    if (company.status == ConfigTables::ReadStatus::Failed)
        Error1->setText(QStringLiteral("تعذرت قراءة بيانات الشركة والطابعة"));
    // Trimmed so that a name made of blanks counts as empty in reprint, which then does not print.
    m_company.printer = company.printer().trimmed();
    m_company.name = company.name();
    m_company.vatNumber = company.vatNumber();
    m_company.salesManName = company.salesManName();
}

void PaymentHistory::Display(double customerCode) {
    m_model->clear();
    QString error;
    // On failure m_rows is emptied like the model, so no earlier receipt can be picked for a
    // reprint. Without a connection the error text stays empty.
    if (!m_db || !ReceiptArchive::rows(*m_db, customerCode, &m_rows, &error)) {
        m_rows.clear();
        Error1->setText(error);
        return;
    }
    for (const ReceiptArchiveRow &r : m_rows) {
        // The four texts travel as one string list in the order of the header's captions. The
        // amount goes through KeepDecimals with 4, as the total on the printed label does.
        auto *item = new QStandardItem;
        item->setEditable(false);
        // Numbers read left to right inside the right-to-left row.
        item->setData(QStringList{NumberText(r.Code), DisplayDateOf(r.Dat), r.Name,
                                  QString(QChar(0x200E)) + NumberText(KeepDecimals(r.Amount, 4))},
                      PaymentHistoryInnerClass0::TextsRole);
        m_model->appendRow(item);
    }
}

void PaymentHistory::reprint() {
    const QModelIndex selected = partiesGrid->currentIndex();
    // The comparison with m_rows.size() keeps the at() below within range.
    if (!m_db || !selected.isValid() || selected.row() >= m_rows.size()) {
        Error1->setText(NothingSelected);
        return;
    }
    const double code = m_rows.at(selected.row()).Code;
    // Loaded into a local first: Payment::Pay is replaced only after a successful load, so a
    // failed one leaves it as it was.
    PaymentClass receipt;
    if (!ReceiptArchive::load(*m_db, code, &receipt)) {
        Error1->setText(NotLoaded);
        return;
    }
    Payment::Pay = receipt;
    // Fetched before the label is built, because the label carries the mark.
    const ReceiptArchive::Mark mark = ReceiptArchive::mark(ReceiptArchive::printersDatabasePath(), code);
    // An error here is shown but does not stop the reprint; the label then carries whatever
    // mark.mark holds.
    if (!mark.error.isEmpty()) {
        MobileServices::current().alert(QString(), mark.error);
        Code0->setText(mark.error);
    }
    // Without a printer name the method ends here, with Payment::Pay already replaced by the
    // chosen receipt.
    if (m_company.printer.isEmpty()) return;
    // The company and printer settings are those read at the last activation; a later change to
    // them shows after the next one.
    const PaymentReceiptLabelData label = ReceiptArchive::reprintLabel(
        *m_db, Payment::Pay, m_company, Globals::ExternalCode, Globals::CustomerName, mark.mark, TimeText());
    // Form::Reprint selects the variant of the layout that also leaves out the discount row.
    PaymentReceiptLabel::print(label, m_company.printer, PaymentReceiptLabel::Form::Reprint);
}

VX_REGISTER_VIEW(PaymentHistory, "PaymentHistory")
