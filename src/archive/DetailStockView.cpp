/*
 * Shows one stored document, named by the code and type in the archive host's fields, with its
 * lines, customer, total and the actions its state allows. Activation reads everything afresh and
 * decides which buttons show. Delete, edit, loading and un-post first pass through refused, which
 * tells the reason and refreshes the screen when the change is not allowed. The document itself is
 * read, removed or un-posted by DocumentDetail and reopened by DocumentReopen; this view supplies
 * the connection and reports failures.
 */
#include "archive/DetailStockView.h"

#include "archive/ArchiveHost.h"
#include "archive/DeleteConfirmCallout.h"
#include "archive/DetailRefusal.h"
#include "archive/DetailHead.h"
#include "archive/DetailLinesModel.h"
#include "archive/DocumentPictureCallout.h"
#include "archive/DocumentReopen.h"
#include "core/Connection.h"
#include "core/Text.h"
#include "platform/ActionBar.h"
#include "platform/Callout.h"
#include "platform/MobileServices.h"
#include "platform/Navigator.h"
#include "platform/TabbedNavigator.h"
#include "platform/TapLabel.h"
#include "platform/ViewRegistry.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

DetailStockView::DetailStockView(QWidget *parent) : View(parent), m_model(new DetailLinesModel(this)) {
    setLayoutDirection(Qt::RightToLeft);
    setTitle(QStringLiteral("تفاصيل المستند"));
    connect(actionBar()->addNavigationButton(QStringLiteral("رجوع"), QStringLiteral("CmdBack"),
                                             QStringLiteral(":/dash-return.svg")),
            &QPushButton::clicked, this, &DetailStockView::back);
    Cmdd = actionBar()->addActionButton(QStringLiteral("حذف"), QStringLiteral("Cmdd"), QStringLiteral(":/dash-remove.svg"));
    CmdEdit = actionBar()->addActionButton(QStringLiteral("تعديل"), QStringLiteral("CmdEdit"));
    button5 = actionBar()->addActionButton(QStringLiteral("إلغاء الترحيل"), QStringLiteral("button5"));
    CmdLoading = actionBar()->addActionButton(QStringLiteral("تحميل في المستودع"), QStringLiteral("CmdLoading"));
    connect(Cmdd, &QPushButton::clicked, this, &DetailStockView::askDelete);
    connect(CmdEdit, &QPushButton::clicked, this, &DetailStockView::CmdEdit_clickHandler);
    connect(button5, &QPushButton::clicked, this, &DetailStockView::unpost);
    connect(CmdLoading, &QPushButton::clicked, this, &DetailStockView::CmdLoading_clickHandler);
    // Stays hidden until an activation has read the document and set each button's visibility.
    CmdLoading->hide();

    auto *layout = new QVBoxLayout(content());
    layout->setContentsMargins(20, 12, 20, 12);
    const DetailHead head = DetailHead::addTo(layout, content(), QStringLiteral("ww"), QStringLiteral("LblCustomer0"));
    TxtCustomer = head.customer;
    TxtTotal = head.total;
    // The total is left out on purpose of the labels that go back: only the customer and the two
    // captions do.
    for (TapLabel *l : {head.customerCaption, TxtCustomer, head.totalCaption})
        connect(l, &TapLabel::tapped, this, &DetailStockView::back);

    Lst = new QTableView(content());
    Lst->setObjectName(QStringLiteral("Lst"));
    DetailLinesModel::setUp(Lst, m_model);
    // This follows setUp, which stretches every column; the tick column then gets a fixed 56
    // pixels and the others share the rest.
    Lst->horizontalHeader()->setSectionResizeMode(DetailLinesModel::Check, QHeaderView::Fixed);
    Lst->horizontalHeader()->resizeSection(DetailLinesModel::Check, 56);
    connect(Lst, &QTableView::doubleClicked, this, &DetailStockView::openPicture);
    layout->addWidget(Lst, 1);
}

DetailStockView::~DetailStockView() = default;

const QList<DetailLine> &DetailStockView::lines() const { return m_model->lines(); }

// Read from the host on each call, so it names the document last handed over. Without a host it is
// empty.
QString DetailStockView::code() const {
    const ArchiveHost *host = ArchiveHost::of(this);
    return host ? host->TxtCode()->text() : QString();
}

QString DetailStockView::type() const {
    const ArchiveHost *host = ArchiveHost::of(this);
    return host ? host->TxtType()->text() : QString();
}

// Also called by refused to refresh the screen, so it must be repeatable. It replaces the
// connection and the lines, and any ticks set on the old lines are lost.
void DetailStockView::viewActivate() {
    // An entry frame opened from this tab hides the archive's bar.
    if (View *host = hostView()) host->actionBar()->show();
    if (ArchiveHost *host = ArchiveHost::of(this); host && host->TabV()) host->TabV()->setTabBarVisible(false);
    // Emptied before the read, so that the previous document's customer and total do not stand
    // over the new one.
    TxtTotal->clear();
    TxtCustomer->clear();
    m_db = std::make_unique<Sql::OwnConnection>(Connection::Connection);
    const DetailShown shown = DocumentDetail::read(*m_db, code(), type());
    m_model->setLines(shown.lines);
    TxtCustomer->setText(shown.customer);
    TxtTotal->setText(LeftToRightRun(NumberText(shown.total)));
    Cmdd->setVisible(shown.buttons.Cmdd);
    CmdEdit->setVisible(shown.buttons.CmdEdit);
    button5->setVisible(shown.buttons.button5);
    CmdLoading->setVisible(shown.buttons.CmdLoading);
    // The two second-unit columns, hidden by setUp, are shown or hidden together by one setting,
    // asked again on each activation.
    const bool unit2 = DocumentDetail::showUnit2(Connection::sqlConnection);
    Lst->setColumnHidden(DetailLinesModel::Price2, !unit2);
    Lst->setColumnHidden(DetailLinesModel::QTY2, !unit2);
}

void DetailStockView::viewDeactivate() {
    // Pop-ups belong to the document on show, so they are closed when the view is left.
    if (m_picture) m_picture->closeWith();
    if (m_alert) m_alert->closeWith();
}

void DetailStockView::back() {
    ArchiveHost *host = ArchiveHost::of(this);
    if (!host || !host->TabV()) return;
    // The list to return to follows from the document's type. A negative answer means that no list
    // belongs to it, and the view stays where it is.
    const int tab = DocumentDetail::listTabOf(host->TxtType()->text());
    if (tab >= 0) host->TabV()->setSelectedIndex(tab);
}

// True means the caller must stop: the reason has been told, an open delete question is closed,
// and the view has been read again. With no connection it gives false, which is why the callers
// test m_db on their own before they change anything.
bool DetailStockView::refused(DocumentDetail::Change change) {
    if (!DetailRefusal::told(m_db.get() ? &m_db->db() : nullptr, code(), type(), change, m_alert)) return false;
    viewActivate();  // the buttons as the stored status has them now
    return true;
}

void DetailStockView::askDelete() {
    // A second press while the question is open does nothing, so there is one question at a time.
    // The refusal is checked before asking, so the user is not asked about a delete that cannot
    // happen.
    if (m_alert || refused(DocumentDetail::Change::Delete)) return;
    m_alert = DeleteConfirmCallout::open(Cmdd, this, QStringLiteral("هل تريد حذف المستند؟"),
                                         [this] { confirmDelete(); });
}

void DetailStockView::confirmDelete() {
    // Sent or on the wire since the callout opened: nothing is deleted, the detail stays.
    if (refused(DocumentDetail::Change::Delete)) return;
    // A failed delete removes nothing; the orders list then still shows the document, and
    // the representative is told why.
    QString error;
    const bool removed = m_db && DocumentDetail::remove(*m_db, code(), type(), &error);
    // The question is closed before a failure is reported, so the message does not appear with the
    // question still open.
    if (m_alert) m_alert->closeWith(true);
    if (m_db && !removed)
        MobileServices::current().alert(DocumentDetail::ErrorTitle, DocumentDetail::DeleteFailed + error);
    // Tab 0 is the orders list, which reads its rows again when it activates.
    if (ArchiveHost *host = ArchiveHost::of(this); host && host->TabV()) host->TabV()->setSelectedIndex(0);
}

void DetailStockView::unpost() {
    if (refused(DocumentDetail::Change::Unpost)) return;
    // A refused un-post leaves the document sent; the representative is told why.
    QString error;
    // The reason filled in by unpost is added to the fixed text of the message.
    if (m_db && !DocumentDetail::unpost(*m_db, code(), type(), &error))
        MobileServices::current().alert(DocumentDetail::ErrorTitle, DocumentDetail::UnpostFailed + error);
}

void DetailStockView::CmdEdit_clickHandler() { reopen(false); }

void DetailStockView::CmdLoading_clickHandler() { reopen(true); }

// Editing and loading differ only in the request's kind and in the change checked for refusal. The
// check comes before run, so a refused document is not reopened. The entry screen is pushed only
// when the result says it opened, with the navigation data that run prepared.
void DetailStockView::reopen(bool loading) {
    if (!m_db) return;
    DocumentReopen::Request request;
    request.kind = loading ? DocumentReopen::Kind::Loading : DocumentReopen::Kind::Edit;
    request.code = code();
    request.type = type();
    request.customerName = TxtCustomer->text();
    request.showMainTab = 1;
    if (refused(loading ? DocumentDetail::Change::Loading : DocumentDetail::Change::Edit)) return;
    const DocumentReopen::Result result = DocumentReopen::run(*m_db, request);
    if (result.opened() && navigator()) navigator()->pushView(QStringLiteral("ListViewTab"), result.navigation);
}

void DetailStockView::openPicture() {
    // An earlier picture is closed first, because m_picture holds only one and viewDeactivate
    // could not close a pop-up it no longer points to.
    if (m_picture) m_picture->closeWith();
    m_picture = DocumentPictureCallout::openForCurrentLine(TxtTotal, this, Lst, m_img);
}

VX_REGISTER_VIEW(DetailStockView, "DetailStockView")
