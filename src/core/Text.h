#pragma once
// How dates, times and numbers are written wherever they are stored, shown or uploaded.

#include <QDate>
#include <QString>
#include <QTime>
#include <QVariant>

// Stored date: "YYYY-MM-DD".
QString DateText(const QDate &date = QDate::currentDate());
// Shown date, and the date of a document held in memory: "DD/MM/YYYY".
QString DisplayDate(const QDate &date = QDate::currentDate());
// Cheque due date: "YYYY/MM/DD".
QString DueDateText(const QDate &date = QDate::currentDate());
// A stored year-first date ("YYYY-MM-DD" or "YYYY/MM/DD") rewritten as "DD/MM/YYYY";
// any other text comes back unchanged.
QString DisplayDateOf(const QString &storedDate);

// "H:NN:SS"; the hour runs from 1 to 24, the hour after midnight being 24.
QString TimeText(const QTime &time = QTime::currentTime());
// "HH:NN:SS", hours from 01 to 24 as TimeText.
QString PaddedTimeText(const QTime &time = QTime::currentTime());
// Hour and minutes without leading zeros and without seconds: "9:5".
QString ShortTimeText(const QTime &time = QTime::currentTime());

// Shortest decimal text that reads back as the same double: 150, 12.5, 0.1, "NaN",
// "Infinity"; exponent form only outside 1e-7 .. 1e21, as JavaScript writes numbers.
QString NumberText(double value);
// The same digits without exponent, whatever the size: 100000, 0.0000001,
// 1000000000000000000000; "NaN" and "Infinity" as NumberText.
QString PlainNumberText(double value);
// A number shown inside right-to-left text, kept as one left-to-right run so that a balance
// of -40 reads "-40", not "40-". Every screen shows signed amounts through these.
QString DisplayNumber(double value);
QString LeftToRightRun(const QString &text);
// A value written into an upload payload: NULL (or a text without value) is "null",
// numbers are NumberText, everything else its text. XML escaping is the caller's.
QString PayloadText(const QVariant &value);

// The money rule. Amounts and quantities are decimal values held in doubles; every result
// of arithmetic on them is first taken to its nearest 15-significant-digit decimal, so
// binary noise never shows or moves a cut: 64 x 7 % is 4.48 and 59.52, never 4.4799999 or
// 59.5199; 10.1 + 20.2 is 30.3; three lines of 0.95 sum to 2.85.
double CleanDecimal(double value);

// Drops the digits after the n-th decimal place of the clean value, without rounding
// (0.87 stays 0.87, 1.239 gives 1.23, -1.239 gives -1.23, 8.02499 kept to 4 is 8.0249).
double KeepDecimals(double value, int places);

// Rounds the clean value half away from zero to n decimal places (150.5 gives 151; 1.005 to
// two places gives 1.01, and so does 3 x 1.005 / 3).
double RoundDecimals(double value, int places);

// Text read as an integer value: blanks around it ignored, empty 0; a text that is not a
// decimal number (digits, an optional sign and decimal point) 0; the fraction dropped toward
// 0 ("-2.5" gives -2) and the value wrapped into the 32-bit signed range as the stored
// integers are ("4294967303" gives 7).
qint32 IntegerValue(const QString &text);

// The one bound of a line's discount percent: within 0 to 100; no value counts as 0.
double ClampDiscount(double percent);

// Line amount: (QTY x Price + QTY1 x Equivalance x Price) less Discount percent of it, the
// discount held within 0-100, taken clean.
double LineNetAmount(double qty, double price, double qty1, double equivalance, double discount);

// Sum of amounts under the money rule: each partial sum is taken clean, so a long
// document's total carries no noise either. Sums read from SQL pass through CleanDecimal.
double AddAmounts(double sum, double amount);
template <class Range> double SumAmounts(const Range &amounts) {
    double sum = 0;
    for (double a : amounts) sum = AddAmounts(sum, a);
    return sum;
}
