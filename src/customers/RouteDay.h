#pragma once
// Which day listing of the route plan belongs to a date. Route rows carry one flag per
// weekday for weeks 1 and 3 of the month (entries 1 to 7, Saturday first) and another for
// weeks 2 and 4 (entries 8 to 14); entry 0 is the whole route.

#include <QDate>
#include <functional>
#include <optional>

class RouteDay {
public:
    static constexpr int AllEntries = 0;
    static constexpr int EntryCount = 15;

    // Week of the month, 1 to 4: days 1-7, 8-14, 15-21, and 22 onwards.
    static int weekOfMonth(const QDate &date);
    // Entry of the date's weekday for weeks 1 and 3: Saturday 1 ... Friday 7.
    static int plainEntry(const QDate &date);
    // Entry of the same weekday for weeks 2 and 4: Saturday 8 ... Friday 14.
    static int secondEntry(const QDate &date) { return plainEntry(date) + 7; }
    static bool isSecondWeek(const QDate &date) { return weekOfMonth(date) % 2 == 0; }

    // The device date; tests stand in another one.
    static QDate today();
    static void overrideToday(std::optional<QDate> date);

    struct Outcome {
        int entry = -1;         // last day entry listed, -1 when none was
        bool failed = false;    // a day listing failed and ended the rule
        bool searched = false;  // nothing listed for the day: the whole route by name
    };
    // Runs the rule for `date`. `dayListing` lists one entry and gives its row count, or
    // nothing when it failed; `wholeRoute` lists every route customer by name.
    static Outcome apply(const QDate &date, const std::function<std::optional<int>(int)> &dayListing,
                         const std::function<void()> &wholeRoute);
};
