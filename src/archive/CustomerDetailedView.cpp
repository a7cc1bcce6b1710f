/*
 * Shows one order from a customer's history with its lines, customer and total, and lets the user
 * edit, delete, copy or print it. The order's code and type are not kept here but read from the
 * host's labels whenever needed, so they must be set before this tab is activated. viewActivate()
 * opens the connection and fills the screen. Edit and delete first pass through refused(), which
 * checks whether the change is still allowed; copy and print do not. Edit, copy and print all go
 * through DocumentReopen, and printing then uses Order::Ord.
 */
#include "archive/CustomerDetailedView.h"

#include "archive/CustomerHistoryHost.h"
#include "archive/CustomerOrderDetail.h"
#include "archive/DeleteConfirmCallout.h"
#include "archive/DetailRefusal.h"
#include "archive/DetailHead.h"
#include "archive/DetailLinesModel.h"
#include "archive/DocumentPictureCallout.h"
#include "archive/DocumentReopen.h"
#include "archive/PriceQuotation.h"
#include "core/Connection.h"
#include "core/Order.h"
#include "core/Text.h"
#include "core/database/ConfigTables.h"
#include "platform/ActionBar.h"
#include "platform/Callout.h"
#include "platform/MobileServices.h"
#include "platform/TabbedNavigator.h"
#include "platform/TapLabel.h"
#include "platform/ViewRegistry.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

CustomerDetailedView::CustomerDetailedView(QWidget *parent) : View(parent), m_model(new DetailLinesModel(this)) {
    setLayoutDirection(Qt::RightToLeft);
    // The bar holds the title and the buttons; the customer and the total sit under it, as in
    // the archive's detail, where they have room and the screen's colours.
    setTitle(QStringLiteral("تفاصيل طلبية الزبون"));
    // This is the bar's title label, not the document code; code() reads that from the host.
    TxtCode = actionBar()->titleLabel();
    connect(actionBar()->addNavigationButton(QStringLiteral("رجوع"), QStringLiteral("CmdBack"),
                                             QStringLiteral(":/dash-return.svg")),
            &QPushButton::clicked, this, &CustomerDetailedView::back);

    CmdEdit = actionBar()->addActionButton(QStringLiteral("تعديل"), QStringLiteral("CmdEdit"));
    Cmdd = actionBar()->addActionButton(QStringLiteral("حذف"), QStringLiteral("Cmdd"), QStringLiteral(":/dash-remove.svg"));
    CmdCopy0 = actionBar()->addActionButton(QStringLiteral("نسخ إلى فاتورة"), QStringLiteral("CmdCopy0"));
    CmdPrint = actionBar()->addActionButton(QStringLiteral("طباعة عرض سعر"), QStringLiteral("CmdPrint"));
    for (QPushButton *b : {CmdEdit, Cmdd, CmdCopy0, CmdPrint}) b->setMinimumHeight(56);
    connect(CmdEdit, &QPushButton::clicked, this, &CustomerDetailedView::InitOrder);
    connect(Cmdd, &QPushButton::clicked, this, &CustomerDetailedView::askDelete);
    connect(CmdCopy0, &QPushButton::clicked, this, &CustomerDetailedView::InitInvoice);
    connect(CmdPrint, &QPushButton::clicked, this, &CustomerDetailedView::CmdPrint_clickHandler);

    auto *layout = new QVBoxLayout(content());
    layout->setContentsMargins(20, 12, 20, 12);
    const DetailHead head =
        DetailHead::addTo(layout, content(), QStringLiteral("LblCustomer0"), QStringLiteral("LblCustomer1"));
    LblCustomer0 = head.customerCaption;
    TxtCustomer = head.customer;
    LblCustomer1 = head.totalCaption;
    TxtTotal = head.total;
    for (TapLabel *l : {LblCustomer0, LblCustomer1, TxtCustomer})
        connect(l, &TapLabel::tapped, this, &CustomerDetailedView::back);

    Lst = new QTableView(content());
    Lst->setObjectName(QStringLiteral("Lst"));
    DetailLinesModel::setUp(Lst, m_model);
    // The history's detail has no tick column; the second-unit columns wait for ShowUnit2.
    Lst->setColumnHidden(DetailLinesModel::Check, true);
    connect(Lst, &QTableView::doubleClicked, this, &CustomerDetailedView::openPicture);
    layout->addWidget(Lst, 1);
}

CustomerDetailedView::~CustomerDetailedView() = default;

const QList<DetailLine> &CustomerDetailedView::lines() const { return m_model->lines(); }

QString CustomerDetailedView::code() const {
    // Outside a history host both code() and type() give an empty text.
    const CustomerHistoryHost *host = CustomerHistoryHost::of(this);
    return host ? host->TxtCode()->text() : QString();
}

QString CustomerDetailedView::type() const {
    const CustomerHistoryHost *host = CustomerHistoryHost::of(this);
    return host ? host->TxtType()->text() : QString();
}

void CustomerDetailedView::viewActivate() {
    // Cleared first, so an order whose header is not found does not show the total and customer of
    // the one before.
    TxtTotal->clear();
    TxtCustomer->clear();
    // Each activation replaces the connection with a new one, which the actions below use until
    // the next. Before the first activation m_db is null, hence their checks.
    m_db = std::make_unique<Sql::OwnConnection>(Connection::Connection);
    m_model->setLines(DocumentDetail::lines(*m_db, code(), type()));

    const CustomerOrderHead head = CustomerOrderDetail::readHead(*m_db, code(), type());
    if (head.found) {
        // Plain digits: the quotation prints this text unchanged.
        TxtTotal->setText(head.total.isNull() ? QString() : NumberText(head.total.toDouble()));
        TxtCustomer->setText(head.name);
    }
    // Decided afresh for every order, a header read or not: an unsent one after a sent one
    // offers both again.
    Cmdd->setVisible(!head.posted);
    CmdEdit->setVisible(!head.posted);

    if (DocumentDetail::showUnit2(Connection::sqlConnection)) {
        Lst->setColumnHidden(DetailLinesModel::Price2, false);
        Lst->setColumnHidden(DetailLinesModel::QTY2, false);
    }

    // Kept for PrintInvoice(), so a quotation carries the company data read at this activation.
    const ConfigTables::Company company = ConfigTables::readCompany();
    Printer = company.printer();
    CompanyName = company.name();
    VatNumber = company.vatNumber();
    SalesManName = company.salesManName();
}

void CustomerDetailedView::viewDeactivate() {
    // An open picture or delete question goes with the tab, so it cannot be answered while
    // something else is shown.
    if (m_picture) m_picture->closeWith();
    if (m_alert) m_alert->closeWith();
}

void CustomerDetailedView::back() {
    if (CustomerHistoryHost *host = CustomerHistoryHost::of(this))
        host->TabV()->setSelectedIndex(CustomerHistoryHost::ListTab);
}

void CustomerDetailedView::InitOrder() { reopen(false); }

void CustomerDetailedView::InitInvoice() { reopen(true); }

bool CustomerDetailedView::refused(DocumentDetail::Change change) {
    // The database passed is null if no activation has opened one yet. After a refusal the screen
    // may be out of date, so it is filled again before true is returned, and callers must stop
    // there.
    if (!DetailRefusal::told(m_db.get() ? &m_db->db() : nullptr, code(), type(), change, m_alert)) return false;
    viewActivate();  // the buttons as the stored status has them now
    return true;
}

void CustomerDetailedView::reopen(bool copy) {
    CustomerHistoryHost *host = CustomerHistoryHost::of(this);
    if (!m_db || !host) return;
    // A copy skips this check, so an order that may no longer be edited is not stopped here from
    // becoming an invoice.
    if (!copy && refused(DocumentDetail::Change::Edit)) return;
    DocumentReopen::Request request;
    request.kind = copy ? DocumentReopen::Kind::Copy : DocumentReopen::Kind::Edit;
    request.code = code();
    request.type = type();
    request.customerName = TxtCustomer->text();
    request.showMainTab = 0;  // ListViewTab opens on the main navigator and hides nothing
    const DocumentReopen::Result result = DocumentReopen::run(*m_db, request);
    // The host moves on only when the document was opened; otherwise this detail stays in view.
    if (result.opened()) host->CallMain(result.navigation);
}

void CustomerDetailedView::askDelete() {
    // While m_alert is set, a further tap is dropped before a second question can open. The status
    // check comes before asking, so the user is not questioned about an order that cannot be
    // deleted.
    if (m_alert || refused(DocumentDetail::Change::Delete)) return;
    m_alert = DeleteConfirmCallout::open(Cmdd, this, QStringLiteral("هل تريد حذف الطلبية؟"),
                                         [this] { confirmDelete(); });
}

void CustomerDetailedView::confirmDelete() {
    // Sent or on the wire since the callout opened: nothing is deleted, the detail stays.
    if (refused(DocumentDetail::Change::Delete)) return;
    // Header and lines go together or not at all; the list then shows what is stored, and a
    // refused delete is told as the archive's detail tells it.
    QString error;
    // Without a connection removed is false and error stays empty, which is why the alert below
    // also tests m_db. The return to the list follows in either case.
    const bool removed = m_db && DocumentDetail::remove(*m_db, code(), type(), &error);
    if (m_alert) m_alert->closeWith(true);
    if (m_db && !removed)
        MobileServices::current().alert(DocumentDetail::ErrorTitle, DocumentDetail::DeleteFailed + error);
    back();
}

void CustomerDetailedView::CmdPrint_clickHandler() {
    if (!m_db) return;
    DocumentReopen::Request request;
    // The same kind as an edit, yet refused() is not asked, so an order closed to editing can
    // still go to print. The result's navigation is not used: the screen stays on this detail.
    request.kind = DocumentReopen::Kind::Edit;
    request.code = code();
    request.type = type();
    request.customerName = TxtCustomer->text();
    request.readCustomer = false;
    request.toStore = false;
    // The current document is replaced whether or not anything prints.
    if (DocumentReopen::run(*m_db, request).opened()) PrintInvoice(PriceQuotation::Mark, PriceQuotation::Title);
}

void CustomerDetailedView::PrintInvoice(const QString &mark, const QString &title) {
    // The total is taken from the label and the company data from the last activation, so both
    // need viewActivate() first. Order::Ord must already hold this order, which the run() in
    // CmdPrint_clickHandler() sees to.
    const PriceQuotation::Screen screen{Printer, CompanyName, VatNumber, SalesManName, TxtTotal->text()};
    PriceQuotation::print(Order::Ord, screen, mark, title, m_clock ? m_clock() : QDateTime::currentDateTime());
}

void CustomerDetailedView::openPicture() {
    // One picture at a time: the open one is closed before m_picture is overwritten and can no
    // longer reach it.
    if (m_picture) m_picture->closeWith();
    m_picture = DocumentPictureCallout::openForCurrentLine(LblCustomer1, this, Lst, m_img);
}

VX_REGISTER_VIEW(CustomerDetailedView, "CustomerDetailedView")
