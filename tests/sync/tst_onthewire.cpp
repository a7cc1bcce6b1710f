// What is on the wire is sent once and not changed meanwhile. Each row holds the server's reply
// to a send, leaves the screen and comes back, tries again (or changes the document from a
// detail), then lets the reply go: the server has one request per item, and the stored rows
// say what the server holds.
#include "DashboardHostStandIn.h"
#include "UploadScreens.h"
#include "archive/AllOrders.h"
#include "archive/CustomerDetailedView.h"
#include "archive/CustomerHistoryHost.h"
#include "archive/CustomerHistoryMain.h"
#include "archive/DetailStockView.h"
#include "archive/DocumentDetail.h"
#include "archive/DocumentReopen.h"
#include "checkout/DocumentSave.h"
#include "core/Order.h"
#include "core/service/LastingClient.h"
#include "core/service/OnTheWire.h"
#include "customers/DailyRepRnd.h"
#include "customers/SendDailyReport.h"
#include "customers/SendNewCustomers.h"
#include "platform/Callout.h"
#include "platform/TabbedNavigator.h"
#include "sync/DocumentListModel.h"
#include "sync/SendAll.h"
#include "sync/SendAllOrdersView.h"
#include "sync/ReopenDocRnd.h"
#include "sync/SendDocRnd.h"
#include "sync/UnPosted.h"
#include "sync/UploadDialogs.h"
#include "sync/WarehouseRnd.h"

#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>
#include <functional>

using namespace UploadFixture;
using Reply = FakeCompanyServer::Reply;

namespace {
enum class Case {
    SendList,
    Resend,
    NewCustomers,
    NewCustomersAndOneMore,
    DailyReport,
    SentCheck,
    Reopen,         // the resend screen's re-open of an order the sent check asks about
    Detail,         // the archive's document detail
    HistoryDetail,  // the customer's order detail
    EditSaved,      // an edit opened before the send is saved while it travels
};
enum class Change { None, Edit, Delete, Loading };
enum class When { OnTheWire, Answered };

const QString OneWarehouse = "<D><Table><Code>1</Code><Name>Main</Name></Table></D>";
const QString BeingSent = QString::fromUtf8(UploadDialogs::BeingSent);

SendAllOrdersView *openSendList(UploadScreens &s) {
    auto *hub = s.push<SendAll>("SendAll", {{"URL", QVariant()}});
    return hub ? qobject_cast<SendAllOrdersView *>(hub->Tab->navigatorAt(0)->activeView()) : nullptr;
}

// Status, line count and SyncChecker rows of document 101.
QString document(BuiltDb &f) {
    return f.scalar("SELECT coalesce((SELECT group_concat(Status) FROM Header WHERE Code = 101), '-') || ' ' ||"
                    " (SELECT count(*) FROM StockTransactions WHERE Code = 101) || ' ' ||"
                    " coalesce((SELECT group_concat(Type || Code, ',') FROM SyncChecker), '')")
        .toString();
}

bool addDocument(BuiltDb &f, const QString &type) {
    return addMasterData(f) && addHeader(f, 101, type) && addLine(f, 101, type, 1, 1, 3, 2.5);
}

// The first send, its reply held by the server.
bool start(UploadScreens &s, Case c, const QString &type) {
    BuiltDb &f = s.f;
    s.server.setReply("GetAllWarehouse", Reply::result(OneWarehouse));
    switch (c) {
    case Case::Resend: {
        if (!addMasterData(f) || !addHeader(f, 1, "O", "Ali", 1) || !addHeader(f, 5, "O", "Ali", 0)) return false;
        s.server.setReply("GetUnPostedOrders", Reply::result("<D><Order><Code>1</Code></Order></D>"));
        auto *v = s.push<UnPosted>("UnPosted");
        if (!QTest::qWaitFor([&] { return v->rows()->rowCount() == 1 && WarehouseRnd::hasChoice(v->WHL); }, 5000))
            return false;
        v->startSend();
        return true;
    }
    case Case::NewCustomers:
    case Case::NewCustomersAndOneMore: {
        if (!f.exec("INSERT INTO Customers (Code, Name, Sync) VALUES (8, 'new one', 1)") ||
            !f.exec("INSERT INTO SalesManCustomers (Customer, Sat) VALUES (8, 1)"))
            return false;
        auto *v = s.push<SendNewCustomers>("SendNewCustomers");
        QTest::mouseClick(v->CmdAdd, Qt::LeftButton);
        return true;
    }
    case Case::DailyReport: {
        if (!f.exec("INSERT INTO Customers (Code, Name) VALUES (7, 'Ali')") ||
            !f.exec("INSERT INTO DailyReport (Serial, Customer, Sts, Dat) VALUES (1, '7', 0, '2026-12-26')"))
            return false;
        auto *v = s.push<SendDailyReport>("SendDailyReport");
        if (v->cards().size() != 1) return false;
        QTest::mouseClick(v->cards().first()->sendButton(), Qt::LeftButton);
        return true;
    }
    case Case::Reopen:
        if (!addMasterData(f) || !addHeader(f, 1, "O", "Ali", 1) ||
            !f.exec("INSERT INTO SyncChecker (Code, Type) VALUES ('1', 'O')"))
            return false;
        s.server.setReply("GetUnPostedOrders", Reply::result("<D><Order><Code>1</Code></Order></D>"));
        return openSendList(s) != nullptr;
    case Case::SentCheck: {
        // 102 was accepted earlier: the list asks the server whether it holds it.
        if (!addDocument(f, "O") || !addHeader(f, 102, "O", "Ali", 1) ||
            !f.exec("INSERT INTO SyncChecker (Code, Type) VALUES ('102', 'O')"))
            return false;
        s.server.setReply("SaveOrdersNew", Reply::result("1"));
        return openSendList(s) != nullptr;
    }
    case Case::EditSaved: {
        if (!addDocument(f, type)) return false;
        // The edit is opened while the document is still only on the device.
        DocumentReopen::Request edit;
        edit.code = "101";
        edit.type = type;
        if (!DocumentReopen::run(Connection::sqlConnection, edit).opened()) return false;
        break;
    }
    case Case::SendList:
    case Case::Detail:
    case Case::HistoryDetail:
        if (!addDocument(f, type)) return false;
        break;
    }
    SendAllOrdersView *v = openSendList(s);
    if (!v || v->rows()->rowCount() != 1) return false;
    v->cell(0)->press();
    return true;
}

// Back on the screen after leaving it, and a second tap on what is still on the wire.
bool tapAgain(UploadScreens &s, Case c) {
    switch (c) {
    case Case::SendList: {
        SendAllOrdersView *v = openSendList(s);
        if (!v || v->rows()->rowCount() != 1) return false;
        const QModelIndex button = v->rows()->index(0, 0);
        if (button.flags() & Qt::ItemIsEnabled || button.data().toString() != BeingSent) return false;
        s.nav.resize(1280, 800);
        s.nav.show();
        if (!QTest::qWaitForWindowExposed(&s.nav)) return false;
        QTest::mouseClick(v->partiesGrid->viewport(), Qt::LeftButton, {}, v->partiesGrid->visualRect(button).center());
        v->cell(0)->press();
        return v->partiesGrid->isEnabled();
    }
    case Case::Resend: {
        auto *v = s.push<UnPosted>("UnPosted");
        if (!QTest::qWaitFor([&] { return v->rows()->rowCount() == 1; }, 5000) || v->Cmd->isEnabled()) return false;
        v->startSend();
        QTest::qWait(400);  // past the pause before a bulk send goes
        return !v->isSending();
    }
    case Case::NewCustomers: {
        auto *v = s.push<SendNewCustomers>("SendNewCustomers");
        if (v->Lst->count() != 1 || !v->Lst->item(0)->text().contains(BeingSent) || v->CmdAdd->isEnabled())
            return false;
        v->send();
        return true;
    }
    case Case::NewCustomersAndOneMore: {
        if (!s.f.exec("INSERT INTO Customers (Code, Name, Sync) VALUES (9, 'another', 1)") ||
            !s.f.exec("INSERT INTO SalesManCustomers (Customer, Sat) VALUES (9, 1)"))
            return false;
        auto *v = s.push<SendNewCustomers>("SendNewCustomers");
        if (v->Lst->count() != 2 || !v->CmdAdd->isEnabled()) return false;
        QTest::mouseClick(v->CmdAdd, Qt::LeftButton);
        return true;
    }
    case Case::DailyReport: {
        auto *v = s.push<SendDailyReport>("SendDailyReport");
        if (v->cards().size() != 1) return false;
        DailyRepRnd *card = v->cards().first();
        if (card->sendButton()->isEnabled() || card->sendButton()->text() != BeingSent) return false;
        card->send();
        return true;
    }
    case Case::SentCheck: {
        // The list does not ask about 102 again; 101 is sent and accepted meanwhile.
        SendAllOrdersView *v = openSendList(s);
        if (!v || !QTest::qWaitFor([&] { return v->rows()->rowCount() == 1 && v->partiesGrid->isEnabled(); }, 5000))
            return false;
        v->cell(0)->press();
        return QTest::qWaitFor([&] { return status(s.f, 101, "O") == 1; }, 5000);
    }
    case Case::Reopen: {
        auto *v = s.push<UnPosted>("UnPosted");
        if (!QTest::qWaitFor([&] { return v->rows()->rowCount() == 1; }, 5000)) return false;
        const QModelIndex button = v->rows()->index(0, 0);
        if (button.flags() & Qt::ItemIsEnabled || button.data().toString() != BeingSent) return false;
        ReopenDocRnd(v).press("O", 1);
        return v->partiesGrid->isEnabled();
    }
    case Case::Detail:
    case Case::HistoryDetail:
    case Case::EditSaved: break;
    }
    return false;
}

// The detail of document 101, opened on the main navigator.
struct Detail {
    QPointer<View> screen;
    std::function<void(Change)> change;
};

Detail openDetail(UploadScreens &s, Case c, const QString &type) {
    if (c == Case::Detail) {
        auto *archive = s.push<AllOrders>("AllOrders");
        archive->TabV()->setSelectedIndex(AllOrders::Orders);
        archive->TxtCode()->setText("101");
        archive->TxtType()->setText(type);
        archive->TabV()->setSelectedIndex(AllOrders::Detail);
        auto *v = qobject_cast<DetailStockView *>(archive->TabV()->navigatorAt(AllOrders::Detail)->activeView());
        if (!v) return {};
        const auto click = [v](const char *name) { v->findChild<QPushButton *>(name)->click(); };
        return {v,
                [v, click](Change ch) {
                    click(ch == Change::Edit ? "CmdEdit" : ch == Change::Loading ? "CmdLoading" : "Cmdd");
                    if (ch == Change::Delete && v->AlertMe()) v->confirmDelete();
                }};
    }
    ViewRegistry::add<CustomerHistoryMain>("CustomerHistoryMain");
    auto *dash = static_cast<DashboardHostStandIn *>(s.nav.pushView(new DashboardHostStandIn("7")));
    dash->tabs->addTab("CustomerHistoryMain", QString());
    dash->tabs->setSelectedIndex(0);
    auto *history = qobject_cast<CustomerHistoryMain *>(dash->tabs->navigatorAt(0)->activeView());
    if (!history) return {};
    history->TxtCode()->setText("101");
    history->TxtType()->setText(type);
    history->TabV()->setSelectedIndex(CustomerHistoryHost::DetailTab);
    Navigator *tab = history->TabV()->navigatorAt(CustomerHistoryHost::DetailTab);
    auto *v = qobject_cast<CustomerDetailedView *>(tab->activeView());
    if (!v) return {};
    return {v,
            [v](Change ch) {
                (ch == Change::Edit ? v->CmdEdit : v->Cmdd)->click();
                if (ch == Change::Delete && v->AlertMe()) v->confirmDelete();
            }};
}
}  // namespace

Q_DECLARE_METATYPE(Case)
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(When)

class TstOnTheWire : public QObject {
    Q_OBJECT

private slots:
    void init() {
        OnTheWire &wire = OnTheWire::instance();
        wire.release(wire.keys());  // nothing an earlier row left unanswered
        Order::Ord = OrderClass();
    }

    void claimIsAllOrNothing() {
        OnTheWire &wire = OnTheWire::instance();
        QSignalSpy changed(&wire, &OnTheWire::changed);
        const QString a = OnTheWire::document("O", "1"), b = OnTheWire::photo("CustomerImages", "1"),
                      c = OnTheWire::newCustomer("1");
        QVERIFY(wire.claim({a, b}));
        QVERIFY(!wire.claim({c, b}));  // b is on the wire: c is not added either
        QVERIFY(!wire.contains(c));
        QCOMPARE(changed.size(), 2);
        // The kinds of key never meet, whatever their parts hold.
        QVERIFY(!wire.contains(OnTheWire::dailyReport("1")));
        QVERIFY(OnTheWire::document("O1", "") != OnTheWire::document("O", "1"));
        wire.release({a, b, c});
        QCOMPARE(changed.size(), 4);  // c was never on the wire: nothing told for it
        QCOMPARE(changed.last(), QVariantList({b, false}));
        QVERIFY(wire.keys().isEmpty());
    }

    // The keys stay on the wire until the answer or fault has been recorded, whether or not the
    // screen is still there, and a send of a key on the wire sends nothing.
    void lastingSendHoldsItsKeys_data() {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<bool>("screenLeft");
        QTest::newRow("answer, screen there") << Reply::result("ok") << false;
        QTest::newRow("answer, screen gone") << Reply::result("ok") << true;
        QTest::newRow("fault, screen there") << Reply::fault("boom") << false;
        QTest::newRow("fault, screen gone") << Reply::fault("boom") << true;
    }
    void lastingSendHoldsItsKeys() {
        QFETCH(Reply, reply);
        QFETCH(bool, screenLeft);
        UploadScreens s;
        s.server.setReply("SaveNewCustomers", reply.held());
        auto *screen = new QObject;
        auto *client = new LastingClient(screen);
        const QStringList keys{OnTheWire::newCustomer("8"), OnTheWire::newCustomer("9")};
        QStringList recordedWhile;  // what was on the wire when the answer was recorded
        QStringList told;
        const auto call = [](Service &sv, auto done, auto fault) { sv.SaveNewCustomers("x", done, fault); };
        QVERIFY(client->send(
            keys, call, [&](const QString &) { recordedWhile = OnTheWire::instance().keys(); return QStringList(); },
            [&](const QString &, const QStringList &) { told << "answered"; },
            [&](const QString &) { told << "fault"; }));
        QTRY_COMPARE(s.server.heldCount("SaveNewCustomers"), 1);
        // Another client, another screen: one key on the wire is enough to refuse the whole send.
        LastingClient other(nullptr);
        QVERIFY(!other.send({OnTheWire::newCustomer("7"), keys.at(1)}, call, {}, {}, {}));
        QVERIFY(!OnTheWire::instance().contains(OnTheWire::newCustomer("7")));
        if (screenLeft) delete screen;
        QPointer<LastingClient> alive(client);
        s.server.releaseHeld();
        QTRY_VERIFY(!OnTheWire::instance().containsAny(keys));
        const bool answered = reply.kind == Reply::Kind::Result;
        QCOMPARE(recordedWhile.size(), answered ? 2 : 0);
        QCOMPARE(told, screenLeft ? QStringList() : QStringList{answered ? "answered" : "fault"});
        QCOMPARE(s.server.requests("SaveNewCustomers").size(), 1);
        if (screenLeft)
            QTRY_VERIFY(!alive);  // gone once nothing is pending
        else
            delete screen;
    }

    void onceOnTheWire_data() {
        QTest::addColumn<Case>("screen");
        QTest::addColumn<QString>("type");
        QTest::addColumn<Change>("change");
        QTest::addColumn<When>("when");     // of the change, for the details
        QTest::addColumn<QString>("operation");  // whose reply is held
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("state");  // a query of what is stored; empty: document 101
        QTest::addColumn<QString>("after");
        QTest::addColumn<QStringList>("sent");  // a text each request of `operation` carries
        QTest::addColumn<QStringList>("dialogs");
        const QString refusedWire = DocumentDetail::RefusedTitle + "|" + DocumentDetail::OnTheWireRefusal;
        const QString refusedSent = DocumentDetail::RefusedTitle + "|" + DocumentDetail::SentRefusal;
        const auto row = [](const char *name, Case c, const QString &operation, const QString &reply,
                            const QString &state, const QString &after, const QStringList &sent) {
            QTest::newRow(name) << c << "O" << Change::None << When::OnTheWire << operation << reply << state << after
                                << sent << QStringList();
        };
        row("send list", Case::SendList, "SaveOrdersNew", "1", "", "1 1 O101", {"<Code>101</Code>"});
        row("resend, bulk", Case::Resend, "SaveOrdersNew", "<R><Order><Type>O</Type><Code>5</Code></Order></R>",
            "SELECT group_concat(Type || Code || ':' || Status, ' ') FROM Header", "O1:1 O5:1",
            {" <Header> </Header>"});
        row("new customers", Case::NewCustomers, "SaveNewCustomers",
            "<Customers><Customer><Code>8</Code></Customer></Customers>",
            "SELECT group_concat(Code || ':' || Sync, ' ') FROM Customers", "8:0", {"<Code>8</Code>"});
        // The one on the wire stays out of the second request; each answer marks what it carried.
        row("new customers, one more waiting", Case::NewCustomersAndOneMore, "SaveNewCustomers",
            "<Customers><Customer><Code>8</Code></Customer></Customers>",
            "SELECT group_concat(Code || ':' || Sync, ' ') FROM Customers", "8:0 9:0",
            {"<Code>8</Code>", "<Customers><Customer><Code>9</Code>"});
        row("daily report", Case::DailyReport, "SaveDailyActivity", "0", "SELECT Sts FROM DailyReport WHERE Serial = 1",
            "1", {"<Customer>7</Customer>"});
        // The answer about 102 puts back only 102: 101, accepted while it travelled, stays sent.
        row("sent check", Case::SentCheck, "CheckSent", "", "", "1 1 O102,O101", {"<Code>102</Code>"});
        // Put back to unsent while the server says it holds it, it would be sent again.
        row("resend, re-open while asked about", Case::Reopen, "CheckSent",
            "<D><ReturnTB><Type>O</Type><Code>1</Code></ReturnTB></D>",
            "SELECT group_concat(Type || Code || ':' || Status) || ' ' || (SELECT count(*) FROM SyncChecker) FROM Header",
            "O1:1 0", {"<Code>1</Code>"});

        const auto detail = [&](const char *name, Case c, const QString &type, Change change, When when,
                                const QString &after, const QStringList &dialogs) {
            QTest::newRow(name) << c << type << change << when << "SaveOrdersNew" << "1" << "" << after
                                << QStringList{"<Code>101</Code>"} << dialogs;
        };
        detail("archive, edit on the wire", Case::Detail, "O", Change::Edit, When::OnTheWire, "1 1 O101",
               {refusedWire});
        detail("archive, delete on the wire", Case::Detail, "O", Change::Delete, When::OnTheWire, "1 1 O101",
               {refusedWire});
        detail("archive, delete once sent", Case::Detail, "O", Change::Delete, When::Answered, "1 1 O101", {refusedSent});
        detail("archive, edit once sent", Case::Detail, "O", Change::Edit, When::Answered, "1 1 O101", {refusedSent});
        detail("archive, loading on the wire", Case::Detail, "L", Change::Loading, When::OnTheWire, "5 1 L101",
               {refusedWire});
        // An approved order keeps its delete once sent.
        detail("archive, approved order deleted once sent", Case::Detail, "L", Change::Delete, When::Answered,
               "- 0 L101", {});
        detail("history, edit on the wire", Case::HistoryDetail, "O", Change::Edit, When::OnTheWire, "1 1 O101",
               {refusedWire});
        detail("history, delete once sent", Case::HistoryDetail, "O", Change::Delete, When::Answered, "1 1 O101",
               {refusedSent});
        // The server took the rows as they were: the edited document is not marked sent.
        QTest::newRow("edit saved while on the wire")
            << Case::EditSaved << "O" << Change::None << When::OnTheWire << "SaveOrdersNew" << "1" << "" << "0 1 "
            << QStringList{"<QTY>3</QTY>"} << QStringList{"|" + QString::fromUtf8(UploadDialogs::ChangedWhileSent)};
    }
    void onceOnTheWire() {
        QFETCH(Case, screen);
        QFETCH(QString, type);
        QFETCH(Change, change);
        QFETCH(When, when);
        QFETCH(QString, operation);
        QFETCH(QString, reply);
        QFETCH(QString, state);
        QFETCH(QString, after);
        QFETCH(QStringList, sent);
        QFETCH(QStringList, dialogs);
        UploadScreens s;
        const auto stored = [&] { return state.isEmpty() ? document(s.f) : s.f.scalar(state).toString(); };
        s.server.setReply(operation, Reply::result(reply).held());
        QVERIFY(start(s, screen, type));
        QTRY_COMPARE(s.server.heldCount(operation), 1);
        const QString before = stored();
        Order::Ord.Hdr.Code = 77;  // what is in memory while a refused edit is tapped

        s.nav.popToFirstView();
        s.dialogs();
        Detail shown;
        if (screen == Case::Detail || screen == Case::HistoryDetail) {
            shown = openDetail(s, screen, type);
            QVERIFY(shown.screen);
            if (when == When::OnTheWire) {
                const QString rows = s.f.dump("Header") + s.f.dump("StockTransactions");
                shown.change(change);
                QCOMPARE(s.f.dump("Header") + s.f.dump("StockTransactions"), rows);
                QCOMPARE(Order::Ord.Hdr.Code, 77.0);
            }
        } else if (screen == Case::EditSaved) {
            Order::Ord.Hdr.Code = 101;
            StockTrans line = Order::Ord.Stock.at(0);
            line.QTY = 5;
            Order::Ord.Stock.replace(0, line);
            QVERIFY(DocumentSave().run(Order::Ord, {Connection::Connection}).saved());
        } else {
            QVERIFY(tapAgain(s, screen));
            QTest::qWait(100);
            if (screen != Case::NewCustomersAndOneMore && screen != Case::SentCheck) QCOMPARE(stored(), before);
        }

        s.server.releaseHeld(operation);
        QTRY_COMPARE(s.server.heldCount(operation), 0);
        QTRY_VERIFY(OnTheWire::instance().keys().isEmpty());
        if (when == When::Answered) {
            // The detail showed delete and edit when the answer came.
            QVERIFY(shown.screen && !shown.screen->findChild<QPushButton *>("Cmdd")->isHidden());
            QTRY_COMPARE(document(s.f).section(' ', 0, 0), type == "L" ? QString("5") : QString("1"));
            shown.change(change);
        }
        QTRY_COMPARE(stored(), after);
        QTest::qWait(100);
        QCOMPARE(stored(), after);
        QCOMPARE(s.dialogs(), dialogs);
        const QStringList got = s.sent(operation);
        QCOMPARE(got.size(), sent.size());
        for (int i = 0; i < sent.size(); ++i) QVERIFY2(got.at(i).contains(sent.at(i)), qPrintable(got.at(i)));
        if (screen == Case::NewCustomersAndOneMore) QVERIFY(!got.at(1).contains("<Code>8</Code>"));
        if (change == Change::Edit || change == Change::Loading) QCOMPARE(Order::Ord.Hdr.Code, 77.0);
        if (when == When::Answered && !dialogs.isEmpty()) {
            // A refused change leaves the detail showing the document as it is now stored.
            QVERIFY(shown.screen && shown.screen->findChild<QPushButton *>("Cmdd")->isHidden());
        }
    }
};

QTEST_MAIN(TstOnTheWire)
#include "tst_onthewire.moc"
