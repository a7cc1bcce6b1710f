/*
 * Shows one customer's targets per item for a month, a quarter or a year: quantity, target,
 * remainder and percentage. The constructor builds the widgets without touching data. Activation
 * opens the view's own database connection and calls refresh, and a tap on a period button reaches
 * refresh through setPeriod. The customer comes from Globals, so his code and name must be set
 * there before the view is activated.
 */
#include "customers/CustomerTarget.h"

#include "core/Connection.h"
#include "core/Globals.h"
#include "core/Sql.h"
#include "core/Text.h"
#include "platform/ActionBar.h"
#include "platform/Navigator.h"
#include "platform/ViewRegistry.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScroller>
#include <QTableWidget>

CustomerTarget::CustomerTarget(QWidget *parent) : View(parent) {
    setTitle(QStringLiteral("هدف الزبون"));
    setLayoutDirection(Qt::RightToLeft);
    auto *back = actionBar()->addNavigationButton(QStringLiteral("رجوع"), QStringLiteral("CmdBack"));
    connect(back, &QPushButton::clicked, this, [this] {
        // The view may not be on a navigator, so the pointer is tested before use.
        if (navigator()) navigator()->popView();
    });

    auto *layout = new QVBoxLayout(content());
    layout->setContentsMargins(20, 14, 20, 14);
    layout->setSpacing(12);

    auto *top = new QHBoxLayout;
    m_customer = new QLabel(content());
    m_customer->setObjectName(QStringLiteral("LblCustomerName"));
    m_customer->setStyleSheet(QStringLiteral("font-size: 20pt; font-weight: bold; color: #0b5e7e;"));
    top->addWidget(m_customer, 1);
    // A button group is exclusive by default, so checking one period unchecks the other. The ids
    // are the Period values, which lets the click handler cast an id straight back.
    m_periods = new QButtonGroup(this);
    const QList<QPair<QString, CustomerTargetData::Period>> periods = {
        {QStringLiteral("شهري"), CustomerTargetData::Month},
        {QStringLiteral("ربع سنوي"), CustomerTargetData::Quarter},
        {QStringLiteral("سنوي"), CustomerTargetData::Year}};
    for (const auto &[caption, p] : periods) {
        auto *b = new QPushButton(caption, content());
        b->setObjectName(QStringLiteral("CmdPeriod%1").arg(int(p)));
        b->setCheckable(true);
        b->setMinimumSize(130, 56);
        b->setStyleSheet(QStringLiteral("QPushButton:checked { background: #0b5e7e; color: white; }"));
        m_periods->addButton(b, int(p));
        top->addWidget(b);
    }
    // Marks the starting period. setChecked does not emit idClicked, so no refresh runs from here.
    m_periods->button(int(m_period))->setChecked(true);
    connect(m_periods, &QButtonGroup::idClicked, this,
            [this](int id) { setPeriod(CustomerTargetData::Period(id)); });
    layout->addLayout(top);

    m_table = new QTableWidget(0, 5, content());
    m_table->setObjectName(QStringLiteral("LstTarget"));
    m_table->setHorizontalHeaderLabels({QStringLiteral("الصنف"), QStringLiteral("الكمية"),
                                        QStringLiteral("الهدف"), QStringLiteral("المتبقي"),
                                        QStringLiteral("نسبة الإنجاز %")});
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_table->horizontalHeader()->setMinimumHeight(48);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(56);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Lets the rows be dragged by touch or with the left button held; per-pixel scrolling keeps
    // that movement smooth instead of jumping by whole rows.
    QScroller::grabGesture(m_table->viewport(), QScroller::LeftMouseButtonGesture);
    layout->addWidget(m_table, 1);

    m_message = new QLabel(content());
    m_message->setObjectName(QStringLiteral("LblMessage"));
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setStyleSheet(QStringLiteral("font-size: 15pt; color: #5b6b7a;"));
    layout->addWidget(m_message);
}

CustomerTarget::~CustomerTarget() = default;

void CustomerTarget::setPeriod(CustomerTargetData::Period period) {
    m_period = period;
    // Keeps the buttons right when the period is set from code rather than by a tap. It emits no
    // idClicked, so setPeriod is not entered again.
    if (QAbstractButton *b = m_periods->button(int(period))) b->setChecked(true);
    refresh();
}

void CustomerTarget::viewActivate() {
    // Each activation makes a new connection object and releases the one held before, then reads
    // the targets again.
    m_db = std::make_unique<Sql::OwnConnection>(Connection::Connection);
    refresh();
}

void CustomerTarget::refresh() {
    // Before the first activation there is no connection. A period chosen by then is kept in
    // m_period and used by the refresh that activation runs.
    if (!m_db) return;
    const double code = Globals::CustomerCode;
    // A NaN code means no customer number, so no query is made. An empty result falls back to the
    // name held in Globals.
    const QString name = std::isnan(code) ? QString() : CustomerTargetData::customerName(*m_db, code);
    m_customer->setText(name.isEmpty() ? Globals::CustomerName : name);
    bool ok = false;
    m_rows = std::isnan(code) ? QList<CustomerTargetRow>() : CustomerTargetData::rows(*m_db, code, m_period, &ok);
    // The row count follows the new result, so surplus rows from a longer period disappear.
    // setItem below hands each cell to the table, which deletes the item it replaces.
    m_table->setRowCount(int(m_rows.size()));
    for (int i = 0; i < m_rows.size(); ++i) {
        const CustomerTargetRow &r = m_rows.at(i);
        // The order must match the header captions set in the constructor. An item without a name
        // is shown by its code.
        const QStringList cells = {r.ItemName.isEmpty() ? r.ItemCode : r.ItemName, NumberText(r.Qty),
                                   NumberText(r.TargetQTY), NumberText(r.Remainder),
                                   NumberText(r.Percent)};
        for (int c = 0; c < cells.size(); ++c) {
            // Numbers read left to right so that a negative remainder keeps its sign in front.
            auto *item = new QTableWidgetItem(c == 0 ? cells[c] : QChar(0x200E) + cells[c]);
            item->setTextAlignment(Qt::AlignCenter);
            m_table->setItem(i, c, item);
        }
    }
    // ok also stays false when the code is NaN, because rows was not called. The second test keeps
    // that case out of the read error, so it shows the "no targets" text instead.
    if (!ok && !std::isnan(code))
        m_message->setText(QStringLiteral("تعذرت قراءة أهداف الزبون"));
    else
        m_message->setText(m_rows.isEmpty() ? QStringLiteral("لا توجد أهداف لهذا الزبون") : QString());
}

VX_REGISTER_VIEW(CustomerTarget, "CustomerTarget")
