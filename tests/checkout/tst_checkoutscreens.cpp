/*
 * Drives the checkout, the cart, the report-line chooser and the order container as real widgets,
 * and checks what they show, what they store and where they lead. The screens share the document
 * in Order::Ord, so a test sets it before it pushes a screen and reads it afterwards to see what a
 * tap changed. Save delays run on the harness's manual clock, while the tests that compare painted
 * pixels show the window and wait in real time. Callouts and dialogs are taken from their global
 * lists, the newest callout last.
 */
#include "../entry/KeypadTexts.h"
#include "CheckoutHarness.h"
#include "checkout/CartView.h"
#include "checkout/ChecoutView.h"
#include "checkout/ChooseforRep.h"
#include "checkout/DocumentLinesModel.h"
#include "checkout/ReportLineChoice.h"
#include "checkout/DocumentSave.h"
#include "checkout/OrderTabView.h"
#include "core/SignaturePad.h"
#include "core/Text.h"
#include "platform/ActionBar.h"
#include "platform/TabbedNavigator.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QImage>
#include <QtTest>

class TstCheckoutScreens : public QObject {
    Q_OBJECT
private slots:
    void showing_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<double>("discount");
        QTest::addColumn<double>("vat");
        QTest::addColumn<QString>("visible");  // total, cart, target, payment, cash, VAT, scores
        QTest::addColumn<QString>("total");
        // Read by position: total, cart, target and payment show, while the cash discount and VAT
        // boxes stay hidden because both rates are 0.
        QTest::newRow("order") << "O" << 0.0 << 0.0 << "1111000" << "10.99";
        // The total's text is still filled in, although its box is hidden.
        QTest::newRow("count: no total, cart, target or payment") << "C" << 0.0 << 0.0 << "0000000" << "10.99";
        // Rates of 5 and 16 bring out the cash discount and VAT boxes.
        QTest::newRow("return: no payment") << "X" << 5.0 << 16.0 << "1110110" << "10.99";
        QTest::newRow("families count: scores") << "A" << 0.0 << 0.0 << "0001001" << "0";
    }
    void showing() {
        QFETCH(QString, type);
        QFETCH(double, discount);
        QFETCH(double, vat);
        QFETCH(QString, visible);
        QFETCH(QString, total);
        CheckoutHarness h;
        QVERIFY(h.db.run("INSERT INTO Settings (OrderSerial, VAT) VALUES (1, :T1)", {{":T1", vat}}));
        QVERIFY(h.db.run("INSERT INTO Customers (Code, Name, WareHouse) VALUES (7, 'x', 4)"));
        QVERIFY(h.db.run("INSERT INTO WareHouses (Code, Name) VALUES ('4', 'الرئيسي'), ('9', 'الفرع')"));
        Order::Ord = CheckoutFixture::document(type);
        Order::Ord.Hdr.Discount = discount;
        Order::Ord.Hdr.Remarks = "قديمة";
        // Serial 30 goes in before Serial 10, so finding 10 in front later proves the sort. The
        // second line has quantity 0 and adds nothing to the total.
        Order::Ord.Stock.append(CheckoutFixture::line(1, 1, 10.999, 30));
        Order::Ord.Stock.append(CheckoutFixture::line(2, 0, 4, 10));
        auto *c = h.push<ChecoutView>("ChecoutView");
        // The window is not shown in this test, so isVisible would be false throughout; isHidden
        // reads what the screen decided for each widget.
        QString shown;
        for (QWidget *w : QList<QWidget *>{c->TxtTotal, c->CmdCheckout, c->CmdTarget, c->GrpPayment, c->Grpcash,
                                           c->ckVat, c->GrpCounting})
            shown += w->isHidden() ? '0' : '1';
        QCOMPARE(shown, visible);
        QCOMPARE(c->TxtTotal->text(), total);
        QCOMPARE(c->TxtOrderCode->text(), QString("12"));
        QCOMPARE(c->TxtRemarks->toPlainText(), QString("قديمة"));
        QCOMPARE(Order::Ord.Stock.at(0).Serial, 10);  // sorted for the grid, print and save
        // The customer's own warehouse, 4, is taken first; choosing the second row of the list
        // replaces it with 9.
        QCOMPARE(Order::Ord.Hdr.Warehouse2, 4.0);
        QCOMPARE(c->Lst2->model()->rowCount(), 2);
        c->Lst2->clicked(c->Lst2->model()->index(1, 0));
        QCOMPARE(Order::Ord.Hdr.Warehouse2, 9.0);
        // 10.999 less 5 percent is 10.44905, shown uncut, and 16 percent VAT on that gives
        // 12.1209, cut to 12.12. Clearing the cash box restores the full 10.999, not the 10.99
        // shown at opening.
        if (discount != 0) {
            c->ckcash->setChecked(true);
            QCOMPARE(c->TxtTotal->text(), QString("10.44905"));
            c->ckVat->setChecked(true);
            QCOMPARE(c->TxtTotal0->text(), QString("12.12"));
            QVERIFY(!c->TxtTotal0->isHidden());
            c->ckcash->setChecked(false);
            QCOMPARE(c->TxtTotal->text(), QString("10.999"));
            QCOMPARE(c->TxtTotal0->text(), QString("12.12"));  // computed once, at its tap
        }
        // The quantity is read as found and the price as the target. 1 of 10.999 is 9.09 percent,
        // and averaged with 0 it gives 4.545, cut to 4.54.
        if (type == "A") QCOMPARE(c->TxtDistribution->text(), QString("4.54%"));  // 1 of 10.999, 0 of 4
    }

    void remarksCallouts() {
        CheckoutHarness h;
        QVERIFY(h.db.run("INSERT INTO Remarks (Code, Name) VALUES ('1', 'اتصل قبل التسليم')"));
        Order::Ord = CheckoutFixture::document("O");
        auto *c = h.push<ChecoutView>("ChecoutView");
        // Typing in the box goes straight into the document, with no button to confirm it.
        c->TxtRemarks->setPlainText("أ");
        QCOMPARE(Order::Ord.Hdr.Remarks, QString("أ"));
        c->CmdRem2->click();
        auto *list = Callout::openCallouts().last()->findChild<QListWidget *>("Lst1");
        QCOMPARE(list->count(), 1);
        // Emits the list's signal directly, as a tap on the stored remark would. The remark is
        // added on a new line after the text already there.
        list->itemClicked(list->item(0));
        QCOMPARE(Order::Ord.Hdr.Remarks, QString("أ\nاتصل قبل التسليم"));
        c->CmdRem1->click();
        auto *typed = Callout::openCallouts().last()->findChild<QPlainTextEdit *>("TxtRe");
        QCOMPARE(typed->toPlainText(), QString());  // adds a remark, never edits the old ones
        typed->setPlainText("ب");
        QVERIFY(h.clickInCallout("CmdOk"));
        QCOMPARE(Order::Ord.Hdr.Remarks, QString("أ\nاتصل قبل التسليم\nب"));
        // Picking a remark and pressing OK must each have closed their own callout.
        QVERIFY(Callout::openCallouts().isEmpty());
    }

    void saveThatWritesNothing_data() {
        QTest::addColumn<bool>("withLines");
        QTest::addColumn<bool>("failing");
        QTest::addColumn<bool>("fresh");  // the empty document a save leaves, with a line taken in
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::newRow("no lines") << false << false << false << "تنبيه" << "";
        QTest::newRow("failing insert") << true << true << false << "Error" << "no room";
        QTest::newRow("no type, code or customer") << true << false << true << "تنبيه"
                                                   << DocumentSave::NoTypeMessage;
    }
    void saveThatWritesNothing() {
        QFETCH(bool, withLines);
        QFETCH(bool, failing);
        QFETCH(bool, fresh);
        QFETCH(QString, title);
        QFETCH(QString, message);
        CheckoutHarness h;
        // The trigger refuses the print log's row, not the document's. The zero counts below then
        // show that neither the header nor the lines keep a part of the failed save.
        if (failing)
            QVERIFY(h.db.run("CREATE TRIGGER refuse BEFORE INSERT ON PrintLog BEGIN SELECT RAISE(ABORT, 'no room'); END"));
        // A default OrderClass has no type, so the save has to stop on that even though a line is
        // present.
        Order::Ord = fresh ? OrderClass() : CheckoutFixture::document("O");
        if (withLines) Order::Ord.Stock.append(CheckoutFixture::line(1, 1, 1));
        auto *c = h.push<ChecoutView>("ChecoutView");
        c->sav->click();
        // Moves the clock by the exact delay; until then no outcome of the tap can be seen.
        Timers::advance(ChecoutView::SaveDelayMs);
        QCOMPARE(h.top(), QString("ChecoutView"));
        QCOMPARE(h.db.count("SELECT count(*) FROM Header"), 0);
        QCOMPARE(h.db.count("SELECT count(*) FROM StockTransactions"), 0);
        const auto dialogs = MobileServices::shownDialogs();
        // One attempt gives one dialog, whatever the reason it failed.
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs[0].title, title);
        QVERIFY2(dialogs[0].message.contains(message), qPrintable(dialogs[0].message));
        QVERIFY(!c->sav->isHidden());  // a new tap saves it
        QVERIFY(!c->CmdBack->isHidden());
        QCOMPARE(Order::Ord.Stock.size(), withLines ? 1 : 0);
        // The same screen must be able to save once the cause is gone, and the count of 1 shows
        // that the failed attempt left no second header.
        if (failing) {
            QVERIFY(h.db.run("DROP TRIGGER refuse"));
            c->sav->click();
            Timers::advance(ChecoutView::SaveDelayMs);
            QCOMPARE(h.db.count("SELECT count(*) FROM Header"), 1);
            QCOMPARE(h.top(), QString("SendAll"));
        }
    }

    // A families count needs a photo. The first save ends in a message and the camera, which is
    // pushed with the customer's code, and nothing is written; after a photo is stored and the
    // camera is left, the same document saves normally.
    void familiesCountWithoutPhoto() {
        CheckoutHarness h;
        Order::Ord = CheckoutFixture::document("A");
        Order::Ord.Stock.append(CheckoutFixture::line(1, 1, 1));
        auto *c = h.push<ChecoutView>("ChecoutView");
        c->sav->click();
        Timers::advance(ChecoutView::SaveDelayMs);
        // value(0) gives an empty dialog when none was shown, so a missing message fails the
        // comparison instead of reading past the list.
        QCOMPARE(MobileServices::shownDialogs().value(0).message, QString("يجب عليك تصوير صورة واحد على الاقل"));
        QCOMPARE(h.top(), QString("LayalityCamera"));
        QCOMPARE(h.topData().value("Cod").toInt(), 7);
        QCOMPARE(h.topData().value("Category").toInt(), 0);
        QCOMPARE(h.db.count("SELECT count(*) FROM Header"), 0);
        // The photo taken, back on a fresh checkout the save goes through.
        QVERIFY(h.db.run("INSERT INTO CustomerImagesLoyality (Sts, Serial, CustomerCode) VALUES (12, 1, '7')"));
        h.nav.popView();
        // The pointer is fetched again, because the checkout on top after the pop need not be the
        // object pushed earlier.
        c = qobject_cast<ChecoutView *>(h.nav.activeView());
        QVERIFY(c && !c->sav->isHidden());
        c->sav->click();
        Timers::advance(ChecoutView::SaveDelayMs);
        QCOMPARE(h.db.count("SELECT count(*) FROM Header WHERE Type = 'A'"), 1);
        QCOMPARE(h.top(), QString("SendAll"));
        // Nobody signed: Sign holds the picture of the empty pad.
        const QByteArray png = QByteArray::fromBase64(
            Sql::scalar(h.db.db(), "SELECT Sign FROM Header WHERE Type = 'A'").toString().toLatin1());
        // The column holds base64 text; decoding it back to an image shows that a real PNG was
        // stored.
        QVERIFY(!QImage::fromData(png, "PNG").isNull());
    }

    void backAndItems_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("items");  // where the back-to-items button leads
        QTest::addColumn<QString>("back");   // where yes in the exit confirmation leads
        QTest::newRow("order") << "O" << 500 << "ListViewTab" << "CustomerDashBoardView";
        QTest::newRow("count") << "C" << 500 << "CountingTab" << "CustomerDashBoardView";
        QTest::newRow("families count") << "A" << 500 << "CountingTabCategories" << "CustomerDashBoardView";
        // With a status of 0 the back button opens no confirmation. The items button works
        // regardless of the status.
        QTest::newRow("not held in memory: back does nothing") << "O" << 0 << "ListViewTab" << "";
    }
    void backAndItems() {
        QFETCH(QString, type);
        QFETCH(int, status);
        QFETCH(QString, items);
        QFETCH(QString, back);
        // The checkout and the cart must behave alike, so both run through the same row, each with
        // a harness of its own.
        for (const QString screen : {"ChecoutView", "CartView"}) {
            if (screen == "CartView" && type == "A") continue;  // its frame has no cart
            CheckoutHarness h;
            // This global is handed on to the counting screen as OPP, which is checked after the
            // items button.
            Connection::OPP = 1;
            h.nav.pushView("CountingTabCategories");
            Order::Ord = CheckoutFixture::document(type);
            Order::Ord.Hdr.Status = status;
            View *v = h.nav.pushView(screen);
            QPushButton *itemsButton = v->findChild<QPushButton *>(screen == "CartView" ? "CmdItems" : "CmdStock");
            itemsButton->click();
            QCOMPARE(h.top(), items);
            if (items == "CountingTab") {
                QCOMPARE(h.topData().value("OPP").toInt(), 1);
                QCOMPARE(h.topData().value("Cod").toInt(), 7);
            }
            // The items button has left the screen, so a new one is pushed to try its back button.
            h.nav.pushView(screen)->findChild<QPushButton *>("CmdBack")->click();
            if (back.isEmpty()) {
                QVERIFY(Callout::openCallouts().isEmpty());
                continue;
            }
            // Back alone does not leave: the confirmation must be answered with yes first.
            QVERIFY(h.clickInCallout("CmdYes"));
            QCOMPARE(h.top(), back);
            QCOMPARE(h.topData().value("Nam").toString(), QString("بقالة الأمل"));
            QCOMPARE(Order::Ord.Hdr.Status, 500);  // nothing saved, the document stays
        }
    }

    void cartScreen() {
        CheckoutHarness h;
        QVERIFY(h.db.run("INSERT INTO SalesManGeneralSettings (ModifyPrice) VALUES (0)"));
        QVERIFY(h.db.run("INSERT INTO Settings (OrderSerial, ShowCartPanel) VALUES (1, 1)"));
        Order::Ord = CheckoutFixture::document("O");
        // The boxed item has the higher Serial, so it becomes the second row and the cart opens on
        // item 2.
        StockTrans boxed = CheckoutFixture::line(1, 2, 10, 20);
        boxed.Equivalance = 12;
        Order::Ord.Stock.append(boxed);
        Order::Ord.Stock.append(CheckoutFixture::line(2, 1, 5, 10));
        auto *cart = h.push<CartView>("CartView");
        QCOMPARE(cart->TxtName->text(), QString("صنف 2"));
        // ModifyPrice is 0, which locks the price field and its plus button together.
        QVERIFY(!cart->TxtPrice->isEnabled());
        QVERIFY(!cart->CmdPricdPlus->isEnabled());
        // Item 2 has no units per box, so the second unit is locked; moving to the boxed item
        // unlocks it.
        QVERIFY(!cart->TxtUnit2->isEnabled());
        QTest::mouseClick(cart->CmdNext, Qt::LeftButton);
        QVERIFY(cart->TxtUnit2->isEnabled());
        // One press and release must count once: the quantity goes from 2 to 3, not to 4.
        QTest::mousePress(cart->CmdQTyPlus, Qt::LeftButton);
        QTest::mouseRelease(cart->CmdQTyPlus, Qt::LeftButton);
        QCOMPARE(Order::Ord.Stock.at(1).QTY, 3.0);
        // 3*10 + 1*5. The boxed item's 12 units per box add nothing while its second unit is 0.
        QCOMPARE(cart->TxtTotal0->text(), QString("35"));
        // Keypad on the quantity, then cancel: the field and the line keep 3.
        cart->TxtQTY->click();
        Callout *pad = Callout::openCallouts().last();
        // Relies on the order of the keypad's buttons: the first one enters something and the last
        // one cancels.
        pad->findChildren<QPushButton *>().first()->click();
        QVERIFY(h.clickInCallout(pad->findChildren<QPushButton *>().last()->objectName()));
        QCOMPARE(cart->TxtQTY->text(), QString("3"));
        QCOMPARE(Order::Ord.Stock.at(1).QTY, 3.0);
        QTest::mouseClick(cart->CmdRemove, Qt::LeftButton);
        QCOMPARE(Order::Ord.Stock.size(), 1);
    }

    // A 500-line order changed in the cart shows what a cart opened afresh on it shows: the
    // rows as drawn, the figures' columns wide enough for every figure, and the total.
    void longCartAfterChanges_data() {
        QTest::addColumn<QStringList>("steps");  // tap<row>, then buttons of the panel
        QTest::newRow("plus on a middle line") << QStringList{"tap250", "CmdQTyPlus"};
        // Row 499 holds the price 9.9999, so one plus makes it 10.9999 and the column has to
        // widen.
        QTest::newRow("the widest price grows a digit") << QStringList{"tap499", "CmdPricdPlus"};
        QTest::newRow("price, bonus and discount of two lines")
            << QStringList{"tap10", "CmdPriceMin", "CmdBPlus", "tap11", "CmdDiscountPlus", "CmdDiscountPlus"};
        // The second tap3 hits a different item, the one that moved up into the removed line's
        // place.
        QTest::newRow("a line removed") << QStringList{"tap3", "CmdRemove", "tap3", "CmdQTyPlus"};
        // Row 7 starts with a quantity of 2, so three taps go past 0.
        QTest::newRow("quantity minus at 0 removes") << QStringList{"tap7", "CmdQTYMin", "CmdQTYMin", "CmdQTYMin"};
    }
    void longCartAfterChanges() {
        QFETCH(QStringList, steps);
        CheckoutHarness h;
        QVERIFY(h.db.run("INSERT INTO SalesManGeneralSettings (ModifyPrice) VALUES (1)"));
        QVERIFY(h.db.run("INSERT INTO Settings (OrderSerial, ShowCartPanel) VALUES (1, 1)"));
        Order::Ord = CheckoutFixture::document("O");
        for (int i = 0; i < 500; ++i) {
            // 7919 and 500 share no factor, so i * 7919 % 500 gives each Serial from 0 to 499
            // once, in scattered order. After the sort the row number equals the Serial, which
            // lets the steps name lines by row.
            StockTrans t = CheckoutFixture::line(1 + (i * 7919) % 500, 1 + i % 2, 1.25 + i % 17, (i * 7919) % 500);
            t.Equivalance = i % 3 == 0 ? 12 : 0;
            t.QTY1 = i % 3 == 0 ? 1 : 0;
            t.Discount = i % 4 * 2.5;
            if (t.Serial == 499) {  // the last row's figures are the widest
                t.QTY = 9999999;
                t.Price = 9.9999;
            }
            Order::Ord.Stock.append(t);
        }
        h.nav.show();
        QVERIFY(QTest::qWaitForWindowExposed(&h.nav));
        auto *cart = h.push<CartView>("CartView");
        int row = 0;
        for (const QString &step : steps) {
            if (step.startsWith("tap")) {
                row = step.mid(3).toInt();
                const QModelIndex tapped = cart->Lst->model()->index(row, 0);
                // A row far down is brought into view and laid out before it is tapped.
                cart->Lst->scrollTo(tapped);
                QCoreApplication::processEvents();
                emit cart->Lst->clicked(tapped);  // a tap on the row, past the finger scroller
                // Checks that the panel took the tapped line, so the buttons that follow act on
                // the intended one.
                QCOMPARE(cart->TxtName->text(), tapped.data().toString());
            } else {
                cart->findChild<QPushButton *>(step)->click();
            }
            // Lets the event loop run between steps, so the next change meets a view that has had
            // a chance to lay out and repaint.
            QTest::qWait(1);
        }
        // What the window shows of the list, as last painted: a row not redrawn after its
        // change would still show its old figures. Both carts with the same row selected,
        // scrolled alike.
        const int scrolled = cart->Lst->verticalScrollBar()->value();
        const QModelIndexList selected = cart->Lst->selectionModel()->selectedRows();
        const int current = cart->Lst->currentIndex().row();
        const auto shown = [&h, scrolled, selected, current](CartView *c) {
            // The changed cart is already in this state, so the branch is skipped for it and no
            // selection change redraws its rows. The fresh cart takes the current row and the
            // selection by row number.
            if (c->Lst->currentIndex().row() != current || c->Lst->selectionModel()->selectedRows() != selected) {
                c->Lst->clearSelection();
                // NoUpdate moves the current row without selecting it; the selection is restored
                // separately in the loop below.
                c->Lst->selectionModel()->setCurrentIndex(c->Lst->model()->index(current, 0), QItemSelectionModel::NoUpdate);
                for (const QModelIndex &r : selected) c->Lst->selectRow(r.row());
            }
            c->Lst->verticalScrollBar()->setValue(scrolled);
            QCoreApplication::processEvents();
            const QRect list(c->Lst->viewport()->mapTo(&h.nav, QPoint()), c->Lst->viewport()->size());
            // Takes the pixels from the screen. Grabbing the widget would draw it anew and so hide
            // a row that was never repainted.
            return QGuiApplication::primaryScreen()->grabWindow(h.nav.winId()).toImage().copy(list);
        };
        // Picture, total and widths are all read before the cart is popped.
        const QImage changed = shown(cart);
        const QString total = cart->TxtTotal0->text();
        QList<int> widths;
        // Starts at 1, leaving out the item's name, which need not fit its column.
        for (int c = 1; c < cart->Lst->model()->columnCount(); ++c) {
            widths << cart->Lst->horizontalHeader()->sectionSize(c);
            int widest = 0;  // every cell of the column as the view lays it out, its grid line too
            for (int r = 0; r < cart->Lst->model()->rowCount(); ++r)
                widest = std::max(widest, cart->Lst->sizeHintForIndex(cart->Lst->model()->index(r, c)).width() + 1);
            QVERIFY2(widths.last() >= widest, qPrintable(QString("column %1").arg(c)));
        }
        // The fresh cart is built over the same document, so it computes its rows, widths and
        // total from the changed lines alone.
        h.nav.popView();
        auto *fresh = h.push<CartView>("CartView");
        QCoreApplication::processEvents();
        QCOMPARE(total, fresh->TxtTotal0->text());
        QList<int> freshWidths;
        for (int c = 1; c < fresh->Lst->model()->columnCount(); ++c)
            freshWidths << fresh->Lst->horizontalHeader()->sectionSize(c);
        QCOMPARE(widths, freshWidths);
        QCOMPARE(changed, shown(fresh));
    }

    // The lines changed while a screen that lists them is open (an edit in the cart over the
    // checkout, a line added by an entry screen): its grid follows each change, row by row,
    // and holds the lines in their order after a sort or a new set of lines.
    void gridsFollowTheLines_data() {
        QTest::addColumn<QString>("screen");
        QTest::newRow("checkout") << "ChecoutView";
        QTest::newRow("report-line chooser") << "ChooseforRep";
        QTest::newRow("cart") << "CartView";
    }
    void gridsFollowTheLines() {
        QFETCH(QString, screen);
        CheckoutHarness h;
        QVERIFY(h.db.run("INSERT INTO Settings (OrderSerial, ShowCartPanel) VALUES (1, 1)"));
        QVERIFY(h.db.run("INSERT INTO Customers (Code, Name, WareHouse) VALUES (7, 'x', 4)"));
        Order::Ord = CheckoutFixture::document("O");
        // Item codes are a tenth of the serials, so the sorted grid lists items 1 to 4 and a line
        // left in entry order shows at once.
        for (int serial : {40, 10, 30, 20}) Order::Ord.Stock.append(CheckoutFixture::line(serial / 10, 1, 2.5, serial));
        h.nav.show();
        QVERIFY(QTest::qWaitForWindowExposed(&h.nav));
        QTableView *grid = h.nav.pushView(screen)->findChild<QTableView *>("Lst");
        QVERIFY(grid);
        QCOMPARE(Order::Ord.Stock.at(0).Serial, 10);  // sorted by the activation
        // Watches the model's signals and row counts during each change below and reports a broken
        // one as a test failure.
        QAbstractItemModelTester tester(grid->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The chooser's first column holds the tick, so its name and quantity stand at 1 and 2.
        const int nameColumn = screen == "ChooseforRep" ? 1 : DocumentLinesModel::NameColumn;
        const int qtyColumn = screen == "ChooseforRep" ? 2 : 1;
        // Compares the list, the model's texts, the view's row count and the painted pixels, in
        // that order, so the first failure tells how far a change got. A failed check leaves just
        // this lambda, and the steps after it still run.
        const auto shows = [&](const char *step) {
            QStringList lines, rows;
            // The expected rows are read from the list itself, so a step need not spell out the
            // order it leads to.
            for (const StockTrans &t : Order::Ord.Stock) lines << t.ItemName + " " + NumberText(t.QTY);
            QAbstractItemModel *m = grid->model();
            for (int r = 0; r < m->rowCount(); ++r)
                rows << m->index(r, nameColumn).data().toString() + " " + m->index(r, qtyColumn).data().toString();
            QVERIFY2(rows == lines, step);
            QVERIFY2(grid->verticalHeader()->count() == lines.size(), step);  // the view took every insert and removal
            // The window as last painted comes to what a full repaint of the grid draws (the
            // view lays out its rows on a timer): a row the view was not told about would
            // still show its old texts.
            const auto paintedAsDrawn = [&] {
                const QRect area(grid->viewport()->mapTo(&h.nav, QPoint()), grid->viewport()->size());
                const QImage painted = QGuiApplication::primaryScreen()->grabWindow(h.nav.winId()).toImage().copy(area);
                // Both pictures are brought to one pixel format, since images in different formats
                // do not compare as equal.
                return painted.convertToFormat(QImage::Format_RGB32) ==
                       grid->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            };
            QVERIFY2(QTest::qWaitFor(paintedAsDrawn, 3000), step);
        };
        shows("opened");
        // Serials 10, 20, 30 and 40 are in the list, so 25 goes to index 2.
        Order::Ord.Stock.append(CheckoutFixture::line(5, 1, 1, 25));  // takes its place in the sort
        QCOMPARE(Order::Ord.Stock.at(2).Serial, 25);
        shows("a line added between two");
        // Index 1 is Serial 20. The copy is changed and put back with replace, which is how the
        // list learns of the edit.
        StockTrans edited = Order::Ord.Stock.at(1);
        edited.QTY = 7;
        Order::Ord.Stock.replace(1, edited);
        shows("a quantity edited");
        // Only the Serial differs from the last step: 10, 25, 30, 40, 50 is the new order, so the
        // model has to report a move as well as a change.
        edited.Serial = 50;  // moves to the end
        Order::Ord.Stock.replace(1, edited);
        QCOMPARE(Order::Ord.Stock.at(Order::Ord.Stock.size() - 1).ItemCode, edited.ItemCode);
        shows("a line moved by its serial");
        Order::Ord.Stock.removeAt(0);
        shows("the first line removed");
        Order::Ord.Stock.sortBySerial(Qt::DescendingOrder);
        shows("sorted newest first");
        Order::Ord.Stock.assign(QList<StockTrans>{CheckoutFixture::line(9, 3, 1, 1), CheckoutFixture::line(8, 2, 1, 2)});
        shows("a new set of lines");
        Order::Ord.Stock.clear();
        shows("no line");
        Order::Ord.Stock.append(CheckoutFixture::line(6, 4, 1, 3));
        shows("a line into the empty grid");
    }

    void cartTypedKeypadText_data() { KeypadTexts::addRows(); }
    void cartTypedKeypadText() {
        QFETCH(QString, typed);
        QFETCH(double, quantity);
        CheckoutHarness h;
        Order::Ord = CheckoutFixture::document("O");
        StockTrans line = CheckoutFixture::line(1, 3, 5, 10);
        line.Bonos = 1;  // keeps the line when the quantity goes to 0
        Order::Ord.Stock.append(line);
        auto *cart = h.push<CartView>("CartView");
        QCOMPARE(cart->TxtQTY->text(), QString("3"));
        cart->TxtQTY->click();
        QCOMPARE(Callout::openCallouts().size(), 1);
        KeypadTexts::typeAndOk(Callout::openCallouts().last(), typed);
        // A failed check inside the helper leaves the helper only, so the test has to stop here
        // itself.
        if (QTest::currentTestFailed()) return;
        QCOMPARE(cart->TxtQTY->text(), NumberText(quantity));
        QCOMPARE(Order::Ord.Stock.size(), 1);
        QCOMPARE(Order::Ord.Stock.at(0).QTY, quantity);
        // The price is 5 and this is the only line, so the document's total is the typed quantity
        // times 5.
        QCOMPARE(cart->TxtTotal0->text(), NumberText(quantity * 5));
    }

    // The cash discount is held within 0-100 as a line's is; the box shows what was taken.
    void cashDiscountIsBounded_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("discount");
        QTest::addColumn<QString>("total");
        QTest::newRow("150 held at 100") << "150" << "100" << "0";
        QTest::newRow("10 taken") << "10" << "10" << "90";
        // A minus sign or an exponent is not clamped but refused: -5 does not become 0, nor 1e3
        // 100. The customer's own discount takes its place.
        QTest::newRow("-5: the customer's 5") << "-5" << "5" << "95";
        QTest::newRow("1e3: the customer's 5") << "1e3" << "5" << "95";
    }
    void cashDiscountIsBounded() {
        QFETCH(QString, typed);
        QFETCH(QString, discount);
        QFETCH(QString, total);
        CheckoutHarness h;
        Order::Ord = CheckoutFixture::document("O");  // the customer's discount is 5
        Order::Ord.Stock.append(CheckoutFixture::line(1, 10, 10));
        auto *c = h.push<ChecoutView>("ChecoutView");
        // The box is there because this document's discount is not 0.
        QVERIFY(!c->Grpcash->isHidden());
        c->TxtDiscount->setText(typed);
        // Ticking is what reads the typed text, so the text has to be set first.
        c->ckcash->setChecked(true);
        QCOMPARE(c->TxtDiscount->text(), discount);
        QCOMPARE(c->TxtTotal->text(), total);
        c->ckcash->setChecked(false);
        QCOMPARE(c->TxtTotal->text(), QString("100"));
    }

    void chooser_data() {
        QTest::addColumn<QString>("ticks");  // CK of the lines in the grid's order
        QTest::addColumn<QString>("flags");  // ShowInReport by ItemCode afterwards
        QTest::newRow("no tick changed") << "111" << "1:1,1:1,2:1";
        QTest::newRow("all cleared") << "000" << "1:0,1:0,2:0";
        // By Serial the rows are items 1, 2 and 1, so "101" clears item 2 and leaves both stored
        // lines of item 1 at 1.
        QTest::newRow("two lines of one item: the last decides") << "101" << "1:1,1:1,2:0";
    }
    void chooser() {
        QFETCH(QString, ticks);
        QFETCH(QString, flags);
        CheckoutHarness h;
        // All flags start at 1, so a 0 can only come from the save. The line of document 13 has
        // the same type and an item in common and must stay untouched.
        QVERIFY(h.db.run("INSERT INTO StockTransactions (Code, Type, ItemCode, ShowInReport) VALUES "
                         "(12, 'O', 1, 1), (12, 'O', 1, 1), (12, 'O', 2, 1), (13, 'O', 2, 1)"));
        Order::Ord = CheckoutFixture::document("O");
        Order::Ord.Stock.append(CheckoutFixture::line(2, 1, 1, 20));
        Order::Ord.Stock.append(CheckoutFixture::line(1, 1, 1, 30));
        Order::Ord.Stock.append(CheckoutFixture::line(1, 1, 1, 10));
        auto *chooser = h.push<ChooseforRep>("ChooseforRep");
        QCOMPARE(Order::Ord.Stock.at(0).Serial, 10);
        // Sets the ticks through the model's check state in column 0, row by row from the top.
        for (int row = 0; row < 3; ++row)
            chooser->Lst->model()->setData(chooser->Lst->model()->index(row, 0),
                                           ticks[row] == '1' ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
        chooser->CmdSave->click();
        QStringList got;
        // The rowid settles the order of the two lines of item 1, which would otherwise be open.
        for (const auto &r : Sql::select(h.db.db(), "SELECT ItemCode, ShowInReport FROM StockTransactions "
                                                    "WHERE Code = 12 ORDER BY ItemCode, rowid"))
            got << r.value(0).toString() + ":" + r.value(1).toString();
        QCOMPARE(got.join(','), flags);
        QCOMPARE(h.db.count("SELECT ShowInReport FROM StockTransactions WHERE Code = 13"), 1);
        QCOMPARE(h.top(), QString("CustomerDashBoardView"));
        QCOMPARE(h.topData().value("Cod").toInt(), 7);
        // After the save the chooser is done with the document and empties it, and the customer's
        // dashboard opens.
        QVERIFY(Order::Ord.Stock.isEmpty());
    }

    void chooserFailingUpdateStays() {
        CheckoutHarness h;
        // Refuses item 2 alone, so the update of item 1, which comes first by Serial, goes
        // through.
        QVERIFY(h.db.run("CREATE TRIGGER refuse BEFORE UPDATE ON StockTransactions WHEN NEW.ItemCode = 2 "
                         "BEGIN SELECT RAISE(ABORT, 'locked'); END"));
        QVERIFY(h.db.run("INSERT INTO StockTransactions (Code, Type, ItemCode, ShowInReport) VALUES (12, 'O', 1, 1), (12, 'O', 2, 1)"));
        Order::Ord = CheckoutFixture::document("O");
        StockTrans a = CheckoutFixture::line(1, 1, 1, 1);
        a.CK = 0;
        Order::Ord.Stock.append(a);
        Order::Ord.Stock.append(CheckoutFixture::line(2, 1, 1, 2));
        auto *chooser = h.push<ChooseforRep>("ChooseforRep");
        chooser->CmdSave->click();
        QCOMPARE(h.top(), QString("ChooseforRep"));
        // The lines stay in memory, because the second try needs them.
        QCOMPARE(Order::Ord.Stock.size(), 2);
        // The line ahead of the failing one is already written: the updates are not undone
        // together. A retry writes it again with the same value.
        QCOMPARE(h.db.count("SELECT ShowInReport FROM StockTransactions WHERE ItemCode = 1"), 0);
        // Told as the checkout's save tells its failures, in the main window's dialog.
        QCOMPARE(MobileServices::shownDialogs().size(), 1);
        QCOMPARE(MobileServices::shownDialogs().first().title, QString("Error"));
        QVERIFY(MobileServices::shownDialogs().first().message.startsWith(ReportLineChoice::SaveFailedMessage));
        QVERIFY(MobileServices::shownDialogs().first().message.contains("locked"));
        // The button tried again, once the database takes it, goes on.
        QVERIFY(h.db.run("DROP TRIGGER refuse"));
        chooser->CmdSave->click();
        QCOMPARE(h.top(), QString("CustomerDashBoardView"));
        QCOMPARE(h.db.count("SELECT ShowInReport FROM StockTransactions WHERE ItemCode = 2"), 1);
        // Still the one dialog from the failed try; a save that succeeds shows none.
        QCOMPARE(MobileServices::shownDialogs().size(), 1);
    }

    void orderContainer_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QVariant>("showMainTab");
        QTest::addColumn<bool>("hostBar");
        // The number 1 together with an order hides the host's action bar. The same value as text,
        // in the last row, leaves the bar in place.
        QTest::newRow("order") << "O" << "طلبية مبيعات" << QVariant(1) << false;
        QTest::newRow("invoice") << "S" << "فاتورة مبيعات" << QVariant(0) << true;
        // These four types share one caption. The invalid QVariant means the setting is not passed
        // at all, which also keeps the bar.
        for (const char *t : {"X", "C", "B", "L"})
            QTest::newRow(t) << t << "مرجعات مبيعات" << QVariant() << true;
        QTest::newRow("plain text") << "O" << "طلبية مبيعات" << QVariant("1") << true;
    }
    void orderContainer() {
        QFETCH(QString, type);
        QFETCH(QString, caption);
        QFETCH(QVariant, showMainTab);
        QFETCH(bool, hostBar);
        CheckoutHarness h;
        Order::Ord = CheckoutFixture::document(type);
        // Stands in for the screen around the order. It is shown, so that its action bar being
        // hidden can only come from the order's own decision.
        View host;
        host.setTitle("host");
        host.show();
        auto *tabs = new TabbedNavigator(&host, host.content());
        QVariantMap data;
        if (showMainTab.isValid()) data.insert("ShowMainTab", showMainTab);
        tabs->addTab("Order", "x", data);
        tabs->setSelectedIndex(0);
        auto *order = qobject_cast<OrderTabView *>(tabs->navigatorAt(0)->activeView());
        QVERIFY(order);
        QCOMPARE(order->LblSalesType->text(), caption);
        // The outer tab bar disappears in each case, whatever happens to the host's action bar.
        QVERIFY(!tabs->isTabBarVisible());
        QCOMPARE(!host.actionBar()->isHidden(), hostBar);
        // The customer label leads to the tab at index 2 and the button to the one at index 1,
        // counted from 0.
        order->LblCustomer0->click();
        QCOMPARE(order->tabv->selectedIndex(), 2);
        order->CmdTab1->click();
        QCOMPARE(order->tabv->selectedIndex(), 1);
    }
};

QTEST_MAIN(TstCheckoutScreens)
#include "tst_checkoutscreens.moc"
