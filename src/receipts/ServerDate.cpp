/*
 * Reads date texts in two ways: shown() cuts them for display, and day() parses them into a real
 * date that sortByDay can order by.
 */
#include "receipts/ServerDate.h"

#include <QRegularExpression>

QString ServerDate::shown(const QVariant &stored) {
    if (!stored.isValid() || stored.isNull()) return QStringLiteral("");
    const QString first = stored.toString().left(10);
    return first == QLatin1String("01/01/1900") ? QStringLiteral("") : first;
}

std::optional<QDate> ServerDate::day(const QVariant &stored) {
    if (!stored.isValid() || stored.isNull()) return std::nullopt;
    static const QRegularExpression yearFirst(
        QStringLiteral("^\\s*(\\d{4})[-/](\\d{1,2})[-/](\\d{1,2})(?:$|[\\sT])"));
    // Day comes before month: "01/02/2026" is 1 February. The closing group wants the text's end,
    // a space or a T, so a longer run of digits does not match.
    static const QRegularExpression dayFirst(
        QStringLiteral("^\\s*(\\d{1,2})[-/](\\d{1,2})[-/](\\d{4})(?:$|[\\sT])"));
    const QString text = stored.toString();
    QDate d;
    if (const auto m = yearFirst.match(text); m.hasMatch())
        d = QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    else if (const auto m2 = dayFirst.match(text); m2.hasMatch())
        d = QDate(m2.captured(3).toInt(), m2.captured(2).toInt(), m2.captured(1).toInt());
    // "31/02/2026" fits the pattern but is no real day, so it counts as unreadable.
    if (!d.isValid()) return std::nullopt;
    return d;
}
