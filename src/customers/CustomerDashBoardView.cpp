#include "customers/CustomerDashBoardView.h"

#include "core/records/Stored.h"
#include "core/Connection.h"
#include "core/DocumentKinds.h"
#include "core/Globals.h"
#include "core/Order.h"
#include "core/Sql.h"
#include "core/Text.h"
#include "core/database/ConfigTables.h"
#include "customers/CloseVisitCallout.h"
#include "customers/CustomerDashboardStore.h"
#include "customers/DashTileModel.h"
#include "customers/DashTileRnd.h"
#include "customers/DashboardPopup.h"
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
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScroller>
#include <QVBoxLayout>

namespace {

const QString kAccept = QStringLiteral(":/dash-accept.svg");
const QString kRemove = QStringLiteral(":/dash-remove.svg");
const QString kUnknown = QStringLiteral(":/dash-unknown.svg");
const QString kFlagRed = QStringLiteral(":/dash-flag-red.svg");
const QString kFlagYellow = QStringLiteral(":/dash-flag-yellow.svg");
const QString kFlagNone = QStringLiteral(":/dash-flag-none.svg");

void setPicture(QLabel *label, const QString &path) {
    label->setProperty("picture", path);
    label->setPixmap(QIcon(path).pixmap(QSize(36, 36)));
}

QLabel *valueLabel(const QString &objectName, QWidget *parent) {
    auto *l = new QLabel(parent);
    l->setObjectName(objectName);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    l->setStyleSheet(QStringLiteral("font-size: 15pt;"));
    return l;
}


// Tab indexes that no tile selects except in passing hold an empty page.
class DashBlankTab : public View {};

}  // namespace

VX_REGISTER_VIEW(DashBlankTab, "DashBlankTab")

CustomerDashBoardView::CustomerDashBoardView(QWidget *parent) : View(parent) {
    setTitle(QStringLiteral("Customer DashBoard"));
    Ext = actionBar()->addNavigationButton(QStringLiteral("خروج"), QStringLiteral("Ext"));
    CmdStart = actionBar()->addActionButton(QStringLiteral("بدء الزيارة"), QStringLiteral("CmdStart"));
    CmdDaily =
        actionBar()->addActionButton(QStringLiteral("التقرير اليومي"), QStringLiteral("CmdDaily"));
    QPushButton *location =
        actionBar()->addActionButton(QStringLiteral("الموقع"), QStringLiteral("CmdLocation"));
    CmdStart->hide();
    CmdDaily->hide();

    auto *root = new QHBoxLayout(content());
    root->setContentsMargins(12, 12, 12, 12);
    root->setSpacing(12);

    // The customer panel.
    auto *panel = new QFrame(content());
    panel->setObjectName(QStringLiteral("DashCustomerPanel"));
    panel->setFixedWidth(340);
    panel->setStyleSheet(QStringLiteral(
        "#DashCustomerPanel { background: white; border: 1px solid #d5dde4; border-radius: 12px; }"));
    auto *pl = new QVBoxLayout(panel);
    pl->setContentsMargins(16, 16, 16, 16);
    pl->setSpacing(8);

    LblCustomer = new QLabel(panel);
    LblCustomer->setObjectName(QStringLiteral("LblCustomer"));
    LblCustomer->setWordWrap(true);
    LblCustomer->setMinimumHeight(64);
    LblCustomer->setCursor(Qt::PointingHandCursor);
    LblCustomer->setToolTip(QStringLiteral("اضغط لتغيير الاسم"));
    LblCustomer->setStyleSheet(
        QStringLiteral("font-size: 20pt; font-weight: bold; color: #0b5e7e;"));
    LblCustomer->installEventFilter(this);
    pl->addWidget(LblCustomer);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(6);
    LblCustomerCode = valueLabel(QStringLiteral("LblCustomerCode"), panel);
    TxtTel = valueLabel(QStringLiteral("TxtTel"), panel);
    TXtBalance = valueLabel(QStringLiteral("TXtBalance"), panel);
    TXtBalance->setText(QStringLiteral("0.00"));
    lblBalanc = DashboardPopup::caption(QStringLiteral("الرصيد"), panel);
    lblBalanc->setObjectName(QStringLiteral("lblBalanc"));
    TxtEmail = valueLabel(QStringLiteral("TxtEmail"), panel);
    grid->addWidget(DashboardPopup::caption(QStringLiteral("رقم الزبون"), panel), 0, 0);
    grid->addWidget(LblCustomerCode, 0, 1);
    grid->addWidget(DashboardPopup::caption(QStringLiteral("الرقم المحاسبي"), panel), 1, 0);
    grid->addWidget(TxtTel, 1, 1);
    grid->addWidget(lblBalanc, 2, 0);
    grid->addWidget(TXtBalance, 2, 1);
    grid->addWidget(DashboardPopup::caption(QStringLiteral("البريد"), panel), 3, 0);
    grid->addWidget(TxtEmail, 3, 1);
    grid->setColumnStretch(1, 1);
    pl->addLayout(grid);

    auto *flags = new QGridLayout;
    PicCash = new QLabel(panel);
    PicCash->setObjectName(QStringLiteral("PicCash"));
    PicCheq = new QLabel(panel);
    PicCheq->setObjectName(QStringLiteral("PicCheq"));
    CmdAging = new QLabel(panel);
    CmdAging->setObjectName(QStringLiteral("CmdAging"));
    setPicture(PicCash, kUnknown);
    setPicture(PicCheq, kUnknown);
    setPicture(CmdAging, kFlagNone);
    const QList<std::pair<QLabel *, QString>> pictures = {
        {PicCash, QStringLiteral("نقدي")},
        {PicCheq, QStringLiteral("شيكات")},
        {CmdAging, QStringLiteral("التعمير")}};
    for (int i = 0; i < pictures.size(); ++i) {
        pictures[i].first->setAlignment(Qt::AlignCenter);
        flags->addWidget(pictures[i].first, 0, i, Qt::AlignCenter);
        auto *c = DashboardPopup::caption(pictures[i].second, panel);
        c->setAlignment(Qt::AlignCenter);
        flags->addWidget(c, 1, i);
    }
    pl->addSpacing(8);
    pl->addLayout(flags);
    pl->addStretch(1);

    // Read by the tabs only.
    TxtX = valueLabel(QStringLiteral("TxtX"), panel);
    TxtY = valueLabel(QStringLiteral("TxtY"), panel);
    LblType = valueLabel(QStringLiteral("LblType"), panel);
    TxtX->setText(QStringLiteral("0"));
    TxtY->setText(QStringLiteral("0"));
    LblType->setText(typeLetter(DocumentType::Order));
    TxtX->hide();
    TxtY->hide();
    LblType->hide();
    root->addWidget(panel);

    // Tiles above the customer's tabs.
    auto *work = new QVBoxLayout;
    work->setSpacing(12);
    LstItems = new QListView(content());
    LstItems->setObjectName(QStringLiteral("LstItems"));
    LstItems->setViewMode(QListView::IconMode);
    LstItems->setFlow(QListView::LeftToRight);
    LstItems->setWrapping(true);
    LstItems->setResizeMode(QListView::Adjust);
    LstItems->setMovement(QListView::Static);
    LstItems->setUniformItemSizes(true);
    LstItems->setSpacing(2);
    LstItems->setSelectionMode(QAbstractItemView::SingleSelection);
    LstItems->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LstItems->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LstItems->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    LstItems->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);  // scrolled by finger
    LstItems->setFixedHeight(3 * (DashTileRnd::CellHeight + 4) + 8);
    LstItems->setStyleSheet(QStringLiteral("QListView { background: transparent; border: none; }"));
    m_tiles = new DashTileModel(LstItems);
    LstItems->setModel(m_tiles);
    LstItems->setItemDelegate(new DashTileRnd(LstItems));
    QScroller::grabGesture(LstItems->viewport(), QScroller::LeftMouseButtonGesture);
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

    connect(Ext, &QPushButton::clicked, this, [this] {
        if (Globals::StartV)
            CloseVisit(QStringLiteral(""));
        else
            pushOnDashboard(QStringLiteral("CustomerView"));
    });
    connect(CmdStart, &QPushButton::clicked, this, [this] {
        Globals::Startime = TimeText();
        Globals::StartV = true;
        pushOnDashboard(QStringLiteral("DailyReport"), {{QStringLiteral("Cod"), codeValue()}});
    });
    connect(CmdDaily, &QPushButton::clicked, this, [this] {
        pushOnDashboard(QStringLiteral("DailyReport"), {{QStringLiteral("Cod"), codeValue()}});
    });
    connect(location, &QPushButton::clicked, this, [this] { selectTab(LocationTab); });
}

CustomerDashBoardView::~CustomerDashBoardView() = default;

QString CustomerDashBoardView::customerCodeText() const { return LblCustomerCode->text(); }

QString CustomerDashBoardView::customerName() const { return LblCustomer->text(); }

QString CustomerDashBoardView::externalCode() const { return TxtTel->text(); }

QString CustomerDashBoardView::documentType() const { return LblType->text(); }

QString CustomerDashBoardView::latitudeText() const { return TxtX->text(); }

QString CustomerDashBoardView::longitudeText() const { return TxtY->text(); }

QSqlDatabase CustomerDashBoardView::database() const {
    if (!m_db) m_db = std::make_unique<Sql::OwnConnection>(Connection::Connection);
    return m_db->db();
}

void CustomerDashBoardView::setCustomerCode(double code) { LblCustomerCode->setText(NumberText(code)); }

void CustomerDashBoardView::refreshLabels() { readCustomer(); }

QVariant CustomerDashBoardView::codeValue() const { return Stored::number(customerCode()); }

QVariantMap CustomerDashBoardView::nameAndCode() const {
    return {{QStringLiteral("Nam"), customerName()}, {QStringLiteral("Cod"), codeValue()}};
}

QString CustomerDashBoardView::pictureOf(const QLabel *label) {
    return label ? label->property("picture").toString() : QString();
}

void CustomerDashBoardView::creationComplete() {
    LblCustomer->setText(dataValue(QStringLiteral("Nam")).toString());
    // The code label stays a plain number: every tab and tile reads it back as one.
    const QVariant cod = dataValue(QStringLiteral("Cod"));
    bool isNumber = false;
    const double code = cod.toDouble(&isNumber);
    LblCustomerCode->setText(isNumber ? NumberText(code) : cod.toString());

    useroption();

    const bool aging2 = store().newerAging();
    for (int i = 0; i < TabCount; ++i) {
        QString name = QStringLiteral("DashBlankTab");
        switch (i) {
        case CardTab: name = QStringLiteral("CustomerCardView"); break;
        case HistoryTab: name = QStringLiteral("CustomerHistoryMain"); break;
        case LocationTab: name = QStringLiteral("LocationView"); break;
        case ChequesTab: name = QStringLiteral("ChequeTrans"); break;
        case EditTab: name = QStringLiteral("EditCustomersView"); break;
        case NotesTab: name = QStringLiteral("CustomerNotesView"); break;
        case AgingTab: name = aging2 ? QStringLiteral("AgingNew") : QStringLiteral("Agein"); break;
        case CountArchiveTab: name = QStringLiteral("CountingArchive"); break;
        default: break;
        }
        TbDash->addTab(name, QString::number(i));
    }
    TbDash->setSelectedIndex(CardTab);
}

void CustomerDashBoardView::useroption() {
    QList<DashCust> tiles;
    for (const DashTile &t : DashTiles::fromUserOptions(database())) tiles << DashCust{t.picture, t.caption, t.action};
    m_tiles->setTiles(tiles);
}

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
    for (Callout *c : {m_visitType.data(), m_rename.data(), m_closeVisit.data()})
        if (c) c->closeWith();
}

CustomerDashboardStore CustomerDashBoardView::store() const { return CustomerDashboardStore(database()); }

void CustomerDashBoardView::readCustomer() {
    TxtTel->setText(QStringLiteral(""));
    TXtBalance->setText(QStringLiteral("0.00"));
    TxtX->setText(QStringLiteral("0"));
    TxtY->setText(QStringLiteral("0"));
    const std::optional<DashboardCustomer> c = store().customer(customerCode());
    if (!c) return;
    CustomerDiscount = c->discount;
    LblCustomer->setText(c->name);
    TxtTel->setText(c->externalCode);
    if (c->balance) TXtBalance->setText(*c->balance);
    TxtEmail->setText(c->email);
    if (c->x) TxtX->setText(*c->x);
    if (c->y) TxtY->setText(*c->y);
    setPicture(PicCash, c->cash ? kAccept : kRemove);
    setPicture(PicCheq, c->cheque ? kAccept : kRemove);
    AlowUpdateName = true;
}

void CustomerDashBoardView::readVisitMode() {
    const std::optional<bool> manual = store().manualVisits();
    if (!manual) return;
    if (*manual)
        VisiTEnabled = true;
    else
        Globals::Startime = TimeText();  // without manual visits the visit starts here
}

void CustomerDashBoardView::readBalanceVisibility() {
    const std::optional<bool> show = store().showsBalance();
    if (!show) return;
    TXtBalance->setVisible(*show);
    lblBalanc->setVisible(*show);
}

void CustomerDashBoardView::readDebtFlag() {
    switch (store().debtFlag(customerCode())) {
    case CustomerDashboardStore::DebtFlag::Red: setPicture(CmdAging, kFlagRed); break;
    case CustomerDashboardStore::DebtFlag::Yellow: setPicture(CmdAging, kFlagYellow); break;
    case CustomerDashboardStore::DebtFlag::Unchanged: break;
    }
}

void CustomerDashBoardView::readVisitButtons() {
    CmdStart->hide();
    switch (store().latestVisitReport(customerCode())) {
    case CustomerDashboardStore::VisitReport::None:
    case CustomerDashboardStore::VisitReport::Sent:
        CmdDaily->hide();
        CmdStart->setVisible(VisiTEnabled);
        break;
    case CustomerDashboardStore::VisitReport::Final: CmdDaily->hide(); break;
    case CustomerDashboardStore::VisitReport::Unfinished: CmdDaily->show(); break;
    }
}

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

void CustomerDashBoardView::selectTab(int index) {
    TbDash->setSelectedIndex(PassingTab);
    TbDash->setSelectedIndex(index);
}

void CustomerDashBoardView::CallMain(const QVariantMap &data) {
    pushOnDashboard(QStringLiteral("ListViewTab"), data);
}

void CustomerDashBoardView::Fire() {
    if (Navigator *nav = Navigator::main()) nav->popToFirstView();
}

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
    switch (InitOrder(customerCode(), type)) {
    case StartOutcome::Started: pushOnDashboard(frame, data); break;
    case StartOutcome::NumberTooLarge:
        MobileServices::current().alert(QStringLiteral("خطأ"), Numbering::TooLargeMessage);
        break;
    default: break;  // nothing starts, as the dashboard's reads fail without a word
    }
}

void CustomerDashBoardView::startOrder(int entryMode) {
    const QString frame = entryMode == 4   ? QStringLiteral("TestGrid")
                          : entryMode == 3 ? QStringLiteral("VanSaleTab")
                                           : QStringLiteral("gridTab");
    startDocument(typeLetter(DocumentType::Order), frame, nameAndCode());
}

void CustomerDashBoardView::Execute(int action) {
    const QString name = customerName();
    QVariantMap counting = nameAndCode();
    switch (action) {
    case DashAction::Order:
        OrderI = 4;
        openVisitTypeQuestion();
        break;
    case DashAction::OrderGrid:
        OrderI = 2;
        openVisitTypeQuestion();
        break;
    case DashAction::CashReceipt:
    case DashAction::ChequeReceipt: {
        const int kind = action == DashAction::CashReceipt ? 1 : 2;
        Connection::CustomerCode = NumberText(customerCode());
        Connection::CustomerName = name;
        Connection::Paymentype = kind;
        pushOnDashboard(QStringLiteral("PaymentTab"), {{QStringLiteral("value"), codeValue()},
                                                       {QStringLiteral("Cod"), name},
                                                       {QStringLiteral("Typ"), kind}});
        break;
    }
    case DashAction::VisitClose:
        openCloseVisit();
        break;
    case DashAction::Statement: {
        Order::Ord = OrderClass();
        const ConfigTables::DeviceInfo device = ConfigTables::readDeviceInfo(database());
        if (!device.hasRow()) break;
        QVariantMap data = nameAndCode();
        data.insert(QStringLiteral("ExternalCode"), TxtTel->text());
        pushOnDashboard(device.OpStatement.value_or(0) == 1 ? QStringLiteral("StatementOfAccount")
                                                            : QStringLiteral("StatemntOfAcVelqa"),
                        data);
        break;
    }
    case DashAction::Cheques:
        selectTab(ChequesTab);
        break;
    case DashAction::Count:
    case DashAction::CompetitorCount: {
        const int opp = action == DashAction::Count ? 0 : 1;
        Connection::OPP = opp;
        counting.insert(QStringLiteral("OPP"), opp);
        startDocument(typeLetter(DocumentType::Count), QStringLiteral("CountingTab"), counting);
        break;
    }
    case DashAction::Return:
        startDocument(typeLetter(DocumentType::Return), QStringLiteral("gridTab"), nameAndCode());
        break;
    case DashAction::BarcodeSale:
        OrderI = 3;
        startOrder(3);
        break;
    case DashAction::CustomerInfo:
        TbDash->setSelectedIndex(CardTab);
        break;
    case DashAction::OrderArchive:
        LblType->setText(typeLetter(DocumentType::Order));
        selectTab(HistoryTab);
        break;
    case DashAction::CountArchive:
        selectTab(CountArchiveTab);
        break;
    case DashAction::Photo:
        pushOnDashboard(QStringLiteral("Attachment"), nameAndCode());
        break;
    case DashAction::Aging:
        selectTab(AgingTab);
        break;
    case DashAction::SuggestedOrder:
        startDocument(typeLetter(DocumentType::SuggestedOrder), QStringLiteral("ListViewTab"),
                      nameAndCode());
        break;
    case DashAction::PromoPhotos:
        pushOnDashboard(QStringLiteral("Gallery"), {{QStringLiteral("Cod"), codeValue()}});
        break;
    case DashAction::Tasks:
        selectTab(NotesTab);
        break;
    case DashAction::Invoice:
        startDocument(typeLetter(DocumentType::SalesInvoice), QStringLiteral("ListViewTab"),
                      nameAndCode());
        break;
    case DashAction::ReceiptArchive:
    case DashAction::CustomerTarget:
        Globals::CustomerName = name;
        Globals::CustomerCode = customerCode();
        Globals::ExternalCode = TxtTel->text();
        pushOnDashboard(action == DashAction::ReceiptArchive ? QStringLiteral("PaymentHistory")
                                                             : QStringLiteral("CustomerTarget"));
        break;
    case DashAction::FamiliesCount: {
        const std::optional<bool> counted = DocumentStart::hasFamiliesCount(database(), customerCode());
        if (!counted) break;  // unreadable: start nothing, and claim no earlier count
        if (*counted) {
            MobileServices::current().alert(QStringLiteral("تنبيه"),
                                            QStringLiteral("لقد قمت بعمل تعداد لهذا الزبون"));
            break;
        }
        Connection::ExtraPointCount = 0;
        Connection::OPP = 1;
        counting.insert(QStringLiteral("OPP"), 1);
        startDocument(typeLetter(DocumentType::FamiliesCount),
                      QStringLiteral("CountingTabCategories"), counting);
        break;
    }
    default:  // the faces count among them: nothing
        break;
    }
}

void CustomerDashBoardView::openVisitTypeQuestion() {
    if (m_visitType) return;
    m_visitType = VisitTypeQuestion::open(
        LblCustomer, this,
        [this](int visitType) {
            Vistype = visitType;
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
    selectTab(CardTab);
    return true;
}

void CustomerDashBoardView::openCloseVisit() {
    if (m_closeVisit) return;
    m_closeVisit = CloseVisitCallout::open(Ext, this, &m_reason,
                                           [this](const QString &reason) { CloseVisit(reason); });
    connect(m_closeVisit, &Callout::closedWith, this, [this] { m_closeVisit = nullptr; });
}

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
    Globals::StartV = false;
    pushOnDashboard(QStringLiteral("CustomerView"));
    return true;
}

VX_REGISTER_VIEW(CustomerDashBoardView, "CustomerDashBoardView")
