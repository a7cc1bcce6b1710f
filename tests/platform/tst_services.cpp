#include "platform/MobileServices.h"
#include "platform/Timers.h"

#include <QtTest>

class TstServices : public QObject {
    Q_OBJECT
private slots:
    void manualClockRunsDueTimersInOrder() {
        Timers::useManualClock(true);
        QStringList ran;
        QObject context;
        Timers::singleShot(3000, &context, [&] { ran << "3s"; });
        Timers::singleShot(1000, &context, [&] {
            ran << "1s";
            Timers::singleShot(1000, &context, [&] { ran << "1s+1s"; });
        });
        Timers::advance(999);
        QVERIFY(ran.isEmpty());
        Timers::advance(1001);
        QCOMPARE(ran, QStringList({"1s", "1s+1s"}));
        Timers::advance(1000);
        QCOMPARE(ran, QStringList({"1s", "1s+1s", "3s"}));
        QCOMPARE(Timers::pendingCount(), 0);
    }

    void timerOfADestroyedContextDoesNotRun() {
        Timers::useManualClock(true);
        bool ran = false;
        {
            QObject context;
            Timers::singleShot(10, &context, [&] { ran = true; });
        }
        Timers::advance(20);
        QVERIFY(!ran);
    }

    void dialogsAreAnsweredByTheResponder() {
        MobileServices services;
        MobileServices::clearShownDialogs();
        MobileServices::setResponder([](const MobileServices::Dialog &d) {
            return d.message == "yes please";
        });
        bool answer = true;
        services.ask("t", "no thanks", [&](bool a) { answer = a; });
        QVERIFY(!answer);
        services.ask("t", "yes please", [&](bool a) { answer = a; });
        QVERIFY(answer);
        bool closed = false;
        services.alert("خطأ", "خطأ في الدخول", [&] { closed = true; });
        QVERIFY(closed);
        const auto shown = MobileServices::shownDialogs();
        QCOMPARE(shown.size(), 3);
        QCOMPARE(shown.last().kind, MobileServices::Kind::Alert);
        QCOMPARE(shown.last().message, QString("خطأ في الدخول"));
        MobileServices::setResponder({});
    }

    void networkTypeCanBeSet() {
        MobileServices services;
        MobileServices::overrideNetworkType(MobileServices::NetworkType::None);
        QVERIFY(!services.isNetworkReachable());
        MobileServices::overrideNetworkType(MobileServices::NetworkType::Mobile);
        QVERIFY(services.isNetworkReachable());
        QCOMPARE(services.networkType(), MobileServices::NetworkType::Mobile);
        MobileServices::overrideNetworkType(std::nullopt);
    }
};

QTEST_MAIN(TstServices)
#include "tst_services.moc"
