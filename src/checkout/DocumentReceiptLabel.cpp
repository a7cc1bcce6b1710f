/*
 * Lays out a receipt from top to bottom as ZPL text. The label frame keeps one vertical position:
 * each `step` moves it down, and the fields placed before the next `step` share that row.
 * `labelLength` works out the height from the lines alone, and `build` raises it when an optional
 * company row or footer needs more. The order of the calls is therefore the printed layout, and
 * moving a `step` shifts everything below it.
 */
#include "checkout/DocumentReceiptLabel.h"

#include "core/Text.h"
#include "core/print/ZplLabelFrame.h"

#include <algorithm>

namespace DocumentReceiptLabel {

namespace {
constexpr int HeadStep = 75;
constexpr int BodyStep = 35;
// 38 underscores and a blank at each end make 40 characters.
const QString Rule = QStringLiteral(" ") + QString(38, QLatin1Char('_')) + QStringLiteral(" ");

QString blanked(const QString &text) { return QLatin1Char(' ') + text + QLatin1Char(' '); }
}  // namespace

int labelLength(const QList<StockTrans> &lines) {
    // Two lines, one of them with a 20-character name, give 1200 + 90 + 35 = 1325.
    int length = 1200 + 45 * int(lines.size());
    for (const StockTrans &line : lines)
        if (line.ItemName.size() > NameRowLength) length += BodyStep;
    return length;
}

QString build(const DocumentReceiptValues &v) {
    // For an approved order the VAT number, document number and tax total are left out but their
    // steps still run, so the rows below keep their places. The salesman row is different: its
    // step is conditional too, and what follows moves up by 35.
    const bool full = !v.approvedOrder;
    ZplLabelFrame label(v.setup.zplImage(), v.setup.startLine());

    // Without the company row its step is skipped as well, so the whole receipt starts 75 higher.
    if (v.setup.companyInfo()) {
        label.step(HeadStep);
        label.field(u"120", 60, 30, QStringLiteral("  ") + v.companyName + QLatin1Char(' '));
    }
    label.step(HeadStep);
    if (full) label.field(u"180", 30, 30, QStringLiteral("  مشتغل مرخص رقم:") + v.vatNumber + QLatin1Char(' '));
    label.step(HeadStep);
    label.field(u"170", 60, 40, QStringLiteral("  ") + v.title);
    label.step(HeadStep);
    if (full)
        label.field(u"300", 20, 30,
                    QStringLiteral(" عرض سعر  رقم:") + NumberText(v.number) + QLatin1Char(' '));
    label.field(u"80", 40, 30, QStringLiteral("--") + v.mark + QStringLiteral("--"));
    label.step(HeadStep);
    label.field(u"10", 25, 30, QStringLiteral("  الزبون:") + v.customerName + QStringLiteral("   "));

    label.step(BodyStep);
    label.field(u"05", 30, 30, Rule);
    label.step(BodyStep);
    label.field(u"05", 30, 30, QStringLiteral("  بونص "));
    label.field(u"90", 30, 30, QStringLiteral("  سعر "));
    label.field(u"175", 30, 30, QStringLiteral(" الكمية "));
    label.field(u"350", 30, 30, QStringLiteral(" البيان "));
    label.field(u"490", 30, 30, QStringLiteral(" المجموع "));
    label.step(BodyStep);
    label.field(u"05", 30, 30, Rule);

    for (const StockTrans &line : v.lines) {
        label.step(BodyStep);
        label.field(u"05", 30, 30, blanked(NumberText(line.Bonos)));
        // Prices have two fixed decimals: 5 prints as 5.00.
        label.field(u"75", 30, 30, blanked(QString::number(KeepDecimals(line.Price, 2), 'f', 2)));
        label.field(u"175", 30, 30,
                    blanked(NumberText(line.QTY) + QLatin1Char('/') + NumberText(line.QTY1)));
        // The amount before the line discount; the total row carries the discounted total.
        // Taken clean: 3 x 1.239 prints 3.717, not 3.7170000000000005.
        const double amount = CleanDecimal(line.QTY * line.Price + line.Equivalance * line.QTY1 * line.Price);
        // Equivalance converts the second quantity into priced units: QTY 2, QTY1 1, Equivalance
        // 12 and Price 5 give 2 x 5 + 12 x 1 x 5 = 70.
        label.field(u"480", 30, 30, blanked(NumberText(amount)));
        // A 20-character name prints 15 characters beside the numbers and 5 on the next row. The
        // numbers are placed first because the extra step leaves their row. `labelLength` uses the
        // same test and must change with this one.
        if (line.ItemName.size() > NameRowLength) {
            label.field(u"250", 25, 25, blanked(line.ItemName.left(NameRowLength)));
            label.step(BodyStep);
            label.field(u"250", 25, 25, blanked(line.ItemName.mid(NameRowLength)));
        } else {
            label.field(u"250", 25, 25, blanked(line.ItemName));
        }
    }

    label.step(2 * BodyStep);
    label.field(u"05", 30, 30, Rule);
    label.step(BodyStep);
    label.field(u"340", 30, 30, blanked(QStringLiteral("المجموع :") + v.totalText));
    label.step(BodyStep);
    if (full) label.field(u"200", 30, 30, blanked(QStringLiteral("المجموع يشمل الضريبة :") + v.totalText));
    label.step(3 * BodyStep);
    label.field(u"05", 30, 30, Rule);
    label.step(BodyStep);
    label.field(u"10", 30, 30, blanked(QStringLiteral("ملاحظات :")));
    label.step(BodyStep);
    label.field(u"5", 30, 30, QLatin1Char(' ') + v.remarks);
    if (full) {
        label.step(BodyStep);
        label.field(u"10", 30, 30, blanked(QStringLiteral("المندوب :") + v.salesManName));
    }
    label.step(BodyStep);
    label.field(u"220", 30, 30, QStringLiteral("  "));
    label.step(BodyStep);
    label.fieldNoBlank(u"270", 30, 40, QStringLiteral("التاريخ:"));
    label.fieldNoBlank(u"10", 30, 40, v.printDate);
    label.step(BodyStep);
    label.field(u"270", 30, 40, QStringLiteral(" الوقت:"));
    label.field(u"10", 30, 40, v.printTime);
    const QString footer = v.setup.invoiceFooterText();
    if (!footer.isEmpty()) {
        label.step(2 * BodyStep);
        label.field(u"100", 30, 30, QStringLiteral("  ") + footer + QLatin1Char(' '));
    }
    // The lengths above leave no room for the company row or the footer: with either, the
    // label runs on to where a next row would start, so the printer does not cut the last one.
    int length = labelLength(v.lines);
    // The maximum only ever lengthens the label: a length of 1200 with the last row at 1190
    // becomes 1225.
    if (v.setup.companyInfo() || !footer.isEmpty()) length = std::max(length, label.y() + BodyStep);
    return label.text(length);
}

}  // namespace DocumentReceiptLabel
