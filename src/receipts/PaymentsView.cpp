/*
 * Runs the entry of one receipt from activation to exit. Activation empties the boxes, opens a
 * database connection, takes a number and begins the draft; Add and taps on the grid then change
 * the draft, after which the total and the grid are redrawn. Save and Delete meet in save(), which
 * locks the screen, stores the draft and either leaves at once or prints first. Two flags gate the
 * handlers: m_saved once storing has begun, and m_refused when no number could be had.
 */
#include "receipts/PaymentsView.h"

#include "core/Connection.h"
#include "core/Payment.h"
#include "core/Text.h"
#include "platform/Callout.h"
#include "platform/MobileServices.h"
#include "platform/TapLabel.h"
#include "platform/ViewRegistry.h"
#include "receipts/CurrencyRnd.h"
#include "receipts/PaymentTab.h"
#include "receipts/ReceiptChequeGroup.h"
#include "receipts/ReceiptConfirmExit.h"
#include "receipts/ReceiptKeypadPad.h"
#include "receipts/ReceiptLinesGrid.h"
#include "receipts/ReceiptLinesModel.h"
#include "receipts/ReceiptNumbering.h"
#include "receipts/ReceiptPrintJobs.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

namespace {

// Short names for two static helpers of the cheque group, so the boxes built here and those inside
// the group come from the same code.
constexpr auto keyField = &ReceiptChequeGroup::keyField;
constexpr auto caption = &ReceiptChequeGroup::caption;

// Makes a widget and gives it an object name, by which it can be looked up with findChild. The
// remaining arguments go to the constructor unchanged; the calls here end them with the parent,
// which then owns the widget.
template <class W, class... Args> W *named(const char *name, Args &&...args) {
    auto *w = new W(std::forward<Args>(args)...);
    w->setObjectName(QLatin1String(name));
    return w;
}

MobileServices *services() { return &MobileServices::current(); }

}  // namespace

// The direction is right to left, so the horizontal layouts are mirrored: the entry column, added
// first, stands on the right and the lines and buttons on the left.
PaymentsView::PaymentsView(QWidget *parent) : View(parent) {
    setLayoutDirection(Qt::RightToLeft);
    buildControls();
}

// A keypad still open is closed with the screen. m_calculator is empty when none is open, or when
// the callout has already been destroyed.
PaymentsView::~PaymentsView() {
    if (m_calculator) m_calculator->closeWith();
}

// Runs once, from the constructor. Only fixed captions and starting values are set here; customer,
// number, currencies and banks differ per receipt and are filled in by viewActivate().
void PaymentsView::buildControls() {
    QWidget *root = content();
    auto *page = new QHBoxLayout(root);
    page->setContentsMargins(16, 12, 16, 12);
    page->setSpacing(16);

    // Entry side.
    auto *entry = new QVBoxLayout;
    entry->setSpacing(8);
    auto *who = new QHBoxLayout;
    c0 = named<QLabel>("c0", root);
    c0->setStyleSheet(QStringLiteral("font-size: 18pt; font-weight: bold; color: #0b5e7e;"));
    c1 = named<QLabel>("c1", root);
    c1->setStyleSheet(QStringLiteral("font-size: 14pt; color: #37474f;"));
    c1->setWordWrap(true);
    who->addWidget(c0, 1);
    who->addWidget(c1);
    entry->addLayout(who);

    auto *numberRow = new QHBoxLayout;
    numberRow->addWidget(caption(QStringLiteral("رقم السند"), root));
    TxtManual = keyField(QStringLiteral("TxtManual"), root);
    numberRow->addWidget(TxtManual);
    LblCustomer = caption(QString(), root);
    LblCustomer->setObjectName(QStringLiteral("LblCustomer"));
    ckcash = named<QCheckBox>("ckcash", QStringLiteral("خصم الزبون"), root);
    numberRow->addWidget(LblCustomer);
    numberRow->addWidget(ckcash);
    numberRow->addStretch(1);
    entry->addLayout(numberRow);

    auto *amountRow = new QHBoxLayout;
    amountRow->addWidget(caption(QStringLiteral("المبلغ"), root));
    TxtAmount = keyField(QStringLiteral("TxtAmount"), root);
    TxtAmount->setMinimumWidth(180);
    amountRow->addWidget(TxtAmount);
    amountRow->addWidget(caption(QStringLiteral("عدد الدفعات"), root));
    TxtNoPayment = named<QLineEdit>("TxtNoPayment", root);
    TxtNoPayment->setMaximumWidth(80);
    TxtNoPayment->setAlignment(Qt::AlignCenter);
    amountRow->addWidget(TxtNoPayment);
    CmdAdd = named<QPushButton>("CmdAdd", QStringLiteral("+"), root);
    CmdAdd->setMinimumSize(64, 56);
    lblAdd = named<TapLabel>("lblAdd", QStringLiteral("إضافة"), root);
    amountRow->addWidget(CmdAdd);
    amountRow->addWidget(lblAdd);
    amountRow->addStretch(1);
    entry->addLayout(amountRow);

    // Never placed in the layout and kept hidden: it holds the kind of the receipt, ticked for
    // cheque. showKind() sets it, and Add(), Clear() and the chk0 handler read it.
    chk = named<QCheckBox>("chk", root);
    chk->hide();

    Grp = new ReceiptChequeGroup(root);
    entry->addWidget(Grp);

    TxtError = named<TapLabel>("TxtError", QStringLiteral("تأكد من المبلغ وبيانات الشيك"), root);
    TxtError->setStyleSheet(QStringLiteral("color: #c62828; font-size: 15pt; font-weight: bold;"));
    TxtError->hide();
    entry->addWidget(TxtError);
    chk0 = named<QCheckBox>("chk0", QStringLiteral("تفريغ بيانات البنك"), root);
    entry->addWidget(chk0);
    entry->addStretch(1);
    page->addLayout(entry, 5);

    // Lines, money and the way out.
    auto *side = new QVBoxLayout;
    side->setSpacing(8);
    dataGrid = new ReceiptLinesGrid(root);
    side->addWidget(dataGrid, 1);

    auto *totalRow = new QHBoxLayout;
    totalRow->addWidget(caption(QStringLiteral("المجموع"), root));
    TxtTotalV = named<TapLabel>("TxtTotalV", QStringLiteral("0.0"), root);
    TxtTotalV->setStyleSheet(QStringLiteral("font-size: 20pt; font-weight: bold; color: #1b5e20;"));
    totalRow->addWidget(TxtTotalV);
    totalRow->addStretch(1);
    chk1 = named<QCheckBox>("chk1", QStringLiteral("خصم نقدي"), root);
    TxtDisc = named<QLineEdit>("TxtDisc", root);
    TxtDisc->setMaximumWidth(140);
    TxtDisc->hide();
    totalRow->addWidget(chk1);
    totalRow->addWidget(TxtDisc);
    side->addLayout(totalRow);

    auto *bottom = new QHBoxLayout;
    Lst2 = CurrencyRnd::makeList(QStringLiteral("Lst2"), root);
    Lst2->setMaximumHeight(120);
    Lst2->setMaximumWidth(260);
    bottom->addWidget(Lst2);
    TxtRemarks = named<QLineEdit>("TxtRemarks", root);
    TxtRemarks->setPlaceholderText(QStringLiteral("ملاحظات"));
    bottom->addWidget(TxtRemarks, 1);
    side->addLayout(bottom);

    auto *buttons = new QHBoxLayout;
    CmdSave = named<QPushButton>("CmdSave", QStringLiteral("حفظ"), root);
    CmdDelete = named<QPushButton>("CmdDelete", QStringLiteral("إلغاء السند"), root);
    LblCustomer0 = named<TapLabel>("LblCustomer0", QStringLiteral("سند ملغي"), root);
    CmdBack = named<QPushButton>("CmdBack", QStringLiteral("خروج"), root);
    for (QPushButton *b : {CmdSave, CmdDelete, CmdBack}) b->setMinimumSize(140, 60);
    buttons->addWidget(CmdSave);
    buttons->addWidget(CmdDelete);
    buttons->addWidget(LblCustomer0);
    buttons->addStretch(1);
    buttons->addWidget(CmdBack);
    side->addLayout(buttons);
    page->addLayout(side, 6);

    // Adding has several triggers with one handler: the button and label of the entry row, their
    // twins in the cheque group, and the error text itself, which tries the entry again when
    // tapped.
    for (QPushButton *b : {CmdAdd, Grp->CmdAdd2}) connect(b, &QPushButton::clicked, this, &PaymentsView::Add);
    for (TapLabel *l : {lblAdd, Grp->lblAdd2, TxtError}) connect(l, &TapLabel::tapped, this, &PaymentsView::Add);
    // Just the row is passed on, so the column that was tapped plays no part in the removal.
    connect(dataGrid, &QTableView::clicked, this,
            [this](const QModelIndex &index) { dataGrid_clickHandler(index.row()); });
    connect(CmdDelete, &QPushButton::clicked, this, &PaymentsView::Delete);
    connect(LblCustomer0, &TapLabel::tapped, this, &PaymentsView::Delete);
    connect(CmdBack, &QPushButton::clicked, this, &PaymentsView::Checkback);
    connect(CmdSave, &QPushButton::clicked, this, &PaymentsView::Save);
    // The box receives the bank's code from CodeRole, not the text shown in the list.
    connect(Grp->LstBanks, &QListView::clicked, this, [this](const QModelIndex &index) {
        if (!m_saved) Grp->TxtBank->setText(index.data(CurrencyRnd::CodeRole).toString());
    });
    // The label gives way to the ID box and hands it the focus. showKind() brings the label back
    // for the next cheque entry.
    connect(Grp->LblMIDNumber, &TapLabel::tapped, this, [this] {
        Grp->LblMIDNumber->hide();
        Grp->TxtId->setFocus();
    });
    // Ticking empties the discount before showing it, so it is typed afresh. Unticking only hides
    // the box and its text stays, which is why form() passes the tick along with the text. Being
    // on toggled, this also runs when viewActivate() unticks the box.
    connect(chk1, &QCheckBox::toggled, this, [this](bool ticked) {
        if (ticked) TxtDisc->clear();
        TxtDisc->setVisible(ticked);
    });
    // On clicked, so only a user's tap gets here, for tick and untick alike. Bank, branch and
    // cheque number are emptied and the count returns to 1; amount, dates and account are left
    // alone. Visibility is then set again from the kind in chk.
    connect(chk0, &QCheckBox::clicked, this, [this] {
        for (TapLabel *l : {Grp->TxtBank, Grp->TxtBranch, Grp->TxtCheckNo}) l->setText(QStringLiteral(""));
        TxtNoPayment->setText(QStringLiteral("1"));
        Grp->setVisible(chk->isChecked());
        CmdAdd->setVisible(!chk->isChecked());
        lblAdd->setVisible(!chk->isChecked());
    });
    using F = ReceiptKeypad::Field;
    const QList<std::pair<TapLabel *, F>> keyed = {
        {TxtAmount, F::Number}, {Grp->TxtCheckNo, F::Number}, {Grp->TxtBank, F::Digits},
        {Grp->TxtBranch, F::Digits}, {Grp->TxtBrankAccount, F::Digits}, {Grp->TxtDays, F::Day},
        {Grp->TxtMonthes, F::Month}, {Grp->TxtYears, F::Year}};
    // The captures copy field and kind under their own names because a structured binding could
    // not be captured directly before C++20.
    for (const auto &[field, kind] : keyed)
        connect(field, &TapLabel::tapped, this, [this, field = field, kind = kind] { openKeypad(field, kind); });
    for (TapLabel *l : {TxtTotalV, TxtManual})
        connect(l, &TapLabel::tapped, this, [this] { openKeypad(Grp->TxtCheckNo, F::Number); });
}

// The order matters. The session count moves first, so a print callback left from an earlier
// showing no longer matches; the flags are reset before InitOrder(), which may set m_refused; the
// connection must exist before it too, since taking the number uses it.
void PaymentsView::viewActivate() {
    ++m_session;
    m_saved = false;
    m_refused = false;
    setSaveControlsVisible(true);
    setEntryEnabled(true);
    // A new receipt: nothing of the last one's boxes is carried into it.
    TxtRemarks->clear();
    Grp->TxtId->clear();
    chk1->setChecked(false);
    TxtDisc->clear();
    TxtError->hide();
    m_draft = ReceiptDraft();
    TxtTotalV->setText(QStringLiteral("0.0"));
    m_db = std::make_unique<Sql::OwnConnection>(Connection::Connection);
    c1->setText(Connection::CustomerCode);
    c0->setText(Connection::CustomerName);
    InitOrder(c1->text(), c0->text());
    // Without a number the setup is not read and the lists are not filled; m_refused keeps Add,
    // Save and Delete from acting.
    if (m_refused) return;
    TxtAmount->setText(QStringLiteral(""));
    // Read on each activation, since the discount percentage goes with the customer. At 0 percent
    // both the discount label and ckcash are hidden.
    m_setup = ReceiptSetup::read(*m_db, c1->text());
    LblCustomer->setText(QStringLiteral("خصم %1 %").arg(NumberText(m_setup.discountPercent)));
    LblCustomer->setVisible(m_setup.discountPercent != 0);
    ckcash->setVisible(m_setup.discountPercent != 0);
    CurrencyRnd::fill(Lst2, m_setup.currencyRows());
    CurrencyRnd::fill(Grp->LstBanks, m_setup.bankRows());
    showKind();
}

// Relies on m_db being open. A result of 0 means no number was given, and is treated as a refusal
// even if the callback did not run. The draft begins before Refill(), so that the grid shows the
// new receipt's lines rather than those of the last one.
void PaymentsView::InitOrder(const QString &customerCode, const QString &customerName) {
    Clear();
    const qint64 number = ReceiptNumbering::take(*m_db, services(), [this] {
        m_refused = true;
        leave();
    });
    if (!number) {
        m_refused = true;
        return;
    }
    TxtManual->setText(QString::number(number));
    m_draft.begin(number, customerCode, customerName);
    Refill();
}

// Fits the controls to the payment type: 2 is cheque and any other value is treated as cash. The
// cheque group and the entry row's own add button exclude each other, so one way of adding is
// offered at a time. For a cheque the bank boxes are emptied and the count is set to 1.
void PaymentsView::showKind() {
    const bool cheque = Connection::Paymentype == 2;
    chk->hide();
    chk->setChecked(cheque);
    Grp->TxtLblChe->setVisible(cheque);
    Grp->setVisible(cheque);
    if (cheque) {
        for (TapLabel *l : {Grp->TxtBank, Grp->TxtBranch, Grp->TxtCheckNo}) l->setText(QStringLiteral(""));
        TxtNoPayment->setText(QStringLiteral("1"));
        Grp->LblMIDNumber->show();
    }
    CmdAdd->setVisible(!cheque);
    lblAdd->setVisible(!cheque);
}

// The group reports its own boxes, while amount and count live on this screen and are added here.
// setFields() splits them in the same way; a new field needs both.
ReceiptEntryFields PaymentsView::fields() const {
    ReceiptEntryFields f = Grp->fields();
    f.amount = TxtAmount->text();
    f.count = TxtNoPayment->text();
    return f;
}

void PaymentsView::setFields(const ReceiptEntryFields &f) {
    TxtAmount->setText(f.amount);
    TxtNoPayment->setText(f.count);
    Grp->setFields(f);
}

// The currency is given as its row in Lst2, counted from 0, with -1 for no selection. That number
// has a meaning only against the order of m_setup.currencyRows().
ReceiptForm PaymentsView::form() const {
    const QModelIndex currency = Lst2->currentIndex();
    return {c1->text(), c0->text(), TxtManual->text(), TxtRemarks->text(), TxtDisc->text(),
            chk1->isChecked(), currency.isValid() ? currency.row() : -1, Grp->TxtId->text()};
}

// What stays in the boxes after an entry is decided by ReceiptEntry::cleared(). showKind() has to
// come last: it hides the add button again for a cheque, undoing the two show() calls.
void PaymentsView::Clear() {
    setFields(ReceiptEntry::cleared(fields(), chk->isChecked()));
    CmdAdd->show();
    lblAdd->show();
    showKind();
}

// The grid is filled from the shared Payment::Pay, whereas the total comes from m_draft, so a
// change of lines calls for both showTotal() and Refill().
void PaymentsView::Refill() { dataGrid->lines()->setLines(Payment::Pay.Trans); }

void PaymentsView::showTotal() { TxtTotalV->setText(NumberText(m_draft.total())); }

// Hides the old error, then lets the draft judge the entry. Unless the outcome is Added, the boxes
// keep what was typed so it can be corrected. The boxes are cleared last, after the draft has
// taken their contents.
void PaymentsView::Add() {
    if (m_saved || m_refused) return;
    TxtError->hide();
    const ReceiptEntry::Result r = m_draft.add(fields(), chk->isChecked(), m_setup.rules());
    if (r.outcome == ReceiptEntry::Outcome::Refused) TxtError->show();
    if (r.outcome == ReceiptEntry::Outcome::IdMissing && services())
        services()->alert(ReceiptEntry::IdTitle, ReceiptEntry::IdMessage);
    if (r.outcome != ReceiptEntry::Outcome::Added) return;
    showTotal();
    Refill();
    Clear();
}

// When the draft removes nothing for this row, total and grid stay as they are.
void PaymentsView::dataGrid_clickHandler(int row) {
    if (m_saved || !m_draft.remove(row)) return;
    showTotal();
    Refill();
}

void PaymentsView::Delete() {
    if (m_saved || m_refused) return;
    // A void that fails puts the entered receipt back, so a later save stores what was entered
    // (never the void line with the ticked discount) and a later void voids afresh.
    const QString remarks = TxtRemarks->text();
    // If storing fails, save() shows these buttons again together with CmdSave.
    CmdDelete->hide();
    LblCustomer0->hide();
    CmdBack->hide();
    // The void line and its remark must be in place before save(true): the line is stored from the
    // draft, and form() reads the remark from its box.
    m_draft.voidLines(Grp->TxtBranch->text());
    TxtRemarks->setText(ReceiptEntry::VoidRemark);
    showTotal();
    Refill();
    if (save(true)) return;
    m_draft.restore();
    TxtRemarks->setText(remarks);
    showTotal();
    Refill();
}

// Leaving by hand needs the confirmation. Once a save has begun the tap is ignored, because save()
// then decides when to leave.
void PaymentsView::Checkback() {
    if (!m_saved) ReceiptConfirmExit::open(CmdBack, this, [this] { leave(); });
}

// One keypad at a time: while m_calculator points to an open callout, further taps are ignored.
// The pad starts from the text already in the field and writes back to m_keyField.
void PaymentsView::openKeypad(TapLabel *field, ReceiptKeypad::Field kind) {
    if (m_saved || m_calculator) return;
    m_keyField = field;
    m_keypad.open(kind, field->text());
    auto *pad = ReceiptKeypadPad::open(m_keypad, field, this);
    m_calculator = pad->callout();
    // Dropping the pointer on close is what lets the next tap open a keypad.
    connect(m_calculator, &Callout::closedWith, this, [this] { m_calculator = nullptr; });
    connect(pad, &ReceiptKeypadPad::cleared, this, [this] {
        if (m_keyField) m_keyField->setText(QStringLiteral(""));
    });
    // The pad can outlive the moment of saving, so m_saved is checked again before the text is
    // written.
    connect(pad, &ReceiptKeypadPad::accepted, this, [this](const QString &text) {
        if (m_keyField && !m_saved) m_keyField->setText(text);
    });
}

// Disabling Grp also disables the boxes inside it. The save, void and exit buttons are not in this
// list; they are hidden by setSaveControlsVisible().
void PaymentsView::setEntryEnabled(bool enabled) {
    for (QWidget *w : std::initializer_list<QWidget *>{
             TxtAmount, TxtNoPayment, CmdAdd, lblAdd, Grp, TxtError, dataGrid, Lst2, chk1, TxtDisc,
             TxtRemarks, chk0, TxtTotalV, TxtManual, ckcash})
        w->setEnabled(enabled);
}

void PaymentsView::setSaveControlsVisible(bool visible) {
    for (QWidget *w : std::initializer_list<QWidget *>{CmdSave, CmdDelete, CmdBack, LblCustomer0})
        w->setVisible(visible);
}

void PaymentsView::Save() {
    if (m_saved || m_refused) return;
    save(false);
}

// Shared by Save() and Delete(), which check the flags first. m_saved is raised before storing, so
// the other handlers already refuse while the draft is written, and it is lowered again on
// failure. One timestamp serves both the stored receipt and its printing.
bool PaymentsView::save(bool isVoid) {
    if (Payment::Pay.Trans.isEmpty()) return false;
    m_saved = true;
    setSaveControlsVisible(false);
    setEntryEnabled(false);
    const QDateTime now = QDateTime::currentDateTime();
    const ReceiptDraft::Saved saved = m_draft.save(*m_db, Connection::Connection, form(), m_setup, isVoid, now);
    if (!saved.result.ok) {
        // The representative is told, the code label keeps the customer, and the receipt can be
        // saved again or left.
        if (services())
            services()->alert(SaveFailedTitle, SaveFailedMessage + QLatin1Char('\n') + saved.result.error);
        m_saved = false;
        setSaveControlsVisible(true);
        setEntryEnabled(true);
        return false;
    }
    // With no printer set there is nothing to wait for. Otherwise leaving is left to the callback
    // below.
    if (m_setup.printer.isEmpty()) {
        leave();
        return true;
    }
    // The copy leaves for the upload hub only from the showing that saved it.
    QPointer<PaymentsView> self(this);
    // For example, a receipt saved in session 3 keeps 3 in the callback; if the screen has been
    // activated again meanwhile, m_session is 4 and the newer receipt stays open. The guarded
    // pointer covers a screen destroyed before the callback runs.
    const int session = m_session;
    ReceiptPrintJobs::originalThenCopy(saved.label, m_setup.printer, now, [self, session] {
        if (self && self->m_session == session && self->isActive()) self->leave();
    });
    return true;
}

// Does nothing when the screen is not inside a PaymentTab.
void PaymentsView::leave() {
    if (auto *tab = host<PaymentTab>()) tab->Back();
}

VX_REGISTER_VIEW(PaymentsView, "PaymentsView")
