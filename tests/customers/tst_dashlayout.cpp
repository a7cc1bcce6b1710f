// The customer dashboard in the application's window at the size of a landscape tablet,
// 1280x800, with the application's fonts, theme and right-to-left direction: each tab keeps
// the window at that size, and the edit tab and the location page show every control whole.
#include "CustomerFixture.h"
#include "LayoutCheck.h"
#include "core/Globals.h"
#include "core/Theme.h"
#include "core/Vendrolix.h"
#include "customers/CustomerDashBoardView.h"
#include "customers/EditCustomersView.h"
#include "customers/GPSView.h"
#include "customers/LocationView.h"
#include "platform/MapView.h"
#include "platform/MobileServices.h"
#include "platform/Navigator.h"
#include "platform/TabbedNavigator.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QListWidget>
#include <QLocale>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>
#include <memory>

namespace {
const QSize Tablet(1280, 800);
}  // namespace

// A failed check names what is wrong.
#define noneOf(found)                                                          \
    do {                                                                       \
        const QStringList list = (found);                                      \
        QVERIFY2(list.isEmpty(), qPrintable(list.join(QStringLiteral("; ")))); \
    } while (false)

class TstDashLayout : public QObject {
    Q_OBJECT

    std::unique_ptr<CustomerFixture> db;
    std::unique_ptr<MobileServices> services;
    std::unique_ptr<Vendrolix> app;
    CustomerDashBoardView *dash = nullptr;

    // The page a tab shows, once selected as a tile or the card's button selects it.
    View *show(int tab) {
        dash->selectTab(tab);
        QCoreApplication::processEvents();
        return dash->TbDash->navigatorAt(tab)->activeView();
    }

private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale(QStringLiteral("ar_JO")));
        Theme::apply(*qApp);
        db = std::make_unique<CustomerFixture>();
        QVERIFY(db->run("INSERT INTO WareHouses (Code, Name) VALUES ('1', 'مستودع الوسط'), "
                        "('2', 'مستودع الشمال'), ('3', 'مستودع الجنوب'), ('4', 'مستودع العقبة')"));
        QVERIFY(db->addCustomer(100231, "مؤسسة الريان التجارية للمواد الغذائية",
                                {{"Telephone", "0791234567"}, {"Address", "عمان - شارع الجامعة"},
                                 {"WareHouse", 2}, {"Balance", 1250.5}, {"Sts", 0}}));
        services = std::make_unique<MobileServices>();
        Globals::mobileServices = services.get();
        app = std::make_unique<Vendrolix>();
        app->resize(Tablet);
        app->show();
        QVERIFY(QTest::qWaitForWindowExposed(app.get()));
        dash = qobject_cast<CustomerDashBoardView *>(app->mainNavigator()->pushView(
            "CustomerDashBoardView", {{"Nam", "مؤسسة الريان التجارية للمواد الغذائية"}, {"Cod", 100231}}));
        QVERIFY(dash);
    }

    void cleanupTestCase() {
        app.reset();
        Globals::mobileServices = nullptr;
    }

    void everyTabKeepsTheWindowOnTheScreen_data() {
        QTest::addColumn<int>("tab");
        for (int tab : {DashboardHost::CardTab, DashboardHost::HistoryTab, DashboardHost::LocationTab,
                        DashboardHost::ChequesTab, DashboardHost::EditTab, DashboardHost::NotesTab,
                        DashboardHost::AgingTab, DashboardHost::CountArchiveTab})
            QTest::addRow("%s", qPrintable(dash->TbDash->viewNameAt(tab))) << tab;
    }
    void everyTabKeepsTheWindowOnTheScreen() {
        QFETCH(int, tab);
        QVERIFY(show(tab));
        QCOMPARE(app->size(), Tablet);
        const QSize least = app->minimumSizeHint();
        QVERIFY2(least.width() <= Tablet.width() && least.height() <= Tablet.height(),
                 qPrintable(QStringLiteral("the window asks for %1x%2").arg(least.width()).arg(least.height())));
    }

    void editTabFitsTheSpaceOfTheTabs() {
        auto *edit = qobject_cast<EditCustomersView *>(show(DashboardHost::EditTab));
        QVERIFY(edit);
        QCOMPARE(app->size(), Tablet);
        QCOMPARE(edit->TxtName->text(), QString("مؤسسة الريان التجارية للمواد الغذائية"));
        noneOf(LayoutCheck(Theme::TouchHeight).report(edit));
        // All of it in view without scrolling, the delete label included.
        auto *scroll = edit->findChild<QScrollArea *>();
        QVERIFY(scroll);
        QCOMPARE(scroll->verticalScrollBar()->maximum(), 0);
        const QRect view(scroll->viewport()->mapTo(app.get(), QPoint()), scroll->viewport()->size());
        for (QWidget *w : QList<QWidget *>{edit->TxtCode, edit->Lst2, edit->CmdSave, edit->LblCustomer0})
            QVERIFY2(view.contains(QRect(w->mapTo(app.get(), QPoint()), w->size())), qPrintable(w->objectName()));
        // The warehouse list shows rows a finger can tap, more than one of them.
        const int row = edit->Lst2->visualItemRect(edit->Lst2->item(0)).height();
        QVERIFY(row >= Theme::TouchHeight);
        QVERIFY(edit->Lst2->viewport()->height() >= 3 * row);
    }

    // Without a map service the page says so in a note that wraps and keeps all its lines,
    // at the tablet's size and in the narrowest window the dashboard allows.
    void locationPageShowsItsNoMapLineWhole_data() {
        QTest::addColumn<bool>("narrowest");
        QTest::newRow("tablet") << false;
        QTest::newRow("narrowest window") << true;
    }
    void locationPageShowsItsNoMapLineWhole() {
        QFETCH(bool, narrowest);
        auto *page = qobject_cast<LocationView *>(show(DashboardHost::LocationTab));
        QVERIFY(page);
        const QSize size = narrowest ? app->minimumSizeHint() : Tablet;
        app->resize(size);
        QCoreApplication::processEvents();
        auto *map = qobject_cast<GPSView *>(page->gpsImage()->activeView());
        QVERIFY(map);
        QVERIFY(map->serviceNote()->isVisible());
        QVERIFY(map->serviceNote()->text().contains(GPSView::NoTilesText));
        QCOMPARE(app->size(), size);
        const QStringList faults = LayoutCheck(Theme::TouchHeight).report(page);
        app->resize(Tablet);
        QCoreApplication::processEvents();
        noneOf(faults);
    }
};

QTEST_MAIN(TstDashLayout)
#include "tst_dashlayout.moc"
