#pragma once
// Dates as the server's rows carry them (statement and cheque rows): shown by their first ten
// characters, none for "01/01/1900"; ordered by the day the text holds, whether the package
// writes it year-first ("2026-01-15", "2026/01/15") or day-first ("15/01/2026").

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <algorithm>
#include <limits>
#include <optional>

class ServerDate {
public:
    // The first ten characters; empty for NULL and for "01/01/1900" whatever follows it.
    static QString shown(const QVariant &stored);

    // The day a stored text holds, a time behind it ignored; nothing when it holds none.
    static std::optional<QDate> day(const QVariant &stored);

    // Orders `rows` by the day of `dateOf(row)`: rows without a readable day first, equal
    // days (and the unreadable among themselves) in their stored order.
    template <class Row, class DateOf>
    static void sortByDay(QList<Row> &rows, DateOf dateOf) {
        QList<std::pair<qint64, qsizetype>> keys;  // (day, stored position)
        keys.reserve(rows.size());
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const std::optional<QDate> d = day(dateOf(rows.at(i)));
            keys.append({d ? d->toJulianDay() : std::numeric_limits<qint64>::min(), i});
        }
        std::sort(keys.begin(), keys.end());
        QList<Row> sorted;
        sorted.reserve(rows.size());
        for (const auto &k : keys) sorted.append(rows.at(k.second));
        rows = std::move(sorted);
    }
};
