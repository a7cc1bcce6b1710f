/*
 * Drives the two counting screens and the enlarged item picture against a fixture database. Tests
 * and screens meet in the shared Order::Ord.Stock: one test appends lines there and checks the
 * rows drawn for them, another clicks buttons and reads the lines they wrote. ScreenFixture sets
 * the order header and Connection::OPP before a screen is pushed, so they are in place when the
 * screen starts.
 */
#include "../entry/EntryFixture.h"
#include "core/Connection.h"
#include "core/Text.h"
#include "counting/Counting2.h"
#include "counting/CountingInnerClass1.h"
#include "entry/ItemPictureCallout.h"
#include "platform/Navigator.h"

#include <QBuffer>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

namespace {

struct ScreenFixture : EntryFixture {
    Navigator nav;
    ScreenFixture() {
        Order::Ord.Hdr.Type = "C";
        Order::Ord.Hdr.Customer = 12;
        Connection::OPP = 0;
        // Sized and shown so that the lists get a real viewport; the visualRect checks and the
        // grabbed pictures depend on that layout.
        nav.resize(1280, 800);
        nav.show();
    }
    // T has to be the class registered under `name`, since the cast gives null for another one.
    template <class T> T *open(const char *name) {
        auto *v = qobject_cast<T *>(nav.pushView(name));
        v->resize(1280, 800);
        return v;
    }
};

int rowOf(ItemRowModel *rows, double code) {
    for (int r = 0; r < rows->size(); ++r)
        if (rows->record(r).ItemCode == code) return r;
    return -1;
}

// A one-colour PNG. Its width survives the encoding, so the tests use the width to tell one
// picture from another.
QByteArray png(const QColor &colour, int width) {
    QImage image(width, 10, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    image.save(&buffer, "PNG");
    return bytes;
}

}  // namespace

class TestCountingScreens : public QObject {
    Q_OBJECT

private slots:
    // 5,000 items with counted lines far down the list: every row in view, after scrolling
    // there, shows its own line's value.
    void rowsShowTheirLinesAfterScrolling() {
        ScreenFixture f;
        // A single transaction spares a commit for each of the 5,000 items, whose codes run from
        // 1000 to 5999.
        f.run("BEGIN");
        for (int i = 0; i < 5000; ++i)
            f.item(1000 + i, "Item", {2}, 1, 100 + i);
        f.run("COMMIT");
        auto *screen = f.open<Counting>("Counting");
        screen->browser().display(0);
        QListView *list = screen->itemList();
        ItemRowModel *rows = screen->browser().items();
        // Strictly more than the loop added, because the fixture brings items of its own, such as
        // 101 and 102.
        QVERIFY(rows->size() > 5000);
        for (double code : {5990.0, 5995.0, 5999.0}) {
            StockTrans t;
            t.ItemCode = code;
            t.QTY = code - 5980;  // 10, 15, 19
            // Added after display(0), so a quantity remembered from that moment would still be 0.
            Order::Ord.Stock.append(t);
        }
        list->scrollToBottom();
        QCoreApplication::processEvents();
        const QRect area = list->viewport()->rect();
        int seen = 0;
        for (int r = rows->size() - 40; r < rows->size(); ++r) {
            const QModelIndex i = rows->index(r);
            // Rows scrolled out of the viewport are skipped; the last 40 are merely the
            // candidates.
            if (!list->visualRect(i).intersects(area)) continue;
            const double code = rows->record(r).ItemCode;
            const bool counted = code == 5990 || code == 5995 || code == 5999;
            QCOMPARE(CountingInnerClass1::Qty(i), counted ? NumberText(code - 5980) : QStringLiteral("0"));
            seen += counted;
        }
        // Without this the loop could pass with no counted row in view. Two of the three are
        // enough, so one may lie outside the viewport.
        QVERIFY(seen >= 2);
        screen->grab().save(QDir::temp().filePath("counting.png"));
    }

    void markButtonsWriteTheTappedItem() {
        ScreenFixture f;
        auto *screen = f.open<Counting2>("Counting2");
        QVERIFY(screen->findChild<QPushButton *>("CmdsORTm")->isHidden());
        screen->Button29->click();  // before a tap: no line
        QCOMPARE(Order::Ord.Stock.size(), 0);
        screen->browser().display(0);
        ItemRowModel *rows = screen->browser().items();
        const int r = rowOf(rows, 102);
        screen->tapItem(r);
        screen->Button29->click();
        screen->Button28->click();
        // The second click changed the line of the first instead of adding another.
        QCOMPARE(Order::Ord.Stock.size(), 1);
        QCOMPARE(Order::Ord.Stock.at(0).QTY, 2.0);
        QCOMPARE(CountingInnerClass1::ImgC(rows->index(r)), QStringLiteral("assets/bullet_ball_glass_yellow.png"));
        QCOMPARE(screen->counting().Empty().value(r), QStringLiteral("assets/bullet_ball_glass_yellow.png"));
        screen->Button30->click();
        QCOMPARE(Order::Ord.Stock.size(), 0);
        QCOMPARE(CountingInnerClass1::ImgC(rows->index(r)), QStringLiteral("assets/empty.png"));
        // No new tap is needed: the item stays chosen after its line was removed, and a fresh line
        // with quantity 1 appears.
        screen->Button27->click();
        screen->grab().save(QDir::temp().filePath("counting2.png"));
        QCOMPARE(Order::Ord.Stock.at(0).QTY, 1.0);
    }

    void enlargeTakesTheLastPicture_data() {
        QTest::addColumn<QList<int>>("widths");  // one ItemImages row of item 101 per width
        QTest::addColumn<int>("shown");          // the width of the picture shown; 0 none
        QTest::newRow("last of three") << QList<int>{10, 20, 30} << 30;
        QTest::newRow("none") << QList<int>{} << 0;
    }
    void enlargeTakesTheLastPicture() {
        QFETCH(QList<int>, widths);
        QFETCH(int, shown);
        ScreenFixture f;
        // The rows all have Serial 1, so the serial cannot decide which picture is the last.
        for (int w : widths)
            f.run("INSERT INTO ItemImages (ItemCode, Pic, Serial) VALUES ('101', :P, 1)", {{":P", png(Qt::red, w)}});
        // Code 1010 begins with 101. A lookup by prefix would find this 99 px picture, even in the
        // case that expects none.
        f.run("INSERT INTO ItemImages (ItemCode, Pic, Serial) VALUES ('1010', :P, 1)", {{":P", png(Qt::blue, 99)}});
        const auto pic = ItemPictureCallout::enlargedPicture(Connection::sqlConnection, 101);
        QCOMPARE(pic.has_value(), shown != 0);
        if (pic) QCOMPARE(QImage::fromData(*pic).width(), shown);
    }
};

QTEST_MAIN(TestCountingScreens)
#include "tst_countingscreens.moc"
