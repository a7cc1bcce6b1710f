// The photo upload tabs: customer photos marked uploaded, loyalty photos deleted, one request
// per photo, against the fake server.
#include "UploadScreens.h"
#include "core/service/Service.h"
#include "sync/SendAttView.h"
#include "sync/SendCountingImages.h"
#include "sync/UploadDialogs.h"
#include "sync/WarehouseRnd.h"

#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>

using namespace UploadFixture;
using Reply = FakeCompanyServer::Reply;

namespace {
const QString OneWarehouse = "<D><Table><Code>1</Code><Name>Main</Name></Table></D>";

// Photos 1 to 3 of customer 7, and photo 4 of a customer the device does not hold.
void addCustomerPhotos(BuiltDb &f) {
    QVERIFY(addMasterData(f));
    QVERIFY(f.exec("INSERT INTO CustomerImages (CustomerCode, Img, Sts, Remarks, Dat, Psts, Serial) VALUES"
                   " ('7', 'QUFB', 1, 'door', '2026-12-26', 0, 1), ('7', 'QkJC', 1, NULL, '2026-12-26', 0, 2),"
                   " ('7', 'Q0ND', 1, 'x', '2026-12-26', 0, 3), ('70', 'RERE', 1, 'y', '2026-12-26', 0, 4)"));
}

// Loyalty photos 1 to 3 of the saved families count 401, stored out of order, and photo 4 of a
// count that was never saved.
void addLoyaltyPhotos(BuiltDb &f) {
    QVERIFY(addMasterData(f));
    QVERIFY(addHeader(f, 401, "A"));
    QVERIFY(f.exec("INSERT INTO CustomerImagesLoyality (CustomerCode, Img, Sts, Remarks, Dat, Psts, Serial, Category)"
                   " VALUES ('7', 'Q0ND', 401, 'c', '2026-12-26', 0, 3, 40), ('7', 'QUFB', 401, 'a', '2026-12-26', 0, 1, 40),"
                   " ('7', 'QkJC', 401, 'b', '2026-12-26', 0, 2, 40), ('7', 'RERE', 402, 'd', '2026-12-26', 0, 4, 40)"));
}

QString psts(BuiltDb &f) {
    QStringList out;
    for (const QSqlRecord &r : f.rows("SELECT Serial, Psts FROM CustomerImages ORDER BY Serial"))
        out << r.value(0).toString() + ":" + r.value(1).toString();
    return out.join(' ');
}

QString storedLoyalty(BuiltDb &f) {
    QStringList out;
    for (const QSqlRecord &r : f.rows("SELECT Serial FROM CustomerImagesLoyality ORDER BY Serial")) out << r.value(0).toString();
    return out.join(' ');
}
}  // namespace

class TstPhotoUpload : public QObject {
    Q_OBJECT

private slots:
    void customerPhotos_data() {
        QTest::addColumn<QList<Reply>>("replies");
        QTest::addColumn<int>("untick");  // row cleared before the pass, -1 none
        QTest::addColumn<int>("requests");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("sss");
        QTest::newRow("every answer marks, the empty one too")
            << QList<Reply>{Reply::result("saved"), Reply::result(""), Reply::result("0")} << -1 << 3
            << "1:1 2:1 3:1 4:0" << QString::fromUtf8(UploadDialogs::Done);
        QTest::newRow("a fault on the second")
            << QList<Reply>{Reply::result("saved"), Reply::fault("photo refused")} << -1 << 2
            << "1:1 2:0 3:0 4:0" << "photo refused";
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
        QTRY_VERIFY(WarehouseRnd::hasChoice(v->WHL));
        if (untick >= 0) {  // a tap on the row's box clears it
            s.nav.resize(1280, 800);
            s.nav.show();
            QVERIFY(QTest::qWaitForWindowExposed(&s.nav));
            QTest::mouseClick(v->partiesGrid->viewport(), Qt::LeftButton, {},
                              v->partiesGrid->visualRect(v->rows()->index(untick, 0)).center());
            QCOMPARE(v->rows()->index(untick, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        }
        QTest::mouseClick(v->ww0, Qt::LeftButton);
        QVERIFY(v->isSending());
        QTest::mouseClick(v->Cmd, Qt::LeftButton);  // a tap during the pass starts nothing
        QTRY_VERIFY(!v->isSending());
        QCOMPARE(s.server.requests("SaveImages").size(), requests);
        QCOMPARE(psts(s.f), after);
        QCOMPARE(v->sss->toPlainText().contains(sss), true);
        QVERIFY(!v->Cmd->isHidden() && !v->ww3->isHidden());
        QCOMPARE(s.sent("SaveImages").value(0),
                 QString(" <Header><Order><SalesMan>9</SalesMan><Img>QUFB</Img><Customer>7</Customer><Sts>1</Sts>"
                         "<Remarks>door</Remarks><Dat>2026-12-26</Dat></Order> </Header>"));
        if (untick >= 0) {  // the load that ends the pass ticks the left one again
            QCOMPARE(v->rows()->rowCount(), 1);
            QCOMPARE(v->rows()->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        }
    }

    void noWarehouseChosen() {
        UploadScreens s;
        addCustomerPhotos(s.f);
        s.server.setReply("GetAllWarehouse", Reply::result(
            "<D><Table><Code>1</Code><Name>Main</Name></Table><Table><Code>2</Code><Name>North</Name></Table></D>"));
        auto *v = s.push<SendAttView>("SendAttView");
        QTRY_COMPARE(WarehouseRnd::count(v->WHL), 2);
        QVERIFY(!WarehouseRnd::hasChoice(v->WHL));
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
        MobileServices::overrideNetworkType(MobileServices::NetworkType::Mobile);
        auto *v = s.push<SendCountingImages>("SendCountingImages");
        QCOMPARE(s.dialogs(), QStringList{QString::fromUtf8(UploadDialogs::ErrorTitle) + "|" +
                                          QString::fromUtf8(UploadDialogs::NoSimUpload)});
        QCOMPARE(v->rows()->rowCount(), 3);  // still listed
        QVERIFY(v->Cmd->isHidden() && v->ww3->isHidden());
        QTRY_VERIFY(WarehouseRnd::hasChoice(v->WHL));
        QTest::mouseClick(v->ww0, Qt::LeftButton);
        QVERIFY(!v->isSending());
        QTest::qWait(100);
        QVERIFY(s.server.requests("SaveImagesLoyality").isEmpty());
        QCOMPARE(storedLoyalty(s.f), QString("1 2 3 4"));
    }
};

QTEST_MAIN(TstPhotoUpload)
#include "tst_photoupload.moc"
