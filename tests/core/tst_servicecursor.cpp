#include "FakeCompanyServer.h"
#include "TestDb.h"
#include "core/Connection.h"
#include "core/Sql.h"
#include "core/service/Service.h"

#include <QGuiApplication>
#include <QtTest>

using Reply = FakeCompanyServer::Reply;

namespace {
bool waitCursorShown() {
    const QCursor *c = QGuiApplication::overrideCursor();
    return c && c->shape() == Qt::WaitCursor;
}

// A device record whose service address is the fake server's.
bool pointAt(TestDb &db, const FakeCompanyServer &server) {
    return db.exec("CREATE TABLE DeviceInfo (WSDl TEXT)") &&
           Sql::exec(Connection::sqlConnection, "INSERT INTO DeviceInfo VALUES (:T1)",
                     {{":T1", server.wsdlUrl().toString()}});
}
}  // namespace

// The wait cursor that a caller may ask its client to show while its calls are out.
class TstServiceCursor : public QObject {
    Q_OBJECT
private slots:
    void showsWhileACallIsOut_data() {
        QTest::addColumn<bool>("show");
        QTest::addColumn<bool>("fault");
        QTest::newRow("off") << false << false;
        QTest::newRow("on, result") << true << false;
        QTest::newRow("on, fault") << true << true;
    }
    void showsWhileACallIsOut() {
        QFETCH(bool, show);
        QFETCH(bool, fault);
        FakeCompanyServer server;
        server.setReply("CheckSent", (fault ? Reply::fault("down") : Reply::result("<Rows/>")).held());
        TestDb db;
        QVERIFY(pointAt(db, server));
        Service service;
        QVERIFY(!service.showBusyCursor());
        service.setShowBusyCursor(show);
        bool cursorInHandler = true;
        int ended = 0;
        service.CheckSent(
            "x", [&](const QString &) { ++ended, cursorInHandler = waitCursorShown(); },
            [&](const QString &) { ++ended, cursorInHandler = waitCursorShown(); });
        // A refused second call neither sets nor takes away the cursor.
        service.CheckSent("y", {}, {});
        QTRY_COMPARE(server.heldCount("CheckSent"), 1);
        QCOMPARE(waitCursorShown(), show);
        server.releaseHeld();
        QTRY_COMPARE(ended, 1);
        QVERIFY(!cursorInHandler);  // gone before the handler runs, so it may show a dialog
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void aClientGoingAwayTakesItsCursorWithIt() {
        FakeCompanyServer server;
        server.setReply("CheckSent", Reply::result("<Rows/>").held());
        TestDb db;
        QVERIFY(pointAt(db, server));
        {
            Service service;
            service.setShowBusyCursor(true);
            service.CheckSent("x");
            QVERIFY(waitCursorShown());
        }
        QVERIFY(!QGuiApplication::overrideCursor());
    }
};

QTEST_MAIN(TstServiceCursor)
#include "tst_servicecursor.moc"
