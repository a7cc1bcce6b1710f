#include "CustomerListFixture.h"
#include "customers/CustomerView.h"
#include "customers/RouteDay.h"
#include "platform/Navigator.h"

#include <QLabel>
#include <QListWidget>
#include <QtTest>

// The route-day rule: which day listing a date opens with, against a plan where some
// weekdays have customers in both week kinds, some in one, and Thursday in none.
class TstRouteDay : public QObject {
    Q_OBJECT

    static QStringList names(const CustomerView *view) {
        QStringList out;
        for (const CustomerRow &r : view->rows()) out << r.Name;
        return out;
    }
    static int selectedEntry(const CustomerView *view) {
        const auto *days = view->findChild<QListWidget *>("Lst0");
        const auto items = days->selectedItems();
        return items.isEmpty() ? -1 : items.first()->data(Qt::UserRole).toInt();
    }

    const QStringList wholeRoute = {"Fri", "Fri2", "Mon", "Mon2", "Sat", "Sat2", "Sun", "Tue", "Wed2"};

    void plan(CustomerListFixture &db) {
        const QList<QPair<QString, QString>> customers = {
            {"Sat", "Sat"},   {"Sat2", "Sat1"}, {"Sun", "Sun"},   {"Mon", "Mon"},  {"Mon2", "Mon1"},
            {"Tue", "Tues"},  {"Wed2", "Wed1"}, {"Fri", "Fri"},   {"Fri2", "Fri1"}};
        qint64 code = 1;
        for (const auto &[name, flag] : customers) {
            QVERIFY(db.addCustomer(code, name));
            QVERIFY(db.addRoute(code, {flag}));
            ++code;
        }
    }

private slots:
    void cleanup() { RouteDay::overrideToday(std::nullopt); }

    void openingListing_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("week");
        QTest::addColumn<int>("entry");  // -1: nothing for the day, the whole route by name
        QTest::addColumn<QString>("listed");
        auto row = [](int y, int m, int d, int week, int entry, const char *listed) {
            const QDate date(y, m, d);
            QTest::addRow("%s", qPrintable(date.toString("yyyy-MM-dd ddd")))
                << date << week << entry << QString(listed);
        };
        // March 2024: Friday the 1st, so weeks 1 to 5 with every weekday.
        row(2024, 3, 1, 1, 7, "Fri");
        row(2024, 3, 2, 1, 1, "Sat");
        row(2024, 3, 3, 1, 2, "Sun");
        row(2024, 3, 4, 1, 3, "Mon");
        row(2024, 3, 5, 1, 4, "Tue");
        row(2024, 3, 6, 1, -1, "*");  // Wednesday has customers only in weeks 2 and 4
        row(2024, 3, 7, 1, -1, "*");
        row(2024, 3, 8, 2, 14, "Fri2");
        row(2024, 3, 9, 2, 8, "Sat2");
        row(2024, 3, 10, 2, 2, "Sun");  // no Sun1 customer: the plain Sunday
        row(2024, 3, 11, 2, 10, "Mon2");
        row(2024, 3, 12, 2, 4, "Tue");
        row(2024, 3, 13, 2, 12, "Wed2");
        row(2024, 3, 14, 2, -1, "*");  // neither Thur1 nor Thur
        row(2024, 3, 15, 3, 7, "Fri");
        row(2024, 3, 16, 3, 1, "Sat");
        row(2024, 3, 17, 3, 2, "Sun");
        row(2024, 3, 18, 3, 3, "Mon");
        row(2024, 3, 19, 3, 4, "Tue");
        row(2024, 3, 20, 3, -1, "*");
        row(2024, 3, 21, 3, -1, "*");
        row(2024, 3, 22, 4, 14, "Fri2");
        row(2024, 3, 23, 4, 8, "Sat2");
        row(2024, 3, 24, 4, 2, "Sun");
        row(2024, 3, 25, 4, 10, "Mon2");
        row(2024, 3, 26, 4, 4, "Tue");
        row(2024, 3, 27, 4, 12, "Wed2");
        row(2024, 3, 28, 4, -1, "*");
        row(2024, 3, 29, 4, 14, "Fri2");  // days 29 to 31 still count as week 4
        row(2024, 3, 30, 4, 8, "Sat2");
        row(2024, 3, 31, 4, 2, "Sun");
        // Month and year edges.
        row(2024, 2, 29, 4, -1, "*");
        row(2023, 2, 28, 4, 4, "Tue");
        row(2024, 12, 31, 4, 4, "Tue");
        row(2025, 1, 1, 1, -1, "*");
        row(2024, 6, 7, 1, 7, "Fri");
        row(2024, 6, 8, 2, 8, "Sat2");
    }
    void openingListing() {
        QFETCH(QDate, date);
        QFETCH(int, week);
        QFETCH(int, entry);
        QFETCH(QString, listed);
        QCOMPARE(RouteDay::weekOfMonth(date), week);

        CustomerListFixture db;
        plan(db);
        RouteDay::overrideToday(date);
        Navigator nav;
        auto *view = qobject_cast<CustomerView *>(nav.pushView("CustomerView"));
        QVERIFY(view);
        QCOMPARE(view->GetWeekNo(), week);
        const QStringList expected = listed == "*" ? wholeRoute : QStringList{listed};
        QCOMPARE(names(view), expected);
        QCOMPARE(view->findChild<QLabel *>("LblCount")->text(), QString::number(expected.size()));
        QCOMPARE(selectedEntry(view), entry);
    }

    // A day listing that fails ends the rule: no fallback to the whole route.
    void failingDayListingEndsTheRule() {
        CustomerListFixture db;
        plan(db);
        QVERIFY(db.run("DROP TABLE Ratting"));  // only the day listings read it
        RouteDay::overrideToday(QDate(2024, 3, 14));
        Navigator nav;
        auto *view = qobject_cast<CustomerView *>(nav.pushView("CustomerView"));
        QVERIFY(view->rows().isEmpty());
        QCOMPARE(view->findChild<QLabel *>("LblCount")->text(), QString("0"));
        view->Fill("");  // the search listing itself still works
        QCOMPARE(view->rows().size(), wholeRoute.size());
    }

    // A day chosen in the selector lists that day only, even when it is empty.
    void chosenDayHasNoFallback() {
        CustomerListFixture db;
        plan(db);
        RouteDay::overrideToday(QDate(2024, 3, 2));
        Navigator nav;
        auto *view = qobject_cast<CustomerView *>(nav.pushView("CustomerView"));
        QCOMPARE(view->FillList(6), 0);
        QVERIFY(view->rows().isEmpty());
        QCOMPARE(view->findChild<QLabel *>("LblCount")->text(), QString("0"));
        QCOMPARE(view->FillList(99), wholeRoute.size());  // unknown entries list the route
    }
};

QTEST_MAIN(TstRouteDay)
#include "tst_routeday.moc"
