/*
 * Lists the receipts of one day with their total and prints them as a collection report.
 * Activation sets the date to today and loads the printer and company data into fields; Display()
 * queries m_report for the chosen date and fills the grid. PrintInvoice() works from those fields
 * and from the report m_report holds, not from the grid or the date field, so it needs both an
 * activation and a query before it. Whatever goes wrong while printing is shown in LblQty.
 */
#include "reports/PaymentHistoryByDate.h"

#include "core/Order.h"
#include "core/Sql.h"
#include "core/Text.h"
#include "core/database/ConfigTables.h"
#include "core/print/PrintOrder.h"
#include "core/print/PrintTarget.h"
#include "platform/ViewRegistry.h"
#include "reports/CollectionReportLabel.h"
#include "reports/ReportGrid.h"
#include "reports/ReportWidgets.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <exception>

namespace {
// Shared by all instances of the view; while it is empty, now() gives the system time.
std::function<QDateTime()> g_clock;
QDateTime now() { return g_clock ? g_clock() : QDateTime::currentDateTime(); }
}  // namespace

void PaymentHistoryByDate::setClock(std::function<QDateTime()> clock) { g_clock = std::move(clock); }

PaymentHistoryByDate::PaymentHistoryByDate(QWidget *parent)
    : View(parent),
      TxtDate(ReportWidgets::datePicker(QStringLiteral("TxtDate"), content())),
      CmdPrevious(ReportWidgets::button(QStringLiteral("CmdPrevious"), QStringLiteral("اليوم السابق"), content())),
      CmdNext(ReportWidgets::button(QStringLiteral("CmdNext"), QStringLiteral("اليوم التالي"), content())),
      CmdShow(ReportWidgets::button(QStringLiteral("CmdShow"), QStringLiteral("عرض"), content())),
      CmdPrint(ReportWidgets::button(QStringLiteral("CmdPrint"), QStringLiteral("طباعة"), content())),
      Lst(new ReportGrid({QStringLiteral("رقم السند"), QStringLiteral("الزبون"), QStringLiteral("نقدي"),
                          QStringLiteral("شيك")},
                         content())),
      TxtSum(ReportWidgets::figure(QStringLiteral("TxtSum"), content())),
      LblQty(ReportWidgets::figure(QStringLiteral("LblQty"), content())) {
    Lst->setObjectName(QStringLiteral("Lst"));
    QGridLayout *grid = ReportWidgets::dayGrid(content(), CmdPrevious, TxtDate, CmdNext, {CmdShow, CmdPrint}, Lst);
    grid->addWidget(ReportWidgets::caption(QStringLiteral("LblSum"), QStringLiteral("المجموع"), content()), 2, 0);
    grid->addWidget(TxtSum, 2, 1);
    grid->addWidget(LblQty, 2, 2, 1, 3);
    // The date field itself is not connected, so picking another date changes nothing in the list
    // until a button runs Display().
    connect(CmdShow, &QPushButton::clicked, this, &PaymentHistoryByDate::Display);
    connect(CmdPrevious, &QPushButton::clicked, this, &PaymentHistoryByDate::previousDay);
    connect(CmdNext, &QPushButton::clicked, this, &PaymentHistoryByDate::nextDay);
    connect(CmdPrint, &QPushButton::clicked, this, &PaymentHistoryByDate::PrintInvoice);
}

// Display() is not called here, so the list is not refreshed on activation even though the date
// goes back to today.
void PaymentHistoryByDate::viewActivate() {
    TxtDate->setDate(now().date());
    const Sql::OwnConnection db;
    Printer.clear();
    CompanyName.clear();
    VatNumber.clear();
    const ConfigTables::Company company = ConfigTables::readCompany(db);
    if (company.hasRow()) {
        SalesManName = company.salesManName();
        Printer = company.printer();
        CompanyName = company.name();
        VatNumber = company.vatNumber();
    }
}

void PaymentHistoryByDate::Display() {
    // Cleared before the query, so a failed one leaves an empty list instead of rows from another
    // day.
    Lst->clearRows();
    const Sql::OwnConnection db;
    if (!m_report.query(db, TxtDate->date())) return;  // TxtSum keeps its text
    QList<QStringList> rows;
    for (const CollectionReport::Row &r : m_report.last()->rows)
        rows << QStringList{r.Code.toString(), r.Name, NumberText(r.Cash), NumberText(r.Cheque)};
    Lst->setRows(rows);
    TxtSum->setText(NumberText(m_report.last()->total()));
}

void PaymentHistoryByDate::previousDay() {
    // The date has to be set first, because Display() reads the day from the field. addDays()
    // crosses month ends: from the 1st it goes to the last day of the month before.
    TxtDate->setDate(TxtDate->date().addDays(-1));
    Display();
}

void PaymentHistoryByDate::nextDay() {
    TxtDate->setDate(TxtDate->date().addDays(1));
    Display();
}

void PaymentHistoryByDate::PrintInvoice() {
    // With no printer configured nothing happens at all, and the document in memory is not marked
    // either.
    if (Printer.isEmpty()) return;
    const ConfigTables::PrinterSetup setup = ConfigTables::readPrinterSetup();
    // Every print marks the document in memory, whatever it is at the time.
    Order::Ord.Hdr.Device = 1;
    Order::Ord.Hdr.Remarks = QString();
    Order::Ord.Hdr.Status = 500;
    if (setup.status == ConfigTables::ReadStatus::Failed) {
        LblQty->setText(QStringLiteral("A2") + QStringLiteral("تعذرت قراءة إعدادات الطابعة"));
        return;
    }
    // Reached when nothing has been queried yet; the label below dereferences last(), so this
    // check has to stay ahead of it.
    if (!m_report.last()) {
        LblQty->setText(QStringLiteral("A2") + QStringLiteral("لا يوجد تقرير للطباعة"));
        return;
    }
    // Rebuilt from the fields filled at activation, so company data changed in the database since
    // then is not printed until the view is activated again.
    ConfigTables::Company company;
    company.Name = CompanyName;
    company.VATNumber = VatNumber;
    company.SalesManName = SalesManName;
    const QString zpl = CollectionReportLabel::build(setup, company, *m_report.last(), now());
    // This runs as a slot, and Qt does not support exceptions passing through its event loop, so a
    // print failure is caught here and shown with the prefix "A1". The refusals above use "A2".
    try {
        PrintOrder().Print(zpl, PrintTarget::document(Printer));
    } catch (const std::exception &e) {
        LblQty->setText(QStringLiteral("A1") + QString::fromUtf8(e.what()));
    }
}

VX_REGISTER_VIEW(PaymentHistoryByDate, "PaymentHistoryByDate")
