/*
 * Lays out a payment receipt as label text and sends it to the receipt printer. dataFor fills what
 * comes from the printer setup and the company, lineOf turns a stored transaction into a receipt
 * line, and the caller adds the receipt's own values. print calls build, which writes the rows
 * from top to bottom through ZplLabelFrame: a step comes before each row, and fields written
 * without a step between them share one.
 */
#include "receipts/PaymentReceiptLabel.h"

#include "core/Text.h"
#include "core/database/ConfigTables.h"
#include "core/records/TblTrans.h"
#include "core/print/PrintOrder.h"
#include "core/print/PrintTarget.h"
#include "core/print/ZplLabelFrame.h"

namespace PaymentReceiptLabel {

// Number, customer, lines, total, mark, date and time are not set here; the caller has to add them
// before build.
PaymentReceiptLabelData dataFor(const ConfigTables::PrinterSetup &printer, const QString &companyName,
                                const QString &vatNumber, const QString &salesManName) {
    PaymentReceiptLabelData d;
    d.zplImage = printer.zplImage();
    d.startLine = printer.startLine();
    d.companyInfo = printer.companyInfo();
    d.footer = printer.paymentFooterText();
    d.companyName = companyName;
    d.vatNumber = vatNumber;
    d.salesManName = salesManName;
    return d;
}

PaymentReceiptLabelData::Line lineOf(const TblTrans &t) {
    // Filled by position, so this order must match the fields of Line.
    return {t.Amount, t.PaymentType, t.Bank, t.CheqNo, t.DueDate};
}

namespace {

// 38 underscores between two spaces, 40 characters in all.
const QString Rule = QStringLiteral(" ") + QString(38, QLatin1Char('_')) + QStringLiteral(" ");

QString blank(const QString &s) { return QStringLiteral(" ") + s + QStringLiteral(" "); }

}  // namespace

// For 5 lines this is 1000 + 225 + 375 = 1600. build steps 35 for a line while 45 is counted here,
// and its other steps come to 1115 at most. A row added to build has to fit within this length.
int labelLength(int lines) { return 1000 + 45 * lines + 5 * 75; }

QString build(const PaymentReceiptLabelData &d, Form form) {
    const bool reprint = form == Form::Reprint;
    const QString sp = QStringLiteral(" ");
    ZplLabelFrame z(d.zplImage, d.startLine);
    // The step belongs to the optional row, so without the company name everything below moves up
    // by 75.
    if (d.companyInfo) {
        z.step(75);
        z.field(u"120", 60, 30, sp + sp + d.companyName + sp);
    }
    z.step(75);
    z.field(u"120", 30, 30, sp + sp + QStringLiteral("رقم مشغل مرخص :") + d.vatNumber + sp);
    z.step(75);
    // Both forms share one sequence of rows and differ in single arguments, such as 300 against
    // 310 here.
    z.field(reprint ? QStringLiteral("300") : QStringLiteral("310"), 60, 40,
               sp + sp + QStringLiteral("سند قبض") + sp);
    // A mark of "X" comes out as " -- X-- ".
    const QString mark = blank(QStringLiteral("--")) + d.mark + QStringLiteral("-- ");
    if (reprint)
        z.field(u"150", 60, 30, mark);
    else
        z.field(u"120", 80, 50, mark);
    z.step(75);
    z.field(u"170", 40, 40, sp + QStringLiteral("رقم  السند :") + d.number + sp);
    z.step(75);
    z.field(u"170", 60, 25, sp + QStringLiteral("وصلني من") + sp + sp);
    z.step(75);
    z.field(u"10", 30, 25,
               sp + sp + d.externalCode + sp + d.customerName + sp + sp + sp);
    z.step(35);
    z.field(u"05", 30, 30, Rule);
    z.step(35);
    // The column heads. The rows below use the same 470 for the amount, 130 for the due date and
    // 350 for the cash text.
    z.field(u"010", 30, 30, sp + sp + QStringLiteral("بنك") + sp);
    z.field(u"130", 30, 30, blank(QStringLiteral("استحقاق")));
    z.field(u"350", 30, 30, blank(QStringLiteral("النوع")));
    z.field(u"470", 30, 30, blank(QStringLiteral("المبلغ")));
    z.step(35);
    z.field(u"05", 30, 30, Rule);
    for (const PaymentReceiptLabelData::Line &line : d.lines) {
        z.step(35);
        z.field(u"470", 30, 30, blank(NumberText(line.amount)));
        // Type 2 prints as a cheque with bank, number and due date; every other type prints as
        // cash.
        if (line.paymentType == 2) {
            z.field(u"08", 20, 20, blank(line.bank));
            z.field(reprint ? QStringLiteral("320") : QStringLiteral("290"), 30, 30,
                       sp + QStringLiteral("شيك :") + QString::number(line.chequeNo) + sp);
            z.field(u"130", 20, 20, blank(line.dueDate));
        } else {
            z.field(u"05", 30, 30, sp + sp);
            z.field(u"350", 30, 30, blank(QStringLiteral("نقدي")));
        }
    }
    z.step(70);
    z.field(u"05", 30, 30, Rule);
    z.step(35);
    z.field(u"340", 30, 30,
               sp + QStringLiteral("المجموع :") + NumberText(KeepDecimals(d.total, 4)) + sp);
    // Left out of a reprint even when discountRow is set.
    if (d.discountRow && !reprint) {
        z.step(35);
        z.field(u"340", 30, 30, sp + QStringLiteral("خصم نقدي :") + d.discountText + sp);
    }
    z.step(70);
    z.field(u"10", 30, 30, blank(QStringLiteral("ملاحظات :")));
    z.step(35);
    z.field(u"10", 30, 30, blank(d.remarks));
    z.step(70);
    z.field(u"10", 30, 30, sp + QStringLiteral("العملة :") + d.currencyName + sp + sp + sp);
    z.step(70);
    z.field(u"05", 30, 30, Rule);
    z.step(35);
    z.field(u"10", 30, 30, sp + QStringLiteral("المندوب :") + d.salesManName + sp);
    z.step(35);
    z.field(u"220", 30, 30, sp + sp);
    z.step(35);
    // The caption at 270 and the value at 10 share one row, as they do for the time below.
    z.fieldNoBlank(u"270", 30, 40, QStringLiteral("التاريخ:"));
    z.fieldNoBlank(u"10", 30, 40, d.date);
    z.step(35);
    z.field(u"270", 30, 40, sp + QStringLiteral("الوقت:"));
    z.field(u"10", 30, 40, d.time);
    // The step is skipped along with an empty footer, so no blank row remains.
    if (!d.footer.isEmpty()) {
        z.step(35);
        z.field(u"20", 30, 30, blank(d.footer));
    }
    return z.text(labelLength(int(d.lines.size())));
}

bool print(const PaymentReceiptLabelData &data, const QString &printer, Form form) {
    // A name that is empty or only blanks is refused before anything is built. A true result says
    // that the label was handed to PrintOrder, not that it was printed.
    if (printer.trimmed().isEmpty()) return false;
    PrintOrder().Print(build(data, form), PrintTarget::receipt(printer, data.number));
    return true;
}

}  // namespace PaymentReceiptLabel
