#include "PhotoScreenHarness.h"
#include "TierFixture.h"

#include "core/Connection.h"
#include "core/Order.h"
#include "core/Sql.h"
#include "counting/CountingCategories.h"
#include "counting/CountingCategoriesInnerClass1.h"
#include "platform/Callout.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTextEdit>
#include <QtTest>
#include <cmath>

// The families count screen on its own navigator, over the tiers of TierFixture, for a fresh
// count (A, number 12) of customer 7.
class TstCountingCategories : public QObject {
    Q_OBJECT

    PhotoScreenHarness h;

    CountingCategories *open(int tier) {
        Connection::Ratting = tier;
        return qobject_cast<CountingCategories *>(h.open(QStringLiteral("CountingCategories"), {}));
    }
    static QList<double> codesOf(const StockList &lines) {
        QList<double> out;
        for (const StockTrans &t : lines) out.append(t.ItemCode);
        return out;
    }
    static QList<double> rowCodes(CountingCategories *s) {
        QList<double> out;
        for (int r = 0; r < s->rows()->size(); ++r) out.append(s->rows()->record(r).ItemCode);
        return out;
    }
    static int selectedRow(CountingCategories *s) {
        const auto picked = s->Lstm->selectionModel()->selectedIndexes();
        return picked.size() == 1 ? picked.first().row() : -1;
    }
    static void tapRow(CountingCategories *s, int row) {
        const QRect at = s->Lstm->visualRect(s->rows()->index(row));
        QTest::mouseClick(s->Lstm->viewport(), Qt::LeftButton, {}, at.center());
    }
    static int photoRows(const QString &where = QStringLiteral("1")) {
        return Sql::scalar(Connection::sqlConnection,
                           QStringLiteral("SELECT count(*) FROM CustomerImagesLoyality WHERE ") + where)
            .toInt();
    }
    // One step of an entry sequence: "tap:N", "click:Name", "pad:Field:keys:ok|cancel",
    // "remark:text", "set:Field:text" (a text the panel holds) and "write" (AddItem).
    static void act(CountingCategories *s, const QString &step) {
        const QStringList a = step.split(QLatin1Char(':'));
        const QString &what = a.at(0);
        if (what == QLatin1String("tap")) {
            tapRow(s, a.at(1).toInt());
        } else if (what == QLatin1String("click")) {
            auto *b = s->findChild<QPushButton *>(a.at(1));
            QVERIFY2(b, qPrintable(a.at(1)));
            QTest::mouseClick(b, Qt::LeftButton);
        } else if (what == QLatin1String("pad")) {
            QTest::mouseClick(s->findChild<QPushButton *>(a.at(1)), Qt::LeftButton);
            QCOMPARE(Callout::openCallouts().size(), 1);
            Callout *pad = Callout::openCallouts().first();
            for (QChar k : a.at(2)) QTest::mouseClick(pad->findChild<QPushButton *>(QStringLiteral("Key") + k), Qt::LeftButton);
            QTest::mouseClick(pad->findChild<QPushButton *>(a.at(3) == QLatin1String("ok") ? "CmdOk" : "CmdCancel"),
                              Qt::LeftButton);
        } else if (what == QLatin1String("remark")) {
            QTest::mouseClick(s->findChild<QPushButton *>("Cmdddremark"), Qt::LeftButton);
            QCOMPARE(Callout::openCallouts().size(), 1);
            Callout *box = Callout::openCallouts().first();
            box->findChild<QTextEdit *>("TxtRe")->setPlainText(a.at(1));
            QTest::mouseClick(box->findChild<QPushButton *>("CmdRemOk"), Qt::LeftButton);
        } else if (what == QLatin1String("set")) {
            const ItemEntry::Field f = a.at(1) == QLatin1String("Qty") ? ItemEntry::Field::Qty : ItemEntry::Field::Unit2;
            s->entry().setField(f, a.at(2));
        } else if (what == QLatin1String("write")) {
            s->entry().AddItem(s->entry().Code);
        } else if (what == QLatin1String("step")) {
            s->entry().step(ItemEntry::Field::Price, 1);
        } else {
            QFAIL(qPrintable(step));
        }
    }

private slots:
    void init() {
        QVERIFY(h.setUp());
        QVERIFY(TierFixture::build([this](const QString &sql) { return h.db->exec(sql); }));
        Order::Ord = OrderClass();
        Order::Ord.Hdr.Type = QStringLiteral("A");
        Order::Ord.Hdr.Code = 12;
        Order::Ord.Hdr.Customer = 7;
        Order::Ord.Hdr.CustName = QStringLiteral("بقالة الأمل");
        Order::Ord.Hdr.Status = 500;
        Connection::ExtraPointCount = 0;
        Connection::ExtraPoint = -1;
    }
    void cleanup() {
        for (Callout *c : Callout::openCallouts()) c->closeWith();
        h.tearDown();
        Order::Ord = OrderClass();
    }

    void activation_data() {
        QTest::addColumn<int>("tier");
        QTest::addColumn<QList<double>>("rows");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("tierName");
        QTest::addColumn<int>("photosLeft");  // of the two stored under the count's number
        // One line per row; the category missing from Categories has neither. A fresh count's
        // number carries no photos of an earlier, unsaved one.
        QTest::newRow("tier 2") << 2 << QList<double>{31, 32, 31} << "10" << "فضي" << 0;
        // Two headers of one Typ: one Serial order; the first row's header gives the target.
        QTest::newRow("two headers of one tier") << 3 << QList<double>{33, 31, 32} << "20" << "ذهبي" << 0;
        // No rating is tier 0; its header has no target.
        QTest::newRow("no rating") << 0 << QList<double>{32} << "" << "" << 0;
        // Nothing listed: no line is made, and so nothing is dropped either.
        QTest::newRow("no header") << 9 << QList<double>{} << "0" << "" << 2;
    }
    void activation() {
        QFETCH(int, tier);
        QFETCH(QList<double>, rows);
        QFETCH(QString, target);
        QFETCH(QString, tierName);
        QFETCH(int, photosLeft);
        QVERIFY(h.db->exec("INSERT INTO CustomerImagesLoyality (CustomerCode, Sts, Serial) VALUES ('5', 12, 1), "
                           "('5', 12, 2), ('7', 11, 3)"));
        Connection::ExtraPointCount = 5;
        CountingCategories *s = open(tier);
        QVERIFY(s);
        QCOMPARE(rowCodes(s), rows);
        QCOMPARE(codesOf(Order::Ord.Stock), rows);
        QCOMPARE(s->TxtTotal->text(), target);
        QCOMPARE(s->TxtRat->text(), tierName);
        QCOMPARE(photoRows("Sts = 12"), photosLeft);
        QCOMPARE(photoRows("Sts = 11"), 1);
        // The extra points are shown, and showing them is no edit.
        QCOMPARE(s->TxtSearch->text(), QString("5"));
        QCOMPARE(Connection::ExtraPointCount, 5);
        QCOMPARE(Connection::ExtraPoint, -1);
        QVERIFY(std::isnan(s->entry().Code));
        QCOMPARE(s->entry().CurrSelectIndex, 0);
        QCOMPARE(selectedRow(s), rows.isEmpty() ? -1 : 0);
    }

    // Photos that cannot be removed from a fresh count's number are told, and the count goes on.
    void leftoverPhotosThatStayAreTold() {
        QVERIFY(h.db->exec("INSERT INTO CustomerImagesLoyality (CustomerCode, Sts, Serial) VALUES ('5', 12, 1)"));
        QVERIFY(h.db->exec("CREATE TRIGGER keep BEFORE DELETE ON CustomerImagesLoyality"
                           " BEGIN SELECT RAISE(ABORT, 'kept'); END"));
        CountingCategories *s = open(2);
        QVERIFY(s);
        QCOMPARE(codesOf(Order::Ord.Stock), (QList<double>{31, 32, 31}));
        QCOMPARE(photoRows("Sts = 12"), 1);
        const auto shown = MobileServices::shownDialogs();
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown.first().message.startsWith(QStringLiteral("تعذر حذف صور تعداد سابق")));
        QVERIFY(shown.first().message.contains(QStringLiteral("kept")));
    }

    // Key and keypad sequences on the panel, and the lines of the category they end on.
    void entry_data() {
        QTest::addColumn<int>("tier");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<double>("code");
        QTest::addColumn<QList<double>>("line");  // QTY, Bonos, Price, Discount, QTY1, Total
        QTest::addColumn<QString>("remark");
        QTest::addColumn<QString>("qtyField");
        QTest::addColumn<QString>("bonusField");

        const QList<double> fresh32{0, 0, 12, 4, 2, 0};
        QTest::newRow("plus before a tap") << 2 << QStringList{"click:cmdPlus"} << 32.0 << fresh32 << "" << "1" << "";
        QTest::newRow("plus, plus, minus")
            << 2 << QStringList{"tap:1", "click:cmdPlus", "click:cmdPlus", "click:CmdMin"} << 32.0
            << QList<double>{1, 0, 12, 4, 2, 34.56} << "" << "1" << "0";
        // The pictures asked for count in the line's amount: 2 x 12 less 4 %.
        QTest::newRow("minus stops at 0") << 2 << QStringList{"tap:1", "click:CmdMin", "click:CmdMin1"} << 32.0
                                          << QList<double>{0, 0, 12, 4, 2, 23.04} << "" << "0" << "0";
        QTest::newRow("keypad OK") << 2 << QStringList{"tap:1", "pad:TxtBonus:12:ok"} << 32.0
                                   << QList<double>{0, 12, 12, 4, 2, 23.04} << "" << "0" << "12";
        QTest::newRow("keypad cancel, tapped again")
            << 2 << QStringList{"tap:1", "click:cmdPlus1", "pad:TxtBonus:12:cancel", "tap:1"} << 32.0
            << QList<double>{0, 1, 12, 4, 2, 23.04} << "" << "0" << "1";
        QTest::newRow("2.567 is 2.56") << 2 << QStringList{"tap:1", "set:Qty:2.567", "write"} << 32.0
                                       << QList<double>{2.56, 0, 12, 4, 2, 52.53} << "" << "2.567" << "0";
        QTest::newRow("the price key changes nothing") << 2 << QStringList{"tap:1", "step"} << 32.0 << fresh32 << ""
                                                       << "0" << "0";
        QTest::newRow("a remark on an empty shelf") << 2 << QStringList{"tap:1", "remark:رف فارغ"} << 32.0
                                                    << QList<double>{0, 0, 12, 4, 2, 23.04} << "رف فارغ" << "0" << "0";
        QTest::newRow("found 3 back to 0, remark kept")
            << 2
            << QStringList{"tap:1", "click:cmdPlus", "click:cmdPlus", "click:cmdPlus", "remark:رف فارغ",
                           "click:CmdMin", "click:CmdMin", "click:CmdMin", "tap:0", "tap:1"}
            << 32.0 << QList<double>{0, 0, 12, 4, 2, 23.04} << "رف فارغ" << "0" << "0";
        // No pictures asked: found 0 and faces 0 is a line of zeros, kept with its remark.
        QTest::newRow("all zero, line and remark kept")
            << 3 << QStringList{"tap:2", "click:cmdPlus", "remark:لا يوجد", "click:CmdMin", "tap:0", "tap:2"} << 32.0
            << QList<double>{0, 0, 5, 2, 0, 0} << "لا يوجد" << "0" << "0";
        // A category twice in the tier: both lines take the panel (the first line's targets).
        QTest::newRow("one category twice") << 2 << QStringList{"tap:0", "click:cmdPlus"} << 31.0
                                            << QList<double>{1, 0, 6, 3, 1, 11.64} << "" << "1" << "0";
    }
    void entry() {
        QFETCH(int, tier);
        QFETCH(QStringList, steps);
        QFETCH(double, code);
        QFETCH(QList<double>, line);
        QFETCH(QString, remark);
        QFETCH(QString, qtyField);
        QFETCH(QString, bonusField);
        CountingCategories *s = open(tier);
        const QList<double> codes = codesOf(Order::Ord.Stock);
        for (const QString &step : steps) act(s, step);
        QCOMPARE(Callout::openCallouts().size(), 0);
        QCOMPARE(codesOf(Order::Ord.Stock), codes);  // no line made or removed
        for (const StockTrans &t : Order::Ord.Stock) {
            if (t.ItemCode != code) continue;
            QCOMPARE((QList<double>{t.QTY, t.Bonos, t.Price, t.Discount, t.QTY1, t.Total}), line);
            QCOMPARE(t.Remarks, remark);
        }
        QCOMPARE(s->findChild<QPushButton *>("TxtQtyZ")->text(), qtyField);
        QCOMPARE(s->findChild<QPushButton *>("TxtBonus")->text(), bonusField);
        // The category's rows show the found quantity and faces of its line.
        for (int r = 0; r < s->rows()->size(); ++r) {
            if (s->rows()->record(r).ItemCode != code) continue;
            QCOMPARE(CountingCategoriesInnerClass1::Qty(s->rows()->index(r)), line.at(0));
            QCOMPARE(CountingCategoriesInnerClass1::Bonos(s->rows()->index(r)), line.at(1));
        }
    }

    // The targets are the tier's: no key or keypad changes them.
    void targetsAreShownOnly() {
        CountingCategories *s = open(2);
        tapRow(s, 1);
        for (const char *name : {"TxtPrice", "txtDiscount", "TxtUnit2QTY2"}) {
            QVERIFY(s->findChild<QLabel *>(name));
            QVERIFY(!s->findChild<QPushButton *>(name));
        }
        for (const char *name : {"cmdPlus0", "CmdMin0", "CmdDiscountPlus", "CmdDiscountMin", "cmdPlus21", "CmdMin21"})
            QVERIFY(!s->findChild<QPushButton *>(name));
        QCOMPARE(s->findChild<QLabel *>("txtDiscount")->text(), QString("4"));
        QCOMPARE(s->findChild<QLabel *>("TxtUnit2QTY2")->text(), QString("2"));
    }

    void extraPoints_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("count");
        QTest::newRow("7 of 10") << "7" << "7" << 7;
        QTest::newRow("past the target") << "12" << "12" << 12;
        QTest::newRow("emptied") << "7\b" << "" << 0;
        QTest::newRow("no sign") << "-3" << "3" << 3;
        QTest::newRow("no point") << "2.5" << "25" << 25;
        QTest::newRow("no letters") << "7a" << "7" << 7;
        QTest::newRow("six digits at most") << "1234567" << "123456" << 123456;
    }
    void extraPoints() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, count);
        CountingCategories *s = open(2);
        s->TxtSearch->setFocus();
        s->TxtSearch->selectAll();
        for (QChar c : typed) {
            if (c == QLatin1Char('\b'))
                QTest::keyClick(s->TxtSearch, Qt::Key_Backspace);
            else
                QTest::keyClicks(s->TxtSearch, QString(c));
        }
        QCOMPARE(s->TxtSearch->text(), shown);
        QCOMPARE(Connection::ExtraPointCount, count);
        QCOMPARE(Connection::ExtraPoint, 10);
    }

    // The camera before a tap and after one, and back each time: a new screen finds the lines,
    // the extra points and the photos as they were, with no category chosen.
    void cameraAndBack() {
        CountingCategories *s = open(2);
        QTest::keyClicks(s->TxtSearch, "7");
        tapRow(s, 1);
        QTest::mouseClick(s->findChild<QPushButton *>("cmdPlus"), Qt::LeftButton);
        s = open(2);  // a new stay on the screen: no category chosen
        for (int pass = 0; pass < 2; ++pass) {
            if (pass == 1) tapRow(s, 2);
            QTest::mouseClick(s->Button28, Qt::LeftButton);
            View *camera = h.nav->activeView();
            QCOMPARE(h.nav->names().last(), QString("LayalityCamera"));
            QCOMPARE(camera->dataValue("Cod").toDouble(), 7.0);
            QCOMPARE(camera->dataValue("Nam").toString(), QString("بقالة الأمل"));
            QCOMPARE(camera->dataValue("Pic").toInt(), 0);
            PhotoScreenHarness::takeAndSave(camera);
            Connection::ExtraPoint = 55;
            PhotoScreenHarness::click(camera, "CmdBack");
            s = qobject_cast<CountingCategories *>(h.nav->activeView());
            QVERIFY(s);
            QCOMPARE(codesOf(Order::Ord.Stock), (QList<double>{31, 32, 31}));
            QCOMPARE(Order::Ord.Stock.at(1).QTY, 1.0);
            QCOMPARE(CountingCategoriesInnerClass1::Qty(s->rows()->index(1)), 1.0);
            QCOMPARE(s->TxtSearch->text(), QString("7"));
            QCOMPARE(Connection::ExtraPointCount, 7);
            QCOMPARE(Connection::ExtraPoint, 55);
            QCOMPARE(selectedRow(s), 0);
            QVERIFY(std::isnan(s->entry().Code));
            QVERIFY(s->entry().panel.txtName.isEmpty());
        }
        // The photos stay, the first with no category, the second with the third row's.
        const auto photos = Sql::select(Connection::sqlConnection,
                                        "SELECT Category, Sts FROM CustomerImagesLoyality ORDER BY Serial");
        QCOMPARE(photos.size(), 2);
        QVERIFY(photos[0].value(0).isNull());
        QCOMPARE(photos[1].value(0).toInt(), 31);
        QCOMPARE(photos[1].value(1).toInt(), 12);
        // A tap loads the category with what was entered before.
        tapRow(s, 1);
        QCOMPARE(s->findChild<QPushButton *>("TxtQtyZ")->text(), QString("1"));
    }
};

QTEST_MAIN(TstCountingCategories)
#include "tst_countingcategories.moc"
