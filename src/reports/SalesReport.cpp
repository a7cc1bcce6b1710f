/*
 * Links the date pickers, the category list and the report grid to a SalesByItem, which keeps the
 * place in the tree and the results. A tap or button first changes m_logic, and then
 * showCategories() or showRows() copies its state to the screen. The dates are handed over only
 * when a report is about to run, so a changed date shows no effect until the next choice or find.
 */
#include "reports/SalesReport.h"

#include "core/Connection.h"
#include "core/Text.h"
#include "platform/ViewRegistry.h"
#include "reports/ReportGrid.h"
#include "reports/ReportWidgets.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScroller>

// Main is declared before `list` in the class and so is built first, as it must be to serve as the
// grid's parent. m_logic takes its handle on the shared connection here, once, for the life of the
// view.
SalesReport::SalesReport(QWidget *parent)
    : View(parent),
      TxtDate(ReportWidgets::datePicker(QStringLiteral("TxtDate"), content())),
      TxtDate0(ReportWidgets::datePicker(QStringLiteral("TxtDate0"), content())),
      Lst(new QListWidget(content())),
      CmdUp(ReportWidgets::button(QStringLiteral("CmdUp"), QStringLiteral("رجوع للأعلى"), content())),
      CmdTop(ReportWidgets::button(QStringLiteral("CmdTop"), QStringLiteral("كل الفئات"), content())),
      CmdFind(ReportWidgets::button(QStringLiteral("CmdFind"), QStringLiteral("بحث"), content())),
      Main(new QWidget(content())),
      list(new ReportGrid({QStringLiteral("الصنف"), QStringLiteral("الكمية"), QStringLiteral("البونص"),
                           QStringLiteral("الأسعار"), QStringLiteral("المجموع")},
                          Main)),
      m_logic(Connection::sqlConnection) {
    // The range starts as the first of the current month up to today, the date TxtDate0 already
    // has.
    TxtDate->setDate(QDate(QDate::currentDate().year(), QDate::currentDate().month(), 1));
    Lst->setObjectName(QStringLiteral("Lst"));
    Lst->setFlow(QListView::LeftToRight);
    Lst->setWrapping(true);
    Lst->setGridSize(QSize(180, 64));
    Lst->setMaximumHeight(150);
    QScroller::grabGesture(Lst->viewport(), QScroller::LeftMouseButtonGesture);
    Main->setObjectName(QStringLiteral("Main"));
    list->setObjectName(QStringLiteral("list"));
    auto *mainLayout = new QVBoxLayout(Main);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->addWidget(list);

    auto *grid = new QGridLayout(content());
    grid->addWidget(ReportWidgets::caption(QStringLiteral("LblFrom"), QStringLiteral("من"), content()), 0, 0);
    grid->addWidget(TxtDate, 0, 1);
    grid->addWidget(ReportWidgets::caption(QStringLiteral("LblTo"), QStringLiteral("إلى"), content()), 0, 2);
    grid->addWidget(TxtDate0, 0, 3);
    grid->addWidget(CmdFind, 0, 4);
    grid->addWidget(CmdUp, 1, 0);
    grid->addWidget(CmdTop, 2, 0);
    // The category list stands beside both CmdUp and CmdTop, over rows 1 and 2 and columns 1 to 4;
    // the report below spans all five columns.
    grid->addWidget(Lst, 1, 1, 2, 4);
    grid->addWidget(Main, 3, 0, 1, 5);
    grid->setRowStretch(3, 1);

    // The item is turned into a row number first, because chooseRow() rebuilds Lst and so deletes
    // the item.
    connect(Lst, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { chooseRow(Lst->row(item)); });
    connect(CmdUp, &QPushButton::clicked, this, &SalesReport::up);
    connect(CmdTop, &QPushButton::clicked, this, &SalesReport::Refill);
    connect(CmdFind, &QPushButton::clicked, this, &SalesReport::find);
}

void SalesReport::viewActivate() {
    m_logic.FillCategoies();
    showCategories();
}

void SalesReport::viewDeactivate() { Lst->clear(); }

void SalesReport::takeDates() {
    m_logic.from = TxtDate->date();
    m_logic.to = TxtDate0->date();
}

void SalesReport::chooseRow(int row) {
    // Also stops the -1 that Lst->row() gives for an item it doesn't hold.
    if (row < 0 || row >= m_logic.categories().size()) return;
    takeDates();
    // The code is passed as a plain number, so choose() may replace the category list it came
    // from.
    m_logic.choose(m_logic.categories().at(row).Code.toLongLong());
    Main->setVisible(true);
    Lst->setVisible(true);
    showRows();
    showCategories();
}

// Only the categories change; the grid keeps the last report until the next choice or find.
void SalesReport::up() {
    m_logic.up();
    showCategories();
}

void SalesReport::Refill() {
    m_logic.Refill();
    showCategories();
}

void SalesReport::find() {
    takeDates();
    m_logic.find();
    showRows();
}

// Row n of Lst must stay category n of m_logic, since chooseRow() looks the code up by that
// number.
void SalesReport::showCategories() {
    Lst->clear();
    for (const SalesByItem::Category &c : m_logic.categories()) {
        auto *item = new QListWidgetItem(c.Name, Lst);
        item->setTextAlignment(Qt::AlignCenter);
        // Kept smaller than the 180 by 64 grid cell set in the constructor; change the two
        // together.
        item->setSizeHint(QSize(170, 56));
    }
}

void SalesReport::showRows() {
    QList<QStringList> rows;
    for (const SalesByItem::Row &r : m_logic.rows())
        rows << QStringList{r.ItemName, NumberText(r.QTY), NumberText(r.Bonos), NumberText(r.Price),
                            NumberText(r.Total)};
    list->setRows(rows);
}

VX_REGISTER_VIEW(SalesReport, "SalesReport")
