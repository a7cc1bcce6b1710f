/*
 * Checks the customer dashboard from the codes that select its tiles to the screens and documents
 * those tiles start. The tile tables are tested on DashTiles alone; the other tests build a
 * DashboardHarness, open the dashboard for one customer, then call Execute or press a control and
 * read the top screen and the data pushed to it. Much of what they read is shared state outside
 * the harness: Order::Ord, Connection, Globals, the StandInView activation counts, the open
 * callouts and the shown dialogs. A test therefore often plants a marker value first, so that an
 * untouched value can be told from a rewritten one. Rows the dashboard reads while opening have to
 * be stored before open.
 */
#include "DashboardHarness.h"
#include "core/Connection.h"
#include "core/Order.h"
#include "customers/DashTileRnd.h"
#include "customers/DashTiles.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QCheckBox>
#include <QtTest>

using Tiles = QList<QStringList>;  // tile name, caption, action
// Makes Tiles known to the meta-type system, through which addColumn and QFETCH identify the type
// of a column.
Q_DECLARE_METATYPE(Tiles)

namespace {
// Compared as a number in documents, as double(Code), and as text in labels. Several SQL
// statements and expected strings below spell it out as 12, so a new value has to be changed there
// too.
constexpr qint64 Code = 12;
const QString Name = QStringLiteral("مؤسسة النور التجارية");

// Brings a tile into the form of the expected rows, the action as text so that one QStringList
// holds all three values. The picture is left out; featureToTiles checks it by the existence of
// its file.
QStringList tileRow(const DashTile &t) {
    return {t.tile, t.caption, QString::number(t.action)};
}
}  // namespace

// Qt Test runs the private slots one by one and takes the rows of a slot from the one with the
// same name plus _data. No init or cleanup slot resets anything in between, so each test that
// needs a database builds its own and sets the globals it depends on.
class TstDashTiles : public QObject {
    Q_OBJECT
private slots:
    // A feature is a code of UserOption, an action is the number Execute takes. They are mostly
    // equal, but not interchangeable: feature 3 gives actions 3 and 26, and feature 27 gives
    // action 21.
    void featureToTiles_data() {
        QTest::addColumn<int>("feature");
        QTest::addColumn<Tiles>("tiles");
        // Builds the expected list for a feature with a single tile. The action is turned into
        // text just as tileRow does it, otherwise the two lists could not be compared.
        const auto one = [](const char *tile, const char *caption, int action) {
            return Tiles{{tile, QString::fromUtf8(caption), QString::number(action)}};
        };
        QTest::newRow("1") << 1 << one("TileOrder", "طلبية", 1);
        QTest::newRow("2") << 2 << one("TileOrderGrid", "جدول طلبية", 2);
        // The order of the two tiles counts, since whole lists are compared, and so does the space
        // at the end of the first caption.
        QTest::newRow("3 cash then cheque")
            << 3
            << Tiles{{"TileCashReceipt", "سند قبض ", "3"}, {"TileChequeReceipt", "سند قبض شيك", "26"}};
        QTest::newRow("4") << 4 << one("TileVisitClose", "زيارة", 4);
        QTest::newRow("5") << 5 << one("TileStatement", "كشف حساب", 5);
        QTest::newRow("6") << 6 << one("TileCheques", "كشف شيكات", 6);
        QTest::newRow("7") << 7 << one("TileCount", "تعداد", 7);
        QTest::newRow("8") << 8 << one("TileCompetitorCount", "اصناف منافسة", 8);
        QTest::newRow("9") << 9 << one("TileReturn", "مرتجع", 9);
        QTest::newRow("10") << 10 << one("TileBarcodeSale", "بيع باركود", 10);
        QTest::newRow("11") << 11 << Tiles{};
        QTest::newRow("12") << 12 << Tiles{};
        QTest::newRow("13") << 13 << one("TileCustomerInfo", "معلومات الزبون", 13);
        QTest::newRow("14") << 14 << one("TileOrderArchive", "أرشيف الطلبيات", 14);
        QTest::newRow("15") << 15 << one("TileCountArchive", "أرشيف التعداد", 15);
        QTest::newRow("16") << 16 << one("TilePhoto", "تصوير", 16);
        QTest::newRow("17") << 17 << one("TileAging", "رصيد التعمير", 17);
        QTest::newRow("18") << 18 << one("TileSuggestedOrder", "طلبية مقترحة", 18);
        QTest::newRow("19") << 19 << one("TilePromoPhotos", "صور الترويج", 19);
        QTest::newRow("20") << 20 << one("TileTasks", "مهام", 20);
        QTest::newRow("21") << 21 << one("TileInvoice", "فاتورة", 21);
        QTest::newRow("22") << 22 << one("TileReceiptArchive", "أرشيف السندات", 22);
        QTest::newRow("23") << 23 << one("TileFamiliesCount", "تعداد عائلات", 23);
        QTest::newRow("24") << 24 << one("TileFacesCount", "تعداد وجوه", 24);
        QTest::newRow("25") << 25 << one("TileCustomerTarget", "هدف الزبون", 25);
        // 26 exists only as an action, that of the cheque tile which feature 3 brings. As a
        // feature code it must not add that tile a second time.
        QTest::newRow("26 adds no tile") << 26 << Tiles{};
        // The tile has its own name and caption but shares action 21 with feature 21, so Execute
        // cannot tell the two apart.
        QTest::newRow("27 credit note starts an invoice") << 27 << one("TileCreditNote", "أشعار خصم", 21);
        QTest::newRow("28") << 28 << Tiles{};
        // 0 and 28 lie just outside the codes listed above; a code without tiles gives an empty
        // list.
        QTest::newRow("0") << 0 << Tiles{};
    }

    void featureToTiles() {
        QFETCH(int, feature);
        QFETCH(Tiles, tiles);
        Tiles got;
        // The picture is checked inside the loop, where the failure can still name its path. The
        // lists are compared only once all tiles are collected, so a missing or extra tile shows
        // as a difference between the lists.
        for (const DashTile &t : DashTiles::forFeature(feature)) {
            got << tileRow(t);
            QVERIFY2(QFile::exists(t.picture), qPrintable(t.picture));
        }
        QCOMPARE(got, tiles);
    }

    void tilesFollowUserOptionRows_data() {
        QTest::addColumn<QList<int>>("codes");  // rows as inserted
        QTest::addColumn<QList<int>>("actions");
        QTest::newRow("empty table") << QList<int>{} << QList<int>{};
        // Traced in code order: 1 gives 1, 3 gives 3 and 26, 25 gives 25, and 27 gives 21,
        // whatever the order of insertion.
        QTest::newRow("code order, 27 after 25")
            << QList<int>{27, 25, 3, 1} << QList<int>{1, 3, 26, 25, 21};
        // Codes are not made unique: the two rows of 20 give two tiles, while 26 and 11 add none.
        QTest::newRow("a code twice adds its tiles twice")
            << QList<int>{20, 20, 26, 11} << QList<int>{20, 20};
    }

    void tilesFollowUserOptionRows() {
        QFETCH(QList<int>, codes);
        QFETCH(QList<int>, actions);
        CustomerFixture db;
        // A new database already has tile codes, as the next test shows, so the table is emptied
        // before the row's own codes go in.
        QVERIFY(db.run("DELETE FROM UserOption"));
        for (int c : codes) QVERIFY(db.run("INSERT INTO UserOption (Code) VALUES (:T1)", {{":T1", c}}));
        QList<int> got;
        // Starts as false so that the check below proves fromUserOptions set it. This holds for
        // the empty table too: no rows is a complete read, unlike a failed one.
        bool complete = false;
        for (const DashTile &t : DashTiles::fromUserOptions(db.db(), &complete)) got << t.action;
        QVERIFY(complete);
        QCOMPARE(got, actions);
    }

    // Reads what the list shows, since data() without a role returns the display text. The caption
    // of code 20, the last one, must occur exactly once, and the caption of code 1 must come
    // first.
    void freshDatabaseHasOneTileForEachCodeUpTo20() {
        DashboardHarness h;
        h.open(Code, Name);
        auto *model = h.dash->LstItems->model();
        QStringList captions;
        for (int r = 0; r < model->rowCount(); ++r) captions << model->index(r, 0).data().toString();
        QCOMPARE(model->rowCount(), 19);  // 1 to 20, code 3 giving two, 11 and 12 none
        QCOMPARE(captions.count(QStringLiteral("مهام")), 1);
        QCOMPARE(captions.first(), QStringLiteral("طلبية"));
    }

    // The table goes before open, so the dashboard is built over a read that fails. It must still
    // come up, with an empty list and a way out.
    void unreadableUserOptionGivesNoTiles() {
        DashboardHarness h;
        QVERIFY(h.db.run("DROP TABLE UserOption"));
        h.open(Code, Name);
        QCOMPARE(h.dash->LstItems->model()->rowCount(), 0);
        h.dash->Ext->click();  // the exit still works
        QCOMPARE(h.top(), QString("CustomerView"));
    }

    // Each action that opens a screen: the name and the data object it pushes, and the
    // type of the document it starts ("" none).
    void actionPushesScreen_data() {
        QTest::addColumn<int>("action");
        // Serves twice: as the button to press in the question, and as the visit type expected in
        // the document.
        QTest::addColumn<int>("answer");  // visit-type answer, 0 when no question
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QVariantMap>("data");
        QTest::addColumn<QString>("type");
        // The data the dashboard itself is opened with, and which many screens receive unchanged.
        const QVariantMap nc{{"Nam", Name}, {"Cod", Code}};
        // Inserts into a copy, so nc stays as it is for the rows that follow.
        auto with = [&nc](const QString &key, const QVariant &v) {
            QVariantMap m = nc;
            m.insert(key, v);
            return m;
        };
        QTest::newRow("1 order, visit 1") << 1 << 1 << "TestGrid" << nc << "O";
        QTest::newRow("2 grid order, visit 2") << 2 << 2 << "gridTab" << nc << "O";
        // The payment screen takes the code under "value" and the name under "Cod", unlike the
        // screens that get nc. Typ is 1 for cash and 2 for cheque; the screen is the same.
        QTest::newRow("3 cash receipt")
            << 3 << 0 << "PaymentTab" << QVariantMap{{"value", Code}, {"Cod", Name}, {"Typ", 1}} << "";
        QTest::newRow("26 cheque receipt")
            << 26 << 0 << "PaymentTab" << QVariantMap{{"value", Code}, {"Cod", Name}, {"Typ", 2}} << "";
        QTest::newRow("5 local statement")
            << 5 << 0 << "StatementOfAccount" << with("ExternalCode", "AC-77") << "";
        // Both counts open the same screen and start the same type of document; OPP alone
        // separates them, 0 for own items and 1 for competitors.
        QTest::newRow("7 own count") << 7 << 0 << "CountingTab" << with("OPP", 0) << "C";
        QTest::newRow("8 competitor count") << 8 << 0 << "CountingTab" << with("OPP", 1) << "C";
        QTest::newRow("9 return") << 9 << 0 << "gridTab" << nc << "X";
        QTest::newRow("10 barcode sale, no question") << 10 << 0 << "VanSaleTab" << nc << "O";
        QTest::newRow("16 photos") << 16 << 0 << "Attachment" << nc << "";
        QTest::newRow("18 suggested order") << 18 << 0 << "ListViewTab" << nc << "B";
        QTest::newRow("19 gallery") << 19 << 0 << "Gallery" << QVariantMap{{"Cod", Code}} << "";
        QTest::newRow("21 invoice") << 21 << 0 << "ListViewTab" << nc << "S";
        QTest::newRow("22 receipts archive") << 22 << 0 << "PaymentHistory" << QVariantMap{} << "";
        QTest::newRow("23 families count")
            << 23 << 0 << "CountingTabCategories" << with("OPP", 1) << "A";
        QTest::newRow("25 customer target") << 25 << 0 << "CustomerTarget" << QVariantMap{} << "";
        // Where nothing opens, the dashboard stays on top, so the expected screen and data are its
        // own.
        QTest::newRow("24 faces count: nothing") << 24 << 0 << "CustomerDashBoardView" << nc << "";
        QTest::newRow("unknown action: nothing") << 99 << 0 << "CustomerDashBoardView" << nc << "";
    }

    void actionPushesScreen() {
        QFETCH(int, action);
        QFETCH(int, answer);
        QFETCH(QString, screen);
        QFETCH(QVariantMap, data);
        QFETCH(QString, type);

        DashboardHarness h;
        // An order of type O does not start without this; missingOrderBaseTableStartsNoOrder
        // leaves it out to show that.
        QVERIFY(h.db.setOrderBase(0));
        QVERIFY(h.db.addCustomer(Code, Name,
                                 {{"PriceList", 4}, {"Ratting", 3}, {"Discount", 2.5},
                                  {"ExternalCode", "AC-77"}}));
        // OpStatement 1 makes action 5 open the local statement. Without a row in DeviceInfo that
        // action would open nothing.
        QVERIFY(h.db.run("INSERT INTO DeviceInfo (ID, OpStatement) VALUES (7, 1)"));
        // Clears what an earlier test left in the shared document. The type set next is one that
        // no row expects, so it shows whether the action touched the document.
        Order::Ord = OrderClass();
        Order::Ord.Hdr.Type = "Z";  // a document in progress, dropped by a start
        h.open(Code, Name);

        h.dash->Execute(action);
        if (answer) QVERIFY(h.clickInCallout(QString("VisitType%1").arg(answer)));
        // On rows with answer 0 this catches a question that should not have been asked; on the
        // others it proves that the answer closed it.
        QVERIFY(Callout::openCallouts().isEmpty());
        QCOMPARE(h.top(), screen);
        QCOMPARE(h.topData(), data);

        if (type.isEmpty()) {
            // Action 5 starts no document but empties the current one, so the marker is gone;
            // statementFollowsOpStatement checks that.
            if (action != 5) QCOMPARE(Order::Ord.Hdr.Type, QString("Z"));
            return;
        }
        // The customer's values come from the row stored above, not from the data passed to open.
        // The price list, stored as 4, has to arrive as the text "4" in both the header and
        // Connection.
        const Header &hdr = Order::Ord.Hdr;
        QCOMPARE(hdr.Type, type);
        QCOMPARE(hdr.Customer, double(Code));
        QCOMPARE(hdr.CustName, Name);
        QCOMPARE(hdr.ExternalCode, QString("AC-77"));
        QCOMPARE(hdr.CustomerPL, QString("4"));
        QCOMPARE(Connection::CustomerPL, QString("4"));
        QCOMPARE(Connection::Ratting, 3);
        QCOMPARE(hdr.Discount, 2.5);
        QCOMPARE(hdr.Status, 500);
        // An action that asks no question takes visit type 1, the value the dashboard gets when it
        // is activated.
        QCOMPARE(hdr.VisitType, answer ? answer : 1);
        QCOMPARE(hdr.Code, 1.0);  // the first of its type
        QVERIFY(!Order::Ord.edit);
        QCOMPARE(Order::Ord.Stock.size(), 0);
    }

    // The customer travels in two sets of globals, and the code differs in type: the receipt reads
    // it as text from Connection, the customer target as a number from Globals. Between the two
    // actions the pushed screen is popped, so the second starts from the dashboard again.
    void receiptAndArchiveTilesHandOverTheCustomer() {
        DashboardHarness h;
        QVERIFY(h.db.addCustomer(Code, Name, {{"ExternalCode", "AC-77"}}));
        h.open(Code, Name);
        h.dash->Execute(DashAction::ChequeReceipt);
        QCOMPARE(Connection::CustomerCode, QString("12"));
        QCOMPARE(Connection::CustomerName, Name);
        QCOMPARE(Connection::Paymentype, 2);
        h.nav.popView();
        h.dash->Execute(DashAction::CustomerTarget);
        QCOMPARE(Globals::CustomerCode, double(Code));
        QCOMPARE(Globals::CustomerName, Name);
        QCOMPARE(Globals::ExternalCode, QString("AC-77"));
    }

    void statementFollowsOpStatement_data() {
        QTest::addColumn<QString>("deviceRow");  // "" no row
        QTest::addColumn<QString>("screen");
        QTest::newRow("1: local statement") << "INSERT INTO DeviceInfo (ID, OpStatement) VALUES (1, 1)"
                                            << "StatementOfAccount";
        QTest::newRow("0: back-office statement")
            << "INSERT INTO DeviceInfo (ID, OpStatement) VALUES (1, 0)" << "StatemntOfAcVelqa";
        // With no row neither statement is chosen, yet the current document is still emptied,
        // because the last check of the test runs for this row too.
        QTest::newRow("no device row: nothing") << "" << "CustomerDashBoardView";
    }

    void statementFollowsOpStatement() {
        QFETCH(QString, deviceRow);
        QFETCH(QString, screen);
        DashboardHarness h;
        if (!deviceRow.isEmpty()) QVERIFY(h.db.run(deviceRow));
        h.open(Code, Name);
        // Gives the document a type, so that the null type at the end proves the action emptied
        // it.
        Order::Ord.Hdr.Type = "O";
        h.dash->Execute(DashAction::Statement);
        QCOMPARE(h.top(), screen);
        QVERIFY(Order::Ord.Hdr.Type.isNull());  // the current document was emptied
    }

    // The action number is not the tab index: action 6 selects tab 4, and action 14 selects tab 1.
    void tabActionsSelectThroughIndex5_data() {
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("tab");
        QTest::newRow("6 cheques") << 6 << 4 << "ChequeTrans";
        QTest::newRow("14 order history") << 14 << 1 << "CustomerHistoryMain";
        QTest::newRow("15 count archive") << 15 << 12 << "CountingArchive";
        QTest::newRow("17 aging") << 17 << 9 << "Agein";
        QTest::newRow("20 tasks: notes") << 20 << 8 << "CustomerNotesView";
    }

    void tabActionsSelectThroughIndex5() {
        QFETCH(int, action);
        QFETCH(int, index);
        QFETCH(QString, tab);
        DashboardHarness h;
        h.open(Code, Name);
        // A value other than the expected one, so that the last check proves the order archive
        // wrote "O" itself.
        h.dash->LblType->setText("S");
        // The first press comes from another tab, the second finds the tab already selected and
        // must activate it all the same. The activation count is compared with press itself, 1 and
        // then 2, so opening the dashboard must not have activated the tab already.
        for (int press = 1; press <= 2; ++press) {
            h.dash->Execute(action);
            QCOMPARE(h.dash->TbDash->selectedIndex(), index);
            QCOMPARE(h.dash->TbDash->viewNameAt(index), tab);
            // Every press activates the tab anew, also while it is showing.
            QCOMPARE(StandInView::activations.value(tab), press);
        }
        QCOMPARE(h.top(), QString("CustomerDashBoardView"));
        if (action == DashAction::OrderArchive) QCOMPARE(h.dash->LblType->text(), QString("O"));
    }

    // The opposite of the tabs above: while the card is showing, the action does not activate it
    // again. Coming from the cheques tab it does so exactly once, which is why the counts are
    // compared with the one taken after opening.
    void customerInfoSelectsTheCardDirectly() {
        DashboardHarness h;
        h.open(Code, Name);
        QCOMPARE(h.dash->TbDash->selectedIndex(), 0);
        const int before = StandInView::activations.value("CustomerCardView");
        h.dash->Execute(DashAction::CustomerInfo);
        QCOMPARE(StandInView::activations.value("CustomerCardView"), before);
        h.dash->Execute(DashAction::Cheques);
        h.dash->Execute(DashAction::CustomerInfo);
        QCOMPARE(h.dash->TbDash->selectedIndex(), 0);
        QCOMPARE(StandInView::activations.value("CustomerCardView"), before + 1);
    }

    // The setting is stored before open, since the view name of tab 9 is read right after it.
    // Without the setting that tab is Agein, as the aging row of the tab actions expects.
    void agingTabFollowsTheAging2Setting() {
        DashboardHarness h;
        QVERIFY(h.db.run("INSERT INTO Settings (Aging2) VALUES (1)"));
        h.open(Code, Name);
        QCOMPARE(h.dash->TbDash->viewNameAt(9), QString("AgingNew"));
    }

    void tappingATileRunsItsAction() {
        DashboardHarness h;
        // Leaves one tile, so that row 0 of the list is certain to be the photo tile.
        QVERIFY(h.db.run("DELETE FROM UserOption"));
        QVERIFY(h.db.run("INSERT INTO UserOption (Code) VALUES (16)"));
        h.open(Code, Name);
        h.nav.resize(1280, 800);
        h.nav.show();
        // The list needs a window that is shown and laid out before visualRect gives the place
        // where a tap would land.
        QVERIFY(QTest::qWaitForWindowExposed(&h.nav));
        QListView *list = h.dash->LstItems;
        const QRect cell = list->visualRect(list->model()->index(0, 0));
        QCOMPARE(cell.size(), QSize(DashTileRnd::CellWidth, DashTileRnd::CellHeight));
        // The click goes to the viewport, not to the list, because visualRect is in viewport
        // coordinates. The check after it waits, so the action may also run later from the event
        // loop.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
        QTRY_COMPARE(h.top(), QString("Attachment"));
    }

    void familiesCountIsRefusedOncePerCustomer_data() {
        QTest::addColumn<int>("storedFor");  // customer of a stored A header, 0 none, -1 unreadable
        QTest::addColumn<bool>("refused");
        QTest::newRow("this customer, unsent") << int(Code) << true;
        QTest::newRow("another customer") << 13 << false;
        QTest::newRow("none") << 0 << false;
        QTest::newRow("documents unreadable: nothing starts, no refusal") << -1 << false;
    }

    void familiesCountIsRefusedOncePerCustomer() {
        QFETCH(int, storedFor);
        QFETCH(bool, refused);
        DashboardHarness h;
        QVERIFY(h.db.addCustomer(Code, Name));
        if (storedFor > 0) QVERIFY(h.db.addHeader(5, "A", storedFor));
        // Makes the look-up of earlier counts fail. That failure must not pass for "no count yet":
        // nothing starts, and no refusal is shown either.
        if (storedFor < 0) QVERIFY(h.db.run("ALTER TABLE Header RENAME TO HeaderGone"));
        h.open(Code, Name);
        // A marker: a count that starts sets this to 0, while a refused or failed one has to leave
        // the 9 alone.
        Connection::ExtraPointCount = 9;
        h.dash->Execute(DashAction::FamiliesCount);
        const auto dialogs = MobileServices::shownDialogs();
        if (storedFor < 0) {
            QVERIFY(dialogs.isEmpty());
            QCOMPARE(h.top(), QString("CustomerDashBoardView"));
            QCOMPARE(Connection::ExtraPointCount, 9);
            return;
        }
        if (refused) {
            QCOMPARE(dialogs.size(), 1);
            QCOMPARE(dialogs.first().title, QString("تنبيه"));
            QCOMPARE(dialogs.first().message, QString("لقد قمت بعمل تعداد لهذا الزبون"));
            QCOMPARE(h.top(), QString("CustomerDashBoardView"));
            QCOMPARE(Connection::ExtraPointCount, 9);
        } else {
            QVERIFY(dialogs.isEmpty());
            QCOMPARE(h.top(), QString("CountingTabCategories"));
            QCOMPARE(Connection::ExtraPointCount, 0);
            // Numbers run per document type, not per customer: a stored A document with code 5 for
            // another customer makes the next one 6, and with none stored the first is 1.
            QCOMPARE(Order::Ord.Hdr.Code, storedFor ? 6.0 : 1.0);
        }
    }

    // The cancelled question opens nothing but leaves 0 behind. A return asks no question, so its
    // document takes over that 0. Popping its screen activates the dashboard, and the barcode
    // sale, which asks nothing either, then gets 1.
    void cancelledQuestionLeavesVisitType0() {
        DashboardHarness h;
        QVERIFY(h.db.setOrderBase(0));
        QVERIFY(h.db.addCustomer(Code, Name));
        h.open(Code, Name);
        h.dash->Execute(DashAction::Order);
        QVERIFY(h.clickInCallout("CmdCancelVisitType"));
        QCOMPARE(h.top(), QString("CustomerDashBoardView"));
        h.dash->Execute(DashAction::Return);
        QCOMPARE(h.top(), QString("gridTab"));
        QCOMPARE(Order::Ord.Hdr.VisitType, 0);
        h.nav.popView();  // activation gives 1 again
        h.dash->Execute(DashAction::BarcodeSale);
        QCOMPARE(Order::Ord.Hdr.VisitType, 1);
    }

    void focusLossClosesTheQuestion() {
        DashboardHarness h;
        QVERIFY(h.db.addCustomer(Code, Name));
        h.open(Code, Name);
        h.dash->Execute(DashAction::OrderGrid);
        QCOMPARE(Callout::openCallouts().size(), 1);
        // Emitted by hand in place of a real loss of focus. No events are processed before the
        // next check, so the callout must be gone by the time the signal returns.
        emit qApp->applicationStateChanged(Qt::ApplicationInactive);
        QCOMPARE(Callout::openCallouts().size(), 0);
        QCOMPARE(h.top(), QString("CustomerDashBoardView"));
    }

    // No customer is stored here, so open has only the code and name it was given. The invoice
    // opens no screen, and the marker type is gone as well: a start that fails does not bring back
    // the document in progress.
    void customerWithoutRowStartsNothing() {
        DashboardHarness h;
        h.open(Code, Name);
        Order::Ord.Hdr.Type = "Z";
        h.dash->Execute(DashAction::Invoice);
        QCOMPARE(h.top(), QString("CustomerDashBoardView"));
        QVERIFY(Order::Ord.Hdr.Type.isNull());
    }

    // The customer exists and only setOrderBase is missing. The barcode sale is used because it
    // starts an order without asking for the visit type first.
    void missingOrderBaseTableStartsNoOrder() {
        DashboardHarness h;
        QVERIFY(h.db.addCustomer(Code, Name));
        h.open(Code, Name);
        h.dash->Execute(DashAction::BarcodeSale);
        QCOMPARE(h.top(), QString("CustomerDashBoardView"));
        QVERIFY(Order::Ord.Hdr.Type.isNull());
    }

    void activationFillsTheLabels() {
        DashboardHarness h;
        // Stored under another name than the one passed to open, so the label shows which of the
        // two wins: the stored one.
        QVERIFY(h.db.addCustomer(Code, "اسم مخزن",
                                 {{"ExternalCode", "AC-77"}, {"Balance", 150.5}, {"Email", "a@b.jo"},
                                  {"X", 31.95}, {"Y", 35.91}, {"Cash", 1}, {"Cheque", 0}}));
        // Two rows for one customer, each with a different balance above zero, so the flag checked
        // below also depends on how several rows are settled.
        QVERIFY(h.db.run("INSERT INTO Aging (CustomerCode, Balance91, Balance6190) VALUES (12, 5, 0)"));
        QVERIFY(h.db.run("INSERT INTO Aging (CustomerCode, Balance91, Balance6190) VALUES (12, 0, 3)"));
        QVERIFY(h.db.run("INSERT INTO SalesManGeneralSettings (CustomerBalance) VALUES (1)"));
        h.open(Code, Name);
        CustomerDashBoardView *d = h.dash;
        QCOMPARE(d->LblCustomer->text(), QString("اسم مخزن"));
        QCOMPARE(d->LblCustomerCode->text(), QString("12"));
        QCOMPARE(d->TxtTel->text(), QString("AC-77"));
        QCOMPARE(d->TXtBalance->text(), QString("150.5"));
        QCOMPARE(d->TxtX->text(), QString("31.95"));
        QCOMPARE(d->TxtY->text(), QString("35.91"));
        QCOMPARE(CustomerDashBoardView::pictureOf(d->PicCash), QString(":/dash-accept.svg"));
        QCOMPARE(CustomerDashBoardView::pictureOf(d->PicCheq), QString(":/dash-remove.svg"));
        QCOMPARE(CustomerDashBoardView::pictureOf(d->CmdAging), QString(":/dash-flag-yellow.svg"));
        // isHidden rather than isVisible: the harness window is not shown here, so isVisible would
        // be false for labels that nobody hid. The balance text is filled in even though its label
        // is hidden.
        QVERIFY(d->TXtBalance->isHidden() && d->lblBalanc->isHidden());
        QVERIFY(d->AlowUpdateName);
    }

    void customerWithoutRowKeepsTheLaidOutLabels() {
        DashboardHarness h;
        QVERIFY(h.db.run("INSERT INTO SalesManGeneralSettings (CustomerBalance) VALUES (0)"));
        // The code is passed as a double and must still appear as "77", without decimals. As no
        // row is found, the name comes from the argument and the other labels keep their initial
        // texts.
        h.open(77.0, Name);
        CustomerDashBoardView *d = h.dash;
        QCOMPARE(d->LblCustomer->text(), Name);
        QCOMPARE(d->LblCustomerCode->text(), QString("77"));
        QCOMPARE(d->TxtTel->text(), QString(""));
        QCOMPARE(d->TXtBalance->text(), QString("0.00"));
        QCOMPARE(d->TxtX->text(), QString("0"));
        QVERIFY(!d->TXtBalance->isHidden() && !d->lblBalanc->isHidden());
        QVERIFY(!d->AlowUpdateName);
    }

    void storedRenameKeepsTheCodeReadable() {
        DashboardHarness h;
        QVERIFY(h.db.setOrderBase(0));
        QVERIFY(h.db.addCustomer(Code, Name));
        // A second customer, to prove that storing the new name changes the row of code 12 only.
        QVERIFY(h.db.addCustomer(13, "آخر"));
        h.open(Code, Name);
        const int cardBefore = StandInView::activations.value("CustomerCardView");
        h.dash->openRename();
        auto *box = Callout::openCallouts().last()->findChild<QLineEdit *>("TxtChangeName");
        QCOMPARE(box->text(), Name);
        QCOMPARE(box->selectedText(), Name);
        // This button empties the box, so the OK that follows meets an empty name. That must
        // neither store anything nor close the callout, and box stays usable for the real name
        // after it.
        QVERIFY(h.clickInCallout("CmdOkName0"));
        QVERIFY(h.clickInCallout("CmdOkName"));  // empty: nothing
        QCOMPARE(Callout::openCallouts().size(), 1);
        box->setText("سوبرماركت الأمل");
        // The check box decides whether the name is written to Customers; the next test leaves it
        // unticked.
        Callout::openCallouts().last()->findChild<QCheckBox *>("ck")->setChecked(true);
        QVERIFY(h.clickInCallout("CmdOkName"));
        QVERIFY(Callout::openCallouts().isEmpty());

        QCOMPARE(h.dash->LblCustomer->text(), QString("سوبرماركت الأمل"));
        QCOMPARE(h.dash->LblCustomerCode->text(), QString("12"));
        QCOMPARE(h.dash->TbDash->selectedIndex(), 0);
        // Storing the name activates the card once more, so that the tab showing customer data is
        // refreshed as well.
        QCOMPARE(StandInView::activations.value("CustomerCardView"), cardBefore + 1);
        QCOMPARE(Sql::scalar(h.db.db(), "SELECT Name FROM Customers WHERE Code = 12").toString(),
                 QString("سوبرماركت الأمل"));
        QCOMPARE(Sql::scalar(h.db.db(), "SELECT Name FROM Customers WHERE Code = 13").toString(),
                 QString("آخر"));
        // The tiles still find the customer.
        h.dash->Execute(DashAction::Invoice);
        QCOMPARE(h.top(), QString("ListViewTab"));
        QCOMPARE(Order::Ord.Hdr.CustName, QString("سوبرماركت الأمل"));
    }

    // Without the tick the new name lives only in the open dashboard. The return started from it
    // carries that name, but coming back activates the dashboard, which takes the stored name
    // again, and the Customers row never changes.
    void unstoredRenameNamesTheNextDocumentsOnly() {
        DashboardHarness h;
        QVERIFY(h.db.addCustomer(Code, Name));
        QVERIFY(h.db.run("INSERT INTO DeviceInfo (ID, OpStatement) VALUES (1, 1)"));
        h.open(Code, Name);
        h.dash->openRename();
        Callout::openCallouts().last()->findChild<QLineEdit *>("TxtChangeName")->setText("اسم مؤقت");
        QVERIFY(h.clickInCallout("CmdOkName"));
        h.dash->Execute(DashAction::Return);
        QCOMPARE(Order::Ord.Hdr.CustName, QString("اسم مؤقت"));
        h.nav.popView();
        QCOMPARE(h.dash->LblCustomer->text(), Name);  // activation reads the row again
        QCOMPARE(Sql::scalar(h.db.db(), "SELECT Name FROM Customers WHERE Code = 12").toString(), Name);
    }

    // A tab reaches CallMain and Fire through the host it finds from itself.
    void tabsReachCallMainAndFire() {
        DashboardHarness h;
        h.open(Code, Name);
        View *card = h.dash->TbDash->navigatorAt(CustomerDashBoardView::CardTab)->activeView();
        QVERIFY(card);
        DashboardHost *host = DashboardHost::of(card);
        // The cast gives both sides the same pointer type, which QCOMPARE needs.
        QCOMPARE(host, static_cast<DashboardHost *>(h.dash));
        QCOMPARE(host->customerCodeText(), QString("12"));
        QCOMPARE(host->tabHost(), h.dash->TbDash);
        const QVariantMap data{{"Nam", Name}, {"Cod", Code}, {"ShowMainTab", 0}};
        // A map is handed to the screen as it is, whereas the plain string passed further down
        // arrives under the key "Text".
        host->CallMain(data);
        QCOMPARE(h.top(), QString("ListViewTab"));
        QCOMPARE(h.topData(), data);
        h.nav.popView();
        host->CallMain(QString("edit"));
        QCOMPARE(h.top(), QString("ListViewTab"));
        QCOMPARE(h.topData().value("Text"), QVariant(QString("edit")));
        // Clears the whole stack: not only the dashboard goes, but also what lay under it, leaving
        // Home as the single screen.
        host->Fire();
        QCOMPARE(h.nav.length(), 1);
        QCOMPARE(h.top(), QString("Home"));
        // The dashboard itself and the screens pushed over it have no host.
        QCOMPARE(DashboardHost::of(h.dash), nullptr);
    }

    // Start-up goes on without the mobile-services handle; the dashboard's messages still
    // reach a dialog.
    void messagesWithoutStartupHandle_data() {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("title");
        QTest::newRow("visit close") << "close" << QString("تعذر إغلاق الزيارة");
        QTest::newRow("families count refused") << "counted" << QString("تنبيه");
        QTest::newRow("rename not stored") << "rename" << QString("خطأ");
    }
    void messagesWithoutStartupHandle() {
        QFETCH(QString, failure);
        QFETCH(QString, title);
        DashboardHarness h;
        QVERIFY(h.db.addCustomer(Code, Name));
        h.open(Code, Name);
        // Cleared only after open, so that just the messages have to do without it.
        Globals::mobileServices = nullptr;
        if (failure == "close") {
            QVERIFY(h.db.run("DROP TABLE Header"));
            QVERIFY(!h.dash->CloseVisit("سبب"));
        } else if (failure == "counted") {
            QVERIFY(h.db.run("INSERT INTO Header (Code, Type, Customer, Status) VALUES (1, 'A', '12', 1)"));
            h.dash->Execute(DashAction::FamiliesCount);
        } else {
            // The trigger aborts each update of Customers but leaves reading alone, so the rename
            // gets as far as storing the name and fails there.
            QVERIFY(h.db.run("CREATE TRIGGER NoRename BEFORE UPDATE ON Customers "
                             "BEGIN SELECT RAISE(ABORT, 'locked'); END"));
            h.dash->openRename();
            Callout::openCallouts().last()->findChild<QLineEdit *>("TxtChangeName")->setText("جديد");
            Callout::openCallouts().last()->findChild<QCheckBox *>("ck")->setChecked(true);
            QVERIFY(h.clickInCallout("CmdOkName"));
        }
        const QList<MobileServices::Dialog> shown = MobileServices::shownDialogs();
        // Exactly one dialog: the message is neither lost without the handle nor shown twice.
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().title, title);
        QCOMPARE(h.top(), QString("CustomerDashBoardView"));
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is declared in this .cpp and
// not in a header.
QTEST_MAIN(TstDashTiles)
#include "tst_dashtiles.moc"
