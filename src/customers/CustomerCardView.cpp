/*
 * Lays out one customer's details as named value labels in three framed sections and refills them
 * on each activation. The constructor registers every value label in a name-to-label map, and the
 * data reader returns its texts under the same names, so filling the card is a plain lookup by
 * key. The customer, the database and the tab host all come from the surrounding dashboard, and
 * without one the card stays as it is. A label renamed here has to be renamed in the reader too,
 * or its value is silently dropped.
 */
#include "customers/CustomerCardView.h"

#include "customers/CustomerCardData.h"
#include "customers/DashboardHost.h"
#include "platform/ActionBar.h"
#include "platform/TabbedNavigator.h"
#include "platform/ViewRegistry.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScroller>

CustomerCardView::CustomerCardView(QWidget *parent) : View(parent) {
    setTitle(QStringLiteral("Customer Card"));
    actionBar()->hide();
    setLayoutDirection(Qt::RightToLeft);

    auto *outer = new QVBoxLayout(content());
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(content());
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the page be dragged with the left button or a finger, not just by its scroll bar.
    QScroller::grabGesture(scroll->viewport(), QScroller::LeftMouseButtonGesture);
    outer->addWidget(scroll);

    // Created without a parent because setWidget hands its ownership to the scroll area.
    auto *page = new QWidget;
    scroll->setWidget(page);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(20, 12, 20, 12);
    layout->setSpacing(10);

    auto *head = new QHBoxLayout;
    auto *name = valueLabel("TxtName");
    name->setStyleSheet(QStringLiteral("font-size: 22pt; font-weight: bold; color: #0b5e7e;"));
    auto *code = valueLabel("TxtCode");
    code->setStyleSheet(QStringLiteral("font-size: 16pt; color: #5b6b7a;"));
    // Their fonts are larger than the value labels' floor: never lower than their own line.
    for (QLabel *big : {name, code}) {
        big->setMinimumHeight(0);
        big->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    }
    head->addWidget(name, 1);
    head->addWidget(code);
    layout->addLayout(head);

    // Adds one framed block to the page. Each field is label name, caption and whether it is an
    // amount. The lambda captures locals by reference, so it may only be called inside this
    // constructor.
    auto section = [&](const QString &caption,
                       const QList<std::tuple<QString, QString, bool>> &fields) {
        auto *box = new QFrame(page);
        box->setObjectName(QStringLiteral("CardSection"));
        box->setStyleSheet(QStringLiteral(
            "#CardSection { background: white; border: 1px solid #d5dde4; border-radius: 10px; }"));
        auto *grid = new QGridLayout(box);
        grid->setContentsMargins(16, 8, 16, 8);
        grid->setHorizontalSpacing(24);
        grid->setVerticalSpacing(2);
        auto *title = new QLabel(caption, box);
        title->setStyleSheet(QStringLiteral("font-size: 15pt; font-weight: bold; color: #0b5e7e;"));
        grid->addWidget(title, 0, 0, 1, 4);
        int i = 0;
        for (const auto &[label, text, number] : fields) {
            auto *cap = new QLabel(text, box);
            cap->setStyleSheet(QStringLiteral("font-size: 13pt; color: #5b6b7a;"));
            QLabel *value = valueLabel(label, number);
            value->setParent(box);
            // Two fields share a row, each taking a caption column and a value column, below the
            // title in row 0. The fourth field has i = 3, giving row 1 + 3 / 2 = 2 and col (3 % 2)
            // * 2 = 2, so its value lands in column 3.
            const int row = 1 + i / 2, col = (i % 2) * 2;
            grid->addWidget(cap, row, col);
            grid->addWidget(value, row, col + 1);
            ++i;
        }
        // Columns 1 and 3 hold the values and share the spare width, so captions stay as narrow as
        // their text.
        grid->setColumnStretch(1, 1);
        grid->setColumnStretch(3, 1);
        layout->addWidget(box);
    };
    section(QStringLiteral("بيانات الاتصال"),
            {{"TxtTelephone", QStringLiteral("الهاتف"), false},
             {"TxtEmail", QStringLiteral("البريد الإلكتروني"), false},
             {"TxtEmail0", QStringLiteral("العنوان"), false}});
    section(QStringLiteral("الأرصدة"),
            {{"TxtActualCode", QStringLiteral("الرصيد الحالي"), true},
             {"TXtBalance", QStringLiteral("سقف الرصيد"), true},
             {"TxtName0", QStringLiteral("رصيد الشيكات"), true}});
    section(QStringLiteral("آخر الحركات"),
            {{"TxtLastOrder", QStringLiteral("آخر طلبية"), false},
             {"TxtlastVisit", QStringLiteral("آخر زيارة"), false},
             {"TxtlastPayment", QStringLiteral("آخر سند قبض"), false},
             {"TxtlastSell", QStringLiteral("آخر بيع"), false}});

    auto *edit = new QPushButton(QStringLiteral("تعديل بيانات الزبون"), page);
    edit->setObjectName(QStringLiteral("CmdEdit"));
    edit->setMinimumSize(260, 60);
    connect(edit, &QPushButton::clicked, this, &CustomerCardView::editCustomer);
    auto *foot = new QHBoxLayout;
    foot->addWidget(edit);
    foot->addStretch(1);
    layout->addLayout(foot);
    layout->addStretch(1);
}

CustomerCardView::~CustomerCardView() = default;

// Creates a label and registers it under its object name. Names must be unique on the card, since
// a second label with the same name would replace the first in the map and the first would no
// longer be filled.
QLabel *CustomerCardView::valueLabel(const QString &name, bool number) {
    auto *label = new QLabel(content());
    label->setObjectName(name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setStyleSheet(QStringLiteral("font-size: 15pt;"));
    label->setMinimumHeight(32);
    if (number) {
        // Amounts read left to right, so a minus sign stays in front of the digits.
        label->setLayoutDirection(Qt::LeftToRight);
        // AlignAbsolute keeps the amount at the physical right edge, because Qt otherwise mirrors
        // AlignRight in right-to-left layouts.
        label->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    }
    m_labels.insert(name, label);
    return label;
}

// An unknown name gives an empty string, the same answer as a label with no text.
QString CustomerCardView::labelText(const QString &name) const {
    const QLabel *l = m_labels.value(name);
    return l ? l->text() : QString();
}

void CustomerCardView::viewActivate() {
    DashboardHost *host = DashboardHost::of(this);
    if (!host) return;
    host->tabHost()->setTabBarVisible(false);
    const QString code = host->customerCodeText();
    // The dashboard's code stands here until the reading supplies the external code under the same
    // label, so it remains visible when no customer row is found. Indexing the map directly relies
    // on the constructor having registered these three names.
    m_labels["TxtCode"]->setText(code);
    m_labels["TxtName"]->clear();
    m_labels["TxtTelephone"]->clear();
    const CustomerCardReading reading = CustomerCardData::read(host->database(), code);
    // Only labels present in the reading change, and a key without a label on the card is skipped.
    for (auto it = reading.labels.cbegin(); it != reading.labels.cend(); ++it)
        if (QLabel *l = m_labels.value(it.key())) l->setText(it.value());
}

// Editing happens in a sibling tab of the same dashboard, so this only switches tabs and does
// nothing outside a dashboard.
void CustomerCardView::editCustomer() {
    if (DashboardHost *host = DashboardHost::of(this))
        host->tabHost()->setSelectedIndex(DashboardHost::EditTab);
}

VX_REGISTER_VIEW(CustomerCardView, "CustomerCardView")
