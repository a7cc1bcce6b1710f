// The cart as a representative sees it: the main window at 1280x800 with the application's
// theme, fonts and direction, filled with lines. Its rows take a finger and its column
// captions and figures show whole; only an item's name may be elided.
#include "CheckoutHarness.h"
#include "checkout/CartView.h"
#include "core/Theme.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QtTest>

class TstCartLayout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale(QStringLiteral("ar_JO")));
        Theme::apply(*qApp);
    }

    void rowsAndCaptions_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("panel");  // ShowCartPanel
        QTest::addColumn<int>("lines");
        QTest::newRow("order, panel shown") << "O" << 1 << 14;
        QTest::newRow("order, panel hidden") << "O" << 0 << 14;
        QTest::newRow("return, one line") << "X" << 1 << 1;
        QTest::newRow("stock count") << "C" << 1 << 6;
    }
    void rowsAndCaptions() {
        QFETCH(QString, type);
        QFETCH(int, panel);
        QFETCH(int, lines);
        CheckoutHarness h;
        QVERIFY(h.db.run("INSERT INTO Settings (OrderSerial, ShowCartPanel) VALUES (1, :T1)", {{":T1", panel}}));
        QVERIFY(h.db.run("INSERT INTO SalesManGeneralSettings (ModifyPrice) VALUES (1)"));
        Order::Ord = CheckoutFixture::document(type);
        for (int i = 1; i <= lines; ++i) {
            StockTrans t = CheckoutFixture::line(1000 + i, 1250.5 + i, 12345.6789, i);
            t.ItemName = i % 2 ? QStringLiteral("شوكولاتة بالحليب والبندق المحمص علبة كبيرة %1").arg(i)
                               : QStringLiteral("ماء %1").arg(i);
            t.QTY1 = 48.25;
            t.Equivalance = 24;
            t.Bonos = 120;
            t.Discount = 12.5;
            Order::Ord.Stock.append(t);
        }
        auto *cart = h.push<CartView>("CartView");
        QVERIFY(cart);
        h.nav.show();
        QVERIFY(QTest::qWaitForWindowExposed(&h.nav));
        QCOMPARE(h.nav.window()->size(), QSize(1280, 800));
        QTableView *lst = cart->Lst;
        // A picture of it, when a path prefix is given.
        if (const QString png = qEnvironmentVariable("VX_CART_PNG"); !png.isEmpty())
            QVERIFY(h.nav.grab().save(png + QTest::currentDataTag() + ".png"));

        // Every row, in view or scrolled to, is at least the theme's touch height.
        QCOMPARE(lst->model()->rowCount(), lines);
        for (int row = 0; row < lines; ++row)
            QVERIFY2(lst->rowHeight(row) >= Theme::TouchHeight,
                     qPrintable(QString("row %1 is %2 px high").arg(row).arg(lst->rowHeight(row))));

        // Captions and figures whole, without scrolling sideways; the name column elides.
        QHeaderView *header = lst->horizontalHeader();
        const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        const int cellMargin = 2 * (lst->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, lst) + 1);
        for (int column = 0; column < lst->model()->columnCount(); ++column) {
            const QString caption = lst->model()->headerData(column, Qt::Horizontal).toString();
            const int needed = header->fontMetrics().horizontalAdvance(caption) + margin;
            QVERIFY2(header->sectionSize(column) >= needed,
                     qPrintable(QString("\"%1\": %2 px for %3").arg(caption).arg(header->sectionSize(column)).arg(needed)));
            if (column == 0) continue;  // the item's name
            for (int row = 0; row < lines; ++row) {
                const QString text = lst->model()->index(row, column).data().toString();
                QVERIFY2(lst->columnWidth(column) >= lst->fontMetrics().horizontalAdvance(text) + cellMargin,
                         qPrintable(QString("\"%1\" of \"%2\" cut").arg(text, caption)));
            }
        }
        QCOMPARE(lst->horizontalScrollBar()->maximum(), 0);
        QVERIFY(header->length() <= lst->viewport()->width());
    }
};

QTEST_MAIN(TstCartLayout)
#include "tst_cartlayout.moc"
