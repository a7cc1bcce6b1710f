// The upload hub and its list of unsent documents with the send cell, against the fake server.
#include "UploadScreens.h"
#include "customers/SendNewCustomers.h"
#include "platform/MailLink.h"
#include "platform/Storage.h"
#include "platform/TabbedNavigator.h"
#include "sync/DocumentListModel.h"
#include "sync/SendAll.h"
#include "sync/SendAllOrdersView.h"
#include "sync/SendDocRnd.h"
#include "sync/UploadDialogs.h"
#include "sync/WarehouseRnd.h"

#include <QLabel>
#include <QSettings>
#include <QTcpServer>
#include <QListView>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QtTest>

using namespace UploadFixture;
using Reply = FakeCompanyServer::Reply;

namespace {
// Dialogs are recorded as title, bar, text. This one has no title, so the tests expect it as "|"
// followed by the text.
const QString SendFailed = QString::fromUtf8(UploadDialogs::SendFailed);

// One entry per row, made of type, code and the amount in column 5, so "O101=38" is order 101.
// Nothing follows the equals sign when the row has no amount.
QStringList listOf(SendAllOrdersView *v) {
    QStringList out;
    for (int r = 0; r < v->rows()->rowCount(); ++r)
        out << v->rows()->typeAt(r) + v->rows()->codeAt(r).toString() + "=" + v->rows()->index(r, 5).data().toString();
    return out;
}

// Two saved documents of customer 7: order 101 (3 x 2.5 + 1 x 12 x 2.5) and visit 301.
void addDocuments(BuiltDb &f) {
    // The order comes to 3 x 2.5 + 12 x 2.5 = 37.5, which the list shows rounded as 38. The visit
    // has no lines and shows 0.
    QVERIFY(addMasterData(f));
    QVERIFY(addHeader(f, 101, "O"));
    QVERIFY(addLine(f, 101, "O", 1, 1, 3, 2.5, 1, 12));
    QVERIFY(addHeader(f, 301, "V"));
}
}  // namespace

// The tests drive the hub and its list through real views on a fresh database and fake server.
// SyncChecker decides how the list opens: with entries, the grid stays disabled until CheckSent
// has settled them; without any, it can be used at once.
class TstSendAll : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { ViewRegistry::remove("CustomerDashBoardView"); }

    // The case the hub was seen with: no server behind the address. The list shows the
    // client's words as the client hands them.
    void listTellsAnUnreachableServerInArabic() {
        UploadScreens s;
        // Listening on port 0 lets the system pick a free port. Closing the server again leaves an
        // address that refuses connections at once instead of timing out.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        // The port has to be read while the server still listens; after close it is reported as 0.
        const QString wsdl = QStringLiteral("http://127.0.0.1:%1/VendrolixWS/Service.asmx?WSDL").arg(closed.serverPort());
        closed.close();
        QVERIFY(s.f.exec("UPDATE DeviceInfo SET WSDl = :W", {{":W", wsdl}}));
        auto *v = s.push<SendAllOrdersView>("SendAllOrdersView");
        // The address is set before the push because opening the view already contacts the
        // service, and the refusal arrives later through the event loop.
        QTRY_VERIFY(!v->er->text().isEmpty());
        QCOMPARE(v->er->text(), "تعذّر تحميل وصف خدمة الخادم، رفض الخادم الاتصال: " + wsdl + ": Connection refused");
        QCOMPARE(UploadScreens::dialogs(), QStringList{"|" + SendFailed});
    }

    void hubBack_data() {
        QTest::addColumn<QVariantMap>("data");
        QTest::addColumn<QStringList>("stack");  // after the back button
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("code");
        QTest::newRow("home menu") << QVariantMap{{"URL", "http://x/Service.asmx?WSDL"}} << QStringList{"Home"} << "" << "";
        // Bck marks a hub opened from a document. Going back then pushes a new dashboard on top of
        // the hub, which gives four views on the stack, where the other cases return to Home.
        QTest::newRow("after a document") << QVariantMap{{"Nam", "Ali"}, {"Cod", 7.0}, {"Bck", true}}
                                          << QStringList{"Home", "CustomerDashBoardView", "SendAll", "CustomerDashBoardView"}
                                          << "Ali" << "7";
        QTest::newRow("no data object") << QVariantMap{} << QStringList{"Home"} << "" << "";
    }
    void hubBack() {
        QFETCH(QVariantMap, data);
        QFETCH(QStringList, stack);
        QFETCH(QString, name);
        QFETCH(QString, code);
        UploadScreens s;
        // The cast gives the lambda the return type View *, which the registry's factory is
        // expected to hand out.
        ViewRegistry::add("CustomerDashBoardView", [] { return static_cast<View *>(new UploadStandIn); });
        // The dashboard goes below the hub only in the Bck case, so the expected stack has it both
        // under and above SendAll.
        if (data.contains("Bck")) s.nav.pushView("CustomerDashBoardView", {{"Nam", "Ali"}, {"Cod", 7.0}});
        auto *hub = s.push<SendAll>("SendAll", data);
        QVERIFY(hub);
        QTest::mouseClick(hub->CmdBack, Qt::LeftButton);
        QCOMPARE(s.nav.names(), stack);
        if (!name.isEmpty()) {
            QCOMPARE(s.nav.activeView()->dataValue("Nam").toString(), name);
            // The code is passed as the number 7.0 and must still read "7" when turned into text.
            QCOMPARE(s.nav.activeView()->dataValue("Cod").toString(), code);
        }
    }

    void hubButtonsSelectTheirTabs() {
        UploadScreens s;
        auto *hub = s.push<SendAll>("SendAll", {{"URL", QVariant()}});
        QCOMPARE(hub->Tab->selectedIndex(), 0);
        QVERIFY(qobject_cast<SendAllOrdersView *>(hub->Tab->navigatorAt(0)->activeView()));
        const QStringList views = {"SendAllOrdersView", "SendAttView", "SendCountingImages", "SendNewCustomers"};
        // The order jumps back and forth and ends on 3 again, so a button is tried both on a tab
        // opened for the first time and on one already visited.
        for (int i : {3, 1, 2, 0, 3}) {
            QTest::mouseClick(hub->tabButtons.at(i), Qt::LeftButton);
            QCOMPARE(hub->Tab->selectedIndex(), i);
            QCOMPARE(hub->Tab->navigatorAt(i)->activeView()->viewName(), views.at(i));
            // The hub's own buttons do the switching, so the tab bar must stay hidden after every
            // change.
            QVERIFY(!hub->Tab->isTabBarVisible());
        }
        QVERIFY(qobject_cast<SendNewCustomers *>(hub->Tab->navigatorAt(3)->activeView()));
    }

    void listWithoutConfirmation() {
        UploadScreens s;
        addDocuments(s.f);
        // A second DeviceInfo row with ID 12, the value MainCode is compared with below. It
        // carries the fake server's address too, so the requests arrive there whichever row the
        // address is read from.
        QVERIFY(s.f.exec("INSERT INTO DeviceInfo (ID, WSDl) VALUES (12, :W)", {{":W", s.server.wsdlUrl().toString()}}));
        s.server.setReply("GetAllWarehouse", Reply::result("<D><Table><Code>1</Code><Name>Main</Name></Table></D>"));
        auto *v = s.push<SendAllOrdersView>("SendAllOrdersView");
        QCOMPARE(listOf(v), QStringList({"O101=38", "V301=0"}));
        QVERIFY(v->partiesGrid->isEnabled());
        QCOMPARE(v->MainCode(), 12);
        QTRY_COMPARE(s.server.requests("GetAllWarehouse").size(), 1);
        // On failure the message shows the view's error text, which tells a failed request from a
        // list that was merely read wrongly.
        QTRY_VERIFY2(WarehouseRnd::count(v->WHL) == 1, qPrintable(v->er->text()));
        QVERIFY(WarehouseRnd::hasChoice(v->WHL));  // the only warehouse is chosen
        // With nothing in SyncChecker there is no earlier sending to ask about, so the request is
        // left out.
        QVERIFY(s.server.requests("CheckSent").isEmpty());
        QVERIFY(v->Cmd->isHidden());
    }

    void mailLink() {
        UploadScreens s;
        // ExportFile 1 is what makes Cmd visible here; in listWithoutConfirmation it stays hidden.
        QVERIFY(s.f.exec("UPDATE DeviceInfo SET ExportFile = 1"));
        QSettings settings(Storage::settingsFile(), QSettings::IniFormat);
        // The settings file is outside the test's database, so the earlier value is kept and put
        // back afterwards.
        const QVariant before = settings.value("Upload/SupportMailbox");
        settings.setValue("Upload/SupportMailbox", "help@example.com");
        // Writes the value to the file now, so that another QSettings object reading the same file
        // finds it.
        settings.sync();
        QList<QUrl> opened;
        // Catches the links instead of opening a mail program. The lambda holds a reference to the
        // local list, so it must be taken out again before this function returns.
        MailLink::setOpener([&](const QUrl &url) { opened << url; });
        auto *v = s.push<SendAllOrdersView>("SendAllOrdersView");
        QVERIFY(!v->Cmd->isHidden());
        QTest::mouseClick(v->Cmd, Qt::LeftButton);
        QTest::mouseClick(v->CmdMail, Qt::LeftButton);
        // The opener and the setting are restored before the comparisons, since a failing QCOMPARE
        // leaves the function at once.
        MailLink::setOpener({});
        if (before.isValid())
            settings.setValue("Upload/SupportMailbox", before);
        else
            settings.remove("Upload/SupportMailbox");
        QCOMPARE(opened.size(), 2);
        QCOMPARE(opened.at(0).toString(), QString("mailto:help@example.com?subject=test_subject&body=testBody"));
    }

    void confirmation_data() {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<QStringList>("kept");     // SyncChecker afterwards
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<bool>("enabled");
        // Order 102 is confirmed, so it leaves SyncChecker and stays sent. The server does not
        // name 103, so its entry stays and the document returns to the list as unsent.
        QTest::newRow("one confirmed") << Reply::result("<D><ReturnTB><Type>O</Type><Code>102</Code></ReturnTB></D>")
                                       << QStringList{"L103"} << QStringList{"O101=38", "V301=0", "L103="} << true;
        // A readable answer that names no document confirms none, so both return to the list and
        // the grid opens.
        QTest::newRow("plain text confirms none") << Reply::result("OK") << QStringList{"O102", "L103"}
                                                  << QStringList{"O101=38", "V301=0", "O102=", "L103="} << true;
        // A fault says nothing about what arrived. Both entries stay, no document is set back to
        // unsent, and the grid stays disabled; an answer that cannot be parsed is treated the same
        // way.
        QTest::newRow("fault") << Reply::fault("server down") << QStringList{"O102", "L103"} << QStringList{} << false;
        QTest::newRow("not well-formed") << Reply::result("<D><ReturnTB>") << QStringList{"O102", "L103"}
                                         << QStringList{} << false;
    }
    void confirmation() {
        QFETCH(Reply, reply);
        QFETCH(QStringList, kept);
        QFETCH(QStringList, listed);
        QFETCH(bool, enabled);
        UploadScreens s;
        addDocuments(s.f);
        // 1 is the sent status of an order and 5 that of type L. Both start as sent, and only the
        // answer to CheckSent can put them back.
        QVERIFY(addHeader(s.f, 102, "O", "Ali & Sons", 1));
        QVERIFY(addHeader(s.f, 103, "L", "Ali & Sons", 5));
        QVERIFY(s.f.exec("INSERT INTO SyncChecker (Code, Type) VALUES ('102', 'O'), ('103', 'L')"));
        s.server.setReply("CheckSent", reply);
        s.server.setReply("GetAllWarehouse", Reply::result(""));
        auto *v = s.push<SendAllOrdersView>("SendAllOrdersView");
        // Checked directly after the push, before the event loop can deliver an answer.
        QVERIFY(!v->partiesGrid->isEnabled());  // no send before the statuses are settled
        QTRY_COMPARE(s.server.requests("CheckSent").size(), 1);
        // Both documents go in a single request, each with its code, its type and the device
        // number.
        QCOMPARE(s.sent("CheckSent"),
                 QStringList{" <Header><Order><Code>102</Code><Type>O</Type><Device>9</Device></Order>"
                             "<Order><Code>103</Code><Type>L</Type><Device>9</Device></Order> </Header>"});
        if (enabled)
            QTRY_VERIFY(v->partiesGrid->isEnabled());
        else
            QTest::qWait(300);  // the answer has been handled, and changed nothing
        QCOMPARE(syncChecker(s.f), kept);
        QCOMPARE(listOf(v), listed);
        QCOMPARE(v->partiesGrid->isEnabled(), enabled);
        if (reply.kind == Reply::Kind::Fault) {
            QVERIFY(v->er->text().contains("server down"));
            // The window is never shown in this test, so isVisible would be false in any case;
            // isVisibleTo asks only whether the button is hidden within the view.
            QVERIFY(v->Cmd->isVisibleTo(v));
            QCOMPARE(s.dialogs(), QStringList{"|" + SendFailed});
            QCOMPARE(UploadFixture::status(s.f, 102, "O"), 1);
        }
    }

    // Only the exact text "1" is an acceptance: "1 " with a blank is refused like "0" or an empty
    // answer. Acceptance sets status 1 for an order and 5 for type L, and anything else leaves 0.
    // A fault gets a titled dialog of its own.
    void send_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("dialogs");
        const QStringList refused{"|" + SendFailed};
        QTest::newRow("accepted") << "O" << Reply::result("1") << 1 << QStringList{};
        QTest::newRow("approved order accepted") << "L" << Reply::result("1") << 5 << QStringList{};
        QTest::newRow("0") << "O" << Reply::result("0") << 0 << refused;
        QTest::newRow("empty") << "O" << Reply::result("") << 0 << refused;
        QTest::newRow("1 and a blank") << "O" << Reply::result("1 ") << 0 << refused;
        QTest::newRow("fault") << "O" << Reply::fault("boom") << 0
                               << QStringList{QString::fromUtf8(UploadDialogs::ErrorTitle) + "|" +
                                              QString::fromUtf8(UploadDialogs::ServerUnreachable)};
    }
    void send() {
        QFETCH(QString, type);
        QFETCH(Reply, reply);
        QFETCH(int, status);
        QFETCH(QStringList, dialogs);
        UploadScreens s;
        QVERIFY(addMasterData(s.f));
        QVERIFY(addHeader(s.f, 101, type));
        QVERIFY(addLine(s.f, 101, type, 1, 1, 3, 2.5, 1, 12));
        // The document already has an entry from an earlier attempt, so the check at the end can
        // show that an accepted sending does not add a second one.
        QVERIFY(s.f.exec("INSERT INTO SyncChecker (Code, Type) VALUES ('101', :T)", {{":T", type}}));
        QVERIFY(s.f.exec("UPDATE Header SET Status = 0"));
        s.server.setReply("CheckSent", Reply::result(""));  // confirms nothing: 101 stays unsent
        s.server.setReply("GetAllWarehouse", Reply::result(""));
        s.server.setReply("SaveOrdersNew", reply);
        auto *v = s.push<SendAllOrdersView>("SendAllOrdersView");
        // A disabled widget ignores mouse clicks, so the tap has to wait until the CheckSent
        // answer has opened the grid.
        QTRY_VERIFY(v->partiesGrid->isEnabled());
        QCOMPARE(v->rows()->rowCount(), 1);
        // Takes the dialogs raised while the view opened, so that the later comparison covers only
        // those of the send.
        s.dialogs();
        // A tap on the row's send button.
        s.nav.resize(1280, 800);
        s.nav.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.nav));
        const QRect button = v->partiesGrid->visualRect(v->rows()->index(0, 0));
        QTest::mouseClick(v->partiesGrid->viewport(), Qt::LeftButton, {}, button.center());
        // The grid is locked from the tap until the outcome is known, which keeps a second tap
        // from sending the document twice.
        QVERIFY(!v->partiesGrid->isEnabled());
        QTRY_COMPARE(s.server.requests("SaveOrdersNew").size(), 1);
        QVERIFY(s.sent("SaveOrdersNew").value(0).contains("<Device>9</Device>"));
        QTRY_VERIFY(v->partiesGrid->isEnabled());  // enabled again whatever the outcome
        QCOMPARE(UploadFixture::status(s.f, 101, type), status);
        QCOMPARE(s.dialogs(), dialogs);
        // The entry remains after a refusal too, so the next opening can ask the server whether
        // the document arrived after all.
        QCOMPARE(syncChecker(s.f), QStringList{type + "101"});
        QCOMPARE(v->rows()->rowCount(), status ? 0 : 1);
        // The signature is cleared only once the document is accepted; after a refusal it is still
        // needed for the next attempt.
        QCOMPARE(s.f.scalar("SELECT Sign FROM Header").toString(), status ? QString("") : QString("iVBORsig"));
    }

    void sendDatabaseError() {
        UploadScreens s;
        addDocuments(s.f);
        s.server.setReply("GetAllWarehouse", Reply::result(""));
        s.server.setReply("SaveOrdersNew", Reply::result("1"));
        // Makes the local record fail although the server accepts the document. SyncChecker has no
        // entry for 101 here, so an insert is attempted and aborted with "disk full".
        QVERIFY(s.f.exec("CREATE TRIGGER refuse BEFORE INSERT ON SyncChecker BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
        auto *v = s.push<SendAllOrdersView>("SendAllOrdersView");
        s.dialogs();
        // Pressing the cell directly spares this test the shown window that a real mouse click
        // needs.
        v->cell(0)->press();
        QTRY_VERIFY(v->partiesGrid->isEnabled());
        // A failed record must leave no half-finished state: the status is still unsent and the
        // signature is still there, so the document can be sent again.
        QCOMPARE(UploadFixture::status(s.f, 101, "O"), 0);
        QCOMPARE(s.f.scalar("SELECT Sign FROM Header WHERE Code = 101").toString(), QString("iVBORsig"));
        const QStringList shown = s.dialogs();
        QCOMPARE(shown.size(), 2);
        // Two dialogs come in a fixed order, first the general failure and then the database's own
        // words, both without a title.
        QCOMPARE(shown.at(0), "|" + SendFailed);
        QVERIFY2(shown.at(1).startsWith("|") && shown.at(1).contains("disk full"), qPrintable(shown.at(1)));
    }

    void sendStopsWithAReason_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("message");
        // The first change makes the listed document no longer unsent; the second leaves it unsent
        // but takes away its lines. Each has its own message.
        QTest::newRow("sent meanwhile") << "UPDATE Header SET Status = 1 WHERE Code = 101"
                                        << QString::fromUtf8(UploadDialogs::NotUnsentAnyMore);
        QTest::newRow("no line left") << "DELETE FROM StockTransactions" << QString::fromUtf8(UploadDialogs::NoLinesToSend);
    }
    void sendStopsWithAReason() {
        QFETCH(QString, change);
        QFETCH(QString, message);
        UploadScreens s;
        addDocuments(s.f);
        s.server.setReply("GetAllWarehouse", Reply::result(""));
        auto *v = s.push<SendAllOrdersView>("SendAllOrdersView");
        s.dialogs();
        // The change comes after the list was loaded, so the row on screen is out of date and the
        // send has to read the database again.
        QVERIFY(s.f.exec(change));
        v->cell(0)->press();
        // The dialog is there without any waiting, because the send stops before a request is
        // made. The grid is usable again for the same reason.
        QCOMPARE(s.dialogs(), QStringList{"|" + message});
        QVERIFY(v->partiesGrid->isEnabled());
        // Gives a request that should not exist the time to reach the server before its absence is
        // checked.
        QTest::qWait(50);
        QVERIFY(s.server.requests("SaveOrdersNew").isEmpty());
    }
};

QTEST_MAIN(TstSendAll)
#include "tst_sendall.moc"
