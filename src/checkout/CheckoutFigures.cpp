/*
 * Calculates the checkout's figures and texts from values passed in. Only refreshLineTotals()
 * changes its input, storing each line's total; the other functions just return a result. Missing
 * numbers arrive as NaN and are caught before they can spread into a discount or a score.
 */
#include "checkout/CheckoutFigures.h"

#include "core/DocumentKinds.h"
#include "core/Text.h"
#include "entry/Calculator.h"

#include <algorithm>
#include <cmath>

namespace CheckoutFigures {

// Count switches everything off, while FamiliesCount loses money, gains scores and keeps payment.
// A type that matches none of the three tested letters shows money and payment.
Shown shown(const QString &type) {
    const auto is = [&](DocumentType t) { return type == typeLetter(t); };
    Shown s;
    s.money = !is(DocumentType::Count) && !is(DocumentType::FamiliesCount);
    s.payment = !is(DocumentType::Count) && !is(DocumentType::Return);
    s.scores = is(DocumentType::FamiliesCount);
    return s;
}

double customerDiscount(double headerDiscount) { return std::isnan(headerDiscount) ? 0 : headerDiscount; }

double refreshLineTotals(StockList &lines) {
    double sum = 0;
    for (int row = 0; row < lines.size(); ++row) {
        const double amount = LineNetAmount(lines.at(row));
        sum = AddAmounts(sum, amount);
        const double total = KeepDecimals(amount, 4);
        // NaN never equals itself, so without the second test a line whose total is missing on
        // both sides would be replaced, and redrawn, on every call.
        const double held = lines.at(row).Total;
        // Only a line whose amount moved is replaced: each replacement redraws its row.
        if (held == total || (std::isnan(held) && std::isnan(total))) continue;
        StockTrans line = lines.at(row);
        line.Total = total;
        lines.replace(row, line);
    }
    return sum;
}

QString totalText(double linesTotal) { return NumberText(KeepDecimals(linesTotal, 2)); }

double cashDiscount(const QString &typed, double customerDiscount) {
    const std::optional<QString> keyed = Calculator::keyed(typed, 2);
    return ClampDiscount(keyed ? Calculator::value(*keyed) : customerDiscount);
}

// 200 less 10 percent gives 180. The percent is clamped here again, so a caller may pass one that
// is out of range.
QString cashDiscountText(double linesTotal, double discountPercent) {
    return NumberText(CleanDecimal(linesTotal * (1 - ClampDiscount(discountPercent) / 100)));
}

QString vatTotalText(double totalBoxValue, double vatRate) {
    return NumberText(KeepDecimals(totalBoxValue * (1 + vatRate / 100), 2));
}

namespace {
// 3 found of 4 gives 75, and 6 of 4 is capped at 100. Nothing found returns early, so 0 / 0 does
// not arise; a missing target gives NaN and so 0.
double ratio(double found, double target) {
    if (found == 0 || std::isnan(found)) return 0;
    const double r = found / target * 100;  // a target of 0 gives infinity, capped below
    return std::isnan(r) ? 0 : std::min(r, 100.0);
}
}  // namespace

// In these lines QTY is measured against Price, and Bonos against Discount. Quantities of 3 of 4
// and 6 of 4 give a distribution of (75 + 100) / 2 = 87.5. The average always divides by three, so
// a part that scores 0 pulls it down.
Scores familiesScores(const StockList &lines, int extraPointCount, int extraPoint) {
    Scores s;
    double distribution = 0;
    double facing = 0;
    for (const StockTrans &line : lines) {
        distribution += ratio(line.QTY, line.Price);
        facing += ratio(line.Bonos, line.Discount);
    }
    // A count without lines scores 0, not the 0/0 of an empty mean.
    if (!lines.isEmpty()) {
        s.distribution = distribution / lines.size();
        s.facing = facing / lines.size();
    }
    s.extraPoints = ratio(extraPointCount, extraPoint);
    s.average = (s.distribution + s.facing + s.extraPoints) / 3;
    return s;
}

QString scoreText(double score) {
    return QString::number(KeepDecimals(score, 2), 'f', 2) + QLatin1Char('%');
}

}  // namespace CheckoutFigures
