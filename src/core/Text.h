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

// Drops the digits after the n-th decimal place of the number's shortest text, without
// rounding (0.87 stays 0.87, 1.239 gives 1.23, -1.239 gives -1.23).
double KeepDecimals(double value, int places);

// Line amount: (QTY x Price + QTY1 x Equivalance x Price) less Discount percent of it.
double LineNetAmount(double qty, double price, double qty1, double equivalance, double discount);
