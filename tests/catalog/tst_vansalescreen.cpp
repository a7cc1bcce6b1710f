// The van-sale frame and screen through their controls: the frame's exit and keys, the
// search box with the keyboard, the picker, a row's delete, and the dashboard's tile.
#include "../customers/DashboardHarness.h"
#include "VanSaleFixture.h"
#include "catalog/VanSale.h"
#include "catalog/VanSaleLineRow.h"
#include "catalog/VanSaleTab.h"
#include "entry/CalculatorPad.h"
#include "customers/DashTiles.h"
#include "platform/ArabicKeyboard.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTextEdit>
#include <QtTest>

namespace {

// Records the lines as the cart finds them when it is pushed.
class CartStandIn : public View {
public:
    // Static, so a test can read the record without a pointer to the view, which the registry's
    // factory creates.
    static inline QList<double> seen;

protected:
    // Copies the item codes at the moment of activation, so a test sees the order in which the
    // screen handed its lines over, even if they are sorted again afterwards.
    void viewActivate() override {
        seen.clear();
        for (const StockTrans &t : Order::Ord.Stock) seen << t.ItemCode;
    }
};

struct Harness : DashboardHarness {
    Harness() {
        ViewRegistry::add<VanSaleTab>("VanSaleTab");
        ViewRegistry::add<VanSale>("VanSale");
        // The cast gives the lambda the return type View *, rather than a pointer to the derived
        // class.
        ViewRegistry::add("CartView", [] { return static_cast<View *>(new CartStandIn); });
        for (const char *name : {"CustomerDashBoardView", "ChecoutView"})
            ViewRegistry::add(name, [] { return static_cast<View *>(new StandInView); });
        addItems();
        VanSaleFixture::newOrder();
    }
    // A few items in the harness's own database.
    void addItems() {
        // These rows differ from the ones tst_vansale.cpp relies on: code 123 is item 14 here.
        // Items 8 and 9 share code 888 so that the picker has something to offer.
        db.run("INSERT INTO Item (ItemCode, ItemName, Price, Box, OutofStock, ExternalCode) VALUES "
               "(1, 'ماء معدني', 12.349, 0, 0, '007'), (2, 'عصير برتقال', 3, 0, 0, '7'), "
               "(8, 'شاي أخضر', 2, 0, 0, '888'), (9, 'شاي أسود', 2, 0, 0, '888'), (14, 'بيض', 1, 0, 0, '123')");
    }
    VanSaleTab *frame() const { return qobject_cast<VanSaleTab *>(nav.activeView()); }
    // The screen lives in the frame's inner navigation, so this is null as soon as another view,
    // such as the cart, is on top.
    VanSale *screen() const { return frame() ? qobject_cast<VanSale *>(frame()->inner()->activeView()) : nullptr; }
    QPushButton *button(const QString &name) const {
        return nav.activeView() ? nav.activeView()->findChild<QPushButton *>(name) : nullptr;
    }
    // Acts like a hand scanner, which types the code and ends with Enter. The van-sale frame must
    // be the active view, because screen() is used without a null check.
    void scan(const QString &code) {
        QLineEdit *box = screen()->searchBox();
        box->setFocus();
        QTest::keyClicks(box, code);
        QTest::keyClick(box, Qt::Key_Return);
    }
};

}  // namespace

class TstVanSaleScreen : public QObject {
    Q_OBJECT
private slots:
    void frameExitOnlyWhileInMemory_data() {
        QTest::addColumn<int>("status");
        QTest::newRow("500") << 500;
        QTest::newRow("saved") << 0;
    }
    // The pushed name and code differ from the order's on purpose: the frame has to show the
    // customer of the current order and pass that one on, not the values it was opened with.
    void frameExitOnlyWhileInMemory() {
        QFETCH(int, status);
        Harness h;
        Order::Ord.Hdr.Status = status;
        Order::Ord.Hdr.Customer = 42;
        Order::Ord.Hdr.CustName = "بقالة النور";
        h.nav.pushView("VanSaleTab", {{"Nam", "another"}, {"Cod", 9}});
        QCOMPARE(h.frame()->findChild<QLabel *>("LblCustomer")->text(), QString("بقالة النور"));
        QVERIFY(!h.frame()->findChild<QLabel *>("LblCustomer0"));
        QVERIFY(!h.button("CmdMuliView"));
        QCOMPARE(h.frame()->inner()->names(), QStringList{"VanSale"});
        const int before = h.nav.length();
        h.button("CmdBack")->click();
        QCOMPARE(Callout::openCallouts().size(), status == 500 ? 1 : 0);
        // A saved order brings up no question, so the part about answering it applies to status
        // 500 only.
        if (status != 500) return;
        QVERIFY(h.clickInCallout("CmdNo"));
        // Answering no must leave the navigation stack as deep as before.
        QCOMPARE(h.nav.length(), before);
        h.button("CmdBack")->click();
        QVERIFY(h.clickInCallout("CmdYes"));
        QCOMPARE(h.top(), QString("CustomerDashBoardView"));
        QCOMPARE(h.topData().value("Nam").toString(), QString("بقالة النور"));
        QCOMPARE(h.topData().value("Cod").toDouble(), 42.0);
        QCOMPARE(Order::Ord.Hdr.Status, 500);
    }

    // Goes through the three ways of entering text: scanner keys ending in Enter, the on-screen
    // keyboard, and the search key. The box is emptied after a lookup, so the next scan starts
    // clean.
    void scannerEnterAndTheSearchKey() {
        Harness h;
        h.nav.pushView("VanSaleTab");
        VanSale *s = h.screen();
        QVERIFY(s);
        h.scan("007");
        h.scan("007");
        QCOMPARE(s->searchBox()->text(), QString());
        QCOMPARE(Order::Ord.Stock.size(), 1);
        QCOMPARE(Order::Ord.Stock.at(0).QTY, 2.0);
        // Two scans make one line of 2 x 12.34 = 24.68.
        QCOMPARE(s->findChild<QLabel *>("TxtTotal")->text(), QString("24.68"));
        QCOMPARE(s->findChild<QLabel *>("TxtTotal0")->text(), QString("2"));
        QCOMPARE(s->lineList()->model(), &Order::Ord.Stock);
        h.scan("");  // an empty Enter adds nothing
        QCOMPARE(Order::Ord.Stock.size(), 1);

        // The keyboard types into the box; no key looks up; the search key does.
        s->findChild<QPushButton *>("CmdKey")->click();
        auto *kb = Callout::openCallouts().last()->findChild<ArabicKeyboard *>("KeyBoard");
        QVERIFY(kb);
        QCOMPARE(Callout::openCallouts().last()->anchor(), s->findChild<QLabel *>("TxtName"));
        // Backspace on an empty box has to be harmless.
        kb->key("Backspace")->click();
        QCOMPARE(s->searchBox()->text(), QString());
        // Three letters are typed and Backspace takes off the last, which leaves the first two.
        kb->key(ArabicKeyboard::letters().at(1))->click();
        kb->key(ArabicKeyboard::letters().at(27))->click();
        kb->key(ArabicKeyboard::letters().at(2))->click();
        kb->key("Backspace")->click();
        QCOMPARE(s->searchBox()->text(), QString("بي"));
        kb->key("Clear")->click();
        for (const char *d : {"1", "2", "3"}) kb->key(d)->click();
        // The digits 123 are a complete code, yet the order still has one line: typing on the
        // keyboard never starts the lookup.
        QCOMPARE(Order::Ord.Stock.size(), 1);
        // Closing the keyboard keeps the text, so the search key can still use it.
        kb->key("Close1")->click();
        QVERIFY(Callout::openCallouts().isEmpty());
        QCOMPARE(s->searchBox()->text(), QString("123"));
        s->findChild<QPushButton *>("CmdFFF")->click();
        QCOMPARE(s->searchBox()->text(), QString());
        // The item just found is on top, which is why row 0 is now item 14.
        QCOMPARE(Order::Ord.Stock.at(0).ItemCode, 14.0);
        // The search key on an empty box only empties it.
        s->findChild<QPushButton *>("CmdFFF")->click();
        QCOMPARE(Order::Ord.Stock.size(), 2);
    }

    // The window has to be shown and exposed first, because the click can only give the box focus
    // in a visible window.
    void noSystemKeyboardForTheSearchBox() {
        Harness h;
        h.nav.pushView("VanSaleTab");
        h.nav.show();
        QLineEdit *box = h.screen()->searchBox();
        QVERIFY(QTest::qWaitForWindowExposed(&h.nav));
        QTest::mouseClick(box, Qt::LeftButton);
        QTRY_VERIFY(box->hasFocus());
        QVERIFY(!box->testAttribute(Qt::WA_InputMethodEnabled));
        // Sends the request for the software keyboard straight to the box, so the check doesn't
        // depend on the platform raising it after a click.
        QEvent request(QEvent::RequestSoftwareInputPanel);
        QApplication::sendEvent(box, &request);
        QVERIFY(!QGuiApplication::inputMethod()->isVisible());
        QTest::keyClicks(box, "007");  // hardware keys still type
        QCOMPARE(box->text(), QString("007"));
    }

    void pickerStaysOpenAndAddsPerTap() {
        Harness h;
        h.nav.pushView("VanSaleTab");
        VanSale *s = h.screen();
        h.scan("888");
        QVERIFY(s->picker());
        QCOMPARE(s->picker()->anchor(), s->searchBox());
        auto *list = s->picker()->findChild<QListView *>("Lst2");
        QCOMPARE(list->model()->rowCount(), 2);
        QCOMPARE(list->sizeHintForIndex(list->model()->index(0, 0)), QSize(216, 50));
        // The test doesn't rely on the order of the two rows, so it finds the green tea by its
        // name.
        const int green = list->model()->index(0, 0).data().toString() == "شاي أخضر" ? 0 : 1;
        s->tapPickerRow(green);
        s->tapPickerRow(green);
        // The picker must survive the taps, since a choice adds a unit without closing it. Two
        // taps give one line with quantity 2.
        QVERIFY(s->picker());
        QCOMPARE(Order::Ord.Stock.size(), 1);
        QCOMPARE(Order::Ord.Stock.at(0).QTY, 2.0);
        QCOMPARE(Order::Ord.Stock.at(0).ItemCode, 8.0);
        h.clickInCallout("CmdFFwF");
        QVERIFY(!s->picker());
        QVERIFY(Callout::openCallouts().isEmpty());
        // Closing without a choice leaves nothing selected: plus changes the field only.
        h.scan("888");
        h.clickInCallout("CmdFFwF");
        QCOMPARE(s->logic().Code(), 0.0);
        // The field counts up to 1 while the line stays at 2, which shows that the key had no item
        // to write to.
        s->findChild<QPushButton *>("cmdPlus")->click();
        QCOMPARE(s->findChild<QPushButton *>("TxtQtyZ")->text(), QString("1"));
        QCOMPARE(Order::Ord.Stock.at(0).QTY, 2.0);
    }

    void lineTapAndDeletion() {
        Harness h;
        h.nav.pushView("VanSaleTab");
        h.nav.resize(1280, 800);
        h.nav.show();
        QVERIFY(QTest::qWaitForWindowExposed(&h.nav));
        VanSale *s = h.screen();
        h.scan("007");
        h.scan("7");
        QListView *lines = s->lineList();
        // Lets pending layout work run, so that the row's rectangle is the final one.
        QTest::qWait(0);
        // One rectangle serves all the clicks below, because a tap on a line changes its quantity
        // but not its place.
        const QRect second = lines->visualRect(lines->model()->index(1, 0));
        QTest::mouseClick(lines->viewport(), Qt::LeftButton, {}, second.center());
        QCOMPARE(Order::Ord.Stock.at(1).QTY, 2.0);
        QVERIFY(!lines->selectionModel()->hasSelection());
        // A second tap on the same row has to count again. That is why no selection may remain: a
        // handler that waits for the selection to change would miss it.
        QTest::mouseClick(lines->viewport(), Qt::LeftButton, {}, second.center());
        QCOMPARE(Order::Ord.Stock.at(1).QTY, 3.0);
        QCOMPARE(VanSaleLineRow::texts(Order::Ord.Stock.at(1)),
                 (QStringList{"2", "1", "ماء معدني", "3", "0", "12.34", "0", "0"}));

        // The delete picture asks first; no leaves everything as it was.
        QTest::mouseClick(lines->viewport(), Qt::LeftButton, {}, VanSaleLineRow::deleteRect(second).center());
        QCOMPARE(Callout::openCallouts().size(), 1);
        // A click on the delete picture must not also count as a tap on the line, which would have
        // made the quantity 4.
        QCOMPARE(Order::Ord.Stock.at(1).QTY, 3.0);
        QVERIFY(h.clickInCallout("CmdNo"));
        QCOMPARE(Order::Ord.Stock.size(), 2);
        QCOMPARE(Order::Ord.Stock.at(1).QTY, 3.0);
        // Takes the row, unlike deleteLine() of the logic, which takes the item's code. Row 1 is
        // item 1 here, so item 2 remains and becomes line number 1.
        s->tapDelete(1);
        QVERIFY(h.clickInCallout("CmdYes"));
        QCOMPARE(Order::Ord.Stock.size(), 1);
        QCOMPARE(Order::Ord.Stock.at(0).ItemCode, 2.0);
        QCOMPARE(Order::Ord.Stock.at(0).LiNumber, 1);
        QCOMPARE(s->findChild<QLabel *>("TxtTotal")->text(), QString("3"));
        QCOMPARE(s->logic().Code(), 0.0);
        QCOMPARE(s->findChild<QLabel *>("txtName")->text(), QString());
    }

    // The keypad changes the field while typing, but the line gets the value only on OK. Cancel
    // puts back the text from before the keypad opened.
    void keypadOkStoresCancelRestores() {
        Harness h;
        h.nav.pushView("VanSaleTab");
        VanSale *s = h.screen();
        h.scan("007");
        auto *qty = s->findChild<QPushButton *>("TxtQtyZ");
        qty->click();
        // Looks up the newest callout on each press, because callouts are closed and opened
        // between the calls.
        auto key = [](const char *name) { Callout::openCallouts().last()->findChild<QPushButton *>(name)->click(); };
        key("Key5");
        key("Key0");
        // Digits are appended to the text already there, so 1 followed by 5 and 0 reads 150.
        QCOMPARE(qty->text(), QString("150"));
        key("CmdCancel");
        QCOMPARE(qty->text(), QString("1"));
        QCOMPARE(Order::Ord.Stock.at(0).QTY, 1.0);
        qty->click();
        // Without clearing first, the 4 would be appended to the 1 and give 14.
        key("CmdClear");
        key("Key4");
        key("CmdOk");
        QCOMPARE(Order::Ord.Stock.at(0).QTY, 4.0);
        QCOMPARE(s->findChild<QLabel *>("TxtTotal")->text(), QString("49.36"));
        // The remark callout starts from the field and stores on OK.
        s->findChild<QPushButton *>("Cmdddremark")->click();
        Callout::openCallouts().last()->findChild<QTextEdit *>("TxtRe")->setPlainText("بارد");
        key("CmdRemOk");
        QCOMPARE(Order::Ord.Stock.at(0).Remarks, QString("بارد"));
        QCOMPARE(s->findChild<QPushButton *>("TxtItemRemarks")->text(), QString("بارد"));
    }

    void tileTenToTheCartNewestFirst() {
        Harness h;
        ViewRegistry::add<CustomerDashBoardView>("CustomerDashBoardView");
        h.db.addCustomer(7, "بقالة الأمل");
        h.db.setOrderBase(0);
        h.open(7, "بقالة الأمل");
        h.dash->Execute(DashAction::BarcodeSale);
        QCOMPARE(h.top(), QString("VanSaleTab"));
        QCOMPARE(Order::Ord.Hdr.Type, QString("O"));
        h.scan("007");
        h.scan("7");
        h.scan("123");
        h.button("CmdCart")->click();
        QCOMPARE(h.top(), QString("CartView"));
        // The cart is pushed without data: it finds the lines in the shared order.
        QVERIFY(h.topData().isEmpty());
        QCOMPARE(CartStandIn::seen, (QList<double>{14, 2, 1}));
        h.nav.popView();
        QCOMPARE(h.screen()->lineList()->model()->rowCount(), 3);
        // 12.34 + 3 + 1 = 16.34, shown again after the return from the cart.
        QCOMPARE(h.screen()->findChild<QLabel *>("TxtTotal")->text(), QString("16.34"));
        h.button("CmdCheckout")->click();
        QCOMPARE(h.top(), QString("ChecoutView"));
    }

    void lookAt1280x800() {
        Harness h;
        h.nav.pushView("VanSaleTab");
        View *f = h.nav.activeView();
        h.nav.resize(1280, 800);
        h.nav.show();
        QVERIFY(QTest::qWaitForWindowExposed(&h.nav));
        h.scan("007");
        h.scan("7");
        h.scan("7");
        QTest::qWait(0);
        // Pictures are saved only when this variable names a folder, which must exist or the save
        // fails the test. Without it the test still lays out the screen and opens the picker.
        const QString out = qEnvironmentVariable("VX_GRAB_DIR");
        if (!out.isEmpty()) QVERIFY(f->grab().save(out + "/vansale.png"));
        h.scan("888");
        QVERIFY(h.screen()->picker());
        if (!out.isEmpty()) QVERIFY(h.screen()->picker()->grab().save(out + "/vansale-picker.png"));
    }
};

// QTEST_MAIN supplies the application object that the widgets need before any of them is created.
QTEST_MAIN(TstVanSaleScreen)
#include "tst_vansalescreen.moc"
