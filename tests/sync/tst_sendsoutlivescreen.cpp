// A send on the wire when the representative leaves its screen: the server's answer still
// arrives and is recorded as a normal send records it, once; a refusal is still told.
#include "UploadScreens.h"
#include "core/service/Service.h"
#include "customers/DailyRepRnd.h"
#include "customers/SendDailyReport.h"
#include "customers/SendNewCustomers.h"
#include "platform/TabbedNavigator.h"
#include "sync/DocumentListModel.h"
#include "sync/SendAll.h"
#include "sync/SendAllOrdersView.h"
#include "sync/SendAttView.h"
#include "sync/SendCountingImages.h"
#include "sync/SendDocRnd.h"
#include "sync/UnPosted.h"
#include "sync/UploadDialogs.h"
#include "sync/WarehouseRnd.h"

#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

using namespace UploadFixture;
using Reply = FakeCompanyServer::Reply;

namespace {
// Each value has its own case in start(), which sets up what that screen sends. Resend opens the
// UnPosted view.
enum class Screen { Documents, Resend, CustomerPhotos, LoyaltyPhotos, NewCustomers, DailyReport };

// Set as the answer to GetAllWarehouse for whichever screen is started. The resend and photo
// screens send once a warehouse is chosen, so they need at least one to choose.
const QString OneWarehouse = "<D><Table><Code>1</Code><Name>Main</Name></Table></D>";

// The screen, showing, with its send started; `client` the client of the send, where the
// screen tells it.
struct Started {
    // Turns null when the view is destroyed, which is how the test knows that the representative
    // has really left.
    QPointer<View> screen;
    // Null for Resend and NewCustomers. The test then skips its wait for the client to go.
    QPointer<Service> client;
};

// Gives back an empty Started when a step fails. QVERIFY cannot be used here because it returns
// without a value, so the caller checks `screen` instead. The reply to the send must be set before
// the call, since the send starts inside it.
Started start(UploadScreens &s, Screen screen) {
    BuiltDb &f = s.f;
    if (!addMasterData(f)) return {};
    s.server.setReply("GetAllWarehouse", Reply::result(OneWarehouse));
    switch (screen) {
    case Screen::Documents: {
        if (!addHeader(f, 101, "O") || !addLine(f, 101, "O", 1, 1, 3, 2.5)) return {};
        auto *hub = s.push<SendAll>("SendAll", {{"URL", QVariant()}});
        // The order list is the active view of the first tab's navigator, while the hub around it
        // is what was pushed and is returned as the screen.
        auto *v = qobject_cast<SendAllOrdersView *>(hub->Tab->navigatorAt(0)->activeView());
        if (!v || v->rows()->rowCount() != 1) return {};
        v->cell(0)->press();
        return {hub, v->cell(0)->service()};
    }
    case Screen::Resend: {
        // The last argument is the Status: document 1 is already at 1, while 5 and 7 are still at
        // 0.
        if (!addHeader(f, 1, "O", "Ali", 1) || !addHeader(f, 5, "O", "Ali", 0) || !addHeader(f, 7, "L", "Ali", 0))
            return {};
        s.server.setReply("GetUnPostedOrders", Reply::result("<D><Order><Code>1</Code></Order></D>"));
        auto *v = s.push<UnPosted>("UnPosted");
        // The send needs both the listed document and a chosen warehouse, and they may arrive in
        // either order, so one wait covers both.
        if (!QTest::qWaitFor([&] { return v->rows()->rowCount() == 1 && WarehouseRnd::hasChoice(v->WHL); }, 5000))
            return {};
        v->startSend();
        return {v, nullptr};
    }
    case Screen::CustomerPhotos:
    case Screen::LoyaltyPhotos: {
        const bool customer = screen == Screen::CustomerPhotos;
        // The loyalty row carries 401 in Sts, the code of the header stored just before it. The
        // customer row needs no header.
        const bool stored = customer
            ? f.exec("INSERT INTO CustomerImages (CustomerCode, Img, Sts, Remarks, Dat, Psts, Serial)"
                     " VALUES ('7', 'QUFB', 1, 'door', '2026-12-26', 0, 1)")
            : addHeader(f, 401, "A") &&
                  f.exec("INSERT INTO CustomerImagesLoyality (CustomerCode, Img, Sts, Remarks, Dat, Psts, Serial, Category)"
                         " VALUES ('7', 'QUFB', 401, 'a', '2026-12-26', 0, 1, 40)");
        if (!stored) return {};
        // The two branches have different pointer types, so one is cast to the shared base and the
        // other converts to it.
        PhotoUploadView *v = customer ? static_cast<PhotoUploadView *>(s.push<SendAttView>("SendAttView"))
                                      : s.push<SendCountingImages>("SendCountingImages");
        if (!QTest::qWaitFor([&] { return WarehouseRnd::hasChoice(v->WHL); }, 5000)) return {};
        v->startPass();
        return {v, v->uploads()};
    }
    case Screen::NewCustomers: {
        // Sync 1 marks the customer as still to be sent. The SalesManCustomers row goes with it,
        // and the list must then show exactly one entry.
        if (!f.exec("INSERT INTO Customers (Code, Name, Sync) VALUES (8, 'new one', 1)") ||
            !f.exec("INSERT INTO SalesManCustomers (Customer, Sat) VALUES (8, 1)"))
            return {};
        auto *v = s.push<SendNewCustomers>("SendNewCustomers");
        if (v->Lst->count() != 1) return {};
        QTest::mouseClick(v->CmdAdd, Qt::LeftButton);
        return {v, nullptr};
    }
    case Screen::DailyReport: {
        if (!f.exec("INSERT INTO DailyReport (Serial, Customer, Sts, Dat) VALUES (1, '7', 0, '2026-12-26')")) return {};
        auto *v = s.push<SendDailyReport>("SendDailyReport");
        if (v->cards().size() != 1) return {};
        DailyRepRnd *card = v->cards().first();
        QTest::mouseClick(card->sendButton(), Qt::LeftButton);
        // The client belongs to the card that was pressed, not to the screen around it.
        return {v, card->service()};
    }
    }
    return {};
}
}  // namespace

// Lets QVariant carry the enum, as addColumn and QFETCH require. It has to stand outside the
// namespace.
Q_DECLARE_METATYPE(Screen)

class TstSendsOutliveScreen : public QObject {
    Q_OBJECT

private slots:
    void answerAfterLeavingIsRecorded_data() {
        QTest::addColumn<Screen>("screen");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("reply");     // held until the screen is gone
        QTest::addColumn<QString>("state");     // a query of what the answer records
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QStringList>("dialogs");  // shown after leaving
        // Gives Status, Sign and the SyncChecker entries as one string. With no entries
        // group_concat is NULL, which would make the whole string NULL, hence the coalesce; the
        // text then ends in a space, as in "0:iVBORsig ".
        const QString document = "SELECT (SELECT Status || ':' || Sign FROM Header WHERE Code = 101) || ' ' ||"
                                 " coalesce((SELECT group_concat(Type || Code) FROM SyncChecker), '')";
        QTest::newRow("document list") << Screen::Documents << "SaveOrdersNew" << "1" << document << "0:iVBORsig "
                                       << "1: O101" << QStringList();
        // The answer "0" refuses the order: status and signature stay as they were, and the
        // failure dialog has an empty title, hence the leading bar.
        QTest::newRow("document list, refused") << Screen::Documents << "SaveOrdersNew" << "0" << document
                                                << "0:iVBORsig " << "0:iVBORsig "
                                                << QStringList{"|" + QString::fromUtf8(UploadDialogs::SendFailed)};
        // The answer names O5 and L7. The order goes to status 1 and the L document to 5, while O1
        // keeps the 1 it had.
        QTest::newRow("resend, bulk") << Screen::Resend << "SaveOrdersNew"
                                      << "<R><Order><Type>O</Type><Code>5</Code></Order>"
                                         "<Order><Type>L</Type><Code>7</Code></Order></R>"
                                      << "SELECT group_concat(Type || Code || ':' || Status, ' ') FROM Header"
                                      << "O1:1 O5:0 L7:0" << "O1:1 O5:1 L7:5" << QStringList();
        QTest::newRow("customer photos") << Screen::CustomerPhotos << "SaveImages" << "saved"
                                         << "SELECT group_concat(Serial || ':' || Psts) FROM CustomerImages"
                                         << "1:0" << "1:1" << QStringList();
        // An accepted loyalty photo is deleted, so the count falls from 1 to 0, whereas a customer
        // photo stays with Psts 1.
        QTest::newRow("loyalty photos") << Screen::LoyaltyPhotos << "SaveImagesLoyality" << "saved"
                                        << "SELECT count(*) FROM CustomerImagesLoyality" << "1" << "0" << QStringList();
        QTest::newRow("new customers") << Screen::NewCustomers << "SaveNewCustomers"
                                       << "<Customers><Customer><Code>8</Code></Customer></Customers>"
                                       << "SELECT Sync FROM Customers WHERE Code = 8" << "1" << "0" << QStringList();
        // Here "0" is the accepting answer, unlike for the document list, and Sts goes from 0 to
        // 1.
        QTest::newRow("daily report") << Screen::DailyReport << "SaveDailyActivity" << "0"
                                      << "SELECT Sts FROM DailyReport WHERE Serial = 1" << "0" << "1" << QStringList();
    }
    void answerAfterLeavingIsRecorded() {
        QFETCH(Screen, screen);
        QFETCH(QString, operation);
        QFETCH(QString, reply);
        QFETCH(QString, state);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QStringList, dialogs);
        UploadScreens s;
        // Held before the screen starts, or the answer could arrive while the screen is still
        // there.
        s.server.setReply(operation, Reply::result(reply).held());
        const Started started = start(s, screen);
        QVERIFY(started.screen);
        // The request must have reached the server before the screen is left; otherwise the case
        // of a send on the wire is not met.
        QTRY_COMPARE(s.server.heldCount(operation), 1);
        QCOMPARE(s.f.scalar(state).toString(), before);
        s.dialogs();

        s.nav.popToFirstView();
        // The view may be deleted from the event loop, so its end is waited for before the answer
        // is let go.
        QTRY_VERIFY(!started.screen);
        s.server.releaseHeld(operation);
        QTRY_COMPARE(s.f.scalar(state).toString(), after);
        const auto shown = [] {
            QStringList out;
            for (const auto &d : MobileServices::shownDialogs()) out << d.title + "|" + d.message;
            return out;
        };
        // For the refused row `after` equals `before`, so the comparison above passes at once.
        // Waiting for the dialog is what makes sure the answer was handled.
        if (dialogs.isEmpty())
            QTRY_COMPARE(s.server.heldCount(operation), 0);
        else
            QTRY_COMPARE(shown(), dialogs);
        if (started.client) QTRY_VERIFY(!started.client);  // gone once it has answered
        // Leaves time for a second request, a late change or an extra dialog to show before the
        // final checks.
        QTest::qWait(100);
        QCOMPARE(s.server.requests(operation).size(), 1);
        QCOMPARE(s.f.scalar(state).toString(), after);
        QCOMPARE(shown(), dialogs);
    }
};

QTEST_MAIN(TstSendsOutliveScreen)
#include "tst_sendsoutlivescreen.moc"
