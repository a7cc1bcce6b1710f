/*
 * Maps a date to its route entry and runs the listing rule through callbacks, so the rule itself
 * touches no database. An even week tries its own entry first, then the plain one; an empty day
 * falls back to the whole route.
 */
#include "customers/RouteDay.h"

namespace {
std::optional<QDate> g_today;
}

int RouteDay::weekOfMonth(const QDate &date) {
    const int day = date.day();
    // Day 15 gives 14 / 7 + 1 = 3. Day 29 would give 5, so everything from 22 on is held at 4.
    return day >= 22 ? 4 : (day - 1) / 7 + 1;
}

// Saturday is 6 in Qt, giving 7 % 7 + 1 = 1; Friday is 5, giving 6 % 7 + 1 = 7.
int RouteDay::plainEntry(const QDate &date) {
    // dayOfWeek(): Monday 1 ... Sunday 7; the route week starts on Saturday.
    return (date.dayOfWeek() + 1) % 7 + 1;
}

QDate RouteDay::today() { return g_today ? *g_today : QDate::currentDate(); }

void RouteDay::overrideToday(std::optional<QDate> date) { g_today = date; }

RouteDay::Outcome RouteDay::apply(const QDate &date,
                                  const std::function<std::optional<int>(int)> &dayListing,
                                  const std::function<void()> &wholeRoute) {
    Outcome out;
    auto list = [&](int entry) {
        out.entry = entry;
        const std::optional<int> rows = dayListing(entry);
        if (!rows) out.failed = true;
        return rows;
    };
    std::optional<int> rows;
    if (isSecondWeek(date)) {
        rows = list(secondEntry(date));
        if (rows && *rows == 0) rows = list(plainEntry(date));
    } else {
        rows = list(plainEntry(date));
    }
    // Must precede the dereference below, since rows is empty after a failure.
    if (out.failed) return out;
    if (*rows == 0) {
        out.searched = true;
        wholeRoute();
    }
    return out;
}
