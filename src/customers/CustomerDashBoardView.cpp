/*
 * Runs the working screen for one customer: a panel of labels, a list of action tiles and a set of
 * tabs. The labels are the shared state, since the tabs and the tile actions read the customer's
 * code and name back from their texts. Creation fills those labels from the pushed data and adds
 * the tabs; each activation then resets the visit state and re-reads the customer, visit mode and
 * buttons. A tapped tile becomes a planned step in Execute, which starts a document, pushes a
 * view, switches a tab or opens a callout. Leaving the screen closes open callouts.
 */
#include "customers/CustomerDashBoardView.h"

#include "core/records/Stored.h"
#include "core/Connection.h"
#include "core/DocumentKinds.h"
#include "core/Globals.h"
#include "core/Order.h"
#include "core/Sql.h"
#include "core/Text.h"
#include "customers/CloseVisitCallout.h"
#include "customers/DashActions.h"
#include "customers/DashCustomerPanel.h"
#include "customers/DashTileModel.h"
#include "customers/DashTileRnd.h"
#include "customers/DashTiles.h"
#include "customers/Numbering.h"
#include "customers/RenameCallout.h"
#include "customers/VisitTypeQuestion.h"
#include "customers/VisitClose.h"
#include "platform/ActionBar.h"
#include "platform/Callout.h"
#include "platform/MobileServices.h"
#include "platform/Navigator.h"
#include "platform/TabbedNavigator.h"
#include "platform/ViewRegistry.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Tab indexes that no tile selects except in passing hold an empty page.
class DashBlankTab : public View {};
}  // namespace

// Registered so that a tab can be given this page by name, like the real views.
VX_REGISTER_VIEW(DashBlankTab, "DashBlankTab")

CustomerDashBoardView::CustomerDashBoardView(QWidget *parent) : View(parent) {
    setTitle(QStringLiteral("Customer DashBoard"));
    Ext = actionBar()->addNavigationButton(QStringLiteral("خروج"), QStringLiteral("Ext"));
    CmdStart = actionBar()->addActionButton(QStringLiteral("بدء الزيارة"), QStringLiteral("CmdStart"));
    CmdDaily =
        actionBar()->addActionButton(QStringLiteral("التقرير اليومي"), QStringLiteral("CmdDaily"));
    QPushButton *location =
        actionBar()->addActionButton(QStringLiteral("الموقع"), QStringLiteral("CmdLocation"));
    // Both stay hidden until readVisitButtons has looked at the latest visit report.
    CmdStart->hide();
    CmdDaily->hide();

    auto *root = new QHBoxLayout(content());
    root->setContentsMargins(12, 12, 12, 12);
    root->setSpacing(12);

    // The panel receives the dashboard itself and has to exist before LblCustomer is touched. The
    // filter on the next line is what makes that label react to a tap, because a QLabel has no
    // clicked signal.
    m_panel = new DashCustomerPanel(*this, content());
    LblCustomer->installEventFilter(this);
    root->addWidget(m_panel);

    // Tiles above the customer's tabs.
    auto *work = new QVBoxLayout;
    work->setSpacing(12);
    LstItems = new QListView(content());
    LstItems->setObjectName(QStringLiteral("LstItems"));
    DashTileRnd::shapeList(LstItems, 3);
    m_tiles = new DashTileModel(LstItems);
    LstItems->setModel(m_tiles);
    connect(LstItems, &QListView::clicked, this, [this](const QModelIndex &index) {
        LstItems->setCurrentIndex(index);
        Execute(index.data(DashTileModel::CodeRole).toInt());
    });
    work->addWidget(LstItems);

    TbDash = new TabbedNavigator(this, content());
    TbDash->setObjectName(QStringLiteral("TbDash"));
    TbDash->setShown(false);  // until the first activation has read the customer
    TbDash->setTabBarVisible(false);
    work->addWidget(TbDash, 1);
    root->addLayout(work, 1);

    // With a visit started, leaving means closing it with an empty remark, and CloseVisit itself
    // pushes the customer list once that succeeds. If closing fails, the dashboard stays in front.
    // Without a started visit the list is pushed directly.
    connect(Ext, &QPushButton::clicked, this, [this] {
        if (Globals::StartV)
            CloseVisit(QStringLiteral(""));
        else
            pushOnDashboard(QStringLiteral("CustomerView"));
    });
    auto dailyReport = [this] {
        pushOnDashboard(QStringLiteral("DailyReport"), {{QStringLiteral("Cod"), codeValue()}});
    };
    // The start time and the flag are set before the report is pushed. From then on the exit
    // button goes through CloseVisit, which sends this start time along.
    connect(CmdStart, &QPushButton::clicked, this, [dailyReport] {
        Globals::Startime = TimeText();
        Globals::StartV = true;
        dailyReport();
    });
    connect(CmdDaily, &QPushButton::clicked, this, dailyReport);
    connect(location, &QPushButton::clicked, this, [this] { selectTab(LocationTab); });
}

CustomerDashBoardView::~CustomerDashBoardView() = default;

// What the tabs read: the labels' texts.
QString CustomerDashBoardView::customerCodeText() const { return LblCustomerCode->text(); }
QString CustomerDashBoardView::customerName() const { return LblCustomer->text(); }
// TxtTel is read as the external code throughout this class, also for new documents, statements
// and the globals, so nothing else may be written into it.
QString CustomerDashBoardView::externalCode() const { return TxtTel->text(); }
QString CustomerDashBoardView::documentType() const { return LblType->text(); }
QString CustomerDashBoardView::latitudeText() const { return TxtX->text(); }
QString CustomerDashBoardView::longitudeText() const { return TxtY->text(); }

// The connection is opened on the first call and then kept, so a later change of the path in
// Connection::Connection does not affect a dashboard that has already read something.
QSqlDatabase CustomerDashBoardView::database() const {
    if (!m_db) m_db = std::make_unique<Sql::OwnConnection>(Connection::Connection);
    return m_db->db();
}

// Changes only the label. The other labels still show the former customer until refreshLabels
// reads again with the new code.
void CustomerDashBoardView::setCustomerCode(double code) { LblCustomerCode->setText(NumberText(code)); }

void CustomerDashBoardView::refreshLabels() { readCustomer(); }

QVariant CustomerDashBoardView::codeValue() const { return Stored::number(customerCode()); }

QVariantMap CustomerDashBoardView::nameAndCode() const {
    return {{QStringLiteral("Nam"), customerName()}, {QStringLiteral("Cod"), codeValue()}};
}

void CustomerDashBoardView::creationComplete() {
    LblCustomer->setText(dataValue(QStringLiteral("Nam")).toString());
    // The code label stays a plain number: every tab and tile reads it back as one.
    const QVariant cod = dataValue(QStringLiteral("Cod"));
    // A code that is not a number is shown as it came instead of turning into 0.
    bool isNumber = false;
    const double code = cod.toDouble(&isNumber);
    LblCustomerCode->setText(isNumber ? NumberText(code) : cod.toString());

    useroption();

    // Tabs are added in index order, so that constants such as CardTab and LocationTab match their
    // positions; inserting one elsewhere would shift them all. This runs after the code label is
    // filled, because the card reads that label when it activates.
    const bool aging2 = store().newerAging();
    for (int i = 0; i < TabCount; ++i) TbDash->addTab(DashActions::tabView(i, aging2), QString::number(i));
    TbDash->setSelectedIndex(CardTab);
}

void CustomerDashBoardView::useroption() {
    QList<DashCust> tiles;
    for (const DashTile &t : DashTiles::fromUserOptions(database())) tiles << DashCust{t.picture, t.caption, t.action};
    m_tiles->setTiles(tiles);
}

// The defaults come first because the reads below only ever switch VisiTEnabled and AlowUpdateName
// on, so a value from the last activation would otherwise survive. readVisitMode must precede
// readVisitButtons, which uses VisiTEnabled. Clearing m_reason limits a half-typed closing reason
// to one stay on the dashboard.
void CustomerDashBoardView::viewActivate() {
    Vistype = 1;
    CustomerDiscount = 0;
    VisiTEnabled = false;
    AlowUpdateName = false;
    m_reason.clear();

    readCustomer();
    readVisitMode();
    readBalanceVisibility();
    readDebtFlag();
    readVisitButtons();
    TbDash->setShown(true);
}

void CustomerDashBoardView::viewDeactivate() {
    TbDash->setShown(false);
    // The list holds plain copies of the pointers, so the closedWith handlers can null the members
    // while the loop runs. Closing without a value confirms nothing.
    for (Callout *c : {m_visitType.data(), m_rename.data(), m_closeVisit.data()})
        if (c) c->closeWith();
}

CustomerDashboardStore CustomerDashBoardView::store() const { return CustomerDashboardStore(database()); }

// The panel is told about a missing customer too, but the discount and the rename permission are
// then left alone. After viewActivate that means 0 and false; after refreshLabels it means
// whatever the previous read set.
void CustomerDashBoardView::readCustomer() {
    const std::optional<DashboardCustomer> c = store().customer(customerCode());
    m_panel->showCustomer(c);
    if (!c) return;
    CustomerDiscount = c->discount;
    AlowUpdateName = true;
}

void CustomerDashBoardView::readVisitMode() {
    // There are three outcomes: true enables the start button's logic, false stamps the start time
    // on every activation, and no answer changes neither.
    const std::optional<bool> manual = store().manualVisits();
    if (!manual) return;
    if (*manual)
        VisiTEnabled = true;
    else
        Globals::Startime = TimeText();  // without manual visits the visit starts here
}

void CustomerDashBoardView::readBalanceVisibility() {
    // Without an answer the balance and its caption keep their current visibility.
    const std::optional<bool> show = store().showsBalance();
    if (!show) return;
    TXtBalance->setVisible(*show);
    lblBalanc->setVisible(*show);
}

void CustomerDashBoardView::readDebtFlag() { m_panel->showDebtFlag(store().debtFlag(customerCode())); }

void CustomerDashBoardView::readVisitButtons() {
    // One reading decides both buttons, so they always reflect the same report. An unfinished one
    // offers the daily report; whether a visit can be started also depends on manual visits being
    // enabled.
    const CustomerDashboardStore::VisitReport latest = store().latestVisitReport(customerCode());
    CmdStart->setVisible(CustomerDashboardStore::startsVisit(latest, VisiTEnabled));
    CmdDaily->setVisible(latest == CustomerDashboardStore::VisitReport::Unfinished);
}

// Returning true swallows the release once the rename callout has been opened; everything else
// goes on to the base class.
bool CustomerDashBoardView::eventFilter(QObject *watched, QEvent *event) {
    if (watched == LblCustomer && event->type() == QEvent::MouseButtonRelease) {
        openRename();
        return true;
    }
    return View::eventFilter(watched, event);
}

void CustomerDashBoardView::pushOnDashboard(const QString &name, const QVariantMap &data) {
    if (Navigator *nav = navigator()) nav->pushView(name, data);
}

// The detour makes the target a real change of index even when it is already selected. Pressing
// the location button on the location tab goes LocationTab, PassingTab, LocationTab, so the page
// is left and entered again.
void CustomerDashBoardView::selectTab(int index) {
    TbDash->setSelectedIndex(PassingTab);
    TbDash->setSelectedIndex(index);
}

void CustomerDashBoardView::CallMain(const QVariantMap &data) {
    pushOnDashboard(QStringLiteral("ListViewTab"), data);
}

void CustomerDashBoardView::Fire() {
    // Uses the main navigator, not the one holding this view, so the whole application returns to
    // its first screen.
    if (Navigator *nav = Navigator::main()) nav->popToFirstView();
}

// The code comes from the caller, but the name, external code, visit type and discount come from
// the dashboard, so the code has to be that of the customer on show.
StartOutcome CustomerDashBoardView::InitOrder(double code, const QString &type) {
    DocumentStartContext context;
    context.customerCode = code;
    context.customerName = customerName();
    context.externalCode = TxtTel->text();
    context.visitType = Vistype;
    context.customerDiscount = CustomerDiscount;
    return DocumentStart::InitOrder(database(), context, type);
}

void CustomerDashBoardView::startDocument(const QString &type, const QString &frame,
                                          const QVariantMap &data) {
    // The view is pushed only after the document has started, so an entry screen never opens
    // without one.
    switch (InitOrder(customerCode(), type)) {
    case StartOutcome::Started: pushOnDashboard(frame, data); break;
    case StartOutcome::NumberTooLarge:
        MobileServices::current().alert(QStringLiteral("خطأ"), Numbering::TooLargeMessage);
        break;
    default: break;  // nothing starts, as the dashboard's reads fail without a word
    }
}

void CustomerDashBoardView::startOrder(int entryMode) {
    startDocument(typeLetter(DocumentType::Order), DashActions::orderFrame(entryMode), nameAndCode());
}

// DashActions::plan decides what a tile number means and this switch only carries it out. A new
// kind of step needs a case here as well as a plan there.
void CustomerDashBoardView::Execute(int action) {
    const DashStep step = DashActions::plan(action);
    switch (step.kind) {
    case DashStep::AskVisitType:
        // The entry mode is remembered because the order starts later, in the callback that
        // receives the chosen visit type.
        OrderI = step.entryMode;
        openVisitTypeQuestion();
        break;
    case DashStep::StartDocument: startPlanned(step); break;
    case DashStep::FamiliesCount: startFamiliesCount(step); break;
    case DashStep::Receipt:
        Connection::CustomerCode = NumberText(customerCode());
        Connection::CustomerName = customerName();
        Connection::Paymentype = step.receiptKind;
        // The keys differ from nameAndCode here: "value" carries the code and "Cod" the name. The
        // receipt view is pushed with exactly these, so the two must not be swapped for the usual
        // pair.
        pushOnDashboard(step.view, {{QStringLiteral("value"), codeValue()},
                                    {QStringLiteral("Cod"), customerName()},
                                    {QStringLiteral("Typ"), step.receiptKind}});
        break;
    case DashStep::CloseVisit: openCloseVisit(); break;
    case DashStep::Statement: openStatement(); break;
    case DashStep::SelectTab:
        // Set before the tab is selected, since the tabs read the document type from this label.
        // An empty type leaves the previous one in place.
        if (!step.documentType.isEmpty()) LblType->setText(step.documentType);
        selectTab(step.tab);
        break;
    case DashStep::ShowCard: TbDash->setSelectedIndex(CardTab); break;
    case DashStep::Push:
        pushOnDashboard(step.view, step.codeOnly ? QVariantMap{{QStringLiteral("Cod"), codeValue()}}
                                                 : nameAndCode());
        break;
    case DashStep::PushForCustomer:
        // This view is pushed without data, so the customer has to be in the globals beforehand.
        Globals::CustomerName = customerName();
        Globals::CustomerCode = customerCode();
        Globals::ExternalCode = TxtTel->text();
        pushOnDashboard(step.view);
        break;
    case DashStep::Nothing: break;
    }
}

void CustomerDashBoardView::startPlanned(const DashStep &step) {
    QVariantMap data = nameAndCode();
    // A negative opp means the step has none. With 0 the global becomes 0 and "OPP" is passed on;
    // with -1 the global keeps its value and the key is left out. An entryMode of 0 likewise
    // leaves OrderI unchanged.
    if (step.opp >= 0) {
        Connection::OPP = step.opp;
        data.insert(QStringLiteral("OPP"), step.opp);
    }
    if (step.entryMode) OrderI = step.entryMode;
    startDocument(step.type, step.view, data);
}

void CustomerDashBoardView::startFamiliesCount(const DashStep &step) {
    const std::optional<bool> counted = DocumentStart::hasFamiliesCount(database(), customerCode());
    if (!counted) return;  // unreadable: start nothing, and claim no earlier count
    if (*counted) {
        MobileServices::current().alert(QStringLiteral("تنبيه"),
                                        QStringLiteral("لقد قمت بعمل تعداد لهذا الزبون"));
        return;
    }
    Connection::ExtraPointCount = 0;
    startPlanned(step);
}

void CustomerDashBoardView::openStatement() {
    // The current order is replaced by an empty one before the choice is read, so it is gone even
    // when no statement opens.
    Order::Ord = OrderClass();
    const std::optional<int> choice = store().statementChoice();
    if (!choice) return;
    QVariantMap data = nameAndCode();
    data.insert(QStringLiteral("ExternalCode"), TxtTel->text());
    pushOnDashboard(DashActions::statementView(*choice), data);
}

void CustomerDashBoardView::openVisitTypeQuestion() {
    // A second tap while the question is open is ignored. The closedWith handler below clears the
    // pointer, which is what allows it to open again.
    if (m_visitType) return;
    m_visitType = VisitTypeQuestion::open(
        LblCustomer, this,
        [this](int visitType) {
            Vistype = visitType;
            // The visit type is stored first because InitOrder copies it into the new document.
            // The other callback sets it to 0 and starts nothing.
            startOrder(OrderI);
        },
        [this] { Vistype = 0; });
    connect(m_visitType, &Callout::closedWith, this, [this] { m_visitType = nullptr; });
}

void CustomerDashBoardView::openRename() {
    if (m_rename) return;
    m_rename = RenameCallout::open(LblCustomer, this, LblCustomer->text(),
                                   [this](const QString &name, bool store) {
                                       return acceptRename(name, store);
                                   });
    connect(m_rename, &Callout::closedWith, this, [this] { m_rename = nullptr; });
}

bool CustomerDashBoardView::acceptRename(const QString &name, bool storeName) {
    // The database is written only if storing was asked for and the customer was found; otherwise
    // the new name goes no further than the label and the current order. A failed write returns
    // false before either of them changes.
    if (storeName && AlowUpdateName) {
        // The code label is left as it is, so the tiles and tabs still find the customer.
        QString error;
        if (!store().rename(customerCode(), name, &error)) {
            MobileServices::current().alert(QStringLiteral("خطأ"),
                                            QStringLiteral("تعذر حفظ الاسم: ") + error);
            return false;
        }
    }
    LblCustomer->setText(name);
    Order::Ord.Hdr.CustName = name;
    // Going through selectTab re-enters the card even if it is already open, so it reads the
    // customer again.
    selectTab(CardTab);
    return true;
}

void CustomerDashBoardView::openCloseVisit() {
    if (m_closeVisit) return;
    // The callout writes into m_reason as the user types, so that string must outlive it; being a
    // member, it also refills the box at the next opening.
    m_closeVisit = CloseVisitCallout::open(Ext, this, &m_reason,
                                           [this](const QString &reason) { CloseVisit(reason); });
    connect(m_closeVisit, &Callout::closedWith, this, [this] { m_closeVisit = nullptr; });
}

// Shared by the exit button, with an empty remark, and the callout, with the typed reason.
bool CustomerDashBoardView::CloseVisit(const QString &remark) {
    VisitCloseRequest request;
    request.databasePath = Connection::Connection;
    request.customerCode = customerCode();
    request.customerName = customerName();
    request.remark = remark;
    request.startTime = Globals::Startime;
    const VisitCloseResult result = VisitClose::run(request);
    if (!result.ok) {
        // The typed reason stays in its box; the error goes to the dialog only.
        MobileServices::current().alert(QStringLiteral("تعذر إغلاق الزيارة"), result.message());
        return false;
    }
    // Cleared only after success, so after a failure the visit still counts as open and the exit
    // button tries to close it again.
    Globals::StartV = false;
    pushOnDashboard(QStringLiteral("CustomerView"));
    return true;
}

VX_REGISTER_VIEW(CustomerDashBoardView, "CustomerDashBoardView")
