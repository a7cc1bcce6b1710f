/*
 * Drives the category bonus, offer and composite pop-ups from the side of the screen that opens
 * them. The opener hands over its limits through globals on Connection and the document through
 * Order::Ord, so a case sets both before it opens a pop-up. Taps, plus and minus keys and keypads
 * then change lines of that shared document, and closing the pop-up tells the opener and sets the
 * bonus counters back to 0. One table of cases goes on to save the document and compares the
 * stored row.
 */
#include "../entry/EntryFixture.h"
#include "../entry/KeypadTexts.h"
#include "../entry/ListScreenSteps.h"
#include "PromotionFixture.h"
#include "checkout/CartView.h"
#include "checkout/DocumentSave.h"
#include "core/Connection.h"
#include "core/Text.h"
#include "entry/EntryFrame.h"
#include "entry/ItemEntry.h"
#include "entry/TestListView.h"
#include "platform/MessageDialog.h"
#include "platform/MobileServices.h"
#include "platform/Navigator.h"
#include "promotions/BoxyCalloutSkin.h"
#include "promotions/CallOutOffer.h"
#include "promotions/CalloutComp.h"
#include "promotions/CalloutCompositItem.h"
#include "promotions/PromotionPopup.h"
#include "promotions/PromotionRules.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

using Field = PopupEntry::Field;

using PromotionLines::line;
const PromotionLines::Path kJuice{1, 11, 0, 0, 0, 0};  // drinks > juice
const PromotionLines::Path kSnacks{2, 0, 0, 0, 0, 0};  // snacks

// An opener's side: an entry core whose close listener is the rules' closeHandler, and the
// pop-up its callout shows.
struct Opened {
    // Must stay above the spy, which takes its address while the members are initialised in order.
    // The close handler works on this entry's context too.
    ItemEntry opener;
    QSignalSpy refreshed{&opener, &ItemEntry::popupClosed};
    PromotionCallout *callout = nullptr;
    PromotionPopup *view = nullptr;
    template <class C> void open(QWidget *anchor = nullptr) {
        callout = C::open(anchor, PromotionRules::closeHandler(opener.ruleContext()));
        // Null when the callout shows some other kind of view.
        view = qobject_cast<PromotionPopup *>(callout->viewNav()->activeView());
    }
    ~Opened() {
        // The body of a destructor runs before the members go, so the close handlers still find a
        // living opener. It also leaves no callout open for the next case.
        for (Callout *c : Callout::openCallouts()) c->closeWith();
    }
    // Only compares the pointer and does not follow it, so it still answers after the callout has
    // deleted itself.
    bool isOpen() const { return Callout::openCallouts().contains(callout); }
    PopupEntry &logic() { return view->logic(); }
    int rowOf(double code) {
        for (int r = 0; r < logic().rows().size(); ++r)
            if (logic().rows().record(r).ItemCode == code) return r;
        return -1;
    }
    // The item has to be in the list, because the -1 of rowOf would be passed on to the view as it
    // is.
    void tap(double code) { view->tapItem(rowOf(code)); }
    QString info() { return view->findChild<QLabel *>("LblInfo")->text(); }
    double bonusOf(double code) {
        const int at = Order::Ord.Stock.indexOfItem(code);
        // -1 tells a missing line from a line whose bonus is 0.
        return at < 0 ? -1 : Order::Ord.Stock.at(at).Bonos;
    }
    // The bonus keypad opened by a tap on the field, `typed` over its entry, OK.
    void keyBonus(const QString &typed) {
        view->findChild<QPushButton *>("TxtBonus")->click();
        // The pop-up is an open callout itself, so the keypad makes at least two and is the last.
        // A failed check leaves only this helper; callers ask currentTestFailed before they go on.
        QVERIFY(Callout::openCallouts().size() > 1);
        KeypadTexts::typeAndOk(Callout::openCallouts().last(), typed);
    }
    void typeBonus(const QString &typed) {
        // Takes the same route as the keypad but without its window: the logic is first asked
        // whether it may open, then given the text.
        QVERIFY(logic().keypadOpens(Field::Bonus));
        logic().keypadOk(Field::Bonus, typed);
    }
};

// Items 101 and 102 of category 11, 201 of another; 102 excepted for category 12 only.
struct Popups : EntryFixture {
    Popups() {
        run("UPDATE Item SET Category = 11 WHERE ItemCode IN (101, 102, 103, 104)");
        run("INSERT INTO BonosesCategoryException (ItemCode, category) VALUES ('102', 12), ('103', 11)");
        // Answers a refusal at once, so no real dialog opens in the middle of a case.
        MobileServices::setResponder([](const MobileServices::Dialog &) { return true; });
        MobileServices::clearShownDialogs();
        // The values an opener would leave behind: category 11, at most 6 bonus units, none given
        // yet. Cases overwrite them before opening.
        Connection::GCateg = 11;
        Connection::GMaxB = 6;
        Connection::GBons = 0;
    }
    // The responder is static and would otherwise go on answering in later cases.
    ~Popups() { MobileServices::setResponder({}); }
    static bool refusedShown() {
        const auto d = MobileServices::shownDialogs();
        // Title and text are compared letter for letter, so new wording in the program has to be
        // changed here as well. With no dialog shown the answer is false.
        return !d.isEmpty() && d.last().title == QStringLiteral("ملاخظة") &&
               d.last().message == QStringLiteral("لا يمكن إضافة العدد المطلوب لانه أكبر من الكمية المسموحة للعرض");
    }
};

// Item 101 at 0.125 on the customer's price list and as its own price; with `counted`, 24 of
// it are on the document as the list entry left them (total 3).
struct CheapItem : Popups {
    explicit CheapItem(bool counted) {
        run("UPDATE Item SET Price = 0.125 WHERE ItemCode = 101");
        run("UPDATE PriceListTransaction SET Price = 0.125 WHERE Item = '101'");
        run("INSERT INTO SalesManGeneralSettings (ModifyPrice) VALUES (1)");
        // 3 units for an offer earned twice give a cap of 6, enough room for the single bonus unit
        // the cases add.
        run("INSERT INTO OfferTrans (OfferCode, ItemCode, QTY) VALUES ('7', '11', 3)");
        run("INSERT INTO CompositItemHeader (Code, Name, EditQTY, EditBonus) VALUES ('500', 'pack', 1, 1)");
        run("INSERT INTO CompositItemTrans (Code, ItemCode, Serial, QTY, Price, Discount, Bonus) VALUES"
            " ('500', '101', 1, 6, 2.5, 0, 0), ('500', '102', 2, 2, 2.999, 0, 0)");
        Order::Ord.Hdr.Code = 1;
        Connection::OfferCode = 7;
        Connection::GBons = 2;  // the offer earned twice; the category pop-up recounts its own
        // Without the line, the pop-up has to create it and find the price by itself.
        if (!counted) return;
        StockTrans t = line(101, {1, 11, 111, -1, -1, -1}, 24);
        // Replaces the price of 2 that the helper puts on each line; 24 x 0.125 gives the total of
        // 3.
        t.Price = 0.125;
        t.Total = 3;
        Order::Ord.Stock.append(t);
    }
    // The row of `item` that the checkout's save stores, "QTY/Bonos/Price", and the line's Total.
    QString saved(double item) {
        const int at = Order::Ord.Stock.indexOfItem(item);
        if (at < 0) return QStringLiteral("no line");
        // Read before the save, so whatever the save does to the document cannot change the value
        // reported.
        const double total = Order::Ord.Stock.at(at).Total;
        DocumentSaveInput in;
        in.databasePath = path();
        if (!DocumentSave().run(Order::Ord, in).saved()) return QStringLiteral("not saved");
        // The cast compares item codes as numbers, so a code stored as text such as '101' still
        // matches 101.
        const auto rows = Sql::select(db(), "SELECT QTY, Bonos, Price FROM StockTransactions "
                                      "WHERE CAST(ItemCode AS REAL) = :I", {{":I", item}});
        // Anything but a single row is returned as words, so the failed comparison shows what went
        // wrong.
        if (rows.size() != 1) return QStringLiteral("%1 rows").arg(rows.size());
        QStringList out;
        for (const char *c : {"QTY", "Bonos", "Price"}) out << NumberText(rows.first().value(c).toDouble());
        return out.join(QLatin1Char('/')) + QLatin1Char('/') + NumberText(total);
    }
};

// OK on the keypad of `field` after `keys` ('C' the clear key).
void keypad(QPushButton *field, const QString &keys) {
    QVERIFY(field);
    field->click();
    QVERIFY(!Callout::openCallouts().isEmpty());
    Callout *pad = Callout::openCallouts().last();
    for (QChar k : keys) {
        // "C0.135" presses CmdClear, Key0, KeyPoint, Key1, Key3 and Key5. Keys are found by object
        // name, so renaming one breaks this helper.
        const QString name = k == QLatin1Char('C')   ? QStringLiteral("CmdClear")
                             : k == QLatin1Char('.') ? QStringLiteral("KeyPoint")
                                                     : QStringLiteral("Key") + k;
        pad->findChild<QPushButton *>(name)->click();
    }
    pad->findChild<QPushButton *>("CmdOk")->click();
    QVERIFY(!Callout::openCallouts().contains(pad));
}

}  // namespace

// Cases declare the fixture before Opened. Locals are destroyed in reverse order, so the callouts
// close and run their handlers while the database is still there.
class TestPromotionPopups : public QObject {
    Q_OBJECT

private slots:
    void categoryBonusStopsPastTheEntitlement() {
        Popups db;
        Order::Ord.Stock.append(line(101, kJuice, 0, 5));
        // Matches the 5 already on the line of item 101, so with a limit of 6 there is room for
        // one more unit.
        Connection::GBons = 5;
        Opened o;
        o.open<CalloutComp>();
        QVERIFY(o.view);
        QCOMPARE(o.rowOf(103), -1);  // excepted for this category
        QVERIFY(o.rowOf(102) >= 0);  // excepted for another one only
        QCOMPARE(o.rowOf(104), -1);  // inactive
        // The bonus keys stay disabled until an item has been tapped.
        QVERIFY(!o.view->findChild<QWidget *>("GrpBon")->isEnabled());
        o.tap(102);
        // 5 + 1 reaches the limit of 6, which is still allowed.
        o.view->findChild<QPushButton *>("cmdPlus1")->click();
        QCOMPARE(o.info(), QStringLiteral("6/6"));
        QCOMPARE(o.bonusOf(102), 1.0);
        QVERIFY(o.isOpen());
        // 6 + 1 passes the limit: the pop-up shows the refusal, closes and leaves the line at 1.
        o.view->findChild<QPushButton *>("cmdPlus1")->click();
        QVERIFY(Popups::refusedShown());
        QVERIFY(!o.isOpen());
        QCOMPARE(o.bonusOf(102), 1.0);  // the line keeps its bonus
        QCOMPARE(o.refreshed.count(), 1);
        QCOMPARE(Connection::GBons, 0.0);
        QCOMPARE(Connection::GMaxB, 0.0);
    }

    void categoryBonusRecountsItsOwnItems() {
        Popups db;
        Order::Ord.Stock.append(line(201, kSnacks, 3, 2));  // counted by the rule, not listed
        Connection::GBons = 2;
        Opened o;
        o.open<CalloutComp>();
        // On opening the label shows the count handed over, which includes the 2 on item 201.
        QCOMPARE(o.info(), QStringLiteral("2/6"));
        o.tap(101);
        o.view->findChild<QPushButton *>("cmdPlus1")->click();
        // After a change the count is taken from the listed items alone: the 2 on item 201 drops
        // out and the new 1 remains.
        QCOMPARE(o.info(), QStringLiteral("1/6"));
        // Five more units bring item 101 from 1 to 6. Reaching the limit does not close the
        // pop-up, only passing it does.
        for (int i = 0; i < 5; ++i) o.logic().step(Field::Bonus, 1);
        QCOMPARE(o.bonusOf(101), 6.0);
        QVERIFY(o.isOpen());
        o.logic().step(Field::Bonus, -1);
        QCOMPARE(o.info(), QStringLiteral("5/6"));
    }

    void categoryBonusKeypad_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("bonus");
        QTest::addColumn<bool>("open");
        // The typed value replaces the item's own bonus of 1, so the sums are 4 + 2 = 6 and, in
        // the next row, 4 + 3 = 7 against a limit of 6.
        QTest::newRow("2 with 4 given elsewhere: taken") << "2" << 2.0 << true;
        QTest::newRow("3 with 4 given elsewhere: refused") << "3" << 1.0 << false;
        QTest::newRow("-10: no keypad value, the bonus stays") << "-10" << 1.0 << true;
        QTest::newRow("1e0: no keypad value, the bonus stays") << "1e0" << 1.0 << true;
    }
    void categoryBonusKeypad() {
        QFETCH(QString, typed);
        QFETCH(double, bonus);
        QFETCH(bool, open);
        Popups db;
        Order::Ord.Stock.append(line(102, kJuice, 0, 4));
        Order::Ord.Stock.append(line(101, kJuice, 1, 1));
        Connection::GBons = 5;
        Opened o;
        o.open<CalloutComp>();
        o.tap(101);
        o.typeBonus(typed);
        QCOMPARE(o.bonusOf(101), bonus);
        QCOMPARE(o.isOpen(), open);
        // The refusal and the closing go together: one must not happen without the other.
        QCOMPARE(Popups::refusedShown(), !open);
    }

    // A typed negative bonus on one item makes no room for more on another: the cap holds.
    void categoryBonusTypedNegativeOnTheKeypad() {
        Popups db;
        Order::Ord.Stock.append(line(101, kJuice, 1, 0));
        Opened o;
        o.open<CalloutComp>();
        o.tap(101);
        o.keyBonus("-10");
        // A failed check in the helper returns only from the helper, so the case has to stop here
        // itself.
        if (QTest::currentTestFailed()) return;
        QCOMPARE(o.bonusOf(101), 0.0);
        QCOMPARE(o.view->findChild<QPushButton *>("TxtBonus")->text(), QStringLiteral("0"));
        QCOMPARE(o.info(), QStringLiteral("0/6"));
        QVERIFY(o.isOpen());
        QVERIFY(MobileServices::shownDialogs().isEmpty());
        o.tap(102);
        // Had -10 been accepted on item 101, the sum would be 16 - 10 = 6 and would pass. With 0
        // kept there, 16 is over the limit.
        o.keyBonus("16");
        if (QTest::currentTestFailed()) return;
        QCOMPARE(o.bonusOf(102), -1.0);  // no line: past the entitlement of 6
        QCOMPARE(o.bonusOf(101), 0.0);
        QVERIFY(Popups::refusedShown());
        QVERIFY(!o.isOpen());
    }

    // The refusal's dialog belongs to the main window: the pop-up that asked for it closes
    // and is deleted, and the dialog stays shown until it is answered.
    void refusalDialogOutlivesThePopup_data() {
        QTest::addColumn<bool>("mainNavigator");
        QTest::newRow("the main navigator's window") << true;
        QTest::newRow("no main navigator: the window under the callouts") << false;
    }
    void refusalDialogOutlivesThePopup() {
        QFETCH(bool, mainNavigator);
        Popups db;
        MobileServices::setResponder({});  // the real dialog
        Navigator main;
        main.resize(1280, 800);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        if (mainNavigator) Navigator::setMain(&main);
        // Already at the limit, so a single plus is enough to be refused.
        Order::Ord.Stock.append(line(101, kJuice, 0, 6));
        Connection::GBons = 6;
        QPointer<MessageDialog> box;
        {
            Opened o;
            o.open<CalloutComp>(&main);
            QPointer<Callout> popup = o.callout;
            // On the tablet the modal callout is the active window when it asks.
            o.callout->activateWindow();
            // Activation arrives from the window system some time later, so the check is repeated
            // until it holds.
            QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(o.callout));
            o.tap(101);
            o.view->findChild<QPushButton *>("cmdPlus1")->click();
            QVERIFY(!o.isOpen());
            // The callout is deleted through the event loop, so its deferred deletion is carried
            // out here before the pointer is checked.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
            QVERIFY(!popup);  // the callout deleted itself
            // Searched for only after the callout is gone, so a box that had died with it would
            // not be found.
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *b = qobject_cast<MessageDialog *>(w); b && b->isVisible()) box = b;
        }
        // Done before the checks below, since a failing one leaves the case at once and main is a
        // local.
        Navigator::setMain(nullptr);
        QVERIFY(box);
        QVERIFY(QTest::qWaitForWindowExposed(box));
        QCOMPARE(box->windowTitle(), QStringLiteral("ملاخظة"));
        QCOMPARE(box->message(),
                 QStringLiteral("لا يمكن إضافة العدد المطلوب لانه أكبر من الكمية المسموحة للعرض"));
        // Holds for both rows: without a main navigator the box must skip the closing callout and
        // take the window under it.
        QCOMPARE(box->parentWidget(), &main);
        QCOMPARE(Order::Ord.Stock.at(Order::Ord.Stock.indexOfItem(101)).Bonos, 6.0);  // kept
        box->buttons().first()->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!box);  // answered: gone
    }

    void offerStopsAtItsCap() {
        Popups db;
        db.run("INSERT INTO OfferHeader (Code, Category, Price) VALUES ('7', 1, 10)");
        db.run("INSERT INTO OfferTrans (OfferCode, ItemCode, QTY) VALUES ('7', '11', 3)");
        db.run("INSERT INTO OfferTransExceptions (OfferCode, ItemCode) VALUES (7, '102')");
        db.run("INSERT INTO Header (Code, Type, Customer) VALUES (1, 'S', '7')");
        // An earlier sale of item 101 to the customer, from which the pop-up takes the price of
        // 1.75.
        db.run("INSERT INTO StockTransactions (Code, Type, ItemCode, QTY, Price) VALUES (1, 'S', 101, 1, 1.75)");
        Order::Ord.Stock.append(line(103, kJuice, 0, 4));  // free goods given on the entry screen count
        Connection::OfferCode = 7;
        Connection::GBons = 2;  // earned twice: a cap of 6
        Opened o;
        o.open<CallOutOffer>();
        QCOMPARE(o.rowOf(102), -1);  // an exception of this offer
        QVERIFY(o.rowOf(201) < 0);   // not under the offer's category
        o.tap(101);
        QCOMPARE(o.view->findChild<QPushButton *>("TxtPrice")->text(), QStringLiteral("1.75"));  // last price
        QVERIFY(Order::Ord.Stock.indexOfItem(101) < 0);  // a tap alone adds no line
        // Item 103 already holds 4, so two presses reach the cap of 6. The third and fourth are
        // refused without a dialog, and the pop-up stays open.
        for (int i = 0; i < 4; ++i) o.view->findChild<QPushButton *>("cmdPlus1")->click();
        QCOMPARE(o.bonusOf(101), 2.0);
        QCOMPARE(Order::Ord.Stock.at(Order::Ord.Stock.indexOfItem(101)).Price, 1.75);
        QVERIFY(MobileServices::shownDialogs().isEmpty());
        // A typed bonus stands in for the item's own: 4 + 3 passes the cap, 4 + 2 does not.
        o.typeBonus("3");
        QCOMPARE(o.bonusOf(101), 2.0);
        o.typeBonus("1");
        QCOMPARE(o.bonusOf(101), 1.0);
        // From 1 the first step reaches 0 and the second has nothing left to take. The line also
        // has quantity 0, so it does not stay.
        o.logic().step(Field::Bonus, -1);
        o.logic().step(Field::Bonus, -1);
        QCOMPARE(o.bonusOf(101), -1.0);  // nothing left on the line: removed
        o.view->findChild<QPushButton *>("CmdClose")->click();
        QVERIFY(!o.isOpen());
        QCOMPARE(o.refreshed.count(), 1);
        QCOMPARE(Connection::GBons, 0.0);
    }

    void offerCheckThatFailsSetsTheBonusTo0() {
        Popups db;
        db.run("INSERT INTO OfferTrans (OfferCode, ItemCode, QTY) VALUES ('7', '11', 3)");
        Order::Ord.Stock.append(line(101, kJuice, 1, 2));
        Connection::OfferCode = 7;
        Connection::GBons = 2;
        Opened o;
        o.open<CallOutOffer>();
        o.tap(101);
        // Makes the query for the cap fail while the pop-up is open. With the table in place the
        // cap would be 6, and a third unit would be allowed.
        QVERIFY(db.run("DROP TABLE OfferTrans"));
        o.logic().step(Field::Bonus, 1);
        // A failed check neither keeps the 2 nor accepts the 3.
        QCOMPARE(o.bonusOf(101), 0.0);
        Order::Ord.Stock.append(line(102, kJuice, 1, 2));
        // Entry and panel are set directly, without a tap, so that the keypad route starts from
        // the 2 on the line of item 102.
        o.logic().entry().Code = 102;  // the same on the keypad
        o.logic().panel().TxtBonus = QStringLiteral("2");
        o.typeBonus("1");
        QCOMPARE(o.bonusOf(102), 0.0);
    }

    void compositeTapAppliesThePresetLine() {
        Popups db;
        db.run("INSERT INTO CompositItemHeader (Code, Name, EditQTY, EditBonus) VALUES ('500', 'pack', 0, 1)");
        db.run("INSERT INTO CompositItemTrans (Code, ItemCode, Serial, QTY, Price, Discount, Bonus) VALUES"
               " ('500', '101', 1, 6, 2.5, 0, 1), ('500', '102', 2, 0, 0, 0, 0), ('500', '201', 3, 9, 3, 0, 0),"
               " ('500', '999', 4, 1, 1, 0, 0)");
        Order::Ord.Stock.append(line(201, kSnacks, 3, 0));
        // For this pop-up the same global carries the code of the composite, not a customer
        // category.
        Connection::GCateg = 500;
        Connection::GMaxB = 0;  // no opener sets it: the bonus cannot rise
        Opened o;
        o.open<CalloutCompositItem>();
        QCOMPARE(o.logic().rows().size(), 3);  // a component without its item is not listed
        o.tap(101);
        const StockTrans &t = Order::Ord.Stock.at(Order::Ord.Stock.indexOfItem(101));
        QCOMPARE(t.QTY, 6.0);
        QCOMPARE(t.Bonos, 1.0);
        QCOMPARE(t.Price, 2.5);
        // 6 x 2.5, worked out by the tap from the preset quantity and price.
        QCOMPARE(t.Total, 15.0);
        QCOMPARE(t.Parent2, 11.0);
        o.view->findChild<QPushButton *>("cmdPlus")->click();  // EditQTY 0: inert
        o.view->findChild<QPushButton *>("cmdPlus1")->click();  // GMaxB 0: refused without a word
        // The line is looked up again and not read through the reference above, since the keys may
        // have replaced it.
        QCOMPARE(Order::Ord.Stock.at(Order::Ord.Stock.indexOfItem(101)).QTY, 6.0);
        QCOMPARE(o.bonusOf(101), 1.0);
        // A limit of 0 blocks only the way up; the preset bonus can still be taken off.
        o.view->findChild<QPushButton *>("CmdMin1")->click();
        QCOMPARE(o.bonusOf(101), 0.0);
        // The document has 3 and the preset says 9, so an unchanged 3 shows that the preset was
        // not applied.
        o.tap(201);  // an existing line keeps its values
        QCOMPARE(Order::Ord.Stock.at(Order::Ord.Stock.indexOfItem(201)).QTY, 3.0);
        o.tap(102);  // all presets 0: no line
        QVERIFY(Order::Ord.Stock.indexOfItem(102) < 0);
        o.callout->closeButton()->click();  // the callout's own button
        QVERIFY(!o.isOpen());
        QCOMPARE(o.refreshed.count(), 1);
        QCOMPARE(Connection::GBons, 0.0);
        QCOMPARE(Connection::GMaxB, 0.0);
    }

    void theListRulesOpenTheRealPopups() {
        Popups db;
        db.run("INSERT INTO CompositItemHeader (Code, Name) VALUES ('500', 'pack')");
        db.run("INSERT INTO BonosHeader (Code, Type, FamilyCode) VALUES ('B1', '1', 11)");
        db.run("INSERT INTO BonosePriceList (BonosCode, PriceList) VALUES ('B1', '3')");
        db.run("INSERT INTO BonsesCategory (BonosCode, ItemCode, Amount, Bonose) VALUES ('B1', '1', 10, 1)");
        // The entry core receives the list rules through its options, so the pop-ups below are
        // opened by those rules and not by the test.
        ItemEntry screen(EntryOptions{4, true, &PromotionRules::list(), {}});
        QSignalSpy refreshed(&screen, &ItemEntry::popupClosed);
        // The composite check of an item tap.
        QVERIFY(screen.CheckComposit(500));
        auto *composite = qobject_cast<CalloutCompositItem *>(Callout::openCallouts().last());
        QVERIFY(composite);
        QCOMPARE(composite->viewNav()->activeView()->viewName(), QString("CompitItem"));
        QCOMPARE(Connection::GCateg, 500);
        // Closed before the next step, so that the last open callout is then the bonus pop-up.
        composite->closeCallout();
        QCOMPARE(refreshed.count(), 1);
        // A store that earns the category bonus: its pop-up lists the scheme's family.
        screen.Code = 101;
        // The second level of the path is 11, the family code of scheme B1.
        screen.P = {1, 11, 111, -1, -1, -1};
        screen.panel.txtName = "Orange juice";
        screen.panel.TxtPrice = "2.5";
        // 20 units against a tier of 1 for every 10 earn 2, shown below as "0/2".
        screen.panel.TxtQtyZ = "20";
        screen.AddItem(101);
        auto *bonus = qobject_cast<CalloutComp *>(Callout::openCallouts().last());
        QVERIFY(bonus);
        auto *view = qobject_cast<PromotionPopup *>(bonus->viewNav()->activeView());
        QCOMPARE(view->viewName(), QString("BonosCatgView"));
        QCOMPARE(view->findChild<QLabel *>("LblInfo")->text(), QStringLiteral("0/2"));
        QCOMPARE(view->logic().rows().size(), 2);  // 101 and 102; 103 excepted, 104 inactive
        bonus->closeButton()->click();
        QCOMPARE(refreshed.count(), 2);
        QCOMPARE(Connection::GMaxB, 0.0);
    }

    // A price of 0.125 through every pop-up and every price keypad: what the representative
    // did not change is stored as it came.
    void linesKeepTheirPrice_data() {
        QTest::addColumn<QString>("where");  // the pop-up's callout or the screen
        QTest::addColumn<bool>("counted");   // 24 of 101 already on the document
        QTest::addColumn<double>("item");
        QTest::addColumn<QString>("step");   // "plus" the bonus plus, "tap" the tap alone, "k<keys>" keypad
        QTest::addColumn<QString>("stored");  // QTY/Bonos/Price stored, the line's Total
        // The plus adds a bonus unit and nothing else: 24 x 0.125 is still 3, and the third
        // decimal is not cut.
        QTest::newRow("category bonus: bonus plus") << "CalloutComp" << true << 101.0 << "plus" << "24/1/0.125/3";
        QTest::newRow("category bonus: quantity keypad, OK without a key")
            << "CalloutComp" << true << 101.0 << "kq" << "24/0/0.125/3";
        QTest::newRow("category bonus: the tap alone") << "CalloutComp" << true << 101.0 << "tap" << "24/0/0.125/3";
        QTest::newRow("offer: bonus plus") << "CallOutOffer" << true << 101.0 << "plus" << "24/1/0.125/3";
        // The new line has quantity 0 and bonus 1, so its total is 0 while the price keeps all its
        // decimals.
        QTest::newRow("offer: a new line at the item's 0.125")
            << "CallOutOffer" << false << 101.0 << "plus" << "0/1/0.125/0";
        QTest::newRow("offer: the tap alone") << "CallOutOffer" << true << 101.0 << "tap" << "24/0/0.125/3";
        QTest::newRow("composite: the tap keeps the line") << "CalloutCompositItem" << true << 101.0 << "tap"
                                                           << "24/0/0.125/3";
        QTest::newRow("composite: bonus plus") << "CalloutCompositItem" << true << 101.0 << "plus" << "24/1/0.125/3";
        // The preset is cut and not rounded, 2.999 to 2.99, and 2 x 2.99 gives 5.98. The counted
        // line is item 101, so item 102 is still new here.
        QTest::newRow("composite: a new line from a preset 2.999 is cut")
            << "CalloutCompositItem" << true << 102.0 << "tap" << "2/0/2.99/5.98";
        QTest::newRow("list entry: price keypad, OK without a key") << "ListViewTab" << true << 101.0 << "kp"
                                                                    << "24/0/0.125/3";
        QTest::newRow("list entry: a third decimal keyed changes nothing")
            << "ListViewTab" << true << 101.0 << "kp5" << "24/0/0.125/3";
        // The 5 of 0.135 is a third decimal and is not taken: the price becomes 0.13, and 24 x
        // 0.13 = 3.12.
        QTest::newRow("list entry: keys after clear hold two decimals")
            << "ListViewTab" << true << 101.0 << "kpC0.135" << "24/0/0.13/3.12";
        QTest::newRow("older list: price keypad, OK without a key") << "ItemsView" << true << 101.0 << "kp"
                                                                    << "24/0/0.125/3";
        QTest::newRow("cart: price keypad, OK without a key") << "CartView" << true << 101.0 << "kp"
                                                              << "24/0/0.125/3";
    }
    void linesKeepTheirPrice() {
        QFETCH(QString, where);
        QFETCH(bool, counted);
        QFETCH(double, item);
        QFETCH(QString, step);
        QFETCH(QString, stored);
        CheapItem db(counted);
        // A keypad step reads as 'k', then 'p' for price or 'q' for quantity, then the keys:
        // "kpC0.135" means the price field and the keys "C0.135".
        const bool keys = step.startsWith(QLatin1Char('k'));
        const QString fieldName = keys && step.at(1) == QLatin1Char('p') ? QStringLiteral("TxtPrice")
                                                                         : QStringLiteral("TxtQtyZ");
        // The three pop-ups have names that start with "Call"; the other names are screens pushed
        // through a navigator.
        if (where.startsWith(QLatin1String("Call"))) {
            Opened o;
            if (where == "CalloutComp") o.open<CalloutComp>();
            else if (where == "CallOutOffer") o.open<CallOutOffer>();
            else {
                // The fixture left category 11 here, but the composite pop-up needs the code of
                // the pack before it opens.
                Connection::GCateg = 500;
                o.open<CalloutCompositItem>();
            }
            QVERIFY(o.view);
            o.tap(item);
            if (step == "plus") o.view->findChild<QPushButton *>("cmdPlus1")->click();
            if (keys) keypad(o.view->findChild<QPushButton *>(fieldName), step.mid(2));
            if (QTest::currentTestFailed()) return;
            o.callout->closeCallout();
        } else {
            Navigator nav;
            nav.resize(1280, 800);
            nav.show();
            View *pushed = nav.pushView(where);
            QPushButton *field = nullptr;
            // The cart offers its price field directly. The list screens sit in the inner
            // navigator of an entry frame and need a category and an item tapped first.
            if (auto *cart = qobject_cast<CartView *>(pushed)) {
                field = cart->TxtPrice;
            } else {
                auto *frame = qobject_cast<EntryFrame *>(pushed);
                QVERIFY(frame);
                auto *screen = qobject_cast<TestListView *>(frame->inner()->activeView());
                QVERIFY(screen);
                ListScreenSteps::tapCategory(screen->browser(), 1);
                screen->tapItem(ListScreenSteps::rowOf(screen->browser(), int(item)));
                ListScreenSteps::settle();
                field = screen->findChild<QPushButton *>(fieldName);
            }
            // The field must show all three decimals before any key; a shortened text would come
            // back from the keypad as a changed price.
            QCOMPARE(field->text(), QStringLiteral("0.125"));
            keypad(field, step.mid(2));
            if (QTest::currentTestFailed()) return;
        }
        // The pop-up or the screen lived in its own block and is gone by now, so the save sees
        // only what was left on the document.
        QCOMPARE(db.saved(item), stored);
    }

    void calloutsWearTheBoxySkin() {
        Popups db;
        Connection::GCateg = 11;
        Opened o;
        o.open<CalloutComp>();
        QVERIFY(dynamic_cast<const BoxyCalloutSkin *>(o.callout->skin()));
        QCOMPARE(o.callout->width(), 1000);
        QCOMPARE(BoxyCalloutSkin::arrowSize(160), QSize(30, 10));
        QCOMPARE(BoxyCalloutSkin::arrowSize(320), QSize(60, 30));
        // The width grows with the density, 30, 45, 60, but the height goes 10, 15, 30, so 320 is
        // not simply twice 160.
        QCOMPARE(BoxyCalloutSkin::arrowSize(240), QSize(45, 15));
        QCOMPARE(o.info(), QStringLiteral("0/6"));
        // Each opening is a fresh view that reads the channel anew.
        o.callout->closeCallout();
        // Set after the close, because closing sets both counters to 0.
        Connection::GBons = 3;
        Connection::GMaxB = 5;
        Opened again;
        again.open<CalloutComp>();
        QCOMPARE(again.info(), QStringLiteral("3/5"));
    }
};

// A widgets application is needed, as the cases show real windows and click real buttons.
QTEST_MAIN(TestPromotionPopups)
#include "tst_promotionpopups.moc"
