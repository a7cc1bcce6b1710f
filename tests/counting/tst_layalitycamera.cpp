/*
 * Drives the loyalty photo screen from the camera button to the stored row in
 * CustomerImagesLoyality. A test opens the screen through the harness, takes a picture into the
 * preview and saves it. The row gets its customer and category from the pushed data, its count
 * number from Order::Ord.Hdr.Code, and a serial that follows the greatest in the table. The other
 * tests cover deleting the photos of a count that is left, saves that fail, a missing camera and
 * the way back.
 */
#include "PhotoScreenHarness.h"

#include "core/Connection.h"
#include "core/Order.h"
#include "core/Sql.h"
#include "counting/LayalityCamera.h"
#include "counting/LoyaltyPhotoStore.h"
#include "core/service/OnTheWire.h"
#include "sync/PhotoUploads.h"
#include "customers/PhotoPreview.h"
#include "platform/ActionBar.h"
#include "platform/CameraTestSource.h"
#include "platform/MobileServices.h"
#include "platform/Navigator.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QtTest>
#include <memory>

class TstLayalityCamera : public QObject {
    Q_OBJECT

    PhotoScreenHarness h;

    // Pushed over another screen, for the back button to return to.
    LayalityCamera *open(const QVariantMap &data) {
        return qobject_cast<LayalityCamera *>(
            h.open(QStringLiteral("LayalityCamera"), data, QStringLiteral("LayalityCamera")));
    }
    // An invalid category leaves the key out, which is not the same as pushing 0: the saved column
    // is then NULL instead of 0.
    static QVariantMap opened(const QVariant &customer, const QVariant &category) {
        QVariantMap data{{"Nam", "Customer"}, {"Cod", customer}, {"Pic", 0}};
        if (category.isValid()) data.insert("Category", category);
        return data;
    }
    static constexpr auto click = &PhotoScreenHarness::click;
    static constexpr auto takeAndSave = &PhotoScreenHarness::takeAndSave;
    // Reads the table again at each call, lowest serial first, so an index into the result follows
    // the serials.
    static QList<QSqlRecord> rows() {
        return Sql::select(Connection::sqlConnection,
                           "SELECT * FROM CustomerImagesLoyality ORDER BY Serial");
    }

private slots:
    void init() {
        QVERIFY(h.setUp());
        // The order is global and outlives a test; without the reset, the code 13 set by some
        // tests and other order data would reach the next one.
        Order::Ord = {};
        Order::Ord.Hdr.Code = 12;
    }
    void cleanup() { h.tearDown(); }

    void savedPhotoIsOneRowColumnByColumn_data() {
        QTest::addColumn<QVariant>("category");  // as pushed; invalid: the key is absent
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("from the checkout") << QVariant(0) << QVariant(0);
        QTest::newRow("a chosen category") << QVariant(31.0) << QVariant(31);
        QTest::newRow("none chosen yet") << QVariant() << QVariant();
    }
    void savedPhotoIsOneRowColumnByColumn() {
        QFETCH(QVariant, category);
        QFETCH(QVariant, stored);
        // The customer is pushed as the double 7.0 and has to be stored as the text 7, without a
        // decimal part.
        LayalityCamera *s = open(opened(7.0, category));
        s->remarks()->setPlainText(QStringLiteral("رف فارغ\nالسطر الثاني"));
        click(s, "CmdCamera");
        QVERIFY(s->preview()->hasPicture());
        // Taken before the save, because a successful save empties the preview.
        const QImage shown = s->preview()->grab().toImage();
        click(s, "CmdSave");

        const QList<QSqlRecord> r = rows();
        QCOMPARE(r.size(), 1);
        // Pins the number of columns, so a column added to the table fails here until this test
        // covers it.
        QCOMPARE(r[0].count(), 8);
        QCOMPARE(r[0].value("CustomerCode").toString(), QStringLiteral("7"));
        QCOMPARE(r[0].value("Sts").toInt(), 12);
        QCOMPARE(r[0].value("Remarks").toString(), QStringLiteral("رف فارغ\nالسطر الثاني"));
        // Checks the form of the date, not its value: fromString gives an invalid date for text in
        // another format.
        QVERIFY(QDateTime::fromString(r[0].value("Dat").toString(), "yyyy-MM-dd HH:mm:ss").isValid());
        QCOMPARE(r[0].value("Psts").toInt(), 0);
        QCOMPARE(r[0].value("Serial").toInt(), 1);
        // Compared as null first, since toInt turns NULL into 0 and would hide the difference
        // between no category and category 0.
        QCOMPARE(r[0].value("Category").isNull(), stored.isNull());
        if (!stored.isNull()) QCOMPARE(r[0].value("Category").toInt(), stored.toInt());
        // The picture must be stored as base64 text. Reading it with toString would not show
        // whether the column held text or a blob.
        QCOMPARE(Sql::scalar(Connection::sqlConnection, "SELECT typeof(Img) FROM CustomerImagesLoyality")
                     .toString(),
                 QStringLiteral("text"));
        QImage png;
        QVERIFY(png.loadFromData(QByteArray::fromBase64(r[0].value("Img").toString().toLatin1()), "PNG"));
        QCOMPARE(png.size(), shown.size());

        // Ready for the next photo: preview empty, remark kept, nothing said.
        QVERIFY(!s->preview()->hasPicture());
        QCOMPARE(s->remarks()->toPlainText(), QStringLiteral("رف فارغ\nالسطر الثاني"));
        QVERIFY(MobileServices::shownDialogs().isEmpty());
    }

    void serialsRunOverTheTableAndRestartWhenEmpty() {
        LayalityCamera *s = open(opened(7, 0));
        takeAndSave(s);
        // The screen stays open and only its data changes, so the save has to use the customer set
        // last.
        s->setData(opened(8, 3));  // another customer
        Order::Ord.Hdr.Code = 13;  // and another count
        takeAndSave(s);
        QList<QSqlRecord> r = rows();
        QCOMPARE(r.size(), 2);
        QCOMPARE(r[0].value("Serial").toInt(), 1);
        QCOMPARE(r[1].value("Serial").toInt(), 2);
        QCOMPARE(r[1].value("CustomerCode").toString(), QStringLiteral("8"));
        QCOMPARE(r[0].value("Remarks"), r[1].value("Remarks"));

        // Customer photos have serials of their own.
        QVERIFY(h.db->exec("INSERT INTO CustomerImages (CustomerCode, Serial) VALUES ('7', 90)"));
        // The greatest serial in this table is 2, so 3 comes next; counting customer photos too
        // would give 91.
        QCOMPARE(*LoyaltyPhotoStore(Connection::sqlConnection).nextSerial(), 3);

        QVERIFY(h.db->exec("DELETE FROM CustomerImagesLoyality"));  // all sent
        // With the table empty there is no greatest serial to follow, and numbering starts at 1.
        takeAndSave(s);
        QCOMPARE(rows().size(), 1);
        QCOMPARE(rows()[0].value("Serial").toInt(), 1);
    }

    // An unsaved count's photos go when it is left, but not one whose send is unanswered: its
    // answer deletes by serial, and the next photo taken would have that serial.
    void leftCountKeepsAPhotoOnTheWire() {
        LayalityCamera *s = open(opened(7, 0));
        takeAndSave(s);
        takeAndSave(s);
        Order::Ord.Hdr.Code = 13;
        takeAndSave(s);  // another count's
        // Serials 1 and 2 belong to count 12 and serial 3 to count 13. Claiming 2 stands in for an
        // upload still waiting for its answer.
        const QString held = PhotoUploads::wireKey(PhotoUploads::Kind::Loyalty, 2);
        QVERIFY(OnTheWire::instance().claim({held}));
        // The result is kept and checked only after the release. A failing QVERIFY returns at once
        // and would leave the key claimed in the shared instance for later tests.
        const bool deleted = LoyaltyPhotoStore(Connection::sqlConnection).deleteForDocument(12);
        OnTheWire::instance().release({held});
        QVERIFY(deleted);
        QList<QSqlRecord> r = rows();
        // Serial 1 is gone, 2 was held back by the claim, and 3 belongs to the other count.
        // Holding a photo back does not make the call fail.
        QCOMPARE(r.size(), 2);
        QCOMPARE(r[0].value("Serial").toInt(), 2);
        QCOMPARE(r[1].value("Serial").toInt(), 3);
        // With the claim released the same call removes serial 2, and just the photo of count 13
        // is left.
        QVERIFY(LoyaltyPhotoStore(Connection::sqlConnection).deleteForDocument(12));
        QCOMPARE(rows().size(), 1);
    }

    // Saving with an empty preview does nothing and shows no dialog, whether no picture was taken
    // or it was cleared.
    void onlyAShownPictureIsStored() {
        LayalityCamera *s = open(opened(7, 0));
        click(s, "CmdSave");
        QVERIFY(rows().isEmpty());
        click(s, "CmdCamera");
        click(s, "CmdClear");
        click(s, "CmdSave");
        QVERIFY(rows().isEmpty());
        QVERIFY(MobileServices::shownDialogs().isEmpty());
    }

    // A failed save stores nothing and says why in a dialog; the remark is not replaced by the
    // error and the picture stays for another try.
    void failedSaveKeepsRemarkAndPicture_data() {
        QTest::addColumn<QStringList>("fixture");
        QTest::addColumn<QString>("expected");
        // The trigger lets the serial be read and refuses the insert itself; its message has to
        // reach the dialog.
        QTest::newRow("insert refused")
            << QStringList{"CREATE TRIGGER Full BEFORE INSERT ON CustomerImagesLoyality BEGIN "
                           "SELECT RAISE(ABORT, 'database or disk is full'); END"}
            << "database or disk is full";
        // Falling back to serial 1 would give two photos one serial; the upload deletes by it.
        QTest::newRow("greatest serial unreadable")
            << QStringList{"INSERT INTO CustomerImagesLoyality (CustomerCode, Sts, Serial) VALUES ('9', 4, 1)",
                           "ALTER TABLE CustomerImagesLoyality RENAME COLUMN Serial TO Number"}
            << "آخر رقم تسلسلي";
        // SQLite sorts text above numbers, so the greatest of 1 and 'x1' is 'x1', from which no
        // next serial can be counted.
        QTest::newRow("serial not a number")
            << QStringList{"INSERT INTO CustomerImagesLoyality (CustomerCode, Serial) VALUES ('9', 1), ('9', 'x1')"}
            << "آخر رقم تسلسلي";
    }
    void failedSaveKeepsRemarkAndPicture() {
        QFETCH(QStringList, fixture);
        QFETCH(QString, expected);
        for (const QString &sql : fixture) QVERIFY2(h.db->exec(sql), qPrintable(sql));
        // Does not use rows(), which sorts by Serial, a column that one fixture renames. The three
        // cases start with 0, 1 and 2 rows.
        const int before = Sql::select(Connection::sqlConnection, "SELECT * FROM CustomerImagesLoyality").size();
        LayalityCamera *s = open(opened(7, 0));
        s->remarks()->setPlainText(QStringLiteral("واجهة المحل"));
        takeAndSave(s);
        QCOMPARE(MobileServices::shownDialogs().size(), 1);
        QVERIFY2(MobileServices::shownDialogs().first().message.contains(expected),
                 qPrintable(MobileServices::shownDialogs().first().message));
        QCOMPARE(s->remarks()->toPlainText(), QStringLiteral("واجهة المحل"));
        QVERIFY(s->preview()->hasPicture());
        QCOMPARE(Sql::select(Connection::sqlConnection, "SELECT * FROM CustomerImagesLoyality").size(), before);
    }

    void noCameraIsSaidAndBackPops() {
        LayalityCamera *s = open(opened(7, 0));
        // Switched off while the screen is already open, so the camera has to be asked for at the
        // click and not just at opening.
        h.camera->camera = false;
        click(s, "CmdCamera");
        QCOMPARE(MobileServices::shownDialogs().size(), 1);
        QCOMPARE(MobileServices::shownDialogs().first().message, PictureSource::NoCameraMessage);
        QVERIFY(!s->preview()->hasPicture());
        h.camera->camera = true;
        click(s, "CmdCamera");
        // Leaves with a picture taken but not saved: the screen is popped, the one below remains,
        // and nothing is stored.
        s->actionBar()->findChild<QPushButton *>("CmdBack")->click();
        QCOMPARE(h.nav->length(), 1);
        QVERIFY(rows().isEmpty());
    }

    void looksRight() {
        LayalityCamera *s = open(opened(7, 0));
        click(s, "CmdCamera");
        // Only the size is checked here; the saved file is for looking at and is written over by
        // the next run.
        const QImage shot = h.nav->grab().toImage();
        QCOMPARE(shot.size(), QSize(1280, 800));
        shot.save(QDir::temp().filePath("vx-layalitycamera.png"));
    }
};

QTEST_MAIN(TstLayalityCamera)
#include "tst_layalitycamera.moc"
