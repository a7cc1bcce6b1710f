/*
 * Follows a document from the save tap to the print jobs and the screen it ends on, for
 * combinations of type, settings and printer. The database and Order::Ord are filled before the
 * checkout is pushed, since the screen works on that shared document. The test then moves the
 * manual clock by hand, answers the print confirmation if the row names a button, and notes each
 * new job and the first screen after the checkout together with the clock. The last checks look at
 * whether the document was dropped, kept or converted.
 */
#include "CheckoutHarness.h"
#include "checkout/ChecoutView.h"

#include <QPushButton>
#include <QtTest>

namespace {
const QString Printer = QStringLiteral("AC:3F:A4:52:19:0B");
}

class TstCheckoutRoute : public QObject {
    Q_OBJECT
private slots:
    // The jobs and the screen after a save, on a clock that starts at the save tap.
    void route_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("loading");
        QTest::addColumn<bool>("chooseLines");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<bool>("printer");
        QTest::addColumn<QString>("answer");   // ConfPrint button, if it opens
        QTest::addColumn<QStringList>("jobs");  // "ms mark|title"
        QTest::addColumn<QString>("screen");    // "name@ms data"
        QTest::addColumn<bool>("kept");         // the current document is not dropped

        // The map lists its keys in sorted order, so Bck, Cod and Nam come out the same way each
        // time.
        const QString hub = "SendAll@3000 Bck=true,Cod=7,Nam=بقالة الأمل";
        // The setting is tested with a suggested order, which would otherwise return to entry, to
        // show that choosing lines comes first. The document is kept because the chooser works on
        // its lines.
        QTest::newRow("choose-lines setting, any type")
            << "B" << false << true << true << true << "" << QStringList() << "ChooseforRep@3000 " << true;
        QTest::newRow("suggested order back to entry as an order")
            << "B" << false << false << false << true << "" << QStringList()
            << "ListViewTab@3000 Cod=7,Nam=بقالة الأمل" << true;
        // The two spaces are intended: one parts the time from the label, the other is the label's
        // blank mark. The word for "original" stands in the title here.
        QTest::newRow("order, confirmation and printer: print")
            << "O" << false << false << true << true << "CmdPrint" << QStringList{"3000  |أصل"} << hub << false;
        QTest::newRow("order, confirmation and printer: no print")
            << "O" << false << false << true << true << "CmdNoPrint" << QStringList() << hub << false;
        QTest::newRow("order, confirmation without printer")
            << "O" << false << false << true << false << "" << QStringList() << hub << false;
        QTest::newRow("order without confirmation") << "O" << false << false << false << true << ""
                                                    << QStringList() << hub << false;
        // Nothing is printed at the save itself. The original comes 10 s later, the copy 10 s
        // after that, and Home is reached in the same step as the copy.
        QTest::newRow("return with printer: two prints, then home")
            << "X" << false << false << false << true << ""
            << QStringList{"13000 أصل|مرتجع مبيعات ", "23000 نسخة|مرتجع مبيعات "} << "Home@23000 " << false;
        QTest::newRow("return without printer") << "X" << false << false << false << false << ""
                                                << QStringList() << hub << false;
        // A loaded order prints with the mark for "copy", one that is not loaded with the mark for
        // "original"; both reach Home 10 s after the save.
        QTest::newRow("approved order loaded, with printer")
            << "L" << true << false << false << true << "" << QStringList{"3000 نسخة|طلبية"} << "Home@13000 "
            << false;
        // Without a printer the loaded order still takes the 10 s way to Home, whereas the order
        // that is not loaded goes to the hub at once.
        QTest::newRow("approved order loaded, no printer")
            << "L" << true << false << false << false << "" << QStringList() << "Home@13000 " << false;
        QTest::newRow("approved order with printer")
            << "L" << false << false << false << true << "" << QStringList{"3000 أصل|طلبية"} << "Home@13000 "
            << false;
        QTest::newRow("approved order without printer")
            << "L" << false << false << false << false << "" << QStringList() << hub << false;
        // Confirmation and printer are both on, yet this type and the two counts below lead
        // straight to the hub without a job.
        QTest::newRow("sales invoice") << "S" << false << false << true << true << "" << QStringList() << hub << false;
        QTest::newRow("count") << "C" << false << false << true << true << "" << QStringList() << hub << false;
        QTest::newRow("families count") << "A" << false << false << true << true << "" << QStringList() << hub
                                        << false;
    }
    void route() {
        QFETCH(QString, type);
        QFETCH(bool, loading);
        QFETCH(bool, chooseLines);
        QFETCH(bool, confirm);
        QFETCH(bool, printer);
        QFETCH(QString, answer);
        QFETCH(QStringList, jobs);
        QFETCH(QString, screen);
        QFETCH(bool, kept);
        CheckoutHarness h;
        QVERIFY(h.db.run("INSERT INTO Settings (OrderSerial, ChooseItemsRep, ConfirmOrder, VAT) VALUES (1, :T1, :T2, 0)",
                         {{":T1", chooseLines ? 1 : 0}, {":T2", confirm ? 1 : 0}}));
        QVERIFY(h.db.run("INSERT INTO Company (Name, Printer) VALUES ('شركة النور', :T1)",
                         {{":T1", printer ? Printer : QString()}}));
        // A families count without a photo is sent to the camera instead of being saved, so its
        // row needs this one.
        QVERIFY(h.db.run("INSERT INTO CustomerImagesLoyality (Sts, Serial) VALUES (12, 1)"));
        Order::Ord = CheckoutFixture::document(type);
        Order::Ord.LoadingAtWarehouse = loading;
        Order::Ord.Stock.append(CheckoutFixture::line(1, 2, 3));

        auto *checkout = h.push<ChecoutView>("ChecoutView");
        QVERIFY(checkout);
        checkout->sav->click();
        // With the button hidden, a second tap cannot start another save during the wait.
        QVERIFY(checkout->sav->isHidden());
        // Stopping one millisecond short and then moving by 1 pins the delay to exactly 3000 ms.
        Timers::advance(2999);
        QCOMPARE(h.db.count("SELECT count(*) FROM Header"), 0);  // the save waits 3 s
        QStringList seen;
        QString landed;
        int clock = 2999;
        // The number of jobs already seen is the index of the next unread one, so a job is noted
        // once. The first screen other than the checkout is kept and later ones are ignored. A
        // failed check in here leaves the lambda, not the test, which still counts as failed.
        auto observe = [&] {
            for (int i = seen.size(); i < h.printers.log().jobs.size(); ++i) {
                const auto &job = h.printers.log().jobs.at(i);
                QCOMPARE(job.target, Printer + "##00##00");
                seen << QString("%1 %2").arg(clock).arg(CheckoutHarness::markAndTitle(job.zpl));
            }
            if (landed.isEmpty() && h.top() != "ChecoutView") {
                QStringList data;
                const QVariantMap d = h.topData();
                for (auto it = d.begin(); it != d.end(); ++it) data << it.key() + "=" + it.value().toString();
                landed = QString("%1@%2 %3").arg(h.top()).arg(clock).arg(data.join(','));
            }
        };
        Timers::advance(1);
        clock = 3000;
        QCOMPARE(h.db.count("SELECT count(*) FROM Header WHERE Type = :T", {{":T", type}}), 1);
        // The answer is given before the first look, so the job or screen it causes is stamped
        // 3000.
        if (!answer.isEmpty()) {
            QCOMPARE(Callout::openCallouts().last()->objectName(), QString("ConfPrint"));
            QVERIFY(h.clickInCallout(answer));
        }
        observe();
        // The clock moves 10 s at a time and a job gets the time of the look that finds it: one
        // sent at 8000 would be noted as 13000.
        for (int step = 0; step < 3; ++step) {
            Timers::advance(10000);
            clock += 10000;
            observe();
        }
        QCOMPARE(seen, jobs);
        QCOMPARE(landed, screen);
        // Home has to be the sole view left, not a second one pushed on top of the checkout.
        if (screen.startsWith("Home")) QCOMPARE(h.nav.names(), QStringList{"Home"});
        // An empty type is the sign of a dropped document.
        QCOMPARE(!Order::Ord.Hdr.Type.isEmpty(), kept);
        if (type == "B" && chooseLines) QCOMPARE(Order::Ord.Hdr.Type, QString("B"));  // no conversion
        // The suggested order goes on as an order with code 1, so the entry screen continues on a
        // converted document.
        if (type == "B" && !chooseLines) {
            QCOMPARE(Order::Ord.Hdr.Type, QString("O"));
            QCOMPARE(Order::Ord.Hdr.Code, 1.0);
        }
    }
};

QTEST_MAIN(TstCheckoutRoute)
#include "tst_checkoutroute.moc"
