/*
 * Gives the archive tests a freshly built database with fixed master data, and a navigator on
 * which the archive can be opened. Tests add their documents with header() and line(), open the
 * archive through ArchiveScreens, and compare documents() before and after a step. The document in
 * memory, the shared price list and the main navigator are static, so the constructors set them up
 * for each test. Create the fixture before the screens: the screens are then destroyed while the
 * database object still exists.
 */
#pragma once
// A built Vendrolix.db with two customers (7 with price list 7, 8), three items, and writers
// of stored documents; a main navigator with a home stand-in on which the archive opens.

#include "TestDb.h"
#include "archive/AllOrders.h"
#include "core/Connection.h"
#include "core/Order.h"
#include "core/Sql.h"
#include "core/Text.h"
#include "core/database/BuildDB.h"
#include "platform/Callout.h"
#include "platform/Navigator.h"
#include "platform/TabbedNavigator.h"
#include "platform/ViewRegistry.h"

#include <QLabel>
#include <QPushButton>
#include <QSqlRecord>
#include <QStringList>
#include <QtTest>

class ArchiveHomeStandIn : public View {};

struct ArchiveFixture : TestDb {
    static inline const QString Day = QStringLiteral("2026-03-05");

    ArchiveFixture() {
        BuildDB::runSteps(db());
        // The document and price list are static; without this reset, values from an earlier test
        // could satisfy or break the checks of the next.
        Order::Ord = OrderClass();
        Connection::CustomerPL.clear();
        run("INSERT INTO Customers (Code, Name, PriceList) VALUES (7, 'الاسم الحالي', 7), (8, 'زبون ثان', 2)");
        run("INSERT INTO Item (ItemCode, ItemName, Price, Serial, ExternalCode, Active) VALUES"
            " (101, 'عصير', 1.5, 3, 'E101', 1), (102, 'شاي', 5, 1, 'E102', 1), (103, 'قهوة', 2, 2, 'E103', 1)");
    }
    ~ArchiveFixture() { Order::Ord = OrderClass(); }

    static const QSqlDatabase &db() { return Connection::sqlConnection; }

    // A failed statement is logged with its SQL and reported as false, so callers wrap the call in
    // QVERIFY to stop there.
    bool run(const QString &sql, const Sql::Params &params = {}) {
        QString error;
        const bool ok = Sql::exec(db(), sql, params, &error);
        if (!ok) qWarning("fixture: %s (%s)", qPrintable(error), qPrintable(sql));
        return ok;
    }
    QVariant value(const QString &sql, const Sql::Params &params = {}) { return Sql::scalar(db(), sql, params); }

    // The fixed values, such as currency 2, rate 1.5 and VAT 16, differ from what a reopened
    // document gets, so a value wrongly carried over shows up.
    bool header(qint64 code, const QString &type, const QVariant &customer = "7", const QString &dat = Day,
                int status = 0, const QString &name = QStringLiteral("الاسم المخزن")) {
        return run("INSERT INTO Header (Code, Type, Customer, Dat, Remarks, Tim, Status, Device, Curr, Rate, CustName,"
                   " WareHouse, VAT, Discount, Remarks2, VisitType) VALUES (:C, :T, :K, :D, 'ملاحظة', '9:05:00', :S,"
                   " 3, 2, 1.5, :N, 4, 16, 12, 'دينار', 2)",
                   {{":C", code}, {":T", type}, {":K", customer}, {":D", dat}, {":S", status}, {":N", name}});
    }
    // The argument second goes to Price2 and units to Equivalance; an empty QVariant stores NULL.
    bool line(qint64 code, const QString &type, qint64 item, const QVariant &qty, const QVariant &price,
              const QVariant &second = 0, const QVariant &units = 0, const QVariant &discount = 0, int number = 1) {
        return run("INSERT INTO StockTransactions (Code, Type, ItemCode, QTY, Bonos, Price, Remarks, InOut, Price2,"
                   " LiNumber, Unit, Equivalance, Discount) VALUES (:C, :T, :I, :Q, 1, :P, 'سطر', 0, :S, :L, 0, :E, :D)",
                   {{":C", code}, {":T", type}, {":I", item}, {":Q", qty}, {":P", price}, {":S", second},
                    {":L", number}, {":E", units}, {":D", discount}});
    }

    // Every row of the document tables, to show what a step left.
    QString documents() {
        // Rows come in rowid order, so a changed sequence also counts as a difference. NULL and
        // empty text look the same here.
        QStringList out;
        for (const char *table : {"Header", "StockTransactions"})
            for (const QSqlRecord &r : Sql::select(db(), QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table))) {
                QStringList fields;
                for (int i = 0; i < r.count(); ++i) fields << r.value(i).toString();
                out << QString::fromLatin1(table) + ": " + fields.join('|');
            }
        return out.join('\n');
    }
};

// The archive opened from a home stand-in on the main navigator, as the home tile opens it.
struct ArchiveScreens {
    Navigator nav;
    ArchiveScreens() {
        ViewRegistry::add("Home", [] { return static_cast<View *>(new ArchiveHomeStandIn); });
        Navigator::setMain(&nav);
        nav.resize(1280, 800);
        nav.pushView("Home");
    }
    ~ArchiveScreens() {
        // Callouts are closed while the main navigator is still set and alive.
        for (Callout *c : Callout::openCallouts()) c->closeWith();
        Navigator::setMain(nullptr);
    }
    AllOrders *open() { return qobject_cast<AllOrders *>(nav.pushView("AllOrders")); }
    static View *tabView(AllOrders *a, int tab) {
        Navigator *n = a->TabV()->navigatorAt(tab);
        return n ? n->activeView() : nullptr;
    }
    // Null when the selected tab shows another kind of view, so callers can test for the expected
    // screen.
    template <class T> static T *active(AllOrders *a) { return qobject_cast<T *>(tabView(a, a->TabV()->selectedIndex())); }
};
