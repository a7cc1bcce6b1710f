/*
 * Tests the photo gallery of a customer: which stored photos it lists, how a tile looks and what
 * deleting one does to the list and the table. Before every test init() builds a fresh database
 * with six photos, whose serials the tests then use as literals. A test opens the gallery through
 * a navigator, acts on it with remove(), and compares serials(), what is shown, with
 * storedSerials(), what the table holds. The two differ from the start, because some stored photos
 * are not listed.
 */
#include "PhotoFixture.h"
#include "TestDb.h"

#include "core/Connection.h"
#include "core/Sql.h"
#include "core/service/OnTheWire.h"
#include "customers/Gallery.h"
#include "customers/PhotoStore.h"
#include "platform/ActionBar.h"
#include "platform/MobileServices.h"
#include "platform/Navigator.h"
#include "sync/PhotoUploads.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSqlRecord>
#include <QtTest>
#include <memory>

// The gallery belongs to m_nav, so a pointer from open() is good only until the next open() or
// cleanup().
class TstGallery : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDb> m_db;
    std::unique_ptr<Navigator> m_nav;

    // Saves a 60 by 40 photo of one flat colour at a fixed time, so size, pixel and date can be
    // compared exactly. Returns the serial it was given, or -1 when the save failed, which no
    // expected serial equals.
    static int store(const QVariant &customer, int type, const QString &remark, const QColor &colour) {
        PhotoStore::Photo photo;
        photo.customer = customer;
        photo.type = type;
        photo.remarks = remark;
        photo.png = PhotoFixture::png({60, 40}, colour, colour);
        photo.at = QDateTime(QDate(2024, 3, 9), QTime(10, 15, 0));
        const PhotoStore::SaveResult r = PhotoStore::save(Connection::sqlConnection, photo);
        return r.saved ? r.serial : -1;
    }
    Gallery *open(const QVariant &customer) {
        m_nav = std::make_unique<Navigator>();
        return qobject_cast<Gallery *>(m_nav->pushView(QStringLiteral("Gallery"), {{"Cod", customer}}));
    }
    static QList<int> serials(const Gallery *g) {
        QList<int> out;
        for (const WsItem &i : g->items()) out << i.Serial;
        return out;
    }
    static QList<int> storedSerials() {
        QList<int> out;
        // A NULL serial becomes 0 here, so this list cannot tell such a row from one numbered 0.
        for (const QSqlRecord &r : PhotoFixture::photoRows()) out << r.value("Serial").toInt();
        return out;
    }
    // Selects the row and clicks the delete key in the action bar. A negative row leaves the
    // selection as it is, which serves both for deleting with nothing selected and for a row
    // chosen beforehand.
    static void remove(Gallery *g, int row) {
        if (row >= 0) g->list()->setCurrentRow(row);
        g->actionBar()->findChild<QPushButton *>("CmdBack0")->click();
    }

private slots:
    void init() {
        m_db = std::make_unique<TestDb>();
        // Only types 1 and 2 exist, so photos stored with type 0 or 9 have no type name to show.
        QVERIFY(PhotoFixture::buildSchema({{1, QStringLiteral("رف")}, {2, QStringLiteral("واجهة")}}));
        // Serials 1..6: customer 7 has types 2, 1, none (0), an unknown type (9) and 2;
        // customer 8 has one.
        QCOMPARE(store(7, 2, "a", Qt::red), 1);
        QCOMPARE(store(7, 1, "b", Qt::green), 2);
        QCOMPARE(store(8, 1, "other", Qt::blue), 3);
        QCOMPARE(store(7, 0, "untyped", Qt::black), 4);
        QCOMPARE(store(7, 9, "unknown type", Qt::black), 5);
        QCOMPARE(store(7, 2, "c", Qt::yellow), 6);
    }
    void cleanup() {
        // The views go first, while the database they read from is still there.
        m_nav.reset();
        m_db.reset();
    }

    void showsTheCustomersTypedPhotosInStoredOrder() {
        Gallery *g = open(7);
        // Of customer 7's photos, 4 has no type and 5 an unknown one, so both are left out; 3
        // belongs to customer 8.
        QCOMPARE(serials(g), QList<int>({1, 2, 6}));
        QCOMPARE(g->list()->count(), 3);
        const WsItem &first = g->items().first();
        QCOMPARE(first.Name, QStringLiteral("واجهة"));
        QCOMPARE(first.Remarks, QStringLiteral("a"));
        QCOMPARE(first.Dat, QStringLiteral("2024-03-09 10:15:00"));
        QCOMPARE(first.Checked, 0);
        QImage img;
        QVERIFY(img.loadFromData(first.Img, "PNG"));  // decoded from the Base64 text
        QCOMPARE(img.size(), QSize(60, 40));
        // PNG is lossless, so the colour comes back exactly and needs no tolerance.
        QCOMPARE(QColor(img.pixel(5, 5)), QColor(Qt::red));
        // Index 2 is the third tile, the photo with serial 6 and type 2.
        auto *tile = g->list()->itemWidget(g->list()->item(2));
        QVERIFY(tile);
        QCOMPARE(tile->size(), QSize(GalleryTile::TileWidth, GalleryTile::TileHeight));
        QCOMPARE(tile->findChild<QLabel *>("TxtName")->text(), QStringLiteral("واجهة"));
        QCOMPARE(tile->findChild<QLabel *>("TxtSerial")->text(), QStringLiteral("6"));
        QVERIFY(!tile->findChild<QLabel *>("TheImg")->pixmap().isNull());
    }

    // The code may reach the view as a number or as text, and 7, 7.0 and "7" must all find the
    // same three photos.
    void customerCodeMatchesWhateverItsForm_data() {
        QTest::addColumn<QVariant>("code");
        QTest::addColumn<int>("count");
        QTest::newRow("integer") << QVariant(7) << 3;
        QTest::newRow("double") << QVariant(7.0) << 3;
        QTest::newRow("text") << QVariant("7") << 3;
        QTest::newRow("other customer") << QVariant(8) << 1;
        QTest::newRow("customer without photos") << QVariant(12) << 0;
    }
    void customerCodeMatchesWhateverItsForm() {
        QFETCH(QVariant, code);
        Gallery *g = open(code);
        QTEST(int(g->items().size()), "count");
        QCOMPARE(g->list()->count(), g->items().size());
    }

    void deleteRemovesExactlyTheSelectedPhoto_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QList<int>>("shown");
        QTest::addColumn<QList<int>>("stored");
        // Row 1 of the shown 1, 2, 6 is serial 2. Serials 4 and 5 stay in the table, as the
        // gallery does not list them.
        QTest::newRow("middle tile") << 1 << QList<int>{1, 6} << QList<int>{1, 3, 4, 5, 6};
        QTest::newRow("first tile") << 0 << QList<int>{2, 6} << QList<int>{2, 3, 4, 5, 6};
        QTest::newRow("nothing selected") << -1 << QList<int>{1, 2, 6} << QList<int>{1, 2, 3, 4, 5, 6};
    }
    void deleteRemovesExactlyTheSelectedPhoto() {
        QFETCH(int, row);
        Gallery *g = open(7);
        remove(g, row);
        QTEST(serials(g), "shown");
        QTEST(storedSerials(), "stored");
    }

    void uploadedOrNotThePhotoGoes() {
        QVERIFY(m_db->exec("UPDATE CustomerImages SET Psts = 1 WHERE Serial = 2"));
        Gallery *g = open(7);
        // Rows shift after each delete: 1, 2, 6 becomes 1, 6 and then 6 alone, so the later calls
        // use row 0.
        remove(g, 1);  // serial 2, already uploaded
        remove(g, 0);  // serial 1, still waiting: it must never be sent now
        QCOMPARE(storedSerials(), QList<int>({3, 4, 5, 6}));
        remove(g, 0);
        QVERIFY(g->items().isEmpty());
        QCOMPARE(g->list()->count(), 0);
        QCOMPARE(storedSerials(), QList<int>({3, 4, 5}));  // other customer and untyped remain
    }

    void everyActivationReadsTheTableAgain() {
        Gallery *g = open(7);
        // Covers the first gallery with one for customer 8. The table changes while it is covered,
        // and popping must bring back a list with 7 added and 1 gone.
        m_nav->pushView(QStringLiteral("Gallery"), {{"Cod", 8}});
        QCOMPARE(store(7, 1, "new", Qt::cyan), 7);
        QVERIFY(m_db->exec("DELETE FROM CustomerImages WHERE Serial = 1"));
        m_nav->popView();
        QCOMPARE(serials(g), QList<int>({2, 6, 7}));
    }

    // Photos kept from before serials were recorded have none; a newer photo may carry 0.
    void photoWithoutSerialTakesNoOtherRowWithIt() {
        QVERIFY(m_db->exec("INSERT INTO CustomerImages (CustomerCode, Img, Sts, Remarks, Psts, Serial) "
                           "VALUES ('7', '', 1, 'old', 1, NULL), ('7', '', 1, 'zero', 0, 0)"));
        Gallery *g = open(7);
        // The first 0 is the NULL serial, which sorts before a real 0; the remark checked next
        // tells them apart.
        QCOMPARE(serials(g), QList<int>({0, 0, 1, 2, 6}));
        QCOMPARE(g->items().first().Remarks, QStringLiteral("old"));
        remove(g, 0);
        // Six photos from init() plus the two inserted make 8, so deleting the photo without a
        // serial removed nothing, not even the row numbered 0.
        QCOMPARE(Sql::scalar(Connection::sqlConnection, "SELECT count(*) FROM CustomerImages").toInt(), 8);
        QCOMPARE(g->items().size(), 5);
        remove(g, 1);  // the photo numbered 0 is its own row
        QCOMPARE(Sql::scalar(Connection::sqlConnection,
                             "SELECT count(*) FROM CustomerImages WHERE Remarks = 'zero'").toInt(), 0);
        QCOMPARE(Sql::scalar(Connection::sqlConnection,
                             "SELECT count(*) FROM CustomerImages WHERE Remarks = 'old'").toInt(), 1);
    }

    // The last photo taken is on the wire: deleted, its serial would pass to the next photo,
    // which the old answer would then mark uploaded without it ever being sent.
    void photoOnTheWireIsNotDeleted() {
        // Claims serial 6, which is row 2 in the gallery, as if its upload were under way.
        const QString key = PhotoUploads::wireKey(PhotoUploads::Kind::Customer, 6);
        QVERIFY(OnTheWire::instance().claim({key}));
        Gallery *g = open(7);
        // Answers yes to every dialog, so a question could not be what stops the delete. The list
        // of shown dialogs is emptied so that only those from this delete are counted.
        MobileServices::setResponder([](const MobileServices::Dialog &) { return true; });
        MobileServices::clearShownDialogs();
        remove(g, 2);
        const auto dialogs = MobileServices::shownDialogs();
        // The responder and the claim are shared beyond this test, so both are put back before the
        // comparisons, which leave the function when they fail.
        MobileServices::setResponder({});
        OnTheWire::instance().release({key});
        QCOMPARE(serials(g), QList<int>({1, 2, 6}));
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs.first().message,
                 QStringLiteral("تعذر حذف الصورة: الصورة قيد الإرسال إلى الخادم، انتظر جوابه ثم أعد المحاولة"));
        // The answer comes; the next photo keeps waiting.
        QCOMPARE(store(7, 1, "next", Qt::cyan), 7);
        // The answer for 6 must leave photo 7 at Psts 0, still waiting to be sent.
        QVERIFY(PhotoUploads::delivered(Connection::sqlConnection, PhotoUploads::Kind::Customer, 6));
        QCOMPARE(Sql::scalar(Connection::sqlConnection, "SELECT Psts FROM CustomerImages WHERE Serial = 7").toInt(), 0);
        remove(g, 2);  // answered: it may go now
        // Photo 7 was stored after the gallery opened, yet it is listed once the delete is done.
        QCOMPARE(serials(g), QList<int>({1, 2, 7}));
    }

    void failedDeleteLeavesTheList() {
        Gallery *g = open(7);
        QVERIFY(m_db->exec("CREATE TRIGGER Keep BEFORE DELETE ON CustomerImages BEGIN "
                           "SELECT RAISE(ABORT, 'locked'); END"));
        // Row 2 rather than 0, so a selection that fell back to the first tile after the failure
        // would be noticed.
        g->list()->setCurrentRow(2);
        MobileServices::setResponder([](const MobileServices::Dialog &) { return true; });
        MobileServices::clearShownDialogs();
        remove(g, -1);
        const auto dialogs = MobileServices::shownDialogs();
        MobileServices::setResponder({});
        QCOMPARE(serials(g), QList<int>({1, 2, 6}));
        QCOMPARE(g->list()->currentRow(), 2);
        QCOMPARE(storedSerials().size(), 6);
        QCOMPARE(dialogs.size(), 1);
        // Only the start of the message is compared, leaving the rest of its wording open.
        QVERIFY(dialogs.first().message.startsWith(QStringLiteral("تعذر حذف الصورة")));
    }
};

QTEST_MAIN(TstGallery)
#include "tst_gallery.moc"
