/*
 * Writes the collection report as label text, working from top to bottom: a step before each
 * printed line, then that line's fields at their own x. Headings come first, then one line per
 * receipt, the three totals, and last the salesman and the time of printing. Rows, day and totals
 * all come from the one result passed in, so they agree with each other.
 */
#include "reports/CollectionReportLabel.h"

#include "core/Text.h"
#include "core/print/ZplLabelFrame.h"

namespace CollectionReportLabel {

namespace {

const QString Separator = QStringLiteral(" ______________________________________");

// The fields of this label end their data with a blank before ^FS.
void put(ZplLabelFrame &frame, QStringView x, int height, int width, const QString &data) {
    frame.field(x, height, width, data + QLatin1Char(' '));
}

void separator(ZplLabelFrame &frame, int step) {
    // The separator makes its own step, so callers pass the distance from the line above instead
    // of stepping first.
    frame.step(step);
    put(frame, u"05", 30, 30, Separator);
}

QString codeText(const QVariant &code) {
    // A code keeps the type it was read with; only a double needs NumberText, other types print as
    // their own text.
    return code.typeId() == QMetaType::Double ? NumberText(code.toDouble()) : code.toString();
}

}  // namespace

// Ten receipts give 1000 + 450 + 225 = 1675. The 45 counted per row is more than the step of 35
// that build makes for it.
int labelLength(int rows) { return 1000 + 45 * rows + 3 * 75; }

QString build(const ConfigTables::PrinterSetup &setup, const ConfigTables::Company &company,
              const CollectionReport::Result &result, const QDateTime &printedAt) {
    ZplLabelFrame frame(setup.zplImage(), setup.startLine());
    // The only optional line: without it one step of 75 falls away, while labelLength stays the
    // same.
    if (setup.companyInfo()) {
        frame.step(75);
        put(frame, u"120", 60, 30, QStringLiteral("  ") + company.name());
    }
    frame.step(75);
    put(frame, u"120", 30, 30, QStringLiteral("  رقم مشغل مرخص :") + company.vatNumber());
    frame.step(75);
    put(frame, u"180", 60, 40, QStringLiteral("  تقرير التحصيل"));
    frame.step(75);
    // The heading bears the day that was queried; the date of printing stands at the foot and may
    // be a later one.
    put(frame, u"170", 30, 30, QStringLiteral(" التاريخ :") + DisplayDate(result.day));
    separator(frame, 35);
    frame.step(35);
    put(frame, u"010", 30, 30, QStringLiteral("  رقم السند"));
    put(frame, u"130", 30, 30, QStringLiteral(" الزبون"));
    put(frame, u"350", 30, 30, QStringLiteral(" نقدي"));
    put(frame, u"470", 30, 30, QStringLiteral(" شيك"));
    separator(frame, 35);
    for (const CollectionReport::Row &row : result.rows) {
        frame.step(35);
        put(frame, u"05", 30, 30, codeText(row.Code));
        // Name, cash and cheque use the same x as their headings above; moving a column means
        // changing both.
        put(frame, u"130", 30, 30, row.Name);
        put(frame, u"350", 30, 30, NumberText(row.Cash));
        put(frame, u"470", 30, 30, NumberText(row.Cheque));
    }
    separator(frame, 70);
    frame.step(35);
    put(frame, u"340", 30, 30, QStringLiteral(" المجموع :") + NumberText(result.total()));
    frame.step(35);
    put(frame, u"340", 30, 30, QStringLiteral(" مجموع كاش :") + NumberText(result.cash()));
    frame.step(35);
    put(frame, u"340", 30, 30, QStringLiteral(" مجموع شيك :") + NumberText(result.cheque()));
    separator(frame, 35);
    frame.step(35);
    put(frame, u"10", 30, 30, QStringLiteral(" المندوب :") + company.salesManName());
    frame.step(35);
    put(frame, u"220", 30, 30, QStringLiteral(" "));
    frame.step(35);
    // The date and time lines go to the frame directly, so the blank that put appends is not added
    // to them.
    frame.fieldNoBlank(u"270", 30, 40, u"التاريخ:");
    frame.fieldNoBlank(u"10", 30, 40, DisplayDate(printedAt.date()));
    frame.step(35);
    frame.field(u"270", 30, 40, u" الوقت:");
    frame.field(u"10", 30, 40, TimeText(printedAt.time()));
    return frame.text(labelLength(int(result.rows.size())));
}

}  // namespace CollectionReportLabel
