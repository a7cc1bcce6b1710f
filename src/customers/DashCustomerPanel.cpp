/*
 * Builds the customer panel and keeps it up to date. The constructor creates the labels and writes
 * their pointers into the caller's DashCustomerControls, through which the other methods, and
 * whoever holds that struct, reach them. showCustomer fills the labels from a customer row, while
 * showDebtFlag changes the debt picture separately. The code label is created here, but its text
 * is set by none of these methods.
 */
#include "customers/DashCustomerPanel.h"

#include "core/DocumentKinds.h"
#include "customers/DashboardPopup.h"
#include "platform/BreakingLabel.h"

#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

// These paths also serve as state: setPicture stores the path on the label and pictureOf returns
// it, so comparing with these constants tells which picture is shown.
const QString DashCustomerPanel::Accept = QStringLiteral(":/dash-accept.svg");
const QString DashCustomerPanel::Remove = QStringLiteral(":/dash-remove.svg");
const QString DashCustomerPanel::Unknown = QStringLiteral(":/dash-unknown.svg");
const QString DashCustomerPanel::FlagRed = QStringLiteral(":/dash-flag-red.svg");
const QString DashCustomerPanel::FlagYellow = QStringLiteral(":/dash-flag-yellow.svg");
const QString DashCustomerPanel::FlagNone = QStringLiteral(":/dash-flag-none.svg");

namespace {
QLabel *valueLabel(const QString &objectName, QWidget *parent) {
    auto *l = new QLabel(parent);
    l->setObjectName(objectName);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    l->setStyleSheet(QStringLiteral("font-size: 15pt;"));
    return l;
}

QLabel *pictureLabel(const QString &objectName, const QString &path, QWidget *parent) {
    auto *l = new QLabel(parent);
    l->setObjectName(objectName);
    l->setAlignment(Qt::AlignCenter);
    DashCustomerPanel::setPicture(l, path);
    return l;
}
}  // namespace

// The struct is held by reference and filled in here. The labels are children of the panel and are
// deleted with it, so the pointers in the struct must not be used after the panel is gone.
DashCustomerPanel::DashCustomerPanel(DashCustomerControls &c, QWidget *parent)
    : QFrame(parent), m_c(c) {
    setObjectName(QStringLiteral("DashCustomerPanel"));
    setFixedWidth(340);
    // The selector needs the object name set above. Without it the border and background would
    // also apply to the labels inside, as QLabel is a QFrame too.
    setStyleSheet(QStringLiteral(
        "#DashCustomerPanel { background: white; border: 1px solid #d5dde4; border-radius: 12px; }"));
    auto *pl = new QVBoxLayout(this);
    pl->setContentsMargins(16, 16, 16, 16);
    pl->setSpacing(8);

    m_c.LblCustomer = new QLabel(this);
    m_c.LblCustomer->setObjectName(QStringLiteral("LblCustomer"));
    m_c.LblCustomer->setWordWrap(true);
    m_c.LblCustomer->setMinimumHeight(64);
    m_c.LblCustomer->setCursor(Qt::PointingHandCursor);
    m_c.LblCustomer->setToolTip(QStringLiteral("اضغط لتغيير الاسم"));
    m_c.LblCustomer->setStyleSheet(
        QStringLiteral("font-size: 20pt; font-weight: bold; color: #0b5e7e;"));
    pl->addWidget(m_c.LblCustomer);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(6);
    m_c.LblCustomerCode = valueLabel(QStringLiteral("LblCustomerCode"), this);
    m_c.TxtTel = valueLabel(QStringLiteral("TxtTel"), this);
    m_c.TXtBalance = valueLabel(QStringLiteral("TXtBalance"), this);
    m_c.TXtBalance->setText(QStringLiteral("0.00"));
    m_c.lblBalanc = DashboardPopup::caption(QStringLiteral("الرصيد"), this);
    m_c.lblBalanc->setObjectName(QStringLiteral("lblBalanc"));
    // An e-mail has no spaces to wrap at: its own row, the panel's width, broken where a line ends.
    m_c.TxtEmail = new BreakingLabel(this);
    m_c.TxtEmail->setObjectName(QStringLiteral("TxtEmail"));
    m_c.TxtEmail->setTextInteractionFlags(Qt::NoTextInteraction);
    m_c.TxtEmail->setStyleSheet(QStringLiteral("font-size: 15pt;"));
    grid->addWidget(DashboardPopup::caption(QStringLiteral("رقم الزبون"), this), 0, 0);
    grid->addWidget(m_c.LblCustomerCode, 0, 1);
    grid->addWidget(DashboardPopup::caption(QStringLiteral("الرقم المحاسبي"), this), 1, 0);
    grid->addWidget(m_c.TxtTel, 1, 1);
    grid->addWidget(m_c.lblBalanc, 2, 0);
    grid->addWidget(m_c.TXtBalance, 2, 1);
    grid->addWidget(DashboardPopup::caption(QStringLiteral("البريد"), this), 3, 0, 1, 2);
    grid->addWidget(m_c.TxtEmail, 4, 0, 1, 2);
    // The value column takes the spare width, so the captions stay narrow.
    grid->setColumnStretch(1, 1);
    pl->addLayout(grid);

    auto *flags = new QGridLayout;
    // Unknown stands until a customer row has been shown; showCustomer then sets either Accept or
    // Remove.
    m_c.PicCash = pictureLabel(QStringLiteral("PicCash"), Unknown, this);
    m_c.PicCheq = pictureLabel(QStringLiteral("PicCheq"), Unknown, this);
    m_c.CmdAging = pictureLabel(QStringLiteral("CmdAging"), FlagNone, this);
    const QList<std::pair<QLabel *, QString>> pictures = {
        {m_c.PicCash, QStringLiteral("نقدي")},
        {m_c.PicCheq, QStringLiteral("شيكات")},
        {m_c.CmdAging, QStringLiteral("التعمير")}};
    // Column i holds a picture in row 0 and its caption in row 1, so the order of the list is the
    // order on screen.
    for (int i = 0; i < pictures.size(); ++i) {
        flags->addWidget(pictures[i].first, 0, i, Qt::AlignCenter);
        auto *c = DashboardPopup::caption(pictures[i].second, this);
        c->setAlignment(Qt::AlignCenter);
        flags->addWidget(c, 1, i);
    }
    pl->addSpacing(8);
    pl->addLayout(flags);
    pl->addStretch(1);

    // Read by the tabs only.
    m_c.TxtX = valueLabel(QStringLiteral("TxtX"), this);
    m_c.TxtY = valueLabel(QStringLiteral("TxtY"), this);
    m_c.LblType = valueLabel(QStringLiteral("LblType"), this);
    m_c.TxtX->setText(QStringLiteral("0"));
    m_c.TxtY->setText(QStringLiteral("0"));
    // Begins with the order letter, so that a reader of this label finds a valid type before any
    // tile has set one.
    m_c.LblType->setText(typeLetter(DocumentType::Order));
    // These labels are in no layout. Left visible, they would be drawn over each other in the
    // panel's top left corner.
    m_c.TxtX->hide();
    m_c.TxtY->hide();
    m_c.LblType->hide();
}

// The account code, balance and coordinates are reset first, so those of the previous customer
// don't remain. Without a row the method stops there, and the name, the mail and the cash and
// cheque pictures stay as they were.
void DashCustomerPanel::showCustomer(const std::optional<DashboardCustomer> &c) {
    m_c.TxtTel->setText(QStringLiteral(""));
    m_c.TXtBalance->setText(QStringLiteral("0.00"));
    m_c.TxtX->setText(QStringLiteral("0"));
    m_c.TxtY->setText(QStringLiteral("0"));
    if (!c) return;
    m_c.LblCustomer->setText(c->name);
    m_c.TxtTel->setText(c->externalCode);
    // An absent balance, like an absent x or y below, keeps the text just reset: "0.00" here, "0"
    // for the coordinates.
    if (c->balance) m_c.TXtBalance->setText(*c->balance);
    m_c.TxtEmail->setText(c->email);
    if (c->x) m_c.TxtX->setText(*c->x);
    if (c->y) m_c.TxtY->setText(*c->y);
    setPicture(m_c.PicCash, c->cash ? Accept : Remove);
    setPicture(m_c.PicCheq, c->cheque ? Accept : Remove);
}

// Only Red and Yellow change the picture: a Red followed by Unchanged stays red. showCustomer
// doesn't touch this picture, so the flag has to be passed on for each customer.
void DashCustomerPanel::showDebtFlag(CustomerDashboardStore::DebtFlag flag) {
    switch (flag) {
    case CustomerDashboardStore::DebtFlag::Red: setPicture(m_c.CmdAging, FlagRed); break;
    case CustomerDashboardStore::DebtFlag::Yellow: setPicture(m_c.CmdAging, FlagYellow); break;
    case CustomerDashboardStore::DebtFlag::Unchanged: break;
    }
}

// A pixmap doesn't know which file it came from, so the path is kept beside it as a property.
// Change pictures through this method only, or pictureOf would report the old one.
void DashCustomerPanel::setPicture(QLabel *label, const QString &path) {
    label->setProperty("picture", path);
    label->setPixmap(QIcon(path).pixmap(QSize(36, 36)));
}

// A null label, or one that never went through setPicture, gives an empty string.
QString DashCustomerPanel::pictureOf(const QLabel *label) {
    return label ? label->property("picture").toString() : QString();
}
