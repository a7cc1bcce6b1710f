#pragma once
// The figures the checkout shows: line amounts and the lines' total, the cash-discount and
// VAT totals, and the four scores of a families count. Plain arithmetic on the document's
// lines; the screen only writes the texts.

#include "core/records/StockList.h"

#include <QString>

namespace CheckoutFigures {

// What the checkout shows of a document by its type letter.
struct Shown {
    bool money = true;     // the total, the cart and the target: not for counts (C, A)
    bool payment = true;   // the payment group: not for counts (C) and returns (X)
    bool scores = false;   // the four scores instead of money: families counts (A)
};
Shown shown(const QString &type);
// The customer's cash-discount percent of the header; a missing one counts as 0.
double customerDiscount(double headerDiscount);

// Sets every line's Total to its amount cut to 4 decimals and returns the sum of the uncut
// amounts (so two lines of 0.33335 make 0.6667, not 0.6666). Lines whose Total holds already
// are left as they are.
double refreshLineTotals(StockList &lines);

// The lines' total as the total box shows it: cut to 2 decimals, shortest form (12.5, 7).
QString totalText(double linesTotal);
// The cash-discount percent typed into its box, held within 0-100 as a line's discount; a
// text that is no plain number (a sign, an exponent) gives the customer's own discount.
double cashDiscount(const QString &typed, double customerDiscount);
// The total less the cash-discount percent (held within 0-100), shortest form, not cut.
QString cashDiscountText(double linesTotal, double discountPercent);
// The number in the total box with VAT added, cut to 2 decimals, shortest form.
QString vatTotalText(double totalBoxValue, double vatRate);

struct Scores {
    double distribution = 0;
    double facing = 0;
    double extraPoints = 0;
    double average = 0;
};
// Families count: per line found / target x 100 (0 when nothing was found, 100 at most, so a
// target of 0 with something found scores 100), averaged over the lines; none gives 0.
Scores familiesScores(const StockList &lines, int extraPointCount, int extraPoint);
// "66.66%": cut to 2 decimals, exactly two digits after the point.
QString scoreText(double score);

}  // namespace CheckoutFigures
