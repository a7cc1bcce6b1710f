/*
 * Shows the shared document Order::Ord for a last check, collects remarks, warehouse, payment and
 * signature, then saves it and moves on. The constructor builds and wires the controls; each
 * activation fills them from the document, the settings and the database. A save tap hides the
 * buttons, waits, and runs the save; only a successful save leads to the routing step. Handlers
 * write remarks and warehouse straight into the shared header, so other screens see them before
 * the save. Printing reads the same shared document, so it has to be dropped after the last
 * receipt, never before.
 */
#include "checkout/ChecoutView.h"

#include "checkout/CheckoutCallouts.h"
#include "checkout/CheckoutFigures.h"
#include "checkout/CheckoutPrint.h"
#include "checkout/CheckoutStore.h"
#include "checkout/ConfirmExit.h"
#include "checkout/DocumentLinesModel.h"
#include "checkout/DocumentSave.h"
#include "checkout/SuggestedOrderConversion.h"
#include "core/Connection.h"
#include "core/DocumentKinds.h"
#include "core/Order.h"
#include "core/SignaturePad.h"
#include "core/Text.h"
#include "platform/ActionBar.h"
#include "platform/MobileServices.h"
#include "platform/Navigator.h"
#include "platform/Timers.h"
#include "platform/ViewRegistry.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScroller>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

VX_REGISTER_VIEW(ChecoutView, "ChecoutView")

namespace {
using CheckoutCallouts::button;
// Returns the same pointer with its own type, so a control can be created, named and stored in its
// field in one expression.
template <class W> W *named(W *w, const char *name) {
    w->setObjectName(QLatin1String(name));
    return w;
}
// Looks at the shared document at the moment of the call, so it must be asked before dropDocument
// empties it.
bool isType(DocumentType type) { return Order::Ord.Hdr.Type == typeLetter(type); }
}  // namespace

ChecoutView::ChecoutView(QWidget *parent) : View(parent) {
    setLayoutDirection(Qt::RightToLeft);
    setTitle(QStringLiteral("إنهاء المستند"));
    CmdBack = actionBar()->addNavigationButton(QStringLiteral("رجوع"), QStringLiteral("CmdBack"));
    CmdStock = actionBar()->addActionButton(QStringLiteral("الأصناف"), QStringLiteral("CmdStock"));
    CmdCheckout = actionBar()->addActionButton(QStringLiteral("السلة"), QStringLiteral("CmdCheckout"));
    CmdTarget = actionBar()->addActionButton(QStringLiteral("الهدف المتوقع"), QStringLiteral("CmdTarget"));
    sav = actionBar()->addActionButton(QStringLiteral("حفظ"), QStringLiteral("sav"));

    auto *root = new QHBoxLayout(content());
    auto *left = new QVBoxLayout;
    auto *right = new QVBoxLayout;
    root->addLayout(right, 3);
    root->addLayout(left, 2);

    auto *codeRow = new QHBoxLayout;
    codeRow->addWidget(new QLabel(QStringLiteral("رقم المستند:"), this));
    TxtOrderCode = named(new QLabel(this), "TxtOrderCode");
    codeRow->addWidget(TxtOrderCode, 1);
    right->addLayout(codeRow);

    Lst = named(new QTableView(this), "Lst");
    // The model is given the address of the shared line list. That address stays valid when
    // dropDocument runs, because Ord is assigned to in place and not replaced by another object.
    Lst->setModel(new DocumentLinesModel(&Order::Ord.Stock, DocumentLinesModel::Kind::Amounts, this));
    Lst->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    Lst->verticalHeader()->hide();
    Lst->setSelectionBehavior(QAbstractItemView::SelectRows);
    Lst->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QScroller::grabGesture(Lst->viewport(), QScroller::LeftMouseButtonGesture);
    right->addWidget(Lst, 1);

    auto *totals = new QGridLayout;
    LblT = named(new QLabel(QStringLiteral("المجموع"), this), "LblT");
    TxtTotal = named(new QLineEdit(this), "TxtTotal");
    TxtTotal->setReadOnly(true);
    totals->addWidget(LblT, 0, 0);
    totals->addWidget(TxtTotal, 0, 1);
    ckVat = named(new QCheckBox(this), "ckVat");
    LblCustomer1 = named(new QLabel(QStringLiteral("إضافة الضريبة"), this), "LblCustomer1");
    lblTxtTotal0 = named(new QLabel(QStringLiteral("المجموع مع الضريبة"), this), "lblTxtTotal0");
    TxtTotal0 = named(new QLineEdit(this), "TxtTotal0");
    TxtTotal0->setReadOnly(true);
    totals->addWidget(ckVat, 1, 0);
    totals->addWidget(LblCustomer1, 1, 1);
    totals->addWidget(lblTxtTotal0, 2, 0);
    totals->addWidget(TxtTotal0, 2, 1);
    // The label and box of the VAT total are shown by the ckVat handler alone, so they start
    // hidden to match the unticked box.
    lblTxtTotal0->hide();
    TxtTotal0->hide();
    right->addLayout(totals);

    Grpcash = named(new QGroupBox(QStringLiteral("خصم نقدي"), this), "Grpcash");
    auto *cash = new QHBoxLayout(Grpcash);
    ckcash = named(new QCheckBox(Grpcash), "ckcash");
    LblCustomer = named(new QLabel(QStringLiteral("خصم الزبون %"), Grpcash), "LblCustomer");
    TxtDiscount = named(new QLineEdit(Grpcash), "TxtDiscount");
    cash->addWidget(ckcash);
    cash->addWidget(LblCustomer);
    cash->addWidget(TxtDiscount);
    right->addWidget(Grpcash);

    GrpCounting = named(new QGroupBox(QStringLiteral("نتائج الجرد"), this), "GrpCounting");
    auto *scores = new QGridLayout(GrpCounting);
    // Pairs each caption with the address of a label field, so that the loop can create the label
    // and store it in one go. scoreNames is read with the same index and must keep the same order
    // and length.
    const QList<QPair<QString, QLabel **>> scoreLabels{{QStringLiteral("التوزيع"), &TxtDistribution},
                                                       {QStringLiteral("الواجهات"), &TxtFacing},
                                                       {QStringLiteral("النقاط الإضافية"), &TxtExtraPoint},
                                                       {QStringLiteral("المعدل"), &TxtAVG}};
    const char *const scoreNames[] = {"TxtDistribution", "TxtFacing", "TxtExtraPoint", "TxtAVG"};
    for (int i = 0; i < scoreLabels.size(); ++i) {
        scores->addWidget(new QLabel(scoreLabels[i].first, GrpCounting), i, 0);
        *scoreLabels[i].second = named(new QLabel(GrpCounting), scoreNames[i]);
        scores->addWidget(*scoreLabels[i].second, i, 1);
    }
    GrpCounting->hide();
    right->addWidget(GrpCounting);

    GrpPayment = named(new QGroupBox(QStringLiteral("طريقة الدفع"), this), "GrpPayment");
    auto *pay = new QGridLayout(GrpPayment);
    OpCCSalesMan = named(new QRadioButton(QStringLiteral("نقدا للمندوب"), GrpPayment), "OpCCSalesMan");
    OpCSales = named(new QRadioButton(QStringLiteral("ذمم للمندوب"), GrpPayment), "OpCSales");
    OpCCWithDriver = named(new QRadioButton(QStringLiteral("نقدا مع السائق"), GrpPayment), "OpCCWithDriver");
    OpCWithDriver = named(new QRadioButton(QStringLiteral("ذمم مع السائق"), GrpPayment), "OpCWithDriver");
    // The group keeps the four options exclusive. None is ticked at the start, and payMethod
    // reports that as 0.
    m_payment = new QButtonGroup(this);
    int i = 0;
    for (QRadioButton *r : {OpCCSalesMan, OpCSales, OpCCWithDriver, OpCWithDriver}) {
        m_payment->addButton(r);
        // Two options to a row: i = 0, 1, 2, 3 lands in cells (0,0), (0,1), (1,0) and (1,1).
        pay->addWidget(r, i / 2, i % 2);
        ++i;
    }
    right->addWidget(GrpPayment);

    auto *remarksRow = new QHBoxLayout;
    remarksRow->addWidget(new QLabel(QStringLiteral("ملاحظات"), this), 1);
    CmdRem1 = button(QStringLiteral("إضافة ملاحظة"), QStringLiteral("CmdRem1"), this);
    CmdRem2 = button(QStringLiteral("ملاحظات جاهزة"), QStringLiteral("CmdRem2"), this);
    remarksRow->addWidget(CmdRem1);
    remarksRow->addWidget(CmdRem2);
    left->addLayout(remarksRow);
    TxtRemarks = named(new QPlainTextEdit(this), "TxtRemarks");
    TxtRemarks->setMaximumHeight(120);
    left->addWidget(TxtRemarks);

    left->addWidget(new QLabel(QStringLiteral("المستودع"), this));
    Lst2 = named(new QListView(this), "Lst2");
    m_warehouses = new QStandardItemModel(this);
    Lst2->setModel(m_warehouses);
    Lst2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Lst2->setMaximumHeight(160);
    QScroller::grabGesture(Lst2->viewport(), QScroller::LeftMouseButtonGesture);
    left->addWidget(Lst2);

    auto *signRow = new QHBoxLayout;
    signRow->addWidget(new QLabel(QStringLiteral("توقيع الزبون"), this), 1);
    CmdClearSign = button(QStringLiteral("مسح التوقيع"), QStringLiteral("CmdClearSign"), this);
    signRow->addWidget(CmdClearSign);
    left->addLayout(signRow);
    Sign = named(new SignatureCapture(this), "Sign");
    Sign->setMinimumHeight(200);
    left->addWidget(Sign, 1);

    connect(CmdClearSign, &QPushButton::clicked, Sign, &SignatureCapture::clear);
    // textChanged also fires for setPlainText, so the header follows the remarks added by the
    // callouts as well as typing.
    connect(TxtRemarks, &QPlainTextEdit::textChanged, this,
            [this] { Order::Ord.Hdr.Remarks = TxtRemarks->toPlainText(); });
    // Reads back the code that Fill put on the item; both sides use the default data role and must
    // keep doing so. The tap replaces the customer's own warehouse in the header.
    connect(Lst2, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        Order::Ord.Hdr.Warehouse2 = m_warehouses->item(index.row())->data().toDouble();
    });
    // Both branches start from m_linesTotal and not from the text in the box, so ticking and
    // unticking repeatedly never takes the discount twice.
    connect(ckcash, &QCheckBox::toggled, this, [this](bool on) {
        if (!on) {
            TxtTotal->setText(NumberText(m_linesTotal));
            return;
        }
        // The box shows the percent taken, so the total never says more than it.
        const double discount = CheckoutFigures::cashDiscount(TxtDiscount->text(), Order::Ord.Hdr.Discount);
        TxtDiscount->setText(NumberText(discount));
        TxtTotal->setText(CheckoutFigures::cashDiscountText(m_linesTotal, discount));
    });
    connect(ckVat, &QCheckBox::toggled, this, [this](bool on) {
        lblTxtTotal0->setVisible(on);
        TxtTotal0->setVisible(on);
        TxtTotal0->setText(on ? CheckoutFigures::vatTotalText(TxtTotal->text().toDouble(), m_settings.vatRate) : QString());
    });
    connect(sav, &QPushButton::clicked, this, &ChecoutView::tapSave);
    connect(CmdRem1, &QPushButton::clicked, this, &ChecoutView::openAddRem);
    connect(CmdRem2, &QPushButton::clicked, this, &ChecoutView::openRemarks);
    connect(CmdCheckout, &QPushButton::clicked, this, [this] { navigator()->pushView(QStringLiteral("CartView")); });
    connect(CmdTarget, &QPushButton::clicked, this,
            [this] { navigator()->pushView(QStringLiteral("ExpectedTarget")); });
    connect(CmdStock, &QPushButton::clicked, this, &ChecoutView::backToItems);
    connect(CmdBack, &QPushButton::clicked, this, [this] { ConfirmExit::openToDashboard(CmdBack, this); });
}

// Filling waits for the activation because the figures depend on the document, the settings and
// the tables as they stand when the screen is shown.
void ChecoutView::viewActivate() { Fill(); }

// The numbered steps depend on each other: the settings come before the sort they switch on, and
// the line total is set before the total box that shows it. The step also writes to the document,
// through the line order, the line totals and the warehouse.
void ChecoutView::Fill() {
    Header &h = Order::Ord.Hdr;
    const CheckoutFigures::Shown shown = CheckoutFigures::shown(h.Type);
    // 1. Counts have no money total, no cart and no target.
    if (!shown.money)
        for (QWidget *w : {static_cast<QWidget *>(LblT), static_cast<QWidget *>(TxtTotal),
                           static_cast<QWidget *>(CmdCheckout), static_cast<QWidget *>(CmdTarget)})
            w->hide();
    // 2.
    TxtOrderCode->setText(NumberText(h.Code));
    // 3. Settings (and 13. Company): with no row the VAT controls stay as they are.
    m_settings = CheckoutSettings::read();
    // A rate of 0 hides the tick box and its label; a rate of 16, say, shows them.
    if (m_settings.settingsRow) {
        ckVat->setVisible(m_settings.vatRate != 0);
        LblCustomer1->setVisible(m_settings.vatRate != 0);
    }
    // 4, 5. The order belongs to the list: cart, print and save see it too.
    if (m_settings.sort) Order::Ord.Stock.sortBySerial();
    // 6.
    if (shown.scores) {
        // Step 8 runs for scores too and reads this field, so it is zeroed here and does not keep
        // an older sum.
        m_linesTotal = 0;
        GrpCounting->show();
        const auto s = CheckoutFigures::familiesScores(Order::Ord.Stock, Connection::ExtraPointCount,
                                                       Connection::ExtraPoint);
        TxtDistribution->setText(CheckoutFigures::scoreText(s.distribution));
        TxtFacing->setText(CheckoutFigures::scoreText(s.facing));
        TxtExtraPoint->setText(CheckoutFigures::scoreText(s.extraPoints));
        TxtAVG->setText(CheckoutFigures::scoreText(s.average));
    } else {
        // The sum is kept in the field because the ckcash handler needs the undiscounted figure
        // later.
        m_linesTotal = CheckoutFigures::refreshLineTotals(Order::Ord.Stock);
    }
    // 7.
    GrpPayment->setVisible(shown.payment);
    // 8.
    TxtTotal->setText(CheckoutFigures::totalText(m_linesTotal));
    // 9.
    const double discount = CheckoutFigures::customerDiscount(h.Discount);
    // The test is on the figure customerDiscount returns, not on the raw header value. The box
    // gets a 0 even though its group is hidden, so it holds a number either way.
    if (discount == 0) {
        Grpcash->hide();
        TxtDiscount->setText(QStringLiteral("0"));
    } else {
        Grpcash->show();
        TxtDiscount->setText(NumberText(discount));
    }
    // 10.
    TxtRemarks->setPlainText(h.Remarks);
    // 11.
    if (const auto warehouse = CheckoutStore::customerWarehouse(Connection::sqlConnection, h.Customer))
        h.Warehouse2 = *warehouse;
    // 12.
    m_warehouses->clear();
    for (const auto &[code, name] : CheckoutStore::warehouses(Connection::sqlConnection)) {
        auto *item = new QStandardItem(name);
        item->setData(code);
        m_warehouses->appendRow(item);
    }
    // Nothing is marked in the list at first: the header already holds the customer's warehouse if
    // a row was found, and a tap is what changes it.
    Lst2->clearSelection();
}

// isHidden looks at the group's own flag, which Fill sets by document type. isVisible would also
// be false whenever the screen itself is not showing, and a chosen option would then be lost as 0.
int ChecoutView::payMethod() const {
    if (GrpPayment->isHidden()) return 0;
    if (OpCCSalesMan->isChecked()) return 1;
    if (OpCSales->isChecked()) return 2;
    if (OpCCWithDriver->isChecked()) return 3;
    // The code here is 5, not 4, so the codes cannot be derived from the position of the buttons.
    if (OpCWithDriver->isChecked()) return 5;
    return 0;
}

// The cart and target buttons also need a document with money. Bringing the buttons back after a
// failed save of a count therefore leaves those two hidden, as Fill left them.
void ChecoutView::setButtonsVisible(bool visible) {
    const bool money = CheckoutFigures::shown(Order::Ord.Hdr.Type).money;
    sav->setVisible(visible);
    CmdBack->setVisible(visible);
    CmdStock->setVisible(visible);
    CmdRem1->setVisible(visible);
    CmdRem2->setVisible(visible);
    CmdCheckout->setVisible(visible && money);
    CmdTarget->setVisible(visible && money);
}

// The buttons go first, so that no second save tap can come in during the wait. The remaining
// controls stay usable, and SaveOrder reads them when the wait ends, so late changes to remarks,
// payment or signature still count.
void ChecoutView::tapSave() {
    setButtonsVisible(false);
    Timers::singleShot(SaveDelayMs, this, [this] { SaveOrder(); });
}

void ChecoutView::SaveOrder() {
    OrderClass &doc = Order::Ord;
    // 1. A families count needs its loyalty photo first.
    if (isType(DocumentType::FamiliesCount) &&
        !DocumentSave::hasLoyaltyPhoto(Connection::sqlConnection, doc.Hdr.Code)) {
        // The buttons are not brought back on this path: the camera screen covers this one, whose
        // cover policy is Discard, and a new checkout is built at the next showing.
        MobileServices::current().alert(QStringLiteral("خطأ"), DocumentSave::NoLoyaltyPhotoMessage);
        QVariantMap data = CheckoutRoute::nameAndCode(doc.Hdr);
        data.insert(QStringLiteral("Pic"), 0);
        data.insert(QStringLiteral("Category"), 0);
        navigator()->pushView(QStringLiteral("LayalityCamera"), data);
        return;
    }
    // 2.
    m_nameAndCode = CheckoutRoute::nameAndCode(doc.Hdr);

    // Everything the save needs from the screen is copied into this value, so DocumentSave does
    // not touch the widgets. The customer's name and code were set aside just above, because the
    // routes need them after the document is dropped.
    DocumentSaveInput input;
    input.databasePath = Connection::Connection;
    input.remarks = TxtRemarks->toPlainText();
    input.payMethod = payMethod();
    input.signature = Sign->toBase64Png();
    input.extraPointCount = Connection::ExtraPointCount;
    const DocumentSaveResult result = DocumentSave().run(doc, input);
    if (result.saved()) {
        route();
        return;
    }
    // Nothing was written and the document is still here: the buttons come back so that a
    // new tap saves it, and the representative is told why.
    setButtonsVisible(true);
    MobileServices::current().alert(result.alertTitle(), result.alertMessage());
}

// Runs after a successful save, with the document still in Order::Ord. It decides on the settings
// read when the screen was filled, not on a new read. The routes that finish with the document
// drop it themselves; the chooser and the suggested order go on with it.
void ChecoutView::route() {
    using CheckoutRoute::Step;
    switch (CheckoutRoute::after(Order::Ord, m_settings)) {
    case Step::ChooseLines:
        navigator()->pushView(QStringLiteral("ChooseforRep"));
        return;
    case Step::SuggestedToOrder:
        // The document is converted in place and not dropped, since item entry continues with it.
        SuggestedOrderConversion::run(Connection::sqlConnection, Order::Ord);
        navigator()->pushView(QStringLiteral("ListViewTab"), m_nameAndCode);
        return;
    case Step::ConfirmPrint:
        // The answer comes later through the callback, and the document has to stay until then.
        // Printing goes before pushUploadHub, which empties the document the receipt is built
        // from.
        CheckoutCallouts::openConfPrint(Lst, this, [this](bool print) {
            if (print) PrintInvoice(CheckoutRoute::confirmedOrder());
            pushUploadHub();
        });
        return;
    case Step::ReturnPrints:
        // The second timer starts inside the first, so the original goes out 10 seconds after this
        // step begins and the copy at about 20. Going home comes after the copy because it drops
        // the document both receipts read.
        Timers::singleShot(PrintDelayMs, this, [this] {
            PrintInvoice(CheckoutRoute::returnOriginal());
            Timers::singleShot(PrintDelayMs, this, [this] {
                PrintInvoice(CheckoutRoute::returnCopy());
                goHome();
            });
        });
        return;
    case Step::ApprovedPrint:
        // Loaded at the warehouse without a printer, the order still comes this way: nothing is
        // sent, and the screen goes home after the same 10 seconds.
        PrintInvoice(CheckoutRoute::approvedOrder(Order::Ord.LoadingAtWarehouse));
        Timers::singleShot(PrintDelayMs, this, [this] { goHome(); });
        return;
    case Step::UploadHub:
        pushUploadHub();
        return;
    }
}

// Assigning an empty document clears it for every screen that reads Order::Ord, so whatever is
// still needed must be copied out first.
void ChecoutView::dropDocument() { Order::Ord = OrderClass(); }

void ChecoutView::pushUploadHub() {
    dropDocument();
    // Works on a copy taken from the saved name and code, as the header is already blank at this
    // point.
    QVariantMap data = m_nameAndCode;
    data.insert(QStringLiteral("Bck"), true);
    navigator()->pushView(QStringLiteral("SendAll"), data);
}

void ChecoutView::goHome() {
    dropDocument();
    navigator()->popToFirstView();
}

// The total is passed as the text in the box and not recalculated, so the receipt shows the figure
// on the screen, cash discount included.
void ChecoutView::PrintInvoice(const CheckoutRoute::Receipt &receipt) {
    CheckoutPrint::print(Order::Ord, m_settings, {TxtTotal->text(), TxtRemarks->toPlainText()}, receipt);
}

// The document stays in Order::Ord on each path. A plain count needs the customer and the OPP
// value handed over, a families count returns to the screen below, and the others open item entry
// without data.
void ChecoutView::backToItems() {
    if (isType(DocumentType::Count))
        navigator()->pushView(QStringLiteral("CountingTab"),
                              CheckoutRoute::countingTabData(Order::Ord.Hdr, Connection::OPP));
    else if (isType(DocumentType::FamiliesCount))
        navigator()->popView();
    else
        navigator()->pushView(QStringLiteral("ListViewTab"));
}

// The remark callout adds a remark: it opens empty and OK appends a line break and the text.
void ChecoutView::openAddRem() {
    // Confirming with nothing typed leaves the remarks as they are, without a stray line break.
    CheckoutCallouts::openAddRem(TxtRemarks, this, [this](const QString &typed) {
        if (!typed.isEmpty()) appendRemark(typed);
    });
}

// The names are read at each opening of the callout, so a changed table shows up the next time.
void ChecoutView::openRemarks() {
    CheckoutCallouts::openRemarks(TxtRemarks, this, CheckoutStore::remarkNames(Connection::Connection),
                                  [this](const QString &name) { appendRemark(name); });
}

// With A in the box, adding B gives A, a line break and B. Setting the text fires textChanged,
// which carries the result into the document's header, so no separate write is needed.
void ChecoutView::appendRemark(const QString &text) {
    TxtRemarks->setPlainText(TxtRemarks->toPlainText() + QLatin1Char('\n') + text);
}
