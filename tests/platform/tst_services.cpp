/*
 * Exercises timers, dialogs and the network state with the outside world replaced: a clock moved
 * by hand, a function that answers dialogs and a network type that is set. One table of cases
 * shows the real message box instead, and measures it against the window it belongs to. These
 * replacements are static and outlast a case, so the cases that set a responder, a main navigator
 * or a network type take it away again at the end.
 */
#include "core/Theme.h"
#include "platform/MessageDialog.h"
#include "platform/MobileServices.h"
#include "platform/Navigator.h"
#include "platform/Timers.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

class TstServices : public QObject {
    Q_OBJECT
private slots:
    void manualClockRunsDueTimersInOrder() {
        Timers::useManualClock(true);
        QStringList ran;
        QObject context;
        // Registered first but due last, so the order of running must follow the due time and not
        // the registration.
        Timers::singleShot(3000, &context, [&] { ran << "3s"; });
        Timers::singleShot(1000, &context, [&] {
            ran << "1s";
            // Counted from the moment its parent was due: 1000 + 1000 = 2000, which the second
            // advance just reaches. Counted from the end of that advance it would be due at 3000
            // and be missing from the check.
            Timers::singleShot(1000, &context, [&] { ran << "1s+1s"; });
        });
        // One millisecond short of the first timer.
        Timers::advance(999);
        QVERIFY(ran.isEmpty());
        Timers::advance(1001);
        QCOMPARE(ran, QStringList({"1s", "1s+1s"}));
        // The clock now stands at exactly 3000, and a timer due at that very moment runs.
        Timers::advance(1000);
        QCOMPARE(ran, QStringList({"1s", "1s+1s", "3s"}));
        QCOMPARE(Timers::pendingCount(), 0);
    }

    void timerOfADestroyedContextDoesNotRun() {
        Timers::useManualClock(true);
        bool ran = false;
        {
            QObject context;
            // The context dies at the end of this block, before the timer is due; advancing to 20
            // would otherwise run it.
            Timers::singleShot(10, &context, [&] { ran = true; });
        }
        Timers::advance(20);
        QVERIFY(!ran);
    }

    void dialogsAreAnsweredByTheResponder() {
        MobileServices services;
        MobileServices::clearShownDialogs();
        // Answers in the user's place, at once, so each callback has already run when ask or alert
        // returns.
        MobileServices::setResponder([](const MobileServices::Dialog &d) {
            return d.message == "yes please";
        });
        // Starts as the opposite of the expected answer, so that a callback which never ran would
        // be noticed.
        bool answer = true;
        services.ask("t", "no thanks", [&](bool a) { answer = a; });
        QVERIFY(!answer);
        services.ask("t", "yes please", [&](bool a) { answer = a; });
        QVERIFY(answer);
        bool closed = false;
        // The responder returns false for this text, yet the closing callback still runs: an alert
        // has only one way out.
        services.alert("خطأ", "خطأ في الدخول", [&] { closed = true; });
        QVERIFY(closed);
        const auto shown = MobileServices::shownDialogs();
        QCOMPARE(shown.size(), 3);
        QCOMPARE(shown.last().kind, MobileServices::Kind::Alert);
        QCOMPARE(shown.last().message, QString("خطأ في الدخول"));
        // An empty responder brings the real dialogs back, which the message box cases below
        // depend on.
        MobileServices::setResponder({});
    }

    // A shown box stays within the 1280x800 window whatever the message's length (a server's
    // fault may carry its stack trace): the text is whole and plain, its end reached by
    // scrolling, the keys on the screen and answering.
    void longMessageStaysOnTheScreen_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("question");
        // Twenty copies make about 2500 characters, well past the 1000 that the check below takes
        // as long.
        const QString trace = QStringLiteral("System.Web.Services.Protocols.SoapException: Server was unable to "
                                             "process request. ---> at Service.SaveOrdersNew(String xml) ")
                                  .repeated(20);
        QTest::newRow("short alert") << "خطأ" << "خطأ في الدخول" << false;
        QTest::newRow("long alert without a title") << "" << trace << false;
        QTest::newRow("long alert with a title") << "خطأ" << trace << false;
        QTest::newRow("long question") << "تنبيه" << trace << true;
        // Tags and the ampersand must appear as typed; the text is short, so no scrolling is
        // expected.
        QTest::newRow("markup") << "" << "<b>bold</b> <img src=\"x.png\"> & more" << false;
    }
    void longMessageStaysOnTheScreen() {
        QFETCH(QString, title);
        QFETCH(QString, message);
        QFETCH(bool, question);
        Theme::apply(*qApp);
        Navigator nav;
        nav.resize(1280, 800);
        nav.show();
        QVERIFY(QTest::qWaitForWindowExposed(&nav));
        Navigator::setMain(&nav);
        MobileServices services;
        // -1 stands for no answer yet. A yes and a closed alert both give 1, a no gives 0.
        int answered = -1;
        if (question)
            services.ask(title, message, [&](bool a) { answered = a; });
        else
            services.alert(title, message, [&] { answered = 1; });
        MessageDialog *box = nullptr;
        // The services hand out no pointer to the box, so it is looked for among the top-level
        // windows; hidden ones are passed over.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *b = qobject_cast<MessageDialog *>(w); b && b->isVisible()) box = b;
        QVERIFY(box);
        QCOMPARE(box->parentWidget(), &nav);
        // The window's inside area in screen coordinates. The box is compared with its frame
        // included, so its title bar has to fit as well.
        const QRect window(nav.mapToGlobal(QPoint(0, 0)), nav.size());
        QVERIFY2(window.contains(box->frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(box->x()).arg(box->y())
                                                                    .arg(box->width()).arg(box->height())));
        QCOMPARE(box->buttons().size(), question ? 2 : 1);
        for (QPushButton *key : box->buttons())
            QVERIFY(window.contains(QRect(key->mapToGlobal(QPoint(0, 0)), key->size())));
        auto *text = box->findChild<QLabel *>(QStringLiteral("MessageText"));
        QCOMPARE(text->text(), message);
        QCOMPARE(text->textFormat(), Qt::PlainText);
        auto *scroll = box->findChild<QScrollArea *>(QStringLiteral("MessageScroll"));
        // A scroll range of 0 means the whole text fits; only the long trace may need the bar.
        const bool long_ = message.size() > 1000;
        QCOMPARE(scroll->verticalScrollBar()->maximum() > 0, long_);
        // The first key is the yes of a question and the single key of an alert, so 1 is expected
        // for both.
        box->buttons().first()->click();
        QCOMPARE(answered, 1);
        // The navigator is a local of this case and must not stay registered as the main one after
        // it is destroyed.
        Navigator::setMain(nullptr);
    }

    void networkTypeCanBeSet() {
        MobileServices services;
        MobileServices::overrideNetworkType(MobileServices::NetworkType::None);
        QVERIFY(!services.isNetworkReachable());
        MobileServices::overrideNetworkType(MobileServices::NetworkType::Mobile);
        QVERIFY(services.isNetworkReachable());
        QCOMPARE(services.networkType(), MobileServices::NetworkType::Mobile);
        // No value means no override, so later queries are no longer answered by the type set
        // here.
        MobileServices::overrideNetworkType(std::nullopt);
    }
};

// The widgets version of the macro is needed, since one case shows real windows.
QTEST_MAIN(TstServices)
#include "tst_services.moc"
