#include "receipts/PaymentsView.h"

#include "core/Connection.h"
#include "core/Payment.h"
#include "core/Text.h"
#include "core/database/ConfigTables.h"
#include "core/records/Stored.h"
#include "platform/CaptionHeaderRenderer.h"
#include "platform/Callout.h"
#include "platform/MobileServices.h"
#include "platform/TapLabel.h"
#include "platform/Timers.h"
#include "platform/ViewRegistry.h"
#include "receipts/CurrencyRnd.h"
#include "receipts/PaymentTab.h"
#include "receipts/PaymentsViewInnerClass0.h"
#include "receipts/ReceiptLinesModel.h"
#include "receipts/ReceiptNumbering.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScroller>
#include <QStandardItemModel>
#include <QTableView>

namespace {

const char *FieldStyle =
    "TapLabel { border: 1px solid #9aa8b5; border-radius: 6px; background: white; padding: 4px 10px;"
    " font-size: 16pt; min-height: 44px; }";

TapLabel *keyField(const QString &name, QWidget *parent) {
    auto *l = new TapLabel(QString(), parent);
    l->setObjectName(name);
    l->setStyleSheet(QString::fromLatin1(FieldStyle));
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumWidth(90);
    return l;
}

QLabel *caption(const QString &text, QWidget *parent) {
    auto *l = new QLabel(text, parent);
    l->setStyleSheet(QStringLiteral("font-size: 14pt; color: #37474f;"));
    return l;
}

QListView *threeFieldList(const QString &name, QStandardItemModel *model, QWidget *parent) {
    auto *list = new QListView(parent);
    list->setObjectName(name);
    list->setModel(model);
    list->setItemDelegate(new CurrencyRnd(list));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setUniformItemSizes(true);
    QScroller::grabGesture(list->viewport(), QScroller::LeftMouseButtonGesture);
    return list;
}

void fillThreeFields(QStandardItemModel *model, QListView *list,
                     const QList<std::array<QString, 3>> &rows) {
    model->clear();
    for (const auto &row : rows) {
        auto *item = new QStandardItem;
        item->setData(row[0], CurrencyRnd::CodeRole);
        item->setData(row[1], CurrencyRnd::NameRole);
        item->setData(row[2], CurrencyRnd::RateRole);
        item->setEditable(false);
        model->appendRow(item);
    }
    if (model->rowCount() > 0) list->setCurrentIndex(model->index(0, 0));
}

MobileServices *services() { return &MobileServices::current(); }

}  // namespace

PaymentsView::PaymentsView(QWidget *parent) : View(parent) {
    setLayoutDirection(Qt::RightToLeft);
    buildControls();
}

PaymentsView::~PaymentsView() {
    if (m_calculator) m_calculator->closeWith();
}

void PaymentsView::buildControls() {
    QWidget *root = content();
    auto *page = new QHBoxLayout(root);
    page->setContentsMargins(16, 12, 16, 12);
    page->setSpacing(16);

    // Entry side.
    auto *entry = new QVBoxLayout;
    entry->setSpacing(8);
    auto *who = new QHBoxLayout;
    c0 = new QLabel(root);
    c0->setObjectName(QStringLiteral("c0"));
    c0->setStyleSheet(QStringLiteral("font-size: 18pt; font-weight: bold; color: #0b5e7e;"));
    c1 = new QLabel(root);
    c1->setObjectName(QStringLiteral("c1"));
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
    ckcash = new QCheckBox(QStringLiteral("خصم الزبون"), root);
    ckcash->setObjectName(QStringLiteral("ckcash"));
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
    TxtNoPayment = new QLineEdit(root);
    TxtNoPayment->setObjectName(QStringLiteral("TxtNoPayment"));
    TxtNoPayment->setMaximumWidth(80);
    TxtNoPayment->setAlignment(Qt::AlignCenter);
    amountRow->addWidget(TxtNoPayment);
    CmdAdd = new QPushButton(QStringLiteral("+"), root);
    CmdAdd->setObjectName(QStringLiteral("CmdAdd"));
    CmdAdd->setMinimumSize(64, 56);
    lblAdd = new TapLabel(QStringLiteral("إضافة"), root);
    lblAdd->setObjectName(QStringLiteral("lblAdd"));
    amountRow->addWidget(CmdAdd);
    amountRow->addWidget(lblAdd);
    amountRow->addStretch(1);
    entry->addLayout(amountRow);

    chk = new QCheckBox(root);
    chk->setObjectName(QStringLiteral("chk"));
    chk->hide();

    Grp = new QGroupBox(QStringLiteral("بيانات الشيك"), root);
    Grp->setObjectName(QStringLiteral("Grp"));
    auto *g = new QGridLayout(Grp);
    g->setHorizontalSpacing(10);
    TxtLblChe = caption(QStringLiteral("رقم الشيك"), Grp);
    TxtLblChe->setObjectName(QStringLiteral("TxtLblChe"));
    TxtCheckNo = keyField(QStringLiteral("TxtCheckNo"), Grp);
    TxtBank = keyField(QStringLiteral("TxtBank"), Grp);
    TxtBranch = keyField(QStringLiteral("TxtBranch"), Grp);
    TxtBrankAccount = keyField(QStringLiteral("TxtBrankAccount"), Grp);
    TxtDays = keyField(QStringLiteral("TxtDays"), Grp);
    TxtMonthes = keyField(QStringLiteral("TxtMonthes"), Grp);
    TxtYears = keyField(QStringLiteral("TxtYears"), Grp);
    m_banks = new QStandardItemModel(this);
    LstBanks = threeFieldList(QStringLiteral("LstBanks"), m_banks, Grp);
    LstBanks->setMaximumHeight(130);
    TxtId = new QLineEdit(Grp);
    TxtId->setObjectName(QStringLiteral("TxtId"));
    LblMIDNumber = new TapLabel(QStringLiteral("رقم هوية الدافع"), Grp);
    LblMIDNumber->setObjectName(QStringLiteral("LblMIDNumber"));
    LblMIDNumber->setStyleSheet(QStringLiteral("color: #8a96a3; font-size: 13pt;"));
    CmdAdd2 = new QPushButton(QStringLiteral("+"), Grp);
    CmdAdd2->setObjectName(QStringLiteral("CmdAdd2"));
    CmdAdd2->setMinimumSize(64, 56);
    lblAdd2 = new TapLabel(QStringLiteral("إضافة شيك"), Grp);
    lblAdd2->setObjectName(QStringLiteral("lblAdd2"));
    g->addWidget(TxtLblChe, 0, 0);
    g->addWidget(TxtCheckNo, 0, 1);
    g->addWidget(caption(QStringLiteral("البنك"), Grp), 0, 2);
    g->addWidget(TxtBank, 0, 3);
    g->addWidget(caption(QStringLiteral("الفرع"), Grp), 1, 0);
    g->addWidget(TxtBranch, 1, 1);
    g->addWidget(caption(QStringLiteral("الحساب"), Grp), 1, 2);
    g->addWidget(TxtBrankAccount, 1, 3);
    auto *date = new QHBoxLayout;
    date->addWidget(TxtDays);
    date->addWidget(caption(QStringLiteral("/"), Grp));
    date->addWidget(TxtMonthes);
    date->addWidget(caption(QStringLiteral("/"), Grp));
    date->addWidget(TxtYears);
    g->addWidget(caption(QStringLiteral("الاستحقاق"), Grp), 2, 0);
    g->addLayout(date, 2, 1, 1, 3);
    g->addWidget(LblMIDNumber, 3, 0);
    g->addWidget(TxtId, 3, 1, 1, 2);
    auto *add2 = new QHBoxLayout;
    add2->addWidget(CmdAdd2);
    add2->addWidget(lblAdd2);
    g->addLayout(add2, 3, 3);
    g->addWidget(LstBanks, 4, 0, 1, 4);
    entry->addWidget(Grp);

    TxtError = new TapLabel(QStringLiteral("تأكد من المبلغ وبيانات الشيك"), root);
    TxtError->setObjectName(QStringLiteral("TxtError"));
    TxtError->setStyleSheet(QStringLiteral("color: #c62828; font-size: 15pt; font-weight: bold;"));
    TxtError->hide();
    entry->addWidget(TxtError);
    chk0 = new QCheckBox(QStringLiteral("تفريغ بيانات البنك"), root);
    chk0->setObjectName(QStringLiteral("chk0"));
    entry->addWidget(chk0);
    entry->addStretch(1);
    page->addLayout(entry, 5);

    // Lines, money and the way out.
    auto *side = new QVBoxLayout;
    side->setSpacing(8);
    m_lines = new ReceiptLinesModel(this);
    dataGrid = new QTableView(root);
    dataGrid->setObjectName(QStringLiteral("dataGrid"));
    dataGrid->setModel(m_lines);
    dataGrid->setItemDelegateForColumn(0, new PaymentsViewInnerClass0(dataGrid));
    CaptionHeaderRenderer::install(dataGrid, ReceiptLinesModel::captions());
    dataGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    dataGrid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    dataGrid->horizontalHeader()->resizeSection(0, 64);
    dataGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    dataGrid->verticalHeader()->hide();
    dataGrid->verticalHeader()->setDefaultSectionSize(52);
    dataGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dataGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    dataGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    dataGrid->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    QScroller::grabGesture(dataGrid->viewport(), QScroller::LeftMouseButtonGesture);
    side->addWidget(dataGrid, 1);

    auto *totalRow = new QHBoxLayout;
    totalRow->addWidget(caption(QStringLiteral("المجموع"), root));
    TxtTotalV = new TapLabel(QStringLiteral("0.0"), root);
    TxtTotalV->setObjectName(QStringLiteral("TxtTotalV"));
    TxtTotalV->setStyleSheet(QStringLiteral("font-size: 20pt; font-weight: bold; color: #1b5e20;"));
    totalRow->addWidget(TxtTotalV);
    totalRow->addStretch(1);
    chk1 = new QCheckBox(QStringLiteral("خصم نقدي"), root);
    chk1->setObjectName(QStringLiteral("chk1"));
    TxtDisc = new QLineEdit(root);
    TxtDisc->setObjectName(QStringLiteral("TxtDisc"));
    TxtDisc->setMaximumWidth(140);
    TxtDisc->hide();
    totalRow->addWidget(chk1);
    totalRow->addWidget(TxtDisc);
    side->addLayout(totalRow);

    auto *bottom = new QHBoxLayout;
    m_currencies = new QStandardItemModel(this);
    Lst2 = threeFieldList(QStringLiteral("Lst2"), m_currencies, root);
    Lst2->setMaximumHeight(120);
    Lst2->setMaximumWidth(260);
    bottom->addWidget(Lst2);
    TxtRemarks = new QLineEdit(root);
    TxtRemarks->setObjectName(QStringLiteral("TxtRemarks"));
    TxtRemarks->setPlaceholderText(QStringLiteral("ملاحظات"));
    bottom->addWidget(TxtRemarks, 1);
    side->addLayout(bottom);

    auto *buttons = new QHBoxLayout;
    CmdSave = new QPushButton(QStringLiteral("حفظ"), root);
    CmdSave->setObjectName(QStringLiteral("CmdSave"));
    CmdDelete = new QPushButton(QStringLiteral("إلغاء السند"), root);
    CmdDelete->setObjectName(QStringLiteral("CmdDelete"));
    LblCustomer0 = new TapLabel(QStringLiteral("سند ملغي"), root);
    LblCustomer0->setObjectName(QStringLiteral("LblCustomer0"));
    CmdBack = new QPushButton(QStringLiteral("خروج"), root);
    CmdBack->setObjectName(QStringLiteral("CmdBack"));
    for (QPushButton *b : {CmdSave, CmdDelete, CmdBack}) b->setMinimumSize(140, 60);
    buttons->addWidget(CmdSave);
    buttons->addWidget(CmdDelete);
    buttons->addWidget(LblCustomer0);
    buttons->addStretch(1);
    buttons->addWidget(CmdBack);
    side->addLayout(buttons);
    page->addLayout(side, 6);

    for (QPushButton *b : {CmdAdd, CmdAdd2}) connect(b, &QPushButton::clicked, this, &PaymentsView::Add);
    for (TapLabel *l : {lblAdd, lblAdd2, TxtError}) connect(l, &TapLabel::tapped, this, &PaymentsView::Add);
    connect(dataGrid, &QTableView::clicked, this,
            [this](const QModelIndex &index) { dataGrid_clickHandler(index.row()); });
    connect(CmdDelete, &QPushButton::clicked, this, &PaymentsView::Delete);
    connect(LblCustomer0, &TapLabel::tapped, this, &PaymentsView::Delete);
    connect(CmdBack, &QPushButton::clicked, this, &PaymentsView::Checkback);
    connect(CmdSave, &QPushButton::clicked, this, &PaymentsView::Save);
    connect(LstBanks, &QListView::clicked, this, [this](const QModelIndex &index) {
        if (!m_saved) TxtBank->setText(index.data(CurrencyRnd::CodeRole).toString());
    });
    connect(LblMIDNumber, &TapLabel::tapped, this, [this] {
        LblMIDNumber->hide();
        TxtId->setFocus();
    });
    connect(chk1, &QCheckBox::toggled, this, [this](bool ticked) {
        if (ticked) TxtDisc->clear();
        TxtDisc->setVisible(ticked);
    });
    connect(chk0, &QCheckBox::clicked, this, [this] {
        for (TapLabel *l : {TxtBank, TxtBranch, TxtCheckNo}) l->setText(QStringLiteral(""));
        TxtNoPayment->setText(QStringLiteral("1"));
        Grp->setVisible(chk->isChecked());
        CmdAdd->setVisible(!chk->isChecked());
        lblAdd->setVisible(!chk->isChecked());
    });
    using F = ReceiptKeypad::Field;
    const QList<std::pair<TapLabel *, F>> keyed = {
        {TxtAmount, F::Number}, {TxtCheckNo, F::Number}, {TxtBank, F::Digits},
        {TxtBranch, F::Digits}, {TxtBrankAccount, F::Digits}, {TxtDays, F::Day},
        {TxtMonthes, F::Month}, {TxtYears, F::Year}};
    for (const auto &[field, kind] : keyed)
        connect(field, &TapLabel::tapped, this, [this, field = field, kind = kind] { openKeypad(field, kind); });
    for (TapLabel *l : {TxtTotalV, TxtManual})
        connect(l, &TapLabel::tapped, this, [this] { openKeypad(TxtCheckNo, F::Number); });
}

void PaymentsView::viewActivate() {
    ++m_session;
    m_saved = false;
    m_refused = false;
    setSaveControlsVisible(true);
    setEntryEnabled(true);
    // A new receipt: nothing of the last one's boxes is carried into it.
    TxtRemarks->clear();
    TxtId->clear();
    chk1->setChecked(false);
    TxtDisc->clear();
    TxtError->hide();
    m_total = 0;
    TxtTotalV->setText(QStringLiteral("0.0"));
    m_db = std::make_unique<Sql::OwnConnection>(Connection::Connection);
    c1->setText(Connection::CustomerCode);
    c0->setText(Connection::CustomerName);
    InitOrder(c1->text(), c0->text());
    if (m_refused) return;
    TxtAmount->setText(QStringLiteral(""));
    m_setup = ReceiptSetup::read(*m_db, c1->text());
    LblCustomer->setText(QStringLiteral("خصم %1 %").arg(NumberText(m_setup.discountPercent)));
    LblCustomer->setVisible(m_setup.discountPercent != 0);
    ckcash->setVisible(m_setup.discountPercent != 0);
    QList<std::array<QString, 3>> rows;
    for (const ReceiptCurrency &c : m_setup.currencies)
        rows.append({NumberText(c.code), c.name, NumberText(c.rate)});
    fillThreeFields(m_currencies, Lst2, rows);
    rows.clear();
    for (const ReceiptBank &b : m_setup.banks) rows.append({b.externalCode, b.name, b.externalCode});
    fillThreeFields(m_banks, LstBanks, rows);
    showKind();
}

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
    PaymentClass pay;
    pay.Hdr.Code = double(number);
    pay.Hdr.Type = QStringLiteral("P");
    pay.Hdr.Customer = Stored::readNumber(customerCode, NoValue);
    pay.Hdr.CustName = customerName;
    pay.Hdr.Dat = DisplayDate();
    pay.Hdr.Tim = TimeText();
    pay.Hdr.Device = 1;
    pay.Hdr.Remarks = QStringLiteral("");
    pay.Hdr.Status = 500;
    Payment::Pay = pay;
    Refill();
}

void PaymentsView::showKind() {
    const bool cheque = Connection::Paymentype == 2;
    chk->hide();
    chk->setChecked(cheque);
    TxtLblChe->setVisible(cheque);
    Grp->setVisible(cheque);
    if (cheque) {
        for (TapLabel *l : {TxtBank, TxtBranch, TxtCheckNo}) l->setText(QStringLiteral(""));
        TxtNoPayment->setText(QStringLiteral("1"));
        LblMIDNumber->show();
    }
    CmdAdd->setVisible(!cheque);
    lblAdd->setVisible(!cheque);
}

ReceiptEntryFields PaymentsView::fields() const {
    ReceiptEntryFields f;
    f.amount = TxtAmount->text();
    f.count = TxtNoPayment->text();
    f.id = TxtId->text();
    f.day = TxtDays->text();
    f.month = TxtMonthes->text();
    f.year = TxtYears->text();
    f.chequeNo = TxtCheckNo->text();
    f.bank = TxtBank->text();
    f.branch = TxtBranch->text();
    f.account = TxtBrankAccount->text();
    return f;
}

void PaymentsView::setFields(const ReceiptEntryFields &f) {
    TxtAmount->setText(f.amount);
    TxtNoPayment->setText(f.count);
    TxtId->setText(f.id);
    TxtDays->setText(f.day);
    TxtMonthes->setText(f.month);
    TxtYears->setText(f.year);
    TxtCheckNo->setText(f.chequeNo);
    TxtBank->setText(f.bank);
    TxtBranch->setText(f.branch);
    TxtBrankAccount->setText(f.account);
}

void PaymentsView::Clear() {
    setFields(ReceiptEntry::cleared(fields(), chk->isChecked()));
    CmdAdd->show();
    lblAdd->show();
    showKind();
}

void PaymentsView::Refill() { m_lines->setLines(Payment::Pay.Trans); }

void PaymentsView::showTotal() { TxtTotalV->setText(NumberText(m_total)); }

void PaymentsView::Add() {
    if (m_saved || m_refused) return;
    TxtError->hide();
    const ReceiptRules rules{m_setup.discountPercent, m_setup.needsId, m_setup.needsAccount};
    const ReceiptEntry::Result r = ReceiptEntry::add(fields(), chk->isChecked(), rules,
                                                     Payment::Pay.Hdr.Code, int(Payment::Pay.Trans.size()));
    switch (r.outcome) {
    case ReceiptEntry::Outcome::Nothing:
        return;
    case ReceiptEntry::Outcome::Refused:
        TxtError->show();
        return;
    case ReceiptEntry::Outcome::IdMissing:
        if (services()) services()->alert(ReceiptEntry::IdTitle, ReceiptEntry::IdMessage);
        return;
    case ReceiptEntry::Outcome::Added:
        break;
    }
    for (const TblTrans &t : r.lines) {
        Payment::Pay.Trans.append(t);
        m_total = ReceiptEntry::moved(m_total, t.Amount);
    }
    showTotal();
    Refill();
    Clear();
}

void PaymentsView::dataGrid_clickHandler(int row) {
    if (m_saved || row < 0 || row >= Payment::Pay.Trans.size()) return;
    m_total = ReceiptEntry::moved(m_total, -Payment::Pay.Trans.at(row).Amount);
    Payment::Pay.Trans.removeAt(row);
    showTotal();
    Refill();
}

void PaymentsView::Delete() {
    if (m_saved || m_refused) return;
    // A void that fails puts the entered receipt back, so a later save stores what was entered
    // (never the void line with the ticked discount) and a later void voids afresh.
    const QList<TblTrans> entered = Payment::Pay.Trans;
    const QString remarks = TxtRemarks->text();
    const double total = m_total;
    Payment::Pay.Trans.clear();
    CmdDelete->hide();
    LblCustomer0->hide();
    CmdBack->hide();
    Payment::Pay.Trans.append(ReceiptEntry::voidLine(Payment::Pay.Hdr.Code, TxtBranch->text()));
    TxtRemarks->setText(ReceiptEntry::VoidRemark);
    m_total = 0;
    showTotal();
    Refill();
    if (save(true)) return;
    Payment::Pay.Trans = entered;
    TxtRemarks->setText(remarks);
    m_total = total;
    showTotal();
    Refill();
}

void PaymentsView::Checkback() {
    if (m_saved) return;
    auto *confirm = new Callout(CmdBack, this);
    confirm->setObjectName(QStringLiteral("ConfirmExit"));
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->addWidget(new QLabel(QStringLiteral("هل تريد الخروج دون حفظ السند؟"), box));
    auto *row = new QHBoxLayout;
    auto *yes = new QPushButton(QStringLiteral("نعم"), box);
    yes->setObjectName(QStringLiteral("CmdYes"));
    auto *no = new QPushButton(QStringLiteral("لا"), box);
    no->setObjectName(QStringLiteral("CmdNo"));
    for (QPushButton *b : {yes, no}) {
        b->setMinimumSize(120, 56);
        row->addWidget(b);
    }
    layout->addLayout(row);
    confirm->setContent(box);
    connect(yes, &QPushButton::clicked, this, [this, confirm] {
        confirm->closeWith(true);
        leave();
    });
    connect(no, &QPushButton::clicked, confirm, [confirm] { confirm->closeWith(false); });
    confirm->openAnchored();
}

void PaymentsView::openKeypad(TapLabel *field, ReceiptKeypad::Field kind) {
    if (m_saved || m_calculator) return;
    m_keyField = field;
    m_keypad.open(kind, field->text());
    auto *pad = new Callout(field, this);
    pad->setObjectName(QStringLiteral("Calculator"));
    m_calculator = pad;
    connect(pad, &Callout::closedWith, this, [this] { m_calculator = nullptr; });
    auto *box = new QWidget;
    auto *grid = new QGridLayout(box);
    auto *display = new QLabel(m_keypad.display(), box);
    display->setObjectName(QStringLiteral("TxNumbers"));
    display->setAlignment(Qt::AlignCenter);
    display->setLayoutDirection(Qt::LeftToRight);
    display->setStyleSheet(QStringLiteral("font-size: 22pt; border: 1px solid #9aa8b5; padding: 6px;"));
    grid->addWidget(display, 0, 0, 1, 3);
    auto key = [&](const QString &text, const QString &name, int r, int c) {
        auto *b = new QPushButton(text, box);
        b->setObjectName(name);
        b->setMinimumSize(80, 64);
        grid->addWidget(b, r, c);
        return b;
    };
    for (int d = 0; d <= 9; ++d) {
        QPushButton *b = key(QString::number(d), QStringLiteral("Key%1").arg(d), d == 0 ? 4 : 1 + (9 - d) / 3,
                             d == 0 ? 1 : 2 - (d - 1) % 3);
        connect(b, &QPushButton::clicked, pad, [this, display, d] {
            m_keypad.digit(d);
            display->setText(m_keypad.display());
        });
    }
    connect(key(QStringLiteral("C"), QStringLiteral("KeyClear"), 4, 2), &QPushButton::clicked, pad, [this, display] {
        m_keypad.clear();
        display->setText(m_keypad.display());
        if (m_keyField) m_keyField->setText(QStringLiteral(""));
    });
    connect(key(QStringLiteral("OK"), QStringLiteral("KeyOk"), 4, 0), &QPushButton::clicked, pad, [this, pad] {
        if (m_keyField && !m_saved) m_keyField->setText(m_keypad.ok());
        pad->closeWith(true);
    });
    connect(key(QStringLiteral("إلغاء"), QStringLiteral("KeyCancel"), 5, 0), &QPushButton::clicked, pad, [this, pad] {
        m_keypad.cancel();
        pad->closeWith(false);
    });
    pad->setContent(box);
    pad->openAnchored();
}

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

PaymentReceiptLabelData PaymentsView::labelOf(const ReceiptSaveResult &saved, bool isVoid) const {
    const ConfigTables::PrinterSetup printer = ConfigTables::readPrinterSetup(*m_db);
    PaymentReceiptLabelData d =
        PaymentReceiptLabel::dataFor(printer, m_setup.companyName, m_setup.vatNumber, m_setup.salesManName);
    d.number = NumberText(Payment::Pay.Hdr.Code);
    d.externalCode = m_setup.externalCode;
    d.customerName = c0->text();
    for (const TblTrans &t : Payment::Pay.Trans) d.lines.append(PaymentReceiptLabel::lineOf(t));
    d.total = saved.total;
    // A void stores no discount, so its label shows none either.
    d.discountRow = chk1->isChecked() && !isVoid;
    d.discountText = TxtDisc->text();
    d.remarks = TxtRemarks->text();
    d.currencyName = saved.currencyName;
    return d;
}

bool PaymentsView::save(bool isVoid) {
    if (Payment::Pay.Trans.isEmpty()) return false;
    m_saved = true;
    setSaveControlsVisible(false);
    setEntryEnabled(false);
    const QDateTime now = QDateTime::currentDateTime();
    Payment::Pay.Hdr.Dat = DateText(now.date());

    ReceiptSaveRequest request;
    request.databasePath = Connection::Connection;
    request.code = Payment::Pay.Hdr.Code;
    request.tim = Payment::Pay.Hdr.Tim;
    request.lines = Payment::Pay.Trans;
    request.customerCode = c1->text();
    request.customerName = c0->text();
    request.numberText = TxtManual->text();
    request.remarks = TxtRemarks->text();
    request.discountText = TxtDisc->text();
    request.discountTicked = chk1->isChecked();
    request.isVoid = isVoid;
    const QModelIndex currency = Lst2->currentIndex();
    if (currency.isValid() && currency.row() < m_setup.currencies.size())
        request.currency = m_setup.currencies.at(currency.row());
    request.idNumber = TxtId->text();
    request.now = now;
    const ReceiptSaveResult saved = ReceiptSave::run(request);
    if (!saved.ok) {
        // The representative is told, the code label keeps the customer, and the receipt can be
        // saved again or left.
        if (services())
            services()->alert(SaveFailedTitle, SaveFailedMessage + QLatin1Char('\n') + saved.error);
        m_saved = false;
        setSaveControlsVisible(true);
        setEntryEnabled(true);
        return false;
    }

    PaymentReceiptLabelData label = labelOf(saved, isVoid);
    const QString printer = m_setup.printer;
    Payment::Pay = PaymentClass();
    if (printer.isEmpty()) {
        leave();
        return true;
    }
    label.mark = PaymentReceiptLabel::Original;
    label.date = DateText(now.date());
    label.time = TimeText(now.time());
    PaymentReceiptLabel::print(label, printer);
    // The copy is the stored receipt again, whatever happens on screen meanwhile; it is
    // printed even when the screen was left, which then leaves for the upload hub no more.
    QPointer<PaymentsView> self(this);
    const int session = m_session;
    Timers::singleShot(CopyDelayMs, QCoreApplication::instance(), [self, session, label, printer]() mutable {
        const QDateTime at = QDateTime::currentDateTime();
        label.mark = PaymentReceiptLabel::Copy;
        label.date = DateText(at.date());
        label.time = TimeText(at.time());
        PaymentReceiptLabel::print(label, printer);
        if (self && self->m_session == session && self->isActive()) self->leave();
    });
    return true;
}

void PaymentsView::leave() {
    if (auto *tab = host<PaymentTab>()) tab->Back();
}

VX_REGISTER_VIEW(PaymentsView, "PaymentsView")
