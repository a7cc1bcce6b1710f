// The customer's order history on the dashboard: the list of his orders, the order detail
// with its buttons, delete, edit and copy into the entry frame.
#include "HistoryScreens.h"
#include "../customers/DashboardHarness.h"
#include "customers/DashTiles.h"
#include "archive/CustomerHistory.h"
#include "archive/DayListModel.h"
#include "archive/DetailLinesModel.h"
#include "core/Order.h"
#include "core/Theme.h"
#include "platform/ActionBar.h"
#include "platform/MobileServices.h"
#include "platform/TapLabel.h"

#include <QBuffer>
#include <QTableView>

namespace {

// "code type customer" headers and "code type item qty price" lines, every other column as
// the fixture writes it.
void store(ArchiveFixture &db, const QStringList &headers, const QStringList &lines) {
    // Fields are parted by single spaces, so "3 O 7" becomes code 3, type "O" and customer "7",
    // the last handed on as text. QVERIFY returns from this helper alone: a refused insert marks
    // the test failed while the caller's body runs on.
    for (const QString &h : headers) {
        const QStringList f = h.split(' ');
        QVERIFY(db.header(f[0].toLongLong(), f[1], f[2]));
    }
    // "10 O 102 3 1.5" reads as order 10 of type O, item 102, quantity 3, price 1.5. The word
    // "null" in the last place becomes an invalid QVariant, which is how a test asks for a line
    // with an empty price.
    for (const QString &l : lines) {
        const QStringList f = l.split(' ');
        QVERIFY(db.line(f[0].toLongLong(), f[1], f[2].toLongLong(), f[3].toDouble(),
                        f[4] == "null" ? QVariant() : QVariant(f[4].toDouble())));
    }
}

// Asks isHidden(), not isVisible(): the latter is false for every widget of a window that was
// never shown, and several tests never show theirs. The names come out in the order of the list
// below, so expected strings must keep that order too.
QString shownButtons(const CustomerDetailedView *v) {
    QStringList out;
    for (const QPushButton *b : {v->Cmdd, v->CmdEdit, v->CmdCopy0, v->CmdPrint})
        if (!b->isHidden()) out << b->objectName();
    return out.join(' ');
}

// Customer 7 with order 4 of one line of item 101, for the real dashboard.
bool orderOfCustomer7(CustomerFixture &db, const QString &name, double qty, double price) {
    // The inserts are chained with &&, so the first one that fails stops the rest and the caller's
    // QVERIFY sees false. The price2, equivalence and discount columns are all 0, which leaves the
    // total at plain quantity times price.
    return db.addCustomer(7, name) && db.run("INSERT INTO Item (ItemCode, ItemName, Price) VALUES (101, 'عصير', 1.5)") &&
           db.run("INSERT INTO Header (Code, Type, Customer, Dat, Status, CustName)"
                  " VALUES (4, 'O', '7', '2026-03-05', 0, :N)", {{":N", name}}) &&
           db.run("INSERT INTO StockTransactions (Code, Type, ItemCode, QTY, Price, Price2, Equivalance, Discount)"
                  " VALUES (4, 'O', 101, :Q, :P, 0, 0, 0)", {{":Q", qty}, {":P", price}});
}

// WCAG contrast ratio of two colours, 1 to 21.
double contrast(const QColor &a, const QColor &b) {
    // Relative luminance: each channel is made linear first, by division near black and by the
    // power curve above that, then weighted. The weights add up to 1, so white gives 1 and black
    // gives 0.
    const auto lum = [](const QColor &c) {
        const auto ch = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * ch(c.redF()) + 0.7152 * ch(c.greenF()) + 0.0722 * ch(c.blueF());
    };
    // The lighter colour goes on top whichever argument it came in, so the order of text and
    // background doesn't matter. White on black gives 1.05 / 0.05 = 21, two equal colours give 1.
    const double x = lum(a), y = lum(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// A row that doesn't exist has an invalid rectangle; the click then lands at a fixed point of the
// viewport, which is how an empty grid gets a real tap. The grid has to be laid out for the
// rectangle of a real row to mean anything.
void clickRow(QTableView *grid, int row) {
    const QRect cell = grid->visualRect(grid->model()->index(row, 0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.isValid() ? cell.center() : QPoint(20, 20));
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// one named without it. Each test builds its own fixture or harness, declared before the screens
// so that the database outlives them. What does cross from test to test is process-wide:
// Order::Ord, the MobileServices responder and the application's style sheet.
class TstCustomerHistory : public QObject {
    Q_OBJECT
private slots:
    void list_data() {
        QTest::addColumn<QString>("customer");  // the dashboard's LblCustomerCode
        QTest::addColumn<QString>("lblType");
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QStringList>("totals");
        // Sorted as text, descending, the codes would come as 3, 2, 10; as numbers 10 leads. The
        // totals follow the same order: 3 x 1.5 = 4.5, 2 x 5 = 10, 1 x 5 = 5.
        QTest::newRow("newest code first, as numbers")
            << "7" << "O" << QStringList{"3 O 7", "2 O 7", "10 O 7"}
            << QStringList{"3 O 101 2 5", "2 O 101 1 5", "10 O 102 3 1.5"} << QStringList{"10", "3", "2"}
            << QStringList{"4.5", "10", "5"};
        // Of five documents only 5 is both of type O and of customer 7; 8 is an order but belongs
        // to customer 8. The lines of invoice 6 equal those of order 5, so the 10 has to come from
        // order 5 alone.
        QTest::newRow("only his orders, not an invoice copied from one")
            << "7" << "O" << QStringList{"5 O 7", "6 S 7", "7 X 7", "9 L 7", "8 O 8"}
            << QStringList{"5 O 101 2 5", "6 S 101 2 5", "8 O 101 1 1"} << QStringList{"5"} << QStringList{"10"};
        // The label says X and an X document exists for him, yet the list must still hold order 5
        // and leave 6 out.
        QTest::newRow("orders whatever LblType holds")
            << "7" << "X" << QStringList{"5 O 7", "6 X 7"} << QStringList{} << QStringList{"5"} << QStringList{""};
        // No lines gives an empty cell, not "0".
        QTest::newRow("an order without lines: empty total")
            << "7" << "O" << QStringList{"4 O 7"} << QStringList{} << QStringList{"4"} << QStringList{""};
        // The priced line still counts, 2 x 5 = 10: one empty price must not empty the whole
        // total.
        QTest::newRow("a line with an empty price adds nothing")
            << "7" << "O" << QStringList{"4 O 7"} << QStringList{"4 O 101 2 5", "4 O 102 1 null"} << QStringList{"4"}
            << QStringList{"10"};
        // Order 4 and its line are stored for customer 9, so the empty list can come only from his
        // missing row in Customers.
        QTest::newRow("a customer missing from Customers: nothing")
            << "9" << "O" << QStringList{"4 O 9"} << QStringList{"4 O 101 1 1"} << QStringList{} << QStringList{};
        QTest::newRow("a customer without orders") << "8" << "O" << QStringList{"4 O 7"} << QStringList{}
                                                   << QStringList{} << QStringList{};
    }
    // The label is set before the list is asked for, so a list that went by LblType would show it.
    // Column 0 holds the codes and column 2 the totals.
    void list() {
        QFETCH(QString, customer);
        QFETCH(QString, lblType);
        QFETCH(QStringList, headers);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, codes);
        QFETCH(QStringList, totals);
        ArchiveFixture db;
        store(db, headers, lines);
        HistoryScreens screens(customer);
        screens.dash->type->setText(lblType);
        CustomerHistoryView *list = screens.list();
        QVERIFY(list);
        QCOMPARE(gridColumn(list->partiesGrid, 0), codes);
        QCOMPARE(gridColumn(list->partiesGrid, 2), totals);
    }

    // The Customer column is TEXT: a code bound as 7.0 would find nothing stored as "7".
    void customerCodeMeetsItsText() {
        // The second header is given the integer 7, which the TEXT column stores as "7". Both rows
        // must therefore answer to the text '7', and the read called with a plain 7 must find the
        // two of them.
        ArchiveFixture db;
        QVERIFY(db.header(4, "O", "7"));
        QVERIFY(db.header(5, "O", 7));
        QCOMPARE(db.value("SELECT count(*) FROM Header WHERE Customer = '7'").toInt(), 2);
        const auto rows = CustomerHistory::read(db.db(), 7, "O");
        QVERIFY(rows);
        QCOMPARE(rows->size(), 2);
    }

    // Each call of screens.list() must show the table as it stands at that moment: first order 4,
    // then 6 above 4 after a second header was stored behind its back.
    void listReadsAgainAtEachActivation() {
        ArchiveFixture db;
        store(db, {"4 O 7"}, {});
        HistoryScreens screens;
        QCOMPARE(gridColumn(screens.list()->partiesGrid, 0), QStringList{"4"});
        store(db, {"6 O 7"}, {});
        QCOMPARE(gridColumn(screens.list()->partiesGrid, 0), (QStringList{"6", "4"}));
        // With the table gone the read can't succeed. The grid must then be empty and not go on
        // showing 6 and 4 from the activation before.
        QVERIFY(db.run("DROP TABLE Header"));
        QCOMPARE(gridColumn(screens.list()->partiesGrid, 0), QStringList{});  // emptied first, then nothing read
    }

    // The window is shown first for two reasons: isVisible() is false for everything in an unshown
    // window, so the checks on the hidden fields would prove nothing, and the click needs a
    // laid-out grid.
    void rowTap() {
        ArchiveFixture db;
        store(db, {"10 O 7", "3 O 7"}, {});
        HistoryScreens screens;
        screens.nav.show();
        screens.dash->type->setText("O");
        CustomerHistoryView *list = screens.list();
        CustomerHistoryMain *host = qobject_cast<CustomerHistoryMain *>(list->hostView());
        QVERIFY(!host->TxtCode()->isVisible() && !host->TxtType()->isVisible());
        QVERIFY(!screens.dash->tabs->isTabBarVisible());
        QVERIFY(host->actionBar()->isHidden());
        // Order 10 stands in row 0, so row 1 is order 3. The tap has to carry both its code and
        // its type to the host before the detail tab can show the right customer.
        clickRow(list->partiesGrid, 1);
        QCOMPARE(host->TxtCode()->text(), QString("3"));
        QCOMPARE(host->TxtType()->text(), QString("O"));
        QCOMPARE(host->TabV()->selectedIndex(), int(CustomerHistoryHost::DetailTab));
        auto *detail = HistoryScreens::tab<CustomerDetailedView>(host, CustomerHistoryHost::DetailTab);
        QCOMPARE(detail->TxtCustomer->text(), QString("الاسم المخزن"));
    }

    void tapOnAnEmptyGridChangesNothing() {
        ArchiveFixture db;
        HistoryScreens screens;
        screens.nav.show();
        CustomerHistoryView *list = screens.list();
        CustomerHistoryMain *host = qobject_cast<CustomerHistoryMain *>(list->hostView());
        // Row 0 doesn't exist here, so the mouse click falls on the empty viewport, and
        // touchRow(0) then tries the same row without the mouse. Neither may fill the host's code
        // or type or leave the list tab.
        clickRow(list->partiesGrid, 0);
        list->touchRow(0);
        QCOMPARE(host->TxtCode()->text(), QString());
        QCOMPARE(host->TxtType()->text(), QString());
        QCOMPARE(host->TabV()->selectedIndex(), int(CustomerHistoryHost::ListTab));
    }

    void buttons_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("afterSent");  // a sent order was shown just before
        QTest::addColumn<QString>("customer");  // of the order shown; 9 is not in Customers
        QTest::addColumn<QString>("shown");
        // These two strings follow the fixed order in which shownButtons() names the buttons.
        const QString all = "Cmdd CmdEdit CmdCopy0 CmdPrint";
        const QString sent = "CmdCopy0 CmdPrint";
        // Status 1 alone takes delete and edit away; 0, 2, 3 and 5 leave all four buttons.
        for (int status : {0, 1, 2, 3, 5})
            QTest::addRow("status %d", status) << "O" << status << false << "7" << (status == 1 ? sent : all);
        // The rows after a sent order guard against buttons that stay hidden: the same screen has
        // just hidden two of them and must bring them back. That holds even when the order's
        // customer is missing from Customers and his labels can't be filled.
        QTest::newRow("not sent, after a sent one") << "O" << 0 << true << "7" << all;
        QTest::newRow("approved, after a sent one") << "O" << 5 << true << "7" << all;
        QTest::newRow("not sent, customer gone, after a sent one") << "O" << 0 << true << "9" << all;
        QTest::newRow("sent, whatever the type") << "L" << 1 << false << "7" << sent;
    }
    void buttons() {
        QFETCH(QString, type);
        QFETCH(int, status);
        QFETCH(bool, afterSent);
        QFETCH(QString, customer);
        QFETCH(QString, shown);
        ArchiveFixture db;
        // Order 11 has status 1 in each case and order 12 takes the status under test. With
        // afterSent, 11 is shown first and 12 follows through again(); otherwise 12 is the first
        // order shown.
        QVERIFY(db.header(11, type, "7", ArchiveFixture::Day, 1));
        QVERIFY(db.header(12, type, customer, ArchiveFixture::Day, status));
        HistoryScreens screens;
        CustomerDetailedView *detail = screens.detail(afterSent ? "11" : "12", type);
        if (afterSent) {
            // Proves the two buttons really were hidden before the second order is shown; without
            // it the last compare could pass with nothing to bring back.
            QCOMPARE(shownButtons(detail), QString("CmdCopy0 CmdPrint"));
            detail = screens.again(detail, "12");
        }
        QCOMPARE(shownButtons(detail), shown);
    }

    void labels_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("items");  // listed lines, by LiNumber
        QTest::addColumn<QStringList>("lineTotals");
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QString>("total");
        // 4.5 + 36 less 10 %, the second unit in; 4 x 2; 1 x 1 of an item gone from Item; an
        // empty discount adds nothing.
        QTest::newRow("the document total counts what the grid leaves out")
            << "12" << QStringList{"عصير", "قهوة"} << QStringList{"4.05", "8"} << "الاسم المخزن" << "45.45";
        // The line still appears, 2 x 5 = 10, but with customer 9 unknown both the name and the
        // document total stay empty.
        QTest::newRow("customer gone from Customers: lines only")
            << "13" << QStringList{"عصير"} << QStringList{"10"} << "" << "";
        QTest::newRow("no lines: empty total") << "14" << QStringList{} << QStringList{} << "الاسم المخزن" << "";
        QTest::newRow("no such document") << "99" << QStringList{} << QStringList{} << "" << "";
    }
    void labels() {
        QFETCH(QString, code);
        QFETCH(QStringList, items);
        QFETCH(QStringList, lineTotals);
        QFETCH(QString, customer);
        QFETCH(QString, total);
        ArchiveFixture db;
        QVERIFY(db.header(12, "O", "7"));
        // The lines are stored out of order: item 103 goes in first with LiNumber 2, item 101
        // second with LiNumber 1. The expected list starts with the latter, so a grid in insertion
        // order fails. In the grid item 101 comes to 4.5 less 10 % = 4.05; in the document total
        // it counts 40.5 less 10 % = 36.45, and 36.45 + 8 + 1 = 45.45.
        QVERIFY(db.line(12, "O", 103, 4, 2, 0, 0, 0, 2));
        QVERIFY(db.line(12, "O", 101, 3, 1.5, 2, 12, 10, 1));
        QVERIFY(db.line(12, "O", 999, 1, 1, 0, 0, 0, 3));
        QVERIFY(db.line(12, "O", 102, 1, 5, 0, 0, QVariant(), 4));
        QVERIFY(db.header(13, "O", "9"));
        QVERIFY(db.line(13, "O", 101, 2, 5));
        QVERIFY(db.header(14, "O", "7"));
        HistoryScreens screens;
        // Another order first, so that the labels are seen emptied by a second activation.
        QVERIFY(db.header(11, "O", "7", ArchiveFixture::Day, 0));
        // Order 11 belongs to customer 7, who is found, so his name is on the label before the
        // order under test replaces it. The cases that expect an empty name depend on this.
        CustomerDetailedView *detail = screens.detail("11");
        detail = screens.again(detail, code);
        QStringList names, totals;
        // Lines of this one item name are passed over, so neither their name nor their total is
        // compared. The rest are taken in the order the detail holds them, with totals written by
        // the same numberText() the expected strings assume.
        for (const DetailLine &l : detail->lines())
            if (l.ItemName != "شاي") {
                names << l.ItemName;
                totals << DayListModel::numberText(l.Total);
            }
        QCOMPARE(names, items);
        QCOMPARE(totals, lineTotals);
        QCOMPARE(detail->TxtCustomer->text(), customer);
        QCOMPARE(detail->TxtTotal->text(), total);
        // No case may hide a button, not even code 99, for which there is no header to read a
        // status from.
        QCOMPARE(shownButtons(detail), QString("Cmdd CmdEdit CmdCopy0 CmdPrint"));
    }

    void secondUnitColumns_data() {
        QTest::addColumn<QVariantList>("settings");  // ShowUnit2 of each Settings row
        QTest::addColumn<bool>("shown");
        QTest::newRow("no settings row") << QVariantList{} << false;
        QTest::newRow("ShowUnit2 0") << QVariantList{0} << false;
        QTest::newRow("ShowUnit2 1") << QVariantList{1} << true;
        // This row and the next belong together: a 1 in either place is enough, so reading just
        // the first or just the last Settings row would fail one of them. The last case also puts
        // a NULL beside the 1.
        QTest::newRow("1 in the first row only") << QVariantList{1, 0} << true;
        QTest::newRow("1 in the last row only") << QVariantList{QVariant(), 1} << true;
    }
    void secondUnitColumns() {
        QFETCH(QVariantList, settings);
        QFETCH(bool, shown);
        ArchiveFixture db;
        // Empties the table first so that it holds exactly the rows of the case, including none at
        // all.
        QVERIFY(db.run("DELETE FROM Settings"));
        for (const QVariant &v : settings) QVERIFY(db.run("INSERT INTO Settings (ShowUnit2) VALUES (:V)", {{":V", v}}));
        QVERIFY(db.header(12, "O", "7"));
        HistoryScreens screens;
        CustomerDetailedView *detail = screens.detail("12");
        QCOMPARE(!detail->Lst->isColumnHidden(DetailLinesModel::Price2), shown);
        QCOMPARE(!detail->Lst->isColumnHidden(DetailLinesModel::QTY2), shown);
        // The Check column stays hidden whatever ShowUnit2 says, so it must not be switched along
        // with the two second-unit columns.
        QVERIFY(detail->Lst->isColumnHidden(DetailLinesModel::Check));
    }

    void backToTheList_data() {
        QTest::addColumn<QString>("control");
        QTest::newRow("navigation button") << "CmdBack";
        QTest::newRow("LblCustomer0") << "LblCustomer0";
        QTest::newRow("LblCustomer1") << "LblCustomer1";
        QTest::newRow("TxtCustomer") << "TxtCustomer";
    }
    void backToTheList() {
        QFETCH(QString, control);
        ArchiveFixture db;
        QVERIFY(db.header(12, "O", "7"));
        HistoryScreens screens;
        CustomerDetailedView *detail = screens.detail("12");
        auto *host = qobject_cast<CustomerHistoryMain *>(detail->hostView());
        // One column of names serves two kinds of control: the navigation button is a QPushButton
        // and gets a click, while for the labels the lookup gives null and their tapped signal is
        // emitted directly.
        if (auto *b = detail->findChild<QPushButton *>(control)) b->click();
        else emit detail->findChild<TapLabel *>(control)->tapped();
        QCOMPARE(host->TabV()->selectedIndex(), int(CustomerHistoryHost::ListTab));
        // Going back changes the tab only; the host keeps the code of the order last shown.
        QCOMPARE(host->TxtCode()->text(), QString("12"));
    }

    void pictureOfTheSelectedLine() {
        ArchiveFixture db;
        // A small picture is encoded to PNG in memory and stored with item 101, the item of the
        // order's only line, so the callout has something it can decode.
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        QVERIFY(image.save(&buffer, "PNG"));
        QVERIFY(db.run("UPDATE Item SET Picture = :P WHERE ItemCode = 101", {{":P", png}}));
        store(db, {"12 O 7"}, {"12 O 101 1 1"});
        HistoryScreens screens;
        CustomerDetailedView *detail = screens.detail("12");
        // The line is made current before the signal goes out, as a real double click would do.
        // Emitting the signal directly spares the test from showing the window.
        detail->Lst->setCurrentIndex(detail->Lst->model()->index(0, 1));
        emit detail->Lst->doubleClicked(detail->Lst->currentIndex());
        QVERIFY(detail->OpenPic());
        // The cast gives both sides the same type, which QCOMPARE requires.
        QCOMPARE(detail->OpenPic()->anchor(), static_cast<QWidget *>(detail->LblCustomer1));
        QVERIFY(!detail->OpenPic()->findChild<QLabel *>("img")->pixmap().isNull());
        detail->OpenPic()->findChild<QPushButton *>("CmdClose")->click();
        QVERIFY(Callout::openCallouts().isEmpty());
    }

    void deleteRemovesExactlyTheOrder() {
        ArchiveFixture db;
        // Code 12 exists both as an order and as an invoice, so a delete that went by the code
        // alone would take the invoice too.
        store(db, {"12 O 7", "12 S 7", "13 O 7"}, {"12 O 101 1 1", "12 S 101 1 1", "13 O 101 1 1"});
        HistoryScreens screens;
        CustomerDetailedView *detail = screens.detail("12");
        auto *host = qobject_cast<CustomerHistoryMain *>(detail->hostView());
        detail->Cmdd->click();
        QVERIFY(detail->AlertMe());
        QCOMPARE(detail->AlertMe()->anchor(), static_cast<QWidget *>(detail->Cmdd));
        // Cancelling must leave all three headers; the second click on the button has to bring up
        // the question anew.
        detail->AlertMe()->findChild<QPushButton *>("CmdCancel")->click();
        QCOMPARE(db.value("SELECT count(*) FROM Header").toInt(), 3);
        detail->Cmdd->click();
        detail->AlertMe()->findChild<QPushButton *>("CmdConfirm")->click();
        // The inner SELECT puts the rows in the order they were stored, so the joined text can be
        // compared whole. Invoice 12 and order 13 remain, here and among the lines below.
        QCOMPARE(db.value("SELECT group_concat(Code || Type, ' ') FROM (SELECT Code, Type FROM Header ORDER BY rowid)")
                     .toString(),
                 QString("12S 13O"));
        QCOMPARE(db.value("SELECT group_concat(Code || Type, ' ') FROM (SELECT Code, Type FROM StockTransactions"
                          " ORDER BY rowid)")
                     .toString(),
                 QString("12S 13O"));
        // After the delete the screen returns to the list by itself, and the list has been read
        // again: order 12 is gone from it.
        QCOMPARE(host->TabV()->selectedIndex(), int(CustomerHistoryHost::ListTab));
        auto *list = HistoryScreens::tab<CustomerHistoryView>(host, CustomerHistoryHost::ListTab);
        QCOMPARE(gridColumn(list->partiesGrid, 0), QStringList{"13"});
    }

    // Header and lines go in one transaction: lines left behind would join the next order
    // that takes the freed code.
    void failedDeleteLeavesTheOrderWhole() {
        ArchiveFixture db;
        store(db, {"12 O 7"}, {"12 O 101 1 1"});
        // The trigger refuses every delete of a line with the message 'no'. ABORT undoes only the
        // statement that failed, so a header deleted just before would stay deleted unless the
        // whole transaction is rolled back.
        QVERIFY(db.run("CREATE TRIGGER keep BEFORE DELETE ON StockTransactions BEGIN SELECT RAISE(ABORT, 'no'); END"));
        HistoryScreens screens;
        CustomerDetailedView *detail = screens.detail("12");
        const QString before = db.documents();
        detail->Cmdd->click();
        // The responder must be in place before the confirming click, since that click raises the
        // error dialog. Clearing the record first makes the later count of one mean this dialog
        // alone.
        MobileServices::setResponder([](const MobileServices::Dialog &) { return true; });
        MobileServices::clearShownDialogs();
        detail->AlertMe()->findChild<QPushButton *>("CmdConfirm")->click();
        // The dialogs are copied and the responder removed before the first compare: a failing
        // compare leaves the test at once, and the responder would then answer for the tests that
        // follow.
        const auto dialogs = MobileServices::shownDialogs();
        MobileServices::setResponder({});
        QCOMPARE(db.documents(), before);
        // Told as the archive's own detail tells it, with the database's reason.
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs.first().title, QStringLiteral("خطأ"));
        QVERIFY2(dialogs.first().message.startsWith(QStringLiteral("تعذر حذف المستند: ")) &&
                     dialogs.first().message.contains("no"),
                 qPrintable(dialogs.first().message));
    }

    void reopen_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("type");
        QTest::addColumn<double>("code");
        QTest::newRow("edit: the same order") << "CmdEdit" << "O" << 12.0;
        // The highest sales invoice in the table is 5, so the copy gets 6. The order's own 12 must
        // play no part in the numbering.
        QTest::newRow("copy: the next sales invoice") << "CmdCopy0" << "S" << 6.0;
    }
    void reopen() {
        QFETCH(QString, button);
        QFETCH(QString, type);
        QFETCH(double, code);
        ArchiveFixture db;
        store(db, {"12 O 7", "1 S 8", "5 S 8"}, {"12 O 101 3 1.5", "12 O 999 1 1"});
        HistoryScreens screens;
        CustomerDetailedView *detail = screens.detail("12");
        detail->findChild<QPushButton *>(button)->click();
        QCOMPARE(screens.dash->mainCalls.size(), 1);
        const QVariantMap data = screens.dash->mainCalls.first();
        // QVariantMap keeps its keys sorted, so this compare also fails if a key is added or
        // dropped, whatever order they were set in.
        QCOMPARE(data.keys(), (QStringList{"Cod", "Nam", "ShowMainTab"}));
        QCOMPARE(data["Nam"].toString(), QString("الاسم المخزن"));
        QCOMPARE(data["Cod"].toDouble(), 7.0);
        QCOMPARE(data["ShowMainTab"].toInt(), 0);
        // The opened document lies in a static that all tests share, so these values count only
        // because the button was just clicked and has filled it anew.
        const OrderClass &doc = Order::Ord;
        QVERIFY(doc.edit);
        QCOMPARE(doc.Hdr.Type, type);
        QCOMPARE(doc.Hdr.Code, code);
        QCOMPARE(doc.Hdr.Status, 500);
        QCOMPARE(doc.Hdr.CustomerPL, QString("7"));
        // Two lines were stored, but item 999 is not in Item and its line is left out. What
        // remains is 3 x 1.5 = 4.5.
        QCOMPARE(doc.Stock.size(), 1);
        QCOMPARE(doc.Stock.at(0).Total, 4.5);
        QCOMPARE(db.value("SELECT count(*) FROM Header").toInt(), 3);  // nothing written
    }

    // Edit is tried on an order whose customer is gone and copy on one without lines. The
    // dashboard must not be asked to open the entry frame either time.
    void reopenThatCannotOpenCallsNothing() {
        ArchiveFixture db;
        store(db, {"12 O 9", "13 O 7"}, {"12 O 101 1 1"});
        HistoryScreens screens;
        CustomerDetailedView *detail = screens.detail("12");  // customer gone: no price list
        detail->CmdEdit->click();
        detail = screens.again(detail, "13");  // no lines
        detail->CmdCopy0->click();
        QVERIFY(screens.dash->mainCalls.isEmpty());
    }

    // The detail as the dashboard gives it room in a 1280 x 800 window, with the application's
    // fonts, theme and direction: every button of its bar shows its caption whole, and the
    // title, the customer and the total (captions and values) are shown whole in a colour
    // that stands out from what is drawn behind them.
    void detailAt1280() {
        Theme::apply(*qApp);
        DashboardHarness h;
        HistoryScreens::registerOurs();
        // The long name and the total of 1234 x 11.125 = 13728.25 are there to strain the width of
        // the labels.
        QVERIFY(orderOfCustomer7(h.db, "مؤسسة الريان التجارية للمواد الغذائية", 1234, 11.125));
        h.nav.resize(1280, 800);
        h.nav.show();
        QVERIFY(QTest::qWaitForWindowExposed(&h.nav));
        h.open(7, "مؤسسة الريان التجارية للمواد الغذائية");
        h.dash->Execute(DashAction::OrderArchive);
        auto *history = qobject_cast<CustomerHistoryMain *>(h.dash->TbDash->navigatorAt(1)->activeView());
        QVERIFY(history);
        HistoryScreens::tab<CustomerHistoryView>(history, CustomerHistoryHost::ListTab)->touchRow(0);
        auto *detail = HistoryScreens::tab<CustomerDetailedView>(history, CustomerHistoryHost::DetailTab);
        QVERIFY(detail && detail->isVisible());
        // Lets pending layout and paint events run before the picture is taken, since sizes and
        // pixels are both measured below.
        QCoreApplication::processEvents();
        const QImage shot = h.nav.grab().toImage();
        // With the variable set, the picture is also written to that path for looking at; it has
        // no effect on the result.
        if (const QString path = qEnvironmentVariable("VX_HISTORYDETAIL_PNG"); !path.isEmpty()) shot.save(path);
        const QRect window = h.nav.rect();

        // Buttons hidden for this order are skipped. For the others sizeHint() is the room the
        // caption needs under the current style, and the button must also lie wholly inside the
        // window.
        for (QPushButton *b : detail->actionBar()->findChildren<QPushButton *>()) {
            if (!b->isVisible()) continue;
            QVERIFY2(b->width() >= b->sizeHint().width() && b->height() >= b->sizeHint().height(),
                     qPrintable(b->text()));
            QVERIFY2(window.contains(QRect(b->mapTo(&h.nav, QPoint(0, 0)), b->size())), qPrintable(b->text()));
        }
        QCOMPARE(detail->TxtTotal->text(), QString("13728.25"));
        QCOMPARE(detail->TxtCustomer->text(), QString("مؤسسة الريان التجارية للمواد الغذائية"));
        for (QLabel *l : {detail->TxtCode, static_cast<QLabel *>(detail->LblCustomer0), static_cast<QLabel *>(detail->TxtCustomer),
                          static_cast<QLabel *>(detail->LblCustomer1), detail->TxtTotal}) {
            QVERIFY2(l->isVisible(), qPrintable(l->text()));
            // The width is measured in the label's own font and held against contentsRect(), since
            // margins take away from the room for text.
            const int needed = l->fontMetrics().horizontalAdvance(l->text());
            QVERIFY2(l->contentsRect().width() >= needed && l->height() >= l->fontMetrics().height(),
                     qPrintable(QStringLiteral("%1: %2 < %3").arg(l->text()).arg(l->width()).arg(needed)));
            const QRect at(l->mapTo(&h.nav, QPoint(0, 0)), l->size());
            QVERIFY2(window.contains(at), qPrintable(l->text()));
            // The label's own text colour, as its style sheet sets it, against the pixel behind
            // it at a corner no glyph reaches.
            const QColor text = l->palette().color(l->foregroundRole());
            // Widget positions are in logical pixels and the picture in device pixels: at a ratio
            // of 2 the point (10, 20) is pixel (20, 40).
            const QColor behind = shot.pixelColor(at.topLeft() * shot.devicePixelRatio());
            // 4.5 is the WCAG AA minimum for text of normal size.
            QVERIFY2(contrast(text, behind) >= 4.5, qPrintable(QStringLiteral("%1: %2 on %3")
                                                                   .arg(l->text(), text.name(), behind.name())));
        }
        QCOMPARE(detail->TxtCode->text(), QString("تفاصيل طلبية الزبون"));
        // The style sheet belongs to the application, so it is taken off again for the tests that
        // run after this one.
        qApp->setStyleSheet(QString());
    }

    // Through the real dashboard: the order-archive tile, the entry frame on the main
    // navigator, the tile again from the detail, the tasks tile.
    void onTheDashboard() {
        DashboardHarness h;
        HistoryScreens::registerOurs();  // over the harness's stand-ins
        QVERIFY(orderOfCustomer7(h.db, "بقالة الأمل", 2, 1.5));
        h.open(7, "بقالة الأمل");
        h.dash->Execute(DashAction::OrderArchive);
        // The archive opens in a tab of the dashboard itself, whose tab bar stays hidden; the
        // tiles are the way between the tabs.
        QCOMPARE(h.dash->TbDash->selectedIndex(), int(DashboardHost::HistoryTab));
        QVERIFY(!h.dash->TbDash->isTabBarVisible());
        auto *history = qobject_cast<CustomerHistoryMain *>(h.dash->TbDash->navigatorAt(1)->activeView());
        QVERIFY(history);
        auto *list = HistoryScreens::tab<CustomerHistoryView>(history, CustomerHistoryHost::ListTab);
        QCOMPARE(gridColumn(list->partiesGrid, 0), QStringList{"4"});
        list->touchRow(0);
        auto *detail = HistoryScreens::tab<CustomerDetailedView>(history, CustomerHistoryHost::DetailTab);
        QCOMPARE(detail->TxtTotal->text(), QString("3"));
        // Edit leaves the dashboard: the entry frame goes on top of the main navigator with the
        // customer's name and code. It has to be popped before the tiles are used again.
        detail->CmdEdit->click();
        QCOMPARE(h.top(), QString("ListViewTab"));
        const QVariantMap data = h.topData();
        QCOMPARE(data["Nam"].toString(), QString("بقالة الأمل"));
        QCOMPARE(data["Cod"].toDouble(), 7.0);
        QCOMPARE(data["ShowMainTab"].toInt(), 0);
        h.nav.popView();

        h.dash->Execute(DashAction::OrderArchive);  // from the detail: the list, read again
        QCOMPARE(history->TabV()->selectedIndex(), int(CustomerHistoryHost::ListTab));
        h.dash->Execute(DashAction::Tasks);
        QCOMPARE(h.dash->TbDash->selectedIndex(), int(DashboardHost::NotesTab));
        auto *notes = qobject_cast<CustomerNotesView *>(h.dash->TbDash->navigatorAt(8)->activeView());
        QVERIFY(notes);
        // The new note must be stored under customer 7, which shows that the notes screen was
        // given the dashboard's customer.
        notes->Add();
        QCOMPARE(h.db.count("SELECT count(*) FROM MyCustomerNotes WHERE Customer = '7'"), 1);
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(TstCustomerHistory)
#include "tst_customerhistory.moc"
