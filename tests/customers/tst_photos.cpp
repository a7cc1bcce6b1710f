/*
 * Drives the customer photo screen through its buttons and reads back what lands in the
 * CustomerImages table. A fake camera supplies the picture, the preview displays it, and saving
 * writes the displayed picture with the customer, photo type, remark, time and serial. Qt Test
 * calls init() and cleanup() around each test function and each data row, so every case sets up
 * its own harness. Most tests follow one path: open the screen, click, then check the rows, the
 * preview and the dialogs shown. One test leaves the fake and runs the real multimedia source on a
 * machine without a camera.
 */
#include "PhotoScreenHarness.h"

#include "core/Connection.h"
#include "core/Sql.h"
#include "customers/Attachment.h"
#include "customers/PhotoPreview.h"
#include "customers/PhotoStore.h"
#include "platform/CameraMultimedia.h"
#include "platform/CameraTestSource.h"
#include "platform/MobileServices.h"
#include "platform/Navigator.h"

#include "platform/ActionBar.h"

#include <QCameraDevice>
#include <QLineEdit>
#include <QListWidget>
#include <QMediaDevices>
#include <QPushButton>
#include <QSqlRecord>
#include <QtTest>
#include <memory>

using Permission = PictureSource::Permission;
// Registers the enum with Qt's meta-type system so that cameraPaths_data() can use it as a column
// type. The macro has to stand at file scope, ahead of that use.
Q_DECLARE_METATYPE(PictureSource::Permission)
Q_DECLARE_METATYPE(TestPictureSource::Outcome)

class TstPhotos : public QObject {
    Q_OBJECT

    PhotoScreenHarness h;
    // These are references to the harness's own pointers, not copies, so they still name the
    // current objects after the harness replaces them. They must stay declared below h, because
    // members are initialised in declaration order.
    std::unique_ptr<TestDb> &m_db = h.db;
    std::unique_ptr<Navigator> &m_nav = h.nav;
    TestPictureSource *&m_camera = h.camera;
    const QByteArray &m_picture = h.picture;

    // The customer code travels as a QVariant because callers pass more than one numeric type;
    // serialsRunOverTheWholeTable() later hands the same screen 7.0.
    Attachment *open(const QVariant &customer = 7) {
        return qobject_cast<Attachment *>(
            h.open(QStringLiteral("Attachment"), {{"Nam", "Customer"}, {"Cod", customer}}));
    }
    // Short names for harness functions. Calling them without an object works only because they
    // are static in the harness.
    static constexpr auto click = &PhotoScreenHarness::click;
    static constexpr auto takeAndSave = &PhotoScreenHarness::takeAndSave;
    static QList<MobileServices::Dialog> dialogs() { return MobileServices::shownDialogs(); }

private slots:
    // The two photo types, 3 and 5, are the source of the Sts values expected further down: row 0
    // of the list stores 3, row 1 stores 5. A failure here makes Qt Test skip the test function
    // itself.
    void init() { QVERIFY(h.setUp({{3, QStringLiteral("رف")}, {5, QStringLiteral("واجهة")}})); }
    void cleanup() { h.tearDown(); }

    // Compares a single saved row field by field with what was typed and displayed, then checks
    // the state the screen is left in.
    void savedPictureIsOneRowWithEveryColumn() {
        Attachment *s = open(7);
        QCOMPARE(s->typeList()->count(), 2);
        QCOMPARE(s->typeList()->selectedItems().first()->text(), QStringLiteral("رف"));
        s->remarks()->setText(QStringLiteral("رف العرض الأمامي"));
        click(s, "CmdCamera");
        QVERIFY(s->preview()->hasPicture());
        // Dat holds whole seconds, so it can read earlier than the moment of saving. A save at
        // 10:00:05.7 is stored as 10:00:05; with a start mark of 10:00:05.6 the check would fail,
        // with 10:00:04.6 it holds.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        // The grab has to come before the save, since a successful save empties the preview.
        const QImage shown = s->preview()->grab().toImage();
        click(s, "CmdSave");

        const QList<QSqlRecord> rows = PhotoFixture::photoRows();
        QCOMPARE(rows.size(), 1);
        const QSqlRecord &r = rows.first();
        QCOMPARE(r.count(), 7);
        QCOMPARE(r.value("CustomerCode").toString(), QStringLiteral("7"));
        QCOMPARE(r.value("Sts").toInt(), 3);
        QCOMPARE(r.value("Remarks").toString(), QStringLiteral("رف العرض الأمامي"));
        QCOMPARE(r.value("Psts").toInt(), 0);
        QCOMPARE(r.value("Serial").toInt(), 1);
        // fromString() gives an invalid date for text in another layout, so the check below covers
        // the stored format as well as the time.
        const QDateTime at = QDateTime::fromString(r.value("Dat").toString(), "yyyy-MM-dd HH:mm:ss");
        QVERIFY2(at.isValid() && at >= before && at <= QDateTime::currentDateTime(),
                 qPrintable(r.value("Dat").toString()));
        // Img is Base64 text of a PNG of the preview as it was displayed.
        const QByteArray png = QByteArray::fromBase64(r.value("Img").toString().toLatin1());
        QVERIFY(png.startsWith("\x89PNG"));
        QImage stored;
        QVERIFY(stored.loadFromData(png, "PNG"));
        QCOMPARE(stored.size(), shown.size());
        // The PNG decoder may choose a different pixel format from the grab. Bringing both to one
        // format leaves only the pixels to compare.
        QCOMPARE(stored.convertToFormat(QImage::Format_RGB32), shown.convertToFormat(QImage::Format_RGB32));
        // Text and bytes would look alike after the conversion above, so SQLite itself is asked
        // for the storage class. A value bound as bytes would answer "blob".
        QCOMPARE(Sql::scalar(Connection::sqlConnection,
                             "SELECT typeof(Img) FROM CustomerImages").toString(), QStringLiteral("text"));

        // Ready for the next photo: empty preview, remark and type kept, nothing said.
        QVERIFY(!s->preview()->hasPicture());
        QCOMPARE(s->remarks()->text(), QStringLiteral("رف العرض الأمامي"));
        QCOMPARE(s->typeList()->selectedItems().first()->data(Qt::UserRole).toInt(), 3);
        QVERIFY(dialogs().isEmpty());
    }

    // The serial belongs to the table, not to the customer: customers 7, 8 and 7 again get 1, 2
    // and 3, where numbering per customer would give 1, 1 and 2.
    void serialsRunOverTheWholeTable() {
        Attachment *s = open(7);
        takeAndSave(s);
        // Changes the customer on the open screen, so the save has to use the code that is current
        // when it runs, not the one the screen was opened with.
        s->setData({{"Cod", 8}});  // another customer next
        takeAndSave(s);
        // A code that arrives as a double must still be stored as "7", the same text as the first
        // row.
        s->setData({{"Cod", 7.0}});
        takeAndSave(s);
        const QList<QSqlRecord> rows = PhotoFixture::photoRows();
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0].value("Serial").toInt(), 1);
        QCOMPARE(rows[1].value("Serial").toInt(), 2);
        QCOMPARE(rows[2].value("Serial").toInt(), 3);
        QCOMPARE(rows[1].value("CustomerCode").toString(), QStringLiteral("8"));
        QCOMPARE(rows[2].value("CustomerCode").toString(), QStringLiteral("7"));
    }

    // With serials 4 and 41 stored, the next is 42. Counting rows would give 3, and looking only
    // at customer 7, who has none, would give 1.
    void serialFollowsTheGreatestStored() {
        // Rows of earlier photos, some deleted in between: the greatest wins, not the count.
        QVERIFY(m_db->exec("INSERT INTO CustomerImages (CustomerCode, Serial, Psts) VALUES ('9', 4, 1), ('9', 41, 0)"));
        Attachment *s = open(7);
        takeAndSave(s);
        QCOMPARE(PhotoFixture::photoRows().last().value("Serial").toInt(), 42);
    }

    // Each data row is a click sequence and the number of stored rows it must leave. A save
    // empties the preview, so the second of two saves in a row finds nothing to store.
    void saveStoresOnlyAPictureShown_data() {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<int>("rows");
        QTest::newRow("save without picture") << QStringList{"CmdSave"} << 0;
        QTest::newRow("two saves after one capture") << QStringList{"CmdCamera", "CmdSave", "CmdSave"} << 1;
        QTest::newRow("cleared before saving") << QStringList{"CmdCamera", "CmdClear", "CmdSave"} << 0;
        QTest::newRow("two captures, two saves")
            << QStringList{"CmdCamera", "CmdSave", "CmdCamera", "CmdSave"} << 2;
    }
    void saveStoresOnlyAPictureShown() {
        QFETCH(QStringList, clicks);
        QFETCH(int, rows);
        Attachment *s = open();
        for (const QString &c : clicks) click(s, qPrintable(c));
        QCOMPARE(PhotoFixture::photoRows().size(), rows);
        // Saving without a picture is silently ignored; it is not reported as an error.
        QVERIFY(dialogs().isEmpty());
    }

    // Sts is the code of the selected photo type, or 0 when nothing is selected, whether the user
    // cleared the selection or the list is empty.
    void photoTypeComesFromTheSelectedRow_data() {
        QTest::addColumn<bool>("withTypes");
        QTest::addColumn<int>("select");  // row to select, -1 none
        QTest::addColumn<int>("sts");
        QTest::newRow("first row by default") << true << 0 << 3;
        QTest::newRow("second row") << true << 1 << 5;
        QTest::newRow("selection cleared") << true << -1 << 0;
        QTest::newRow("no types downloaded") << false << -1 << 0;
    }
    void photoTypeComesFromTheSelectedRow() {
        QFETCH(bool, withTypes);
        QFETCH(int, select);
        QFETCH(int, sts);
        // The types are removed before the screen opens, so that it opens with an empty table.
        if (!withTypes) QVERIFY(m_db->exec("DELETE FROM CameraTypes"));
        Attachment *s = open();
        // clearSelection() does not touch the list's current row, so the expected 0 depends on the
        // selection alone.
        if (select >= 0)
            s->typeList()->setCurrentRow(select);
        else
            s->typeList()->clearSelection();
        QCOMPARE(s->typeList()->count(), withTypes ? 2 : 0);
        takeAndSave(s);
        QCOMPARE(PhotoFixture::photoRows().first().value("Sts").toInt(), sts);
    }

    // Captures and saves once per fit. What gets stored is the preview as displayed, so the three
    // stored images must differ from one another although the camera delivers the same picture.
    void storedPictureFollowsTheDisplayFit() {
        Attachment *s = open();
        QMap<QString, QImage> stored;
        for (const char *fit : {"CmdZoom", "CmdStretch", "CmdLetterbox"}) {
            click(s, "CmdCamera");
            // The fit changes after the capture and before the save, so it must act on a picture
            // that is already shown.
            s->actionBar()->findChild<QPushButton *>(QLatin1String(fit))->click();
            click(s, "CmdSave");
            QImage img;
            img.loadFromData(QByteArray::fromBase64(
                PhotoFixture::photoRows().last().value("Img").toString().toLatin1()));
            stored.insert(QLatin1String(fit), img.convertToFormat(QImage::Format_RGB32));
        }
        QCOMPARE(PhotoFixture::photoRows().size(), 3);
        QVERIFY(stored["CmdZoom"] != stored["CmdStretch"]);
        QVERIFY(stored["CmdStretch"] != stored["CmdLetterbox"]);
        QVERIFY(stored["CmdZoom"] != stored["CmdLetterbox"]);
        // Stretch fills the corners with the picture; the 2:1 picture letterboxed in a
        // squarer area leaves bands above and below.
        const QImage &stretch = stored["CmdStretch"];
        // The test picture is red at its left edge and blue at its right. Samples are taken one
        // pixel inside the border: for a width of 400, x is 1 and 398.
        QCOMPARE(QColor(stretch.pixel(1, 1)), QColor(Qt::red));
        QCOMPARE(QColor(stretch.pixel(stretch.width() - 2, 1)), QColor(Qt::blue));
        const QImage &box = stored["CmdLetterbox"];
        // Guards the checks below: only an area narrower than 2:1 puts the bands above and below.
        // In 300 by 200 the picture takes 300 by 150, leaving 25 pixels at top and bottom, so (1,
        // 1) lies in a band and (1, 100) in the picture.
        QVERIFY(box.width() < 2 * box.height());
        QVERIFY(QColor(box.pixel(1, 1)) != QColor(Qt::red));
        QCOMPARE(QColor(box.pixel(1, box.height() / 2)), QColor(Qt::red));
    }

    // Each row sets up the fake camera and gives the expected number of permission requests and
    // captures, whether a picture appears, and the dialog text. Settings that should not matter
    // are left favourable, so "no camera" can fail only for want of a camera.
    void cameraPaths_data() {
        QTest::addColumn<bool>("camera");
        QTest::addColumn<Permission>("permission");
        QTest::addColumn<bool>("grant");
        QTest::addColumn<TestPictureSource::Outcome>("outcome");
        QTest::addColumn<int>("requests");
        QTest::addColumn<int>("captures");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("dialog");  // message of the "Error" dialog, empty for none
        using O = TestPictureSource::Outcome;
        QTest::newRow("no camera") << false << Permission::Granted << true << O::Picture << 0 << 0
                                   << false << PictureSource::NoCameraMessage;
        QTest::newRow("permission held") << true << Permission::Granted << true << O::Picture << 0
                                         << 1 << true << QString();
        QTest::newRow("permission asked, granted") << true << Permission::Undetermined << true
                                                   << O::Picture << 1 << 1 << true << QString();
        // A refusal stops before the capture and opens no dialog.
        QTest::newRow("permission asked, refused") << true << Permission::Undetermined << false
                                                   << O::Picture << 1 << 0 << false << QString();
        // An earlier denial is not final: the screen asks again and goes on if permission is
        // granted this time.
        QTest::newRow("refused before, asked again") << true << Permission::Denied << true
                                                     << O::Picture << 1 << 1 << true << QString();
        QTest::newRow("capture cancelled") << true << Permission::Granted << true << O::Cancel << 0
                                           << 1 << false << QString();
        // Cancelling and failing both count as one capture and leave the preview empty, but only
        // the failure is told to the user.
        QTest::newRow("capture error") << true << Permission::Granted << true << O::Failure << 0
                                       << 1 << false << QStringLiteral("Camera is in use");
    }
    void cameraPaths() {
        QFETCH(bool, camera);
        QFETCH(Permission, permission);
        QFETCH(bool, grant);
        QFETCH(TestPictureSource::Outcome, outcome);
        Attachment *s = open();
        // The fake is configured after the screen has opened, so the screen must look at camera
        // and permission on each click rather than remember them from opening.
        m_camera->camera = camera;
        m_camera->granted = permission;
        m_camera->grantOnRequest = grant;
        m_camera->outcome = outcome;
        m_camera->failure = QStringLiteral("Camera is in use");
        click(s, "CmdCamera");
        // QTEST fetches the expected value from the named column itself, which is why these two
        // columns have no QFETCH.
        QTEST(m_camera->permissionRequests, "requests");
        QTEST(m_camera->captures, "captures");
        QFETCH(bool, shown);
        QCOMPARE(s->preview()->hasPicture(), shown);
        QFETCH(QString, dialog);
        if (dialog.isEmpty()) {
            QVERIFY(dialogs().isEmpty());
        } else {
            QCOMPARE(dialogs().size(), 1);
            QCOMPARE(dialogs().first().title, QStringLiteral("Error"));
            QCOMPARE(dialogs().first().message, dialog);
        }
        // Saving afterwards confirms that a path which showed no picture left nothing behind that
        // could be stored.
        click(s, "CmdSave");
        QCOMPARE(PhotoFixture::photoRows().size(), shown ? 1 : 0);
    }

    // The second capture delivers bytes that are no image. The picture from the first one must
    // survive, and no dialog appears.
    void unreadablePictureLeavesThePreviewAsItWas() {
        Attachment *s = open();
        click(s, "CmdCamera");
        const QImage first = s->preview()->picture();
        m_camera->picture = "not an image";
        click(s, "CmdCamera");
        QCOMPARE(s->preview()->picture(), first);
        QVERIFY(dialogs().isEmpty());
    }

    void machineWithoutCameraSaysSo() {
        if (!QMediaDevices::videoInputs().isEmpty()) QSKIP("this machine has a camera");
        MultimediaPictureSource real;
        QVERIFY(!real.hasCamera());
        // The signal count is read right after capture() without running an event loop, so a
        // missing camera has to be reported before capture() returns.
        QSignalSpy failed(&real, &PictureSource::failed);
        real.capture(nullptr);
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.first().first().toString(), PictureSource::NoCameraMessage);

        // The empty factory must be set before the screen opens, because the screen gets its
        // source on opening; the cast below confirms that it is the real one.
        PictureSource::setFactory({});  // the screen on the real camera layer
        Attachment *s = open();
        QVERIFY(qobject_cast<MultimediaPictureSource *>(s->source()));
        click(s, "CmdCamera");
        QCOMPARE(dialogs().size(), 1);
        QCOMPARE(dialogs().first().message, PictureSource::NoCameraMessage);
        QVERIFY(!s->preview()->hasPicture());
    }

    // A save that fails says why in the dialog; the typed remark is not overwritten and the
    // picture stays for another try.
    void failedSaveKeepsRemarkAndPicture_data() {
        QTest::addColumn<QStringList>("fixture");
        QTest::addColumn<QString>("expected");  // part of the dialog's message
        QTest::newRow("insert refused")
            << QStringList{"CREATE TRIGGER Full BEFORE INSERT ON CustomerImages BEGIN "
                           "SELECT RAISE(ABORT, 'database or disk is full'); END"}
            << "database or disk is full";
        // Falling back to serial 1 here would give two photos one serial, and the gallery's
        // delete would then remove both.
        QTest::newRow("greatest serial unreadable")
            << QStringList{"DROP TABLE CustomerImages",
                           "CREATE TABLE CustomerImages (CustomerCode TEXT, Img BLOB, Sts INTEGER, "
                           "Remarks TEXT, Dat TEXT, Psts INTEGER)"}
            << "آخر رقم تسلسلي";
        // SQLite orders text after numbers, so the greatest serial here is 'x1', which has no
        // successor. The save has to stop instead of choosing a number.
        QTest::newRow("serial not a number")
            << QStringList{"INSERT INTO CustomerImages (CustomerCode, Serial) VALUES ('9', 1), ('9', 'x1')"}
            << "آخر رقم تسلسلي";
    }
    void failedSaveKeepsRemarkAndPicture() {
        QFETCH(QStringList, fixture);
        QFETCH(QString, expected);
        for (const QString &sql : fixture) QVERIFY2(m_db->exec(sql), qPrintable(sql));
        // Counted after the fixture has run, because the fixture itself may replace the table or
        // add rows; the last case starts from 2.
        const int before = Sql::select(Connection::sqlConnection, "SELECT * FROM CustomerImages").size();
        Attachment *s = open();
        s->remarks()->setText(QStringLiteral("واجهة المحل"));
        takeAndSave(s);
        QCOMPARE(dialogs().size(), 1);
        QCOMPARE(dialogs().first().title, QStringLiteral("Error"));
        QVERIFY2(dialogs().first().message.contains(expected), qPrintable(dialogs().first().message));
        QCOMPARE(s->remarks()->text(), QStringLiteral("واجهة المحل"));
        // Unlike after a successful save, the preview stays filled, so the user can save again
        // without taking a new photo.
        QVERIFY(s->preview()->hasPicture());
        QCOMPARE(Sql::select(Connection::sqlConnection, "SELECT * FROM CustomerImages").size(), before);
    }

    void backReturnsWithoutStoring() {
        // A fresh navigator holds only the two screens pushed here, so the length of 1 after going
        // back means that exactly the upper one was removed.
        m_nav = std::make_unique<Navigator>();
        m_nav->pushView(QStringLiteral("Attachment"), {{"Cod", 1}});
        auto *s = qobject_cast<Attachment *>(m_nav->pushView(QStringLiteral("Attachment"), {{"Cod", 7}}));
        click(s, "CmdCamera");
        s->actionBar()->findChild<QPushButton *>("CmdBack")->click();
        QCOMPARE(m_nav->length(), 1);
        QVERIFY(PhotoFixture::photoRows().isEmpty());
    }
};

// Generates main() with the application object the widgets need. The moc file has to be included
// below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TstPhotos)
#include "tst_photos.moc"
