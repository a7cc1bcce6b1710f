#include "receipts/PaymentReceiptLabel.h"

#include "core/Text.h"

namespace PaymentReceiptLabel {

namespace {

const QString Rule = QStringLiteral(" ") + QString(38, QLatin1Char('_')) + QStringLiteral(" ");

QString frame(int length, const QString &zplImage) {
    QString out = QStringLiteral(" ^XA^LRN^CI0^XZ");
    out += QStringLiteral(" ^XA^MNN^LL") + QString::number(length) + QStringLiteral("^XZ^XA^JUS^XZ ");
    out += QStringLiteral(" ^XA^CWZ,E:TT0003M_.FNT^FS^XZ");
    out += QStringLiteral(" ^XA");
    out += QStringLiteral(" ^PA1,1,1,1^FS ^FX Enables Advanced Text ^FS");
    out += zplImage;
    return out;
}

// One text field in font Z; `lead` is what stands before "^FO".
QString field(const QString &x, int y, int h, int w, const QString &text,
              const QString &lead = QStringLiteral(" ")) {
    return lead + QStringLiteral("^FO") + x + QLatin1Char(',') + QString::number(y) +
           QStringLiteral("^CI28^AZN,") + QString::number(h) + QLatin1Char(',') + QString::number(w) +
           QStringLiteral("^FD") + text + QStringLiteral("^FS");
}

QString blank(const QString &s) { return QStringLiteral(" ") + s + QStringLiteral(" "); }

}  // namespace

int labelLength(int lines) { return 1000 + 45 * lines + 5 * 75; }

QString build(const PaymentReceiptLabelData &d, Form form) {
    const bool reprint = form == Form::Reprint;
    const QString sp = QStringLiteral(" ");
    QString z = frame(labelLength(int(d.lines.size())), d.zplImage);
    int y = d.startLine;
    if (d.companyInfo) {
        y += 75;
        z += field(QStringLiteral("120"), y, 60, 30, sp + sp + d.companyName + sp);
    }
    y += 75;
    z += field(QStringLiteral("120"), y, 30, 30, sp + sp + QStringLiteral("رقم مشغل مرخص :") + d.vatNumber + sp);
    y += 75;
    z += field(reprint ? QStringLiteral("300") : QStringLiteral("310"), y, 60, 40,
               sp + sp + QStringLiteral("سند قبض") + sp);
    z += reprint ? field(QStringLiteral("150"), y, 60, 30, blank(QStringLiteral("--")) + d.mark + QStringLiteral("-- "))
                 : field(QStringLiteral("120"), y, 80, 50, blank(QStringLiteral("--")) + d.mark + QStringLiteral("-- "));
    y += 75;
    z += field(QStringLiteral("170"), y, 40, 40, sp + QStringLiteral("رقم  السند :") + d.number + sp);
    y += 75;
    z += field(QStringLiteral("170"), y, 60, 25, sp + QStringLiteral("وصلني من") + sp + sp);
    y += 75;
    z += field(QStringLiteral("10"), y, 30, 25,
               sp + sp + d.externalCode + sp + d.customerName + sp + sp + sp);
    y += 35;
    z += field(QStringLiteral("05"), y, 30, 30, Rule);
    y += 35;
    z += field(QStringLiteral("010"), y, 30, 30, sp + sp + QStringLiteral("بنك") + sp);
    z += field(QStringLiteral("130"), y, 30, 30, blank(QStringLiteral("استحقاق")));
    z += field(QStringLiteral("350"), y, 30, 30, blank(QStringLiteral("النوع")));
    z += field(QStringLiteral("470"), y, 30, 30, blank(QStringLiteral("المبلغ")));
    y += 35;
    z += field(QStringLiteral("05"), y, 30, 30, Rule);
    for (const PaymentReceiptLabelData::Line &line : d.lines) {
        y += 35;
        z += field(QStringLiteral("470"), y, 30, 30, blank(NumberText(line.amount)));
        if (line.paymentType == 2) {
            z += field(QStringLiteral("08"), y, 20, 20, blank(line.bank));
            z += field(reprint ? QStringLiteral("320") : QStringLiteral("290"), y, 30, 30,
                       sp + QStringLiteral("شيك :") + QString::number(line.chequeNo) + sp);
            z += field(QStringLiteral("130"), y, 20, 20, blank(line.dueDate));
        } else {
            z += field(QStringLiteral("05"), y, 30, 30, sp + sp);
            z += field(QStringLiteral("350"), y, 30, 30, blank(QStringLiteral("نقدي")));
        }
    }
    y += 70;
    z += field(QStringLiteral("05"), y, 30, 30, Rule);
    y += 35;
    z += field(QStringLiteral("340"), y, 30, 30,
               sp + QStringLiteral("المجموع :") + NumberText(KeepDecimals(d.total, 4)) + sp);
    if (d.discountRow && !reprint) {
        y += 35;
        z += field(QStringLiteral("340"), y, 30, 30, sp + QStringLiteral("خصم نقدي :") + d.discountText + sp);
    }
    y += 70;
    z += field(QStringLiteral("10"), y, 30, 30, blank(QStringLiteral("ملاحظات :")));
    y += 35;
    z += field(QStringLiteral("10"), y, 30, 30, blank(d.remarks));
    y += 70;
    z += field(QStringLiteral("10"), y, 30, 30, sp + QStringLiteral("العملة :") + d.currencyName + sp + sp + sp);
    y += 70;
    z += field(QStringLiteral("05"), y, 30, 30, Rule);
    y += 35;
    z += field(QStringLiteral("10"), y, 30, 30, sp + QStringLiteral("المندوب :") + d.salesManName + sp);
    y += 35;
    z += field(QStringLiteral("220"), y, 30, 30, sp + sp);
    y += 35;
    z += field(QStringLiteral("270"), y, 30, 40, QStringLiteral("التاريخ:"), QString());
    z += field(QStringLiteral("10"), y, 30, 40, d.date, QString());
    y += 35;
    z += field(QStringLiteral("270"), y, 30, 40, sp + QStringLiteral("الوقت:"));
    z += field(QStringLiteral("10"), y, 30, 40, d.time);
    if (!d.footer.isEmpty()) {
        y += 35;
        z += field(QStringLiteral("20"), y, 30, 30, blank(d.footer));
    }
    z += QStringLiteral("^FS");
    z += QStringLiteral(" ^XZ");
    return z;
}

}  // namespace PaymentReceiptLabel
