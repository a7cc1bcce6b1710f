// The customer's notes on the dashboard: numbering over the whole table, the order of the
// list, empty texts, delete, and the tab that lists and adds them.
#include "HistoryScreens.h"
#include "archive/CustomerNotes.h"
#include "platform/MobileServices.h"

#include <QLineEdit>

namespace {

// Gives the codes in the order received, without sorting, so a comparison against it checks the
// listing order as well as the contents.
QStringList codesOf(const QList<CustomerNote> &notes) {
    QStringList out;
    for (const CustomerNote &n : notes) out << QString::number(n.Code);
    return out;
}

}  // namespace

class TstCustomerNotes : public QObject {
    Q_OBJECT
private slots:
    // Each row is a script of steps run against a fresh fixture, followed by what one customer's
    // list must then hold. The expected codes and texts run in parallel, entry by entry.
    void notes_data() {
        QTest::addColumn<QStringList>("steps");  // "add <customer> <dd/mm/yyyy> <text>" or "del <code>"
        QTest::addColumn<double>("customer");
        QTest::addColumn<QStringList>("codes");  // of `customer`, as listed
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("first note 0, then 1")
            << QStringList{"add 7 01/02/2026 أ", "add 7 01/02/2026 ب"} << 7.0 << QStringList{"0", "1"}
            << QStringList{"أ", "ب"};
        // Codes 0 to 3 are handed out in step order whoever the customer is, so customer 7 owns 0
        // and 3 while 1 and 2 belong to customer 8.
        QTest::newRow("one numbering over every customer")
            << QStringList{"add 7 01/02/2026 أ", "add 8 01/02/2026 ب", "add 8 01/02/2026 ج", "add 7 02/02/2026 د"}
            << 7.0 << QStringList{"0", "3"} << QStringList{"أ", "د"};
        // Dates are compared as dd/MM/yyyy text, so the day decides first: "15/01/2026" sorts
        // before "20/12/2025" and code 1 is listed ahead of code 0.
        QTest::newRow("by the date text: the 15th of January before the 20th of December before")
            << QStringList{"add 7 20/12/2025 قديمة", "add 7 15/01/2026 جديدة"} << 7.0 << QStringList{"1", "0"}
            << QStringList{"جديدة", "قديمة"};
        // The trailing space matters: splitting the step on spaces then yields an empty fourth
        // field, which becomes the empty text.
        QTest::newRow("an empty text is stored") << QStringList{"add 7 01/02/2026 "} << 7.0 << QStringList{"0"}
                                                 << QStringList{""};
        // Code 5 was never given out, yet its step must succeed too: remove reports true when
        // there is no row to delete.
        QTest::newRow("delete takes only its code")
            << QStringList{"add 7 01/02/2026 أ", "add 7 02/02/2026 ب", "add 8 01/02/2026 ج", "del 1", "del 5"} << 7.0
            << QStringList{"0"} << QStringList{"أ"};
        // The next code follows the greatest one still stored. With 0 and 1 present and 1 deleted,
        // the next note is numbered 1 again, so a code does not identify a note for good.
        QTest::newRow("the greatest code deleted is taken again")
            << QStringList{"add 7 01/02/2026 أ", "add 7 02/02/2026 ب", "del 1", "add 7 03/02/2026 ج"} << 7.0
            << QStringList{"0", "1"} << QStringList{"أ", "ج"};
    }
    void notes() {
        QFETCH(QStringList, steps);
        QFETCH(double, customer);
        QFETCH(QStringList, codes);
        QFETCH(QStringList, texts);
        ArchiveFixture db;
        for (const QString &step : steps) {
            // Splitting on single spaces cuts up the note's text as well, so the add branch joins
            // everything from the fourth field on to restore it.
            const QStringList f = step.split(' ');
            if (f[0] == "add")
                QVERIFY(CustomerNotes::add(db.db(), f[1].toDouble(), f.mid(3).join(' '),
                                           QDate::fromString(f[2], "dd/MM/yyyy")));
            else
                QVERIFY(CustomerNotes::remove(db.db(), f[1].toLongLong()));
        }
        const auto notes = CustomerNotes::read(db.db(), customer);
        // A failed read gives an empty result that must not be dereferenced. QVERIFY leaves the
        // test function here if that happens.
        QVERIFY(notes);
        QCOMPARE(codesOf(*notes), codes);
        QStringList msgs;
        for (const CustomerNote &n : *notes) msgs << n.Msg;
        QCOMPARE(msgs, texts);
        // Stored as the code's text, never NULL text.
        QCOMPARE(db.value("SELECT count(*) FROM MyCustomerNotes WHERE Msg IS NULL OR Customer NOT IN ('7', '8')").toInt(), 0);
    }

    // An empty table starts the numbering at 0, while a table that cannot be read gives 1. The two
    // cases therefore stay distinguishable, and read reports the missing table as a failure
    // instead of an empty list.
    void nextCodeOfAnUnreadableTable() {
        ArchiveFixture db;
        QCOMPARE(CustomerNotes::nextCode(db.db()), 0);
        QVERIFY(db.run("DROP TABLE MyCustomerNotes"));
        QCOMPARE(CustomerNotes::nextCode(db.db()), 1);
        QVERIFY(!CustomerNotes::read(db.db(), 7));
    }

    void tab() {
        ArchiveFixture db;
        // Dropped before the screens exist, so that finding the table afterwards proves that
        // opening the tab created it.
        QVERIFY(db.run("DROP TABLE MyCustomerNotes"));
        HistoryScreens screens;
        CustomerNotesView *view = screens.notes();
        QVERIFY(view);
        QVERIFY(Sql::tableExists(db.db(), "MyCustomerNotes"));  // made at activation
        // This note of another customer takes code 0. The tab's own notes must then be 1 and 2,
        // and 0 must not show up in its list.
        QVERIFY(CustomerNotes::add(db.db(), 8, "لزبون آخر", QDate(2026, 2, 1)));
        view->TxtNote->setText("اتصل قبل الزيارة");
        view->CmdAdd->click();
        QCOMPARE(view->TxtNote->text(), QString());
        view->CmdAdd->click();  // an empty box adds an empty note
        QCOMPARE(codesOf(view->notes()), (QStringList{"1", "2"}));
        // Cells 0 to 2 hold the code, the date and the text. The cell after them, column 3, is the
        // one clicked below to delete the row.
        const QStringList row = view->Lst->rows()->rows().value(0);
        QCOMPARE(row.mid(0, 3), (QStringList{"1", DisplayDate(), "اتصل قبل الزيارة"}));

        // The navigator is shown first because the click is aimed at the cell's rectangle as laid
        // out in the viewport.
        screens.nav.show();
        const QModelIndex del = view->Lst->model()->index(0, 3);
        QTest::mouseClick(view->Lst->viewport(), Qt::LeftButton, {}, view->Lst->visualRect(del).center());
        QCOMPARE(codesOf(view->notes()), QStringList{"2"});
        // Read from the table itself: only code 1 went, and the other customer's note 0 is
        // untouched.
        QCOMPARE(db.value("SELECT group_concat(Code) FROM MyCustomerNotes").toString(), QString("0,2"));

        // Back in the foreground, the list is read again.
        QVERIFY(CustomerNotes::add(db.db(), 7, "من جهاز آخر", QDate(2026, 2, 1)));
        emit qApp->applicationStateChanged(Qt::ApplicationActive);
        // The note added behind the tab's back got code 3, one above the greatest stored. It leads
        // the list when its date text 01/02/2026 sorts before the text of the day note 2 was
        // typed.
        QCOMPARE(codesOf(view->notes()), (QStringList{"3", "2"}));
    }

    // An add or delete the database refuses is told in a dialog of the main window; no row
    // changes and the typed note stays in its box.
    void refusalIsTold_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("message");
        QTest::newRow("add") << "INSERT" << CustomerNotesView::AddFailedMessage;
        QTest::newRow("delete") << "DELETE" << CustomerNotesView::DeleteFailedMessage;
    }
    // Runs once for each refused statement. The seeded note has code 0, which is the row the
    // delete case goes for.
    void refusalIsTold() {
        QFETCH(QString, action);
        QFETCH(QString, message);
        ArchiveFixture db;
        QVERIFY(CustomerNotes::add(db.db(), 7, "قديمة", QDate(2026, 2, 1)));
        // Shown dialogs and the responder are static state of MobileServices, so what an earlier
        // test left has to be cleared before counting.
        MobileServices::clearShownDialogs();
        MobileServices::setResponder([](const MobileServices::Dialog &) { return true; });
        HistoryScreens screens;
        CustomerNotesView *view = screens.notes();
        // Created after the seed insert, which it would otherwise refuse. RAISE(ABORT) makes
        // SQLite undo the statement and return 'disk full' as the error text that the dialog must
        // carry.
        QVERIFY(db.run(QString("CREATE TRIGGER refuse BEFORE %1 ON MyCustomerNotes "
                               "BEGIN SELECT RAISE(ABORT, 'disk full'); END").arg(action)));
        view->TxtNote->setText("لا تضيع");
        if (action == "INSERT")
            view->CmdAdd->click();
        else
            view->DeleteCode(0);
        const auto shown = MobileServices::shownDialogs();
        // Taken back before the first check, because a failing QCOMPARE returns at once and would
        // leave the responder set for later tests.
        MobileServices::setResponder({});
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().title, CustomerNotesView::ErrorTitle);
        QVERIFY2(shown.first().message.startsWith(message) && shown.first().message.contains("disk full"),
                 qPrintable(shown.first().message));
        QCOMPARE(view->TxtNote->text(), QString("لا تضيع"));
        QCOMPARE(codesOf(view->notes()), QStringList{"0"});
        QCOMPARE(db.value("SELECT group_concat(Code || ':' || Msg) FROM MyCustomerNotes").toString(), QString("0:قديمة"));
    }
};

QTEST_MAIN(TstCustomerNotes)
#include "tst_customernotes.moc"
