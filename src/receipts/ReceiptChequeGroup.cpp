/*
 * Builds the cheque part of the receipt screen and carries its texts in and out as one plain
 * ReceiptEntryFields. The constructor creates the controls under the group box and places them in
 * a grid of four columns, with two static helpers giving fields and captions their look. fields()
 * and setFields() mirror each other over the same eight texts, so a control added to one belongs
 * in the other too. No signal is connected here.
 */
#include "receipts/ReceiptChequeGroup.h"

#include "platform/TapLabel.h"
#include "receipts/CurrencyRnd.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

TapLabel *ReceiptChequeGroup::keyField(const QString &name, QWidget *parent) {
    auto *l = new TapLabel(QString(), parent);
    l->setObjectName(name);
    // In a Qt style sheet min-height counts the contents alone: with 4 pixels of padding and 1 of
    // border above and below, the field is at least 54 pixels high.
    l->setStyleSheet(QStringLiteral(
        "TapLabel { border: 1px solid #9aa8b5; border-radius: 6px; background: white; padding: 4px 10px;"
        " font-size: 16pt; min-height: 44px; }"));
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumWidth(90);
    return l;
}

QLabel *ReceiptChequeGroup::caption(const QString &text, QWidget *parent) {
    auto *l = new QLabel(text, parent);
    l->setStyleSheet(QStringLiteral("font-size: 14pt; color: #37474f;"));
    return l;
}

ReceiptChequeGroup::ReceiptChequeGroup(QWidget *parent) : QGroupBox(QStringLiteral("بيانات الشيك"), parent) {
    setObjectName(QStringLiteral("Grp"));
    auto *g = new QGridLayout(this);
    g->setHorizontalSpacing(10);
    // The one caption kept in a member and given an object name; the others are reachable only as
    // children of the group.
    TxtLblChe = caption(QStringLiteral("رقم الشيك"), this);
    TxtLblChe->setObjectName(QStringLiteral("TxtLblChe"));
    TxtCheckNo = keyField(QStringLiteral("TxtCheckNo"), this);
    TxtBank = keyField(QStringLiteral("TxtBank"), this);
    TxtBranch = keyField(QStringLiteral("TxtBranch"), this);
    TxtBrankAccount = keyField(QStringLiteral("TxtBrankAccount"), this);
    TxtDays = keyField(QStringLiteral("TxtDays"), this);
    TxtMonthes = keyField(QStringLiteral("TxtMonthes"), this);
    TxtYears = keyField(QStringLiteral("TxtYears"), this);
    LstBanks = CurrencyRnd::makeList(QStringLiteral("LstBanks"), this);
    // A longer list scrolls within 130 pixels instead of stretching the group.
    LstBanks->setMaximumHeight(130);
    TxtId = new QLineEdit(this);
    TxtId->setObjectName(QStringLiteral("TxtId"));
    LblMIDNumber = new TapLabel(QStringLiteral("رقم هوية الدافع"), this);
    LblMIDNumber->setObjectName(QStringLiteral("LblMIDNumber"));
    LblMIDNumber->setStyleSheet(QStringLiteral("color: #8a96a3; font-size: 13pt;"));
    CmdAdd2 = new QPushButton(QStringLiteral("+"), this);
    CmdAdd2->setObjectName(QStringLiteral("CmdAdd2"));
    CmdAdd2->setMinimumSize(64, 56);
    lblAdd2 = new TapLabel(QStringLiteral("إضافة شيك"), this);
    lblAdd2->setObjectName(QStringLiteral("lblAdd2"));
    g->addWidget(TxtLblChe, 0, 0);
    g->addWidget(TxtCheckNo, 0, 1);
    g->addWidget(caption(QStringLiteral("البنك"), this), 0, 2);
    g->addWidget(TxtBank, 0, 3);
    g->addWidget(caption(QStringLiteral("الفرع"), this), 1, 0);
    g->addWidget(TxtBranch, 1, 1);
    g->addWidget(caption(QStringLiteral("الحساب"), this), 1, 2);
    g->addWidget(TxtBrankAccount, 1, 3);
    // Created without a parent; addLayout() below hands it to the grid, which then owns it.
    auto *date = new QHBoxLayout;
    date->addWidget(TxtDays);
    date->addWidget(caption(QStringLiteral("/"), this));
    date->addWidget(TxtMonthes);
    date->addWidget(caption(QStringLiteral("/"), this));
    date->addWidget(TxtYears);
    g->addWidget(caption(QStringLiteral("الاستحقاق"), this), 2, 0);
    g->addLayout(date, 2, 1, 1, 3);
    g->addWidget(LblMIDNumber, 3, 0);
    g->addWidget(TxtId, 3, 1, 1, 2);
    auto *add2 = new QHBoxLayout;
    add2->addWidget(CmdAdd2);
    add2->addWidget(lblAdd2);
    g->addLayout(add2, 3, 3);
    g->addWidget(LstBanks, 4, 0, 1, 4);
}

// Leaves amount and count empty, since no control here holds them. ReceiptEntry::add() answers an
// empty amount with Nothing, so the caller fills in both before testing an entry.
ReceiptEntryFields ReceiptChequeGroup::fields() const {
    ReceiptEntryFields f;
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

// Overwrites all eight controls, so an empty member blanks its control: a text that is to survive,
// such as the ID, has to be passed along. Amount and count are ignored.
void ReceiptChequeGroup::setFields(const ReceiptEntryFields &f) {
    TxtId->setText(f.id);
    TxtDays->setText(f.day);
    TxtMonthes->setText(f.month);
    TxtYears->setText(f.year);
    TxtCheckNo->setText(f.chequeNo);
    TxtBank->setText(f.bank);
    TxtBranch->setText(f.branch);
    TxtBrankAccount->setText(f.account);
}
