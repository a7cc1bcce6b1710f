/*
 * Shows aging rows as a text grid whose columns are fixed at construction by table and scope. Each
 * activation opens a new connection and calls GetData, which reads through AgingRows, finds each
 * shown field by name in the result and replaces the grid's rows in one step. Captions and cells
 * both follow m_fields, which keeps headings and values aligned.
 */
#include "receipts/AgingView.h"

#include "core/Connection.h"
#include "core/Sql.h"
#include "customers/DashboardHost.h"
#include "platform/ActionBar.h"
#include "platform/Navigator.h"
#include "receipts/PartiesGrid.h"

#include <QHash>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// A field without an entry gets an empty caption, so a new bucket column needs one here.
QString captionOf(const QString &field) {
    static const QHash<QString, QString> captions = {
        {QStringLiteral("ExternalCode"), QStringLiteral("الرقم المحاسبي")},
        {QStringLiteral("Name"), QStringLiteral("الزبون")},
        {QStringLiteral("LastPayment"), QStringLiteral("آخر دفعة")},
        {QStringLiteral("Currency"), QStringLiteral("العملة")},
        {QStringLiteral("Balance"), QStringLiteral("الرصيد")},
        {QStringLiteral("Balance130"), QStringLiteral("1-30 يوم")},
        {QStringLiteral("Balance3160"), QStringLiteral("31-60 يوم")},
        {QStringLiteral("Balance6190"), QStringLiteral("61-90 يوم")},
        {QStringLiteral("Balance91"), QStringLiteral("أكثر من 90 يوم")},
        {QStringLiteral("Balance114"), QStringLiteral("1-14 يوم")},
        {QStringLiteral("Balance1528"), QStringLiteral("15-28 يوم")},
        {QStringLiteral("Balance2942"), QStringLiteral("29-42 يوم")},
        {QStringLiteral("Balance4356"), QStringLiteral("43-56 يوم")},
        {QStringLiteral("Balance57"), QStringLiteral("57 يوم فأكثر")},
    };
    return captions.value(field);
}

// The customer's own code and the last sale's date are left out: the tab serves one
// customer, and the last payment is what a collection visit asks about. Currency stays, as a
// customer may have one row per currency.
QStringList fieldsOf(AgingRows::Table table, AgingView::Scope scope) {
    QStringList fields;
    // Only the all-customer list has to say whose row it is.
    if (scope == AgingView::Scope::AllCustomers) fields << QStringLiteral("ExternalCode") << QStringLiteral("Name");
    fields << QStringLiteral("LastPayment") << QStringLiteral("Currency") << QStringLiteral("Balance")
           << AgingRows::buckets(table);
    return fields;
}
}  // namespace

AgingView::AgingView(AgingRows::Table table, Scope scope, QWidget *parent)
    : View(parent), m_table(table), m_scope(scope), m_fields(fieldsOf(table, scope)) {
    setLayoutDirection(Qt::RightToLeft);
    if (scope == Scope::AllCustomers) {
        QPushButton *home = actionBar()->addNavigationButton(QStringLiteral("الرئيسية"), QStringLiteral("CmdHome"));
        connect(home, &QPushButton::clicked, this, [] {
            // The navigator is looked up at the click, and without one the button does nothing.
            if (Navigator *main = Navigator::main()) main->popToFirstView();
        });
        actionBar()->show();
    }
    QStringList captions;
    for (const QString &f : m_fields) captions << captionOf(f);
    auto *layout = new QVBoxLayout(content());
    layout->setContentsMargins(scope == Scope::AllCustomers ? 16 : 0, 8, scope == Scope::AllCustomers ? 16 : 0, 8);
    partiesGrid = new PartiesGrid(captions, content());
    layout->addWidget(partiesGrid);
}

// Defined here because the header only declares OwnConnection, and destroying the unique_ptr needs
// the complete type.
AgingView::~AgingView() = default;

void AgingView::viewActivate() {
    // The new connection is made before the previous one is released by the assignment.
    m_db = std::make_unique<Sql::OwnConnection>(Connection::Connection);
    GetData();
}

void AgingView::GetData() {
    // GetData is public and may be called before the first activation, when there is no connection
    // yet.
    if (!m_db) return;
    std::optional<AgingRows::Grid> grid;
    if (m_scope == Scope::AllCustomers) {
        grid = AgingRows::allCustomers(*m_db, m_table);
    } else {
        const DashboardHost *host = DashboardHost::of(this);
        if (!host) return;  // outside a dashboard there is no customer to show
        grid = AgingRows::customer(*m_db, m_table, host->customerCode());
    }
    if (!grid) return;  // a failed read keeps the rows on show
    QList<int> columns;
    // Positions are looked up by name because the customer read selects every column in the
    // table's own order. A missing field gives -1, which becomes an empty value below.
    for (const QString &f : m_fields) columns << int(grid->fields.indexOf(f));
    QList<QStringList> texts;
    texts.reserve(grid->rows.size());
    for (const QVariantList &row : grid->rows) {
        QStringList cells;
        cells.reserve(columns.size());
        for (int c : columns) cells << TextGridModel::cellText(c < 0 ? QVariant() : row.at(c));
        texts << std::move(cells);
    }
    // A successful read without rows empties the grid, unlike a failed one.
    partiesGrid->rows()->setRows(std::move(texts));
}
