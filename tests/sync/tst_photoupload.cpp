// The photo upload tabs: customer photos marked uploaded, loyalty photos deleted, one request
// per photo, against the fake server.
#include "PhotoFixture.h"
#include "UploadScreens.h"
#include "core/service/OnTheWire.h"
#include "core/service/Service.h"
#include "sync/PhotoThumbRnd.h"
#include "sync/SendAttView.h"
#include "sync/SendCountingImages.h"
#include "sync/UploadDialogs.h"
#include "sync/WarehouseRnd.h"

#include <QImage>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>

using namespace UploadFixture;
using Reply = FakeCompanyServer::Reply;

namespace {
// With a single warehouse in the answer the view chooses it by itself, so the tests only have to
// wait for hasChoice before they start a pass.
const QString OneWarehouse = "<D><Table><Code>1</Code><Name>Main</Name></Table></D>";

// Photos 1 to 3 of customer 7, and photo 4 of a customer the device does not hold.
void addCustomerPhotos(BuiltDb &f) {
    // QVERIFY returns without a value when it fails, which is why this helper is void; that return
    // leaves the helper, not the test that called it.
    QVERIFY(addMasterData(f));
    // Psts 0 marks a photo as waiting. Photo 2 has a NULL remark, so the pass also has to cope
    // with a photo without one.
    QVERIFY(f.exec("INSERT INTO CustomerImages (CustomerCode, Img, Sts, Remarks, Dat, Psts, Serial) VALUES"
                   " ('7', 'QUFB', 1, 'door', '2026-12-26', 0, 1), ('7', 'QkJC', 1, NULL, '2026-12-26', 0, 2),"
                   " ('7', 'Q0ND', 1, 'x', '2026-12-26', 0, 3), ('70', 'RERE', 1, 'y', '2026-12-26', 0, 4)"));
}

// Loyalty photos 1 to 3 of the saved families count 401, stored out of order, and photo 4 of a
// count that was never saved.
void addLoyaltyPhotos(BuiltDb &f) {
    QVERIFY(addMasterData(f));
    // Only count 401 gets a header. The photo with Sts 402 below therefore has no saved count
    // behind it and must be neither listed nor sent.
    QVERIFY(addHeader(f, 401, "A"));
    // The rows go in as serials 3, 1, 2, so a pass that followed storage order instead of Serial
    // would send the wrong photo first. Category is filled so that a test can show it is left out
    // of the message.
    QVERIFY(f.exec("INSERT INTO CustomerImagesLoyality (CustomerCode, Img, Sts, Remarks, Dat, Psts, Serial, Category)"
                   " VALUES ('7', 'Q0ND', 401, 'c', '2026-12-26', 0, 3, 40), ('7', 'QUFB', 401, 'a', '2026-12-26', 0, 1, 40),"
                   " ('7', 'QkJC', 401, 'b', '2026-12-26', 0, 2, 40), ('7', 'RERE', 402, 'd', '2026-12-26', 0, 4, 40)"));
}

// Gives serial:Psts for every customer photo, uploaded or not, since an answered photo is marked
// and keeps its row. "1:1 2:0 3:0 4:0" means that only photo 1 was taken.
QString psts(BuiltDb &f) {
    QStringList out;
    for (const QSqlRecord &r : f.rows("SELECT Serial, Psts FROM CustomerImages ORDER BY Serial"))
        out << r.value(0).toString() + ":" + r.value(1).toString();
    return out.join(' ');
}

// Five waiting photos, serials 1 to 5, of the tab's table; their Img is "P<serial>".
bool addFivePhotos(BuiltDb &f, bool customer) {
    // The loyalty photos need the saved count 401 that their Sts names, or the tab would not list
    // them. Customer photos need only the master data.
    if (!addMasterData(f) || (!customer && !addHeader(f, 401, "A"))) return false;
    for (int serial = 1; serial <= 5; ++serial) {
        // The picture text is a readable marker, not an image: serial 3 is stored as "P3", and the
        // same text can be looked up in the request to tell which photo was sent.
        const bool ok = customer
            ? f.exec("INSERT INTO CustomerImages (CustomerCode, Img, Sts, Remarks, Dat, Psts, Serial)"
                     " VALUES ('7', :I, 1, 'r', '2026-12-26', 0, :S)", {{":I", QString("P%1").arg(serial)}, {":S", serial}})
            : f.exec("INSERT INTO CustomerImagesLoyality (CustomerCode, Img, Sts, Remarks, Dat, Psts, Serial, Category)"
                     " VALUES ('7', :I, 401, 'r', '2026-12-26', 0, :S, 40)", {{":I", QString("P%1").arg(serial)}, {":S", serial}});
        if (!ok) return false;
    }
    return true;
}

// The Img of every photo message the server received, in order.
QString sentImgs(const UploadScreens &s, const QString &operation) {
    QStringList out;
    for (const auto &r : s.server.requests(operation)) {
        // All values of the request are joined first, so the search does not depend on the name of
        // the parameter that carries the message.
        const QString body = r.values().join(QString());
        // Adding 5, the length of the opening tag, puts the start on the first character of the
        // picture text; the length then runs up to the closing tag.
        const qsizetype from = body.indexOf("<Img>") + 5;
        out << body.mid(from, body.indexOf("</Img>") - from);
    }
    return out.join(' ');
}

// The photos still waiting: serial:Psts of the customer photos, the serials of the loyalty ones.
QString waitingState(BuiltDb &f, bool customer) {
    // The two tables show progress differently: an answered customer photo stays with Psts 1, an
    // answered loyalty photo is deleted. With 1 and 2 of five answered, the result is "1:1 2:1 3:0
    // 4:0 5:0" for customers and "3 4 5" for loyalty. An emptied loyalty table gives an empty
    // string.
    QStringList out;
    const QString sql = customer ? "SELECT Serial || ':' || Psts FROM CustomerImages ORDER BY Serial"
                                 : "SELECT Serial FROM CustomerImagesLoyality ORDER BY Serial";
    for (const QSqlRecord &r : f.rows(sql)) out << r.value(0).toString();
    return out.join(' ');
}

// Both arms of the conditional need a common type. The cast makes the first one a base pointer,
// and the second then converts by itself.
PhotoUploadView *pushTab(UploadScreens &s, bool customer) {
    return customer ? static_cast<PhotoUploadView *>(s.push<SendAttView>("SendAttView"))
                    : s.push<SendCountingImages>("SendCountingImages");
}

// A sent loyalty photo loses its row, so a gap tells what was accepted: "2 3 4" means that photo 1
// went through.
QString storedLoyalty(BuiltDb &f) {
    QStringList out;
    for (const QSqlRecord &r : f.rows("SELECT Serial FROM CustomerImagesLoyality ORDER BY Serial")) out << r.value(0).toString();
    return out.join(' ');
}
}  // namespace

// Each test builds its own UploadScreens, which holds the database, the fake server and the
// navigator. Rows and replies must be in place before the view is pushed, because opening it loads
// the list and asks for the warehouses. A pass needs a chosen warehouse, and it runs on the event
// loop, so its end is awaited through isSending before requests and rows are compared.
class TstPhotoUpload : public QObject {
    Q_OBJECT

private slots:
    // One row describes one pass over photos 1 to 3. Photo 4 reads 4:0 in each expected state,
    // since its customer is unknown and it is never offered for sending.
    void customerPhotos_data() {
        QTest::addColumn<QList<Reply>>("replies");
        QTest::addColumn<int>("untick");  // row cleared before the pass, -1 none
        QTest::addColumn<int>("requests");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("sss");
        // For photos the content of the answer does not matter: "saved", an empty text and "0" all
        // count as received. Only a fault keeps a photo waiting.
        QTest::newRow("every answer marks, the empty one too")
            << QList<Reply>{Reply::result("saved"), Reply::result(""), Reply::result("0")} << -1 << 3
            << "1:1 2:1 3:1 4:0" << QString::fromUtf8(UploadDialogs::Done);
        // The fault ends the pass. Of three photos two are requested, photo 1 is marked, and photo
        // 3 stays at 0 without having been tried.
        QTest::newRow("a fault on the second")
            << QList<Reply>{Reply::result("saved"), Reply::fault("photo refused")} << -1 << 2
            << "1:1 2:0 3:0 4:0" << "photo refused";
        // Row 1 is the second row, photo 2. Two requests remain, and photo 3 is still sent after
        // the gap.
        QTest::newRow("a cleared box is not sent")
            << QList<Reply>{Reply::result("saved"), Reply::result("saved")} << 1 << 2
            << "1:1 2:0 3:1 4:0" << QString::fromUtf8(UploadDialogs::Done);
    }
    void customerPhotos() {
        QFETCH(QList<Reply>, replies);
        QFETCH(int, untick);
        QFETCH(int, requests);
        QFETCH(QString, after);
        QFETCH(QString, sss);
        UploadScreens s;
        addCustomerPhotos(s.f);
        s.server.setReply("GetAllWarehouse", Reply::result(OneWarehouse));
        for (const Reply &r : replies) s.server.enqueueReply("SaveImages", r);
        auto *v = s.push<SendAttView>("SendAttView");
        QCOMPARE(v->rows()->rowCount(), 3);  // photo 4's customer is unknown
        // The warehouse list arrives with a later event, so a tap before this point would find
        // nothing chosen.
        QTRY_VERIFY(WarehouseRnd::hasChoice(v->WHL));
        if (untick >= 0) {  // a tap on the row's box clears it
            // The click is aimed at a cell's rectangle, which is only meaningful once the window
            // has a size and has been laid out.
            s.nav.resize(1280, 800);
            s.nav.show();
            QVERIFY(QTest::qWaitForWindowExposed(&s.nav));
            QTest::mouseClick(v->partiesGrid->viewport(), Qt::LeftButton, {},
                              v->partiesGrid->visualRect(v->rows()->index(untick, 0)).center());
            // Confirms that the click really hit the box; otherwise a failure in the counts below
            // would be hard to place.
            QCOMPARE(v->rows()->index(untick, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        }
        QTest::mouseClick(v->ww0, Qt::LeftButton);
        // Must be checked before events are processed again: the replies can only come in through
        // the event loop, so the pass is certain to be open here.
        QVERIFY(v->isSending());
        QTest::mouseClick(v->Cmd, Qt::LeftButton);  // a tap during the pass starts nothing
        QTRY_VERIFY(!v->isSending());
        // Also proves that the second tap added nothing: a second pass would have raised this
        // count.
        QCOMPARE(s.server.requests("SaveImages").size(), requests);
        QCOMPARE(psts(s.f), after);
        QCOMPARE(v->sss->toPlainText().contains(sss), true);
        // Holds after a fault as well as after a full pass, so the user can start the next pass
        // from either button.
        QVERIFY(!v->Cmd->isHidden() && !v->ww3->isHidden());
        // The whole message is compared, blanks around the header included. value(0) yields an
        // empty string when nothing was sent, so that case fails as a comparison instead of an
        // index assertion.
        QCOMPARE(s.sent("SaveImages").value(0),
                 QString(" <Header><Order><SalesMan>9</SalesMan><Img>QUFB</Img><Customer>7</Customer><Sts>1</Sts>"
                         "<Remarks>door</Remarks><Dat>2026-12-26</Dat></Order> </Header>"));
        if (untick >= 0) {  // the load that ends the pass ticks the left one again
            QCOMPARE(v->rows()->rowCount(), 1);
            QCOMPARE(v->rows()->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        }
    }

    // Many photos: every waiting one is listed with its own picture, read only for the rows
    // painted, and a pass sends exactly the waiting photos.
    void manyPhotosListedWithTheirPictures() {
        UploadScreens s;
        QVERIFY(addMasterData(s.f));
        // More rows than the 800 pixel high window can show, which the check on unread pictures
        // depends on.
        constexpr int Photos = 40;
        QHash<qint64, QImage> stored;
        // Runs to 43: serials 1 to 40 wait, while 41 to 43 get Psts 1 and must not appear.
        for (int serial = 1; serial <= Photos + 3; ++serial) {
            // Serial 40 is a camera-sized picture; the last three are uploaded already.
            const QSize size = serial == 40 ? QSize(640, 480) : QSize(64, 48);
            // The hue is serial times 8, at most 43 x 8 = 344 and so inside the 0 to 359 that
            // fromHsv accepts. Each photo gets a colour of its own, which lets a pixel identify
            // its picture.
            const QByteArray png = PhotoFixture::png(size, QColor::fromHsv(serial * 8, 255, 255), Qt::white);
            // Keeps the picture as decoded from the same PNG bytes the database receives, so the
            // later comparison is between two decoded images.
            stored.insert(serial, QImage::fromData(png));
            QVERIFY(s.f.exec("INSERT INTO CustomerImages (CustomerCode, Img, Sts, Remarks, Dat, Psts, Serial)"
                             " VALUES ('7', :I, 1, :R, '2026-12-26', :P, :S)",
                             {{":I", QString::fromLatin1(png.toBase64())}, {":R", QString("shelf %1").arg(serial)},
                              {":P", serial > Photos ? 1 : 0}, {":S", serial}}));
        }
        s.server.setReply("GetAllWarehouse", Reply::result(OneWarehouse));
        s.server.setReply("SaveImages", Reply::result("saved"));
        // The size fixes how many rows are in view. It is set before the push so that the view is
        // laid out in it from the start.
        s.nav.resize(1280, 800);
        s.nav.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.nav));
        auto *v = s.push<SendAttView>("SendAttView");
        QCOMPARE(v->rows()->rowCount(), Photos);
        // Grabbing forces the viewport to paint now, and painting is what makes the visible rows
        // read their pictures.
        v->partiesGrid->viewport()->grab();
        QVERIFY(v->pictures()->keptCount() > 0);
        // Must be checked before the loop below, which asks for the picture of every row, in view
        // or not.
        QVERIFY(v->pictures()->keptCount() < Photos);  // the rows out of view are not read
        QSet<qint64> listed;
        for (int row = 0; row < Photos; ++row) {
            // The list order is not assumed: column 2 gives the row's serial, and the remark in
            // column 5 and the picture of column 1 are checked against that serial.
            const qint64 serial = v->rows()->index(row, 2).data().toLongLong();
            listed.insert(serial);
            QCOMPARE(v->rows()->index(row, 5).data().toString(), QString("shelf %1").arg(serial));
            const QImage shown = v->pictures()->thumbnail(v->rows()->index(row, 1));
            const QImage picture = stored.value(serial);
            if (picture.width() <= PhotoThumbRnd::Largest.width()) {
                // QImage treats images of different formats as unequal, so both are brought to
                // RGB32 and only the pixels count.
                QCOMPARE(shown.convertToFormat(QImage::Format_RGB32), picture.convertToFormat(QImage::Format_RGB32));
            } else {  // kept scaled down to the cell, its colours where they were
                QCOMPARE(shown.size(), picture.size().scaled(PhotoThumbRnd::Largest, Qt::KeepAspectRatio));
                // Sampled near the left edge and halfway down, away from the border between colour
                // and white where scaling would blend the two.
                QCOMPARE(shown.pixelColor(5, shown.height() / 2), picture.pixelColor(5, picture.height() / 2));
                QCOMPARE(shown.pixelColor(shown.width() - 5, 5), QColor(Qt::white));
            }
        }
        // Forty rows with forty different serials leave no room for a photo listed twice.
        QCOMPARE(listed.size(), Photos);
        QVERIFY(!listed.contains(Photos + 1));
        // The grid paints a row's own picture.
        v->partiesGrid->scrollToTop();
        const QModelIndex first = v->rows()->index(0, 1);
        const QImage grid = v->partiesGrid->viewport()->grab().toImage();
        const QRect cell = v->partiesGrid->visualRect(first);
        // The expected colour comes from whichever photo is in the first row, taken from its
        // coloured left side.
        const QColor left = stored.value(v->rows()->index(0, 2).data().toLongLong()).pixelColor(2, 2);
        bool found = false;
        // The position of the picture inside the cell is not assumed: the middle line of the cell
        // is scanned until the exact colour turns up. No other photo has that hue, so a
        // neighbour's picture cannot satisfy it.
        for (int x = cell.left(); x < cell.right() && !found; ++x) found = grid.pixelColor(x, cell.center().y()) == left;
        QVERIFY(found);

        QTRY_VERIFY(WarehouseRnd::hasChoice(v->WHL));
        v->startPass();
        // Forty requests go out in one pass, so the wait is extended beyond the five seconds that
        // QTRY_VERIFY allows by default.
        QTRY_VERIFY_WITH_TIMEOUT(!v->isSending(), 20000);
        QCOMPARE(s.server.requests("SaveImages").size(), Photos);
        QCOMPARE(s.f.scalar("SELECT count(*) FROM CustomerImages WHERE Psts = 0").toInt(), 0);
        QSet<QString> sentImages;
        for (const QString &img : sentImgs(s, "SaveImages").split(' ')) sentImages.insert(img);
        // Together with the forty requests counted above, forty different pictures mean that each
        // photo was sent exactly once.
        QCOMPARE(sentImages.size(), Photos);
        QCOMPARE(v->rows()->rowCount(), 0);
    }

    // A pass whose third photo faults, then a second tap: the second pass takes the photos
    // still waiting, each sent once in all, and tells done only after them.
    void passAfterAFault_data() {
        // Both tabs run the same scenario; only the operation and the form of the remaining state
        // differ, as waitingState reports them.
        QTest::addColumn<bool>("customer");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("afterFault");
        QTest::addColumn<QString>("afterSecond");
        QTest::newRow("customer photos") << true << "SaveImages" << "1:1 2:1 3:0 4:0 5:0" << "1:1 2:1 3:1 4:1 5:1";
        QTest::newRow("loyalty photos") << false << "SaveImagesLoyality" << "3 4 5" << "";
    }
    void passAfterAFault() {
        QFETCH(bool, customer);
        QFETCH(QString, operation);
        QFETCH(QString, afterFault);
        QFETCH(QString, afterSecond);
        UploadScreens s;
        QVERIFY(addFivePhotos(s.f, customer));
        s.server.setReply("GetAllWarehouse", Reply::result(OneWarehouse));
        // Queued replies are used up in order before the standing one applies: photos 1 and 2 are
        // accepted, photo 3 faults, and everything in the second pass is accepted.
        s.server.enqueueReply(operation, Reply::result("ok"));
        s.server.enqueueReply(operation, Reply::result("ok"));
        s.server.enqueueReply(operation, Reply::fault("server busy"));
        s.server.setReply(operation, Reply::result("ok"));
        PhotoUploadView *v = pushTab(s, customer);
        QCOMPARE(v->rows()->rowCount(), 5);
        QTRY_VERIFY(WarehouseRnd::hasChoice(v->WHL));
        QTest::mouseClick(v->Cmd, Qt::LeftButton);
        QTRY_VERIFY(!v->isSending());
        // Photos 4 and 5 were not tried, because the pass stops at the fault.
        QCOMPARE(sentImgs(s, operation), QString("P1 P2 P3"));
        QCOMPARE(waitingState(s.f, customer), afterFault);
        QVERIFY(v->sss->toPlainText().contains("server busy"));
        QCOMPARE(v->rows()->rowCount(), 3);  // the answered ones left the list

        QTest::mouseClick(v->Cmd, Qt::LeftButton);
        QVERIFY(v->isSending());
        // The closing message may not appear while the second pass is still open, only after its
        // last answer.
        QVERIFY(!v->sss->toPlainText().contains(QString::fromUtf8(UploadDialogs::Done)));
        QTRY_VERIFY(!v->isSending());
        // P3 appears twice because its first sending was refused. The others appear once: three
        // requests of the first pass and three of the second.
        QCOMPARE(sentImgs(s, operation), QString("P1 P2 P3 P3 P4 P5"));
        QCOMPARE(waitingState(s.f, customer), afterSecond);
        // Compared as a whole and not with contains, so the fault text of the first pass must be
        // gone.
        QCOMPARE(v->sss->toPlainText(), QString::fromUtf8(UploadDialogs::Done));
        QVERIFY(v->er->text().trimmed().isEmpty());
    }

    // A photo on the wire when its tab is left: the tab opened again lists it, but a tap
    // sends only the others; its held answer is recorded once. With nothing else waiting,
    // the tap sends nothing and tells nothing done.
    void photoOnTheWireIsNotSentAgain_data() {
        // The rows with five photos check that the others are still sent; the rows with one check
        // a tap that finds nothing it may send.
        QTest::addColumn<bool>("customer");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("photos");
        QTest::addColumn<QString>("secondPass");  // the Img the tap sends
        QTest::addColumn<QString>("after");
        QTest::newRow("customer photos") << true << "SaveImages" << 5 << "P2 P3 P4 P5" << "1:1 2:1 3:1 4:1 5:1";
        QTest::newRow("loyalty photos") << false << "SaveImagesLoyality" << 5 << "P2 P3 P4 P5" << "";
        QTest::newRow("customer photos, the held one alone") << true << "SaveImages" << 1 << "" << "1:1";
        QTest::newRow("loyalty photos, the held one alone") << false << "SaveImagesLoyality" << 1 << "" << "";
    }
    void photoOnTheWireIsNotSentAgain() {
        QFETCH(bool, customer);
        QFETCH(QString, operation);
        QFETCH(int, photos);
        QFETCH(QString, secondPass);
        QFETCH(QString, after);
        UploadScreens s;
        QVERIFY(addFivePhotos(s.f, customer));
        // Trims the five photos to the wanted number: 5 deletes none, 1 leaves only serial 1. A
        // table name cannot be bound as a parameter, so it is put into the text, while the number
        // is bound.
        QVERIFY(s.f.exec(QString("DELETE FROM %1 WHERE Serial > :N").arg(customer ? "CustomerImages" : "CustomerImagesLoyality"),
                         {{":N", photos}}));
        s.server.setReply("GetAllWarehouse", Reply::result(OneWarehouse));
        // Only the first request, for photo 1, gets the held answer. The standing reply serves the
        // rest at once.
        s.server.enqueueReply(operation, Reply::result("ok").held());
        s.server.setReply(operation, Reply::result("ok"));
        // QPointer turns null when the view is destroyed, which lets the test see that leaving the
        // tab really removed it.
        QPointer<PhotoUploadView> first = pushTab(s, customer);
        QTRY_VERIFY(WarehouseRnd::hasChoice(first->WHL));
        QTest::mouseClick(first->Cmd, Qt::LeftButton);
        // The tap alone is not enough: the request must have reached the server and be held there
        // before the tab is left.
        QTRY_COMPARE(s.server.heldCount(operation), 1);
        // The key joins table and serial, so photo 1 of one table does not block photo 1 of the
        // other.
        const QString key = OnTheWire::photo(customer ? "CustomerImages" : "CustomerImagesLoyality", "1");
        // The register is reached through instance() and not through the view, so the entry can
        // outlast the tab that made the request.
        QVERIFY(OnTheWire::instance().contains(key));

        s.nav.popToFirstView();
        QTRY_VERIFY(!first);
        PhotoUploadView *v = pushTab(s, customer);
        QCOMPARE(v->rows()->rowCount(), photos);  // still waiting, so still listed
        QTRY_VERIFY(WarehouseRnd::hasChoice(v->WHL));
        s.sent(operation);
        QTest::mouseClick(v->Cmd, Qt::LeftButton);
        QTRY_VERIFY(!v->isSending());
        // A wrongly repeated request would arrive later and cannot be waited for by a condition,
        // so it is given time to show up.
        QTest::qWait(50);
        // The held P1 stays the only sending of photo 1. With nothing else to send the text is "P1
        // ", and trimming removes the blank that is left over.
        QCOMPARE(sentImgs(s, operation), QString("P1 " + secondPass).trimmed());
        // Done may be told only when the pass sent something: with five photos four were sent,
        // with one photo none.
        QCOMPARE(v->sss->toPlainText() == QString::fromUtf8(UploadDialogs::Done), photos > 1);
        QVERIFY(OnTheWire::instance().contains(key));

        // The view that sent photo 1 no longer exists, yet its answer must still be recorded in
        // the database and free the key.
        s.server.releaseHeld(operation);
        QTRY_VERIFY(!OnTheWire::instance().contains(key));
        QTRY_COMPARE(waitingState(s.f, customer), after);
        QTest::mouseClick(v->Cmd, Qt::LeftButton);  // the list still shows photo 1: it is answered
        QTest::qWait(100);
        QVERIFY(!v->isSending());
        QCOMPARE(sentImgs(s, operation), QString("P1 " + secondPass).trimmed());
        // The tap reloads the list, so the row of photo 1, answered in the meantime, disappears
        // without another request.
        QCOMPARE(v->rows()->rowCount(), 0);
    }

    void noWarehouseChosen() {
        UploadScreens s;
        addCustomerPhotos(s.f);
        s.server.setReply("GetAllWarehouse", Reply::result(
            "<D><Table><Code>1</Code><Name>Main</Name></Table><Table><Code>2</Code><Name>North</Name></Table></D>"));
        auto *v = s.push<SendAttView>("SendAttView");
        // Waits for both warehouses first. Without this the next check would pass merely because
        // the list had not arrived.
        QTRY_COMPARE(WarehouseRnd::count(v->WHL), 2);
        QVERIFY(!WarehouseRnd::hasChoice(v->WHL));
        // A tap without a chosen warehouse puts the demand into ww2 and must leave the pass
        // unstarted and the server untouched.
        QTest::mouseClick(v->ww3, Qt::LeftButton);
        QCOMPARE(v->ww2->text(), QString::fromUtf8(UploadDialogs::ChooseWarehouse));
        QVERIFY(!v->isSending());
        QTest::qWait(100);
        QVERIFY(s.server.requests("SaveImages").isEmpty());
    }

    void loyaltyPhotos() {
        UploadScreens s;
        addLoyaltyPhotos(s.f);
        s.server.setReply("GetAllWarehouse", Reply::result(OneWarehouse));
        // Two replies for three photos are enough: the fault on the second ends the pass before a
        // third request.
        s.server.enqueueReply("SaveImagesLoyality", Reply::result("ok"));
        s.server.enqueueReply("SaveImagesLoyality", Reply::fault("no room"));
        auto *v = s.push<SendCountingImages>("SendCountingImages");
        QCOMPARE(v->rows()->rowCount(), 3);
        QTRY_VERIFY(WarehouseRnd::hasChoice(v->WHL));
        QTest::mouseClick(v->Cmd, Qt::LeftButton);
        QTRY_VERIFY(!v->isSending());
        // Sent by serial: 1 is deleted, the fault keeps 2 and 3; the unsaved count's photo stays.
        const QStringList sent = s.sent("SaveImagesLoyality");
        QCOMPARE(sent.size(), 2);
        // The category never leaves the device.
        QCOMPARE(sent.at(0), QString(" <Header><Order><SalesMan>9</SalesMan><Img>QUFB</Img><Customer>7</Customer>"
                                     "<Sts>401</Sts><Remarks>a</Remarks><Dat>2026-12-26</Dat></Order> </Header>"));
        // The second request is serial 2 although serial 3 was stored first, which shows the order
        // by Serial.
        QVERIFY(sent.at(1).contains("<Img>QkJC</Img>"));
        QCOMPARE(storedLoyalty(s.f), QString("2 3 4"));
        QVERIFY(v->sss->toPlainText().contains("no room"));
        QVERIFY(!v->Cmd->isHidden());
    }

    void loyaltyBarredOnMobile() {
        UploadScreens s;
        addLoyaltyPhotos(s.f);
        s.server.setReply("GetAllWarehouse", Reply::result(OneWarehouse));
        s.server.setReply("SaveImagesLoyality", Reply::result("ok"));
        // Must be set before the push: the refusal is raised while the view opens, and the dialog
        // is compared directly afterwards.
        MobileServices::overrideNetworkType(MobileServices::NetworkType::Mobile);
        auto *v = s.push<SendCountingImages>("SendCountingImages");
        QCOMPARE(s.dialogs(), QStringList{QString::fromUtf8(UploadDialogs::ErrorTitle) + "|" +
                                          QString::fromUtf8(UploadDialogs::NoSimUpload)});
        QCOMPARE(v->rows()->rowCount(), 3);  // still listed
        QVERIFY(v->Cmd->isHidden() && v->ww3->isHidden());
        // With a warehouse chosen, the missing choice cannot be what stops the tap below, so only
        // the network rule is left.
        QTRY_VERIFY(WarehouseRnd::hasChoice(v->WHL));
        // Cmd and ww3 are hidden, but ww0 also starts a pass, so it has to respect the bar too.
        QTest::mouseClick(v->ww0, Qt::LeftButton);
        QVERIFY(!v->isSending());
        QTest::qWait(100);
        QVERIFY(s.server.requests("SaveImagesLoyality").isEmpty());
        QCOMPARE(storedLoyalty(s.f), QString("1 2 3 4"));
    }
};

// Supplies main with an application object. The moc file is included below because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_MAIN(TstPhotoUpload)
#include "tst_photoupload.moc"
