// The document archive: routing between its tabs, the document detail's buttons, delete and
// un-post, and reopening a stored document into item entry, through to the checkout's save.
#include "ArchiveFixture.h"
#include "archive/DayListView.h"
#include "archive/DetailStockView.h"
#include "archive/DocumentReopen.h"
#include "checkout/DocumentSave.h"
#include "platform/ActionBar.h"
#include "platform/MobileServices.h"
#include "platform/TapLabel.h"
#include "receipts/DetailPaymentView.h"

#include <QTableWidget>

using Kind = DocumentReopen::Kind;
using Outcome = DocumentReopen::Outcome;
// Registers the enums with Qt's meta-type system, so that the data tables can hold them as
// columns.
Q_DECLARE_METATYPE(DocumentReopen::Kind)
Q_DECLARE_METATYPE(DocumentReopen::Outcome)

namespace {

// The lists are opened without choosing a date, so a document that has to appear in one carries
// this date. Documents shown directly by code and type may have another.
const QString Today = DateText(QDate::currentDate());

// One document of each listed type on today's date, named after its type.
void storeOneOfEach(ArchiveFixture &db) {
    // The codes differ by type, so a row taken from the wrong list is noticed by its code as well
    // as its type.
    const QList<QPair<qint64, QString>> docs{{11, "O"}, {21, "P"}, {31, "X"}, {41, "L"}, {51, "S"}, {61, "V"}};
    for (const auto &[code, type] : docs) {
        QVERIFY(db.header(code, type, "7", Today, type == "L" ? 1 : 0, "زبون " + type));
        if (type != "P" && type != "V") QVERIFY(db.line(code, type, 101, 2, 5));
    }
    // A receipt has no stock lines; this payment is the one row that the receipt detail's grid
    // must show.
    QVERIFY(db.run("INSERT INTO TblTransactions (Code, Type, Amount, PaymentType) VALUES (21, 'P', 40, 1)"));
}

// Shows document (code, type) in the detail tab as a list's row touch does.
DetailStockView *showDetail(AllOrders *archive, const QString &code, const QString &type) {
    // Going through the orders list first makes the detail newly selected even if it was already
    // showing, so it loads again. Code and type must be set before the detail is selected, because
    // it takes the document from these two fields.
    archive->TabV()->setSelectedIndex(AllOrders::Orders);
    archive->TxtCode()->setText(code);
    archive->TxtType()->setText(type);
    archive->TabV()->setSelectedIndex(AllOrders::Detail);
    return ArchiveScreens::active<DetailStockView>(archive);
}

// Uses isHidden, which tells a button's own state, because the window is normally not shown and
// isVisible would then be false for every button. The names come in a fixed order, so the result
// compares as one string.
QString shownButtons(DetailStockView *v) {
    QStringList out;
    for (const char *name : {"Cmdd", "CmdEdit", "button5", "CmdLoading"})
        if (!v->findChild<QPushButton *>(name)->isHidden()) out << name;
    return out.join(' ');
}

QString label(QWidget *v, const char *name) { return v->findChild<QLabel *>(name)->text(); }

// Removes the invisible marks U+2066 and U+2069, which isolate left-to-right text such as numbers
// inside right-to-left text, so that totals compare as plain digits.
QString stripped(QString text) {
    return text.remove(QChar(0x2066)).remove(QChar(0x2069));
}

// Document 12 of `type` from 15 January: lines stored out of LiNumber order, the last one's
// item gone from Item (it is not rebuilt).
void storeReopenable(ArchiveFixture &db, const QString &type) {
    // An approved order gets status 1 and the other types 0, so the round trip can tell a status
    // that was reset from one that was set.
    QVERIFY(db.header(12, type, "7", "2026-01-15", type == "L" ? 1 : 0));
    QVERIFY(db.line(12, type, 103, 4, 2, 0, 0, 0, 2));
    QVERIFY(db.line(12, type, 101, 3, 1.5, 2, 12, 10, 1));
    QVERIFY(db.line(12, type, 999, 1, 1, 0, 0, 0, 3));
}

DocumentSaveInput saveInput(const QString &path) {
    DocumentSaveInput in;
    in.databasePath = path;
    in.remarks = QStringLiteral("ملاحظة");
    return in;
}

}  // namespace

// Each test builds its own database, so no test relies on documents left by another. Where screens
// are needed they are declared after the fixture, which makes them go first at the end.
class TstArchive : public QObject {
    Q_OBJECT
private slots:
    void routing_data() {
        QTest::addColumn<QString>("steps");  // bN button N, lN label N, r row 0, back, del, home
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("customer");  // the detail's TxtCustomer on tab 4
        QTest::newRow("opening") << "" << 0 << "" << "" << "";
        for (int i = 1; i < 6; ++i) {
            // Indexed by button number: button 3, for example, leads to tab 6. Tabs 4 and 5 are
            // missing because they are the details, which these tests reach through a row.
            static const int tabs[] = {0, 1, 3, 6, 7, 8};
            QTest::addRow("button %d", i) << QString("b%1").arg(i) << tabs[i] << "" << "" << "";
            // The label belonging to a button leads back to the orders list, whichever tab the
            // button had opened.
            QTest::addRow("label after button %d", i) << QString("b%1 l%1").arg(i) << 0 << "" << "" << "";
        }
        QTest::newRow("order row") << "r" << 4 << "11" << "O" << "زبون O";
        QTest::newRow("receipt row") << "b1 r" << 5 << "21" << "P" << "";
        QTest::newRow("return row") << "b2 r" << 4 << "31" << "X" << "زبون X";
        QTest::newRow("approved row") << "b4 r" << 4 << "41" << "L" << "زبون L";
        QTest::newRow("invoice row") << "b5 r" << 4 << "51" << "S" << "زبون S";
        // Touching a visit hands nothing over: the tab stays at 6 and code and type stay empty.
        QTest::newRow("visit row: nothing") << "b3 r" << 6 << "" << "" << "";
        // Back returns to the list that fits the document's type and leaves the code and type
        // handed over in place.
        QTest::newRow("back from an order") << "r back" << 0 << "11" << "O" << "";
        QTest::newRow("back from a receipt") << "b1 r back" << 1 << "21" << "P" << "";
        QTest::newRow("back from a return") << "b2 r back" << 3 << "31" << "X" << "";
        QTest::newRow("back from an approved order") << "b4 r back" << 7 << "41" << "L" << "";
        QTest::newRow("back from an invoice") << "b5 r back" << 8 << "51" << "S" << "";
        // Unlike back, which returns to tab 3 for a return, a delete ends on the orders list for
        // this type too.
        QTest::newRow("delete of a return: the orders list") << "b2 r del" << 0 << "31" << "X" << "";
        QTest::newRow("the last hand-over wins") << "r b2 r" << 4 << "31" << "X" << "زبون X";
        QTest::newRow("home, then a new archive") << "b2 r home" << 0 << "" << "" << "";
    }
    void routing() {
        QFETCH(QString, steps);
        QFETCH(int, tab);
        QFETCH(QString, code);
        QFETCH(QString, type);
        QFETCH(QString, customer);
        ArchiveFixture db;
        storeOneOfEach(db);
        ArchiveScreens screens;
        AllOrders *archive = screens.open();
        QVERIFY(archive);
        // Skipping empty parts makes the empty steps of the first row mean no step at all, so that
        // row checks the archive as it opens.
        for (const QString &step : steps.split(' ', Qt::SkipEmptyParts)) {
            // Looked up again for each step, since the step before may have changed the tab.
            View *active = ArchiveScreens::tabView(archive, archive->TabV()->selectedIndex());
            // This must be tested before the button steps: "back" also starts with b, and its rest
            // "ack" converts to 0, which would click button 0.
            if (step == "back") active->findChild<QPushButton *>("CmdBack")->click();
            else if (step.startsWith('b')) archive->tabButtons().at(step.mid(1).toInt())->click();
            else if (step.startsWith('l')) emit archive->tabLabels().at(step.mid(1).toInt())->tapped();
            else if (step == "r") qobject_cast<DayListView *>(active)->touchRow(0);
            else if (step == "del") {
                active->findChild<QPushButton *>("Cmdd")->click();
                // The delete asks first; its callout is the one opened last, and nothing is
                // deleted until it is confirmed.
                Callout::openCallouts().last()->findChild<QPushButton *>("CmdConfirm")->click();
            } else if (step == "home") {
                archive->actionBar()->findChild<QPushButton *>("CmdHome")->click();
                QCOMPARE(screens.nav.names(), QStringList({"Home"}));
                // From here on the checks concern the new archive, which must start on the orders
                // list without the code and type of the one that was left.
                archive = screens.open();
            }
        }
        QCOMPARE(archive->TabV()->selectedIndex(), tab);
        QVERIFY(!archive->TabV()->isTabBarVisible());
        QCOMPARE(archive->TxtCode()->text(), code);
        QCOMPARE(archive->TxtType()->text(), type);
        if (tab == AllOrders::Detail) QCOMPARE(label(ArchiveScreens::tabView(archive, tab), "TxtCustomer"), customer);
        if (tab == AllOrders::ReceiptDetail)
            QCOMPARE(ArchiveScreens::active<DetailPaymentView>(archive)->findChild<QTableWidget *>("partiesGrid")->rowCount(), 1);
    }

    void detailButtons_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("shown");
        QTest::newRow("order, not sent") << "O" << 0 << "Cmdd CmdEdit button5";
        // Status 1 takes delete and edit away from orders, invoices and returns, leaving only
        // button5. The rows for 2 and 3 show that this is a test for exactly 1, not for any status
        // above 0.
        QTest::newRow("order, sent") << "O" << 1 << "button5";
        QTest::newRow("order, received") << "O" << 2 << "Cmdd CmdEdit button5";
        QTest::newRow("order, issued") << "O" << 3 << "Cmdd CmdEdit button5";
        QTest::newRow("invoice, sent") << "S" << 1 << "button5";
        QTest::newRow("return, sent") << "X" << 1 << "button5";
        // An approved order keeps delete and edit even at status 1, and is the only type here that
        // also offers CmdLoading.
        QTest::newRow("approved, sent") << "L" << 1 << "Cmdd CmdEdit button5 CmdLoading";
        QTest::newRow("approved, not sent") << "L" << 0 << "Cmdd CmdEdit button5 CmdLoading";
    }
    void detailButtons() {
        QFETCH(QString, type);
        QFETCH(int, status);
        QFETCH(QString, shown);
        ArchiveFixture db;
        QVERIFY(db.header(12, type, "7", Today, status));
        QVERIFY(db.line(12, type, 101, 2, 5));
        ArchiveScreens screens;
        DetailStockView *detail = showDetail(screens.open(), "12", type);
        QVERIFY(detail);
        QCOMPARE(shownButtons(detail), shown);
    }

    void detailShowsTheDocument() {
        ArchiveFixture db;
        QVERIFY(db.header(12, "O"));
        // The document total counts (0 + 2 * 12) * 5 = 120 less 10 percent, which is 108, while
        // the line's own total is 0 * 5 = 0.
        QVERIFY(db.line(12, "O", 102, 0, 5, 2, 12, 10, 3));    // second units only: line 0, document 108
        QVERIFY(db.line(12, "O", 101, 2, 5, 0, 0, 10, 1));     // 9
        QVERIFY(db.line(12, "O", 999, 1, 100, 0, 0, 0, 2));    // item gone: not listed, counted
        QVERIFY(db.line(12, "O", 103, 1, 4, 0, 0, QVariant(), 4));  // NULL discount: empty, not counted
        QVERIFY(db.run("INSERT INTO Settings (ShowUnit2) VALUES (1), (0)"));
        QVERIFY(db.run("UPDATE Item SET Picture = :P WHERE ItemCode = 102", {{":P", QByteArray("not an image")}}));
        ArchiveScreens screens;
        AllOrders *archive = screens.open();
        DetailStockView *detail = showDetail(archive, "12", "O");
        QStringList lines;
        for (const DetailLine &l : detail->lines())
            lines << l.ItemName + " " + (l.Total.isNull() ? QString("-") : QString::number(l.Total.toDouble()));
        // The first two were stored the other way round, so the list does not follow the order of
        // storing. The dash stands for a total that is NULL, as opposed to 0.
        QCOMPARE(lines, QStringList({"عصير 9", "شاي 0", "قهوة -"}));
        // 108 + 9 + 100 = 217: the line whose item is gone adds its 100 although it is not listed,
        // and the line with the NULL discount adds nothing.
        QCOMPARE(stripped(label(detail, "TxtTotal")), QString("217"));
        QCOMPARE(label(detail, "TxtCustomer"), QString("الاسم المخزن"));
        auto *grid = detail->findChild<QTableView *>("Lst");
        // The last Settings row says 0; any row with 1 shows the second-unit columns.
        QVERIFY(!grid->isColumnHidden(7) && !grid->isColumnHidden(8));
        QVERIFY(archive->actionBar()->isVisibleTo(archive));

        // The picture callout: opened without a selection it shows nothing new; closed on leaving.
        detail->openPicture();
        QVERIFY(detail->OpenPic());
        // Row 1 is item 102, whose stored picture is not an image; the callout must open all the
        // same.
        grid->setCurrentIndex(grid->model()->index(1, 1));
        detail->openPicture();
        QVERIFY(detail->OpenPic());
        archive->tabButtons().at(1)->click();
        // Either outcome will do: the callout is gone, or it still exists but is hidden.
        QVERIFY(!detail->OpenPic() || !detail->OpenPic()->isVisible());

        // A document without header row (its customer gone): no name, total 0.
        QVERIFY(db.run("UPDATE Header SET Customer = '99'"));
        detail = showDetail(archive, "12", "O");
        QCOMPARE(label(detail, "TxtCustomer"), QString());
        QCOMPARE(stripped(label(detail, "TxtTotal")), QString("0"));
        QCOMPARE(shownButtons(detail), QString("Cmdd CmdEdit button5"));
        // Saves a screenshot into the directory named by VX_SHOTS; without that variable the test
        // ends here and never shows the window.
        if (const QString out = qEnvironmentVariable("VX_SHOTS"); !out.isEmpty()) {
            screens.nav.show();
            screens.nav.grab().save(out + "/DetailStockView.png");
        }
    }

    void unpostKeepsTheButtonsUntilShownAgain() {
        ArchiveFixture db;
        QVERIFY(db.header(12, "O", "7", Today, 1));
        QVERIFY(db.line(12, "O", 101, 2, 5));
        // Has the same code and is sent as well, so an un-post that looked at the code alone would
        // change this document too.
        QVERIFY(db.header(12, "L", "7", Today, 1));
        ArchiveScreens screens;
        AllOrders *archive = screens.open();
        DetailStockView *detail = showDetail(archive, "12", "O");
        detail->findChild<QPushButton *>("button5")->click();
        QCOMPARE(db.value("SELECT Status FROM Header WHERE Type = 'O'").toInt(), 0);
        QCOMPARE(db.value("SELECT Status FROM Header WHERE Type = 'L'").toInt(), 1);
        // The database already says 0, but the open detail keeps the buttons it worked out when it
        // was shown.
        QCOMPARE(shownButtons(detail), QString("button5"));
        // The view is the same object as before, so the new buttons come from showing it again and
        // not from building it.
        QCOMPARE(showDetail(archive, "12", "O"), detail);
        QCOMPARE(shownButtons(detail), QString("Cmdd CmdEdit button5"));
    }

    void refusedUnpostTellsWhy() {
        ArchiveFixture db;
        QVERIFY(db.header(12, "O", "7", Today, 1));
        QVERIFY(db.line(12, "O", 101, 2, 5));
        // Makes every later update of Header fail with the text 'kept', which the test then looks
        // for in the dialog. It has to come after the header is stored and before the button is
        // clicked.
        QVERIFY(db.run("CREATE TRIGGER KeepSent BEFORE UPDATE ON Header BEGIN SELECT RAISE(ABORT, 'kept'); END"));
        ArchiveScreens screens;
        AllOrders *archive = screens.open();
        DetailStockView *detail = showDetail(archive, "12", "O");
        // Answers dialogs at once, so that none waits for a user. The responder is static and is
        // therefore taken out again below, before the first check that could end the test early.
        MobileServices::setResponder([](const MobileServices::Dialog &) { return true; });
        // The record of dialogs is shared as well; emptying it makes the count below cover this
        // click alone.
        MobileServices::clearShownDialogs();
        detail->findChild<QPushButton *>("button5")->click();
        const auto dialogs = MobileServices::shownDialogs();
        MobileServices::setResponder({});
        QCOMPARE(db.value("SELECT Status FROM Header").toInt(), 1);
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs.first().title, QStringLiteral("خطأ"));
        // The message must start with the fixed wording and also carry the database's own reason.
        QVERIFY2(dialogs.first().message.startsWith(QStringLiteral("تعذر إلغاء ترحيل المستند: ")) &&
                     dialogs.first().message.contains("kept"),
                 qPrintable(dialogs.first().message));
        QCOMPARE(shownButtons(detail), QString("button5"));  // still sent
    }

    void deleteRemovesExactlyTheDocument() {
        ArchiveFixture db;
        // 12 O shares its code with 12 S and its type with 13 O, so a delete that matches only one
        // of the two takes away too much and fails the checks.
        for (const char *t : {"O", "S"}) {
            QVERIFY(db.header(12, t, "7", Today));
            QVERIFY(db.line(12, t, 101, 2, 5));
            QVERIFY(db.line(12, t, 102, 1, 5));
        }
        QVERIFY(db.header(13, "O", "7", Today));
        QVERIFY(db.line(13, "O", 101, 2, 5));
        ArchiveScreens screens;
        AllOrders *archive = screens.open();
        DetailStockView *detail = showDetail(archive, "12", "O");
        detail->findChild<QPushButton *>("Cmdd")->click();
        QVERIFY(detail->AlertMe());
        // Cancelling must leave the document stored, and the delete button must still work for a
        // second attempt.
        detail->AlertMe()->findChild<QPushButton *>("CmdCancel")->click();
        QCOMPARE(db.value("SELECT count(*) FROM Header WHERE Code = 12 AND Type = 'O'").toInt(), 1);
        detail->findChild<QPushButton *>("Cmdd")->click();
        detail->AlertMe()->findChild<QPushButton *>("CmdConfirm")->click();
        QCOMPARE(db.value("SELECT group_concat(Code || Type) FROM Header").toString(), QString("12S,13O"));
        QCOMPARE(db.value("SELECT group_concat(Code || Type || ItemCode) FROM StockTransactions").toString(),
                 QString("12S101,12S102,13O101"));
        QCOMPARE(archive->TabV()->selectedIndex(), 0);
        // The orders list is left with 13 O; 12 S still exists but is no order.
        QCOMPARE(ArchiveScreens::active<DayListView>(archive)->rows().size(), 1);
    }

    void failedLineDeleteLeavesTheDocument() {
        ArchiveFixture db;
        QVERIFY(db.header(12, "O", "7", Today));
        QVERIFY(db.line(12, "O", 101, 2, 5));
        // With the lines refused, the header must survive too. A delete that removed the header
        // and kept that change would leave lines without a document, and the dump below would
        // differ.
        QVERIFY(db.run("CREATE TRIGGER KeepLines BEFORE DELETE ON StockTransactions BEGIN SELECT RAISE(ABORT, 'kept'); END"));
        const QString before = db.documents();
        ArchiveScreens screens;
        AllOrders *archive = screens.open();
        DetailStockView *detail = showDetail(archive, "12", "O");
        detail->findChild<QPushButton *>("Cmdd")->click();
        MobileServices::setResponder([](const MobileServices::Dialog &) { return true; });
        MobileServices::clearShownDialogs();
        detail->AlertMe()->findChild<QPushButton *>("CmdConfirm")->click();
        const auto dialogs = MobileServices::shownDialogs();
        MobileServices::setResponder({});
        QCOMPARE(db.documents(), before);
        // The archive goes back to the orders list even when the delete fails, and the document is
        // still listed there.
        QCOMPARE(archive->TabV()->selectedIndex(), 0);
        QCOMPARE(ArchiveScreens::active<DayListView>(archive)->rows().size(), 1);
        QCOMPARE(dialogs.size(), 1);
        QVERIFY(dialogs.first().message.startsWith(QStringLiteral("تعذر حذف المستند")));
    }

    void reopen_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("invoices");  // codes of stored sales invoices
        QTest::addColumn<QString>("code");      // of the rebuilt header
        QTest::addColumn<QString>("newType");
        QTest::newRow("edit an order") << Kind::Edit << "O" << "" << "12" << "O";
        QTest::newRow("edit an approved order") << Kind::Edit << "L" << "" << "12" << "L";
        QTest::newRow("load an approved order") << Kind::Loading << "L" << "" << "12" << "L";
        QTest::newRow("copy, no invoice yet") << Kind::Copy << "O" << "" << "1" << "S";
        // A copy becomes a sales invoice numbered one above the greatest stored invoice: with 1
        // and 5 it gets 6, and the gap at 2 is not filled. The order's own code 12 plays no part.
        QTest::newRow("copy, invoices 1 and 5") << Kind::Copy << "O" << "1 5" << "6" << "S";
    }
    void reopen() {
        QFETCH(Kind, kind);
        QFETCH(QString, type);
        QFETCH(QString, invoices);
        QFETCH(QString, code);
        QFETCH(QString, newType);
        ArchiveFixture db;
        storeReopenable(db, type);
        for (const QString &c : invoices.split(' ', Qt::SkipEmptyParts)) QVERIFY(db.header(c.toLongLong(), "S"));
        // Compared again at the end: reopening fills the document in memory and writes nothing to
        // the document tables, for a copy as well.
        const QString before = db.documents();
        Order::Ord.Hdr.Code = 77;  // an earlier document in memory is dropped
        Order::Ord.Stock.append(StockTrans());

        ArchiveScreens screens;
        AllOrders *archive = screens.open();
        if (kind == Kind::Copy) {
            // The history's copy; no screen of the archive copies.
            const auto result = DocumentReopen::run(db.db(), {kind, "12", type, "الاسم المخزن", 0});
            QVERIFY(result.opened());
            // ShowMainTab passes on the last value of the request, 0 here; the archive's own
            // buttons lead to 1 below.
            QCOMPARE(result.navigation, QVariantMap({{"Nam", "الاسم المخزن"}, {"Cod", 7}, {"ShowMainTab", 0}}));
        } else {
            DetailStockView *detail = showDetail(archive, "12", type);
            detail->findChild<QPushButton *>(kind == Kind::Loading ? "CmdLoading" : "CmdEdit")->click();
            Navigator *tabNav = archive->TabV()->navigatorAt(AllOrders::Detail);
            // Item entry opens on the navigator of the detail tab, on top of the detail, so going
            // back returns to the document.
            QCOMPARE(tabNav->names(), QStringList({"DetailStockView", "ListViewTab"}));
            QCOMPARE(tabNav->activeView()->data(),
                     QVariantMap({{"Nam", "الاسم المخزن"}, {"Cod", 7}, {"ShowMainTab", 1}}));
            QVERIFY(!archive->actionBar()->isVisibleTo(archive));
            // Back on the detail, the archive's bar shows again.
            tabNav->popView();
            QVERIFY(archive->actionBar()->isVisibleTo(archive));
        }
        const OrderClass &doc = Order::Ord;
        // The edit flag is set for all three kinds, including the copy that becomes a new invoice.
        QVERIFY(doc.edit);
        QCOMPARE(doc.LoadingAtWarehouse, kind == Kind::Loading);
        const Header &h = doc.Hdr;
        QCOMPARE(NumberText(h.Code), code);
        QCOMPARE(h.Type, newType);
        QCOMPARE(h.Customer, 7.0);
        QCOMPARE(h.CustName, QString("الاسم المخزن"));
        QCOMPARE(h.CustomerPL, QString("7"));
        QCOMPARE(Connection::CustomerPL, QString("7"));
        // The stored 2026-01-15 is turned into day, month, year for the document in memory.
        QCOMPARE(h.Dat, QString("15/01/2026"));
        QCOMPARE(h.Tim, QString("9:05:00"));
        QCOMPARE(h.Remarks, QString("ملاحظة"));
        QCOMPARE(h.Status, 500);
        // Currency, rate, VAT, warehouse, device and discount start from defaults; the stored
        // header has 2, 1.5, 16, 4, 3 and 12.
        QCOMPARE(QList<double>({double(h.Curr), h.Rate, h.VAT, double(h.WareHouse), double(h.Device), h.Discount}),
                 QList<double>({1, 1, 0, 1, 1, 0}));
        QCOMPARE(h.Remarks2, QString());
        QCOMPARE(h.VisitType, 0);
        // Fields without a value hold NaN, which is unequal even to itself, so they need isnan
        // instead of a comparison.
        QVERIFY(std::isnan(h.PaymentMethod) && std::isnan(h.Warehouse2));
        QCOMPARE(doc.Stock.size(), 2);
        const StockTrans &juice = doc.Stock.at(1);
        // The lines keep the order in which they were stored: 103 comes first although its
        // LiNumber is 2 and that of 101 is 1.
        QCOMPARE(doc.Stock.at(0).ItemCode, 103.0);
        QCOMPARE(juice.ItemName, QString("عصير"));
        QCOMPARE(juice.Serial, 3);
        // QTY1 takes the stored Price2. The total is (3 + 2 * 12) * 1.5 = 40.5, without the 10
        // percent discount.
        QCOMPARE(QList<double>({juice.QTY, juice.Price, juice.QTY1, juice.Equivalance, juice.Discount, juice.Bonos, juice.Total}),
                 QList<double>({3, 1.5, 2, 12, 10, 1, 40.5}));
        QCOMPARE(juice.Remarks, QString("سطر"));
        QCOMPARE(db.documents(), before);
    }

    void reopenStops_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("priceList");
        QTest::addColumn<QString>("sharedPriceList");  // Connection::CustomerPL
        // The rows show how far a reopening gets before it stops. Without a header nothing is
        // loaded, and even the edit flag stays off.
        QTest::newRow("no header") << "DELETE FROM Header" << Kind::Edit << Outcome::NoHeader << false << 0 << "" << "";
        QTest::newRow("no line whose item is known") << "DELETE FROM Item" << Kind::Edit << Outcome::NoLines << true << 0 << "" << "";
        // The line is already loaded when the customer turns out to be missing, so one line
        // remains in memory while both price lists stay empty.
        QTest::newRow("no customer row") << "DELETE FROM Customers" << Kind::Loading << Outcome::NoCustomer << true << 1 << "" << "";
        // The stored code is the largest signed 64-bit integer, so no number can follow it. The
        // shared price list is already set by then, but the document in memory is still untouched.
        QTest::newRow("copy: no invoice number after the greatest")
            << "INSERT INTO Header (Code, Type) VALUES (9223372036854775807, 'S')" << Kind::Copy << Outcome::NoNumber << false << 0 << "" << "7";
    }
    void reopenStops() {
        QFETCH(QString, setup);
        QFETCH(Kind, kind);
        QFETCH(Outcome, outcome);
        QFETCH(bool, edit);
        QFETCH(int, lines);
        QFETCH(QString, priceList);
        QFETCH(QString, sharedPriceList);
        ArchiveFixture db;
        QVERIFY(db.header(12, "O"));
        QVERIFY(db.line(12, "O", 101, 2, 5));
        QVERIFY(db.run(setup));
        const QString before = db.documents();
        const auto result = DocumentReopen::run(db.db(), {kind, "12", "O", "الاسم", 1});
        QCOMPARE(result.outcome, outcome);
        QVERIFY(!result.opened());
        QCOMPARE(Order::Ord.edit, edit);
        QCOMPARE(Order::Ord.Stock.size(), lines);
        QCOMPARE(Order::Ord.Hdr.CustomerPL, priceList);
        QCOMPARE(Connection::CustomerPL, sharedPriceList);
        QCOMPARE(db.documents(), before);
    }

    void roundTrip_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("saved");  // code, type and status of the stored headers afterwards
        QTest::newRow("edited order") << Kind::Edit << "O" << "12 O 0";
        // Stored with status 1, an approved order comes back from an edit with status 0; only the
        // loading below ends with 1.
        QTest::newRow("edited approved order") << Kind::Edit << "L" << "12 L 0";
        QTest::newRow("loaded approved order") << Kind::Loading << "L" << "12 L 1";
        QTest::newRow("copy: the order stays") << Kind::Copy << "O" << "12 O 0, 1 S 0";
    }
    void roundTrip() {
        QFETCH(Kind, kind);
        QFETCH(QString, type);
        QFETCH(QString, saved);
        ArchiveFixture db;
        storeReopenable(db, type);
        QVERIFY(DocumentReopen::run(db.db(), {kind, "12", type, "الاسم المخزن", 1}).opened());
        const QString newType = Order::Ord.Hdr.Type;
        // Read before the save, so the queries below do not depend on what the save leaves in
        // Order::Ord.
        const QString newCode = NumberText(Order::Ord.Hdr.Code);
        QVERIFY(DocumentSave().run(Order::Ord, saveInput(db.path())).saved());

        QStringList headers;
        for (const QSqlRecord &r : Sql::select(db.db(), "SELECT Code, Type, Status FROM Header ORDER BY rowid"))
            headers << QString("%1 %2 %3").arg(r.value(0).toString(), r.value(1).toString(), r.value(2).toString());
        QCOMPARE(headers.join(", "), saved);
        const Sql::Params key{{":C", newCode}, {":T", newType}};
        // The time of the stored document survives reopening and saving, while its visit type 2
        // becomes 0.
        QCOMPARE(db.value("SELECT nTime || ' ' || VisitType FROM Header WHERE Code = :C AND Type = :T", key).toString(),
                 QString("9:05:00 0"));
        // Saving numbers the lines afresh in their order in memory: 103 goes from 2 to 1 and 101
        // from 1 to 2. The line of the missing item is not written.
        QCOMPARE(db.value("SELECT group_concat(ItemCode || ':' || LiNumber) FROM StockTransactions"
                          " WHERE Code = :C AND Type = :T", key).toString(),
                 QString("103:1,101:2"));
        if (kind == Kind::Copy)
            QCOMPARE(db.value("SELECT count(*) FROM StockTransactions WHERE Code = 12 AND Type = 'O'").toInt(), 3);
    }

    void failedSaveLeavesTheStoredDocument() {
        ArchiveFixture db;
        QVERIFY(db.header(12, "O"));
        QVERIFY(db.line(12, "O", 101, 3, 1.5));
        QVERIFY(DocumentReopen::run(db.db(), {Kind::Edit, "12", "O", "الاسم", 1}).opened());
        // Created after the reopening, so that only the save meets it. Whatever the save has
        // already changed when a line is refused must be undone, or the stored order would lose
        // its header or lines.
        QVERIFY(db.run("CREATE TRIGGER NoLines BEFORE INSERT ON StockTransactions BEGIN SELECT RAISE(ABORT, 'full'); END"));
        const QString before = db.documents();
        QVERIFY(!DocumentSave().run(Order::Ord, saveInput(db.path())).saved());
        QCOMPARE(db.documents(), before);
    }
};

QTEST_MAIN(TstArchive)
#include "tst_archive.moc"
