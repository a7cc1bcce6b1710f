// One digit system: with the application's locale set up, every editor, calendar, list and
// label that shows a date or a number writes Western digits, while the interface stays
// Arabic and right to left.
#include "BuiltDb.h"
#include "core/AppLocale.h"
#include "core/Theme.h"
#include "core/Text.h"
#include "entry/ItemRowDelegate.h"
#include "entry/ItemRowModel.h"
#include "platform/Callout.h"
#include "platform/MobileServices.h"
#include "platform/Navigator.h"
#include "platform/View.h"
#include "platform/ViewRegistry.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPaintEngine>
#include <QStyledItemDelegate>
#include <QtTest>

namespace {

// Two separate blocks count as Eastern: U+0660 to U+0669 (Arabic-Indic) and U+06F0 to U+06F9 (the
// extended set used for Persian and Urdu). Arabic letters lie outside both, so Arabic words pass,
// and an empty text gives false.
bool hasEasternDigit(const QString &text) {
    for (const QChar c : text)
        if ((c >= QChar(0x0660) && c <= QChar(0x0669)) || (c >= QChar(0x06F0) && c <= QChar(0x06F9))) return true;
    return false;
}

// What the cells of a list or grid show, as their delegate writes them.
void cellTexts(const QAbstractItemView *view, QStringList *out) {
    const QAbstractItemModel *m = view->model();
    if (!m) return;
    // At most the first 40 rows are read, so a long list is sampled rather than walked to its end.
    // A grid contributes its columns as well.
    for (int r = 0; r < qMin(m->rowCount(), 40); ++r)
        for (int c = 0; c < m->columnCount(); ++c) {
            // Both kinds of delegate, the calendar's included, write a number in the view's locale.
            static const QStyledItemDelegate writer;
            *out << writer.displayText(m->index(r, c).data(Qt::DisplayRole), view->locale());
        }
}

// Every text the widgets under `root` show, the calendars of its date editors included.
QStringList shownTexts(QWidget *root) {
    QStringList out;
    // findChildren searches the whole subtree, so widgets nested in tabs and inner navigators are
    // found too. The same text may be collected twice, since a spin box also owns a line edit;
    // that does no harm, because the caller only looks for digits in the list.
    for (const QLabel *l : root->findChildren<QLabel *>()) out << l->text();
    for (const QAbstractButton *b : root->findChildren<QAbstractButton *>()) out << b->text();
    for (const QLineEdit *e : root->findChildren<QLineEdit *>()) out << e->text();
    for (const QAbstractItemView *v : root->findChildren<QAbstractItemView *>()) cellTexts(v, &out);
    for (QAbstractSpinBox *s : root->findChildren<QAbstractSpinBox *>()) {
        out << s->text();
        // A date editor's pop-up calendar is normally created on demand, so calendarWidget() is
        // asked for it and its texts are gathered by the same function. Without calendarPopup
        // there is no calendar to ask for.
        if (auto *d = qobject_cast<QDateTimeEdit *>(s); d && d->calendarPopup()) {
            out << shownTexts(d->calendarWidget());
        }
    }
    return out;
}

// The texts a widget paints itself, as a delegate writes them into an item's picture.
class TextRecorder : public QPaintDevice {
public:
    explicit TextRecorder(QSize size) : m_size(size) {}
    QPaintEngine *paintEngine() const override { return &m_engine; }
    QStringList texts() const { return m_engine.texts; }

protected:
    // The painter asks the device for its measures before drawing. The size is the one given at
    // construction, at 96 dpi and a pixel ratio of 1; the scaled ratio is fixed point, so
    // devicePixelRatioFScale() itself stands for 1.0.
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth: return m_size.width();
        case PdmHeight: return m_size.height();
        case PdmDepth: return 32;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return QPaintDevice::metric(m);
        }
    }

private:
    // An engine that draws nothing and keeps the strings. It claims all features so that the
    // painter hands operations over as they are, and begin() must return true or the painter would
    // not become active. State changes and pixmaps are dropped because the text alone is examined.
    struct Engine : QPaintEngine {
        QStringList texts;
        Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override {}
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawTextItem(const QPointF &, const QTextItem &item) override { texts << item.text(); }
        Type type() const override { return QPaintEngine::User; }
    };
    QSize m_size;
    // Mutable because paintEngine() is const yet has to hand out a pointer through which the
    // painter changes the engine.
    mutable Engine m_engine;
};

}  // namespace

// Runs the real screens and the item delegate against one seeded database. initTestCase sets theme
// and locale before a widget exists and stores documents for the screens to list; the two
// data-driven tests then read figures from widgets and from painting. The database is shared by
// all rows.
class TstFigures : public QObject {
    Q_OBJECT

    std::unique_ptr<BuiltDb> m_db;

private slots:
    void initTestCase() {
        Theme::apply(*qApp);
        AppLocale::apply();
        m_db = std::make_unique<BuiltDb>(9);
        // Documents are dated with the current day, so a screen that opens on today has rows, and
        // therefore numbers, to show.
        const QString today = DateText(QDate::currentDate());
        QVERIFY(m_db->exec("INSERT INTO Customers (Code, Name, Balance, ExternalCode) VALUES (7, 'بقالة الأمل', 1250.75, 'C7')"));
        QVERIFY(m_db->exec("INSERT INTO Item (ItemCode, ItemName, Price) VALUES (101, 'عصير', 1.5)"));
        // The three documents share the number 1234 and differ by type; each gets a header and one
        // line. The line's figures include fractions, such as 11.125, so decimals are exercised
        // too.
        for (const char *type : {"O", "S", "X"}) {
            QVERIFY(m_db->exec("INSERT INTO Header (Code, Type, Customer, CustName, Dat, Tim, Status)"
                               " VALUES (1234, :T, '7', 'بقالة الأمل', :D, '10:05:09', 0)",
                               {{":T", type}, {":D", today}}));
            QVERIFY(m_db->exec("INSERT INTO StockTransactions (Code, Type, ItemCode, QTY, Price, Price2, Equivalance,"
                               " Discount, Bonos, ShowInReport) VALUES (1234, :T, 101, 12, 11.125, 2, 6, 2.5, 1, 1)",
                               {{":T", type}}));
        }
        QVERIFY(m_db->exec("INSERT INTO Header (Code, Type, Customer, CustName, Dat, Tim, Status)"
                           " VALUES (5678, 'P', '7', 'بقالة الأمل', :D, '11:15:00', 0)", {{":D", today}}));
        QVERIFY(m_db->exec("INSERT INTO TblTransactions (Code, Type, Amount, PaymentType, DueDate, CheqNo)"
                           " VALUES (5678, 'P', 340.5, 2, '2026/12/27', '90017')"));
        // Dialogs are answered with yes, so a screen that asks something while opening goes on
        // without a user.
        MobileServices::setResponder([](const MobileServices::Dialog &) { return true; });
    }
    void cleanupTestCase() {
        MobileServices::setResponder({});
        m_db.reset();
    }

    void westernDigitsOnly_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QVariantMap>("data");
        // These values repeat the stored customer 7, as the statement screen is opened for a
        // particular customer.
        const QVariantMap customer{{"Nam", "بقالة الأمل"}, {"Cod", 7}, {"ExternalCode", "C7"}};
        QTest::newRow("archive day lists") << "AllOrders" << QVariantMap{};
        QTest::newRow("sales by item") << "SalesReport" << QVariantMap{};
        QTest::newRow("collection report") << "PaymentHistoryByDate" << QVariantMap{};
        QTest::newRow("representative's day") << "SalesManReport" << QVariantMap{};
        QTest::newRow("today's documents") << "Chartmain" << QVariantMap{};
        QTest::newRow("back-office statement") << "StatemntOfAcVelqa" << customer;
        QTest::newRow("new customer") << "NewCompany" << QVariantMap{};
    }
    void westernDigitsOnly() {
        QFETCH(QString, screen);
        QFETCH(QVariantMap, data);
        Navigator nav;
        Navigator::setMain(&nav);
        nav.resize(1280, 800);
        nav.show();
        View *view = nav.pushView(screen, data);
        QVERIFY2(view, qPrintable(screen));
        QCoreApplication::processEvents();
        const QStringList texts = shownTexts(&nav);
        // Guards against an empty pass: a screen that shows no figures would trivially contain no
        // Eastern digit, so at least one Western digit has to be there first.
        QVERIFY(std::any_of(texts.cbegin(), texts.cend(), [](const QString &t) { return t.contains(QRegularExpression("[0-9]")); }));
        for (const QString &t : texts) QVERIFY2(!hasEasternDigit(t), qPrintable(t));
        // Still Arabic, still right to left.
        QCOMPARE(QLocale().name(), QString("ar_JO"));
        QCOMPARE(view->locale().language(), QLocale::Arabic);
        QCOMPARE(view->layoutDirection(), Qt::RightToLeft);
        for (Callout *c : Callout::openCallouts()) c->closeWith();
        // The navigator lives on this function's stack while the main pointer is static, so the
        // pointer is cleared before the navigator goes.
        Navigator::setMain(nullptr);
    }

    // Item tiles draw their figures themselves; a second unit and a discount among them.
    void paintedItemTiles_data() {
        QTest::addColumn<ItemRowDelegate::Kind>("kind");
        QTest::newRow("list entry tile") << ItemRowDelegate::Kind::Tile;
        QTest::newRow("grid") << ItemRowDelegate::Kind::Grid;
        QTest::newRow("catalog") << ItemRowDelegate::Kind::Catalog;
    }
    void paintedItemTiles() {
        QFETCH(ItemRowDelegate::Kind, kind);
        ItemRowModel model;
        ItemRecord item;
        // HidePrices is 1 here, and the test still expects the 11.25 to be painted in all three
        // kinds of tile.
        item.ItemCode = 101, item.ItemName = QStringLiteral("عصير"), item.Price = 11.25, item.HidePrices = 1;
        model.setRows({item});
        model.update(0, item, {12, 1, 2, 2.5, 11.25});
        QListView list;
        // This list stands alone, outside the navigator and its views, so it is given the figures
        // locale and the direction by hand.
        list.setLocale(AppLocale::figures());
        list.setLayoutDirection(Qt::RightToLeft);
        list.setModel(&model);
        ItemRowDelegate delegate(kind);
        // The view does not take ownership of the delegate, which therefore stays a local variable
        // that outlives the rendering.
        list.setItemDelegate(&delegate);
        list.resize(600, 400);
        list.show();
        QCoreApplication::processEvents();
        TextRecorder painted(list.size());
        list.render(&painted);
        // Painted text can arrive in several pieces. Joining them with a space keeps digits of
        // neighbouring pieces from forming a number that was not painted: "11" and ".25" would
        // give "11 .25", which does not match.
        const QString all = painted.texts().join(QLatin1Char(' '));
        QVERIFY2(all.contains(QStringLiteral("11.25")), qPrintable(all));
        QVERIFY2(!hasEasternDigit(all), qPrintable(all));
    }
};

QTEST_MAIN(TstFigures)
#include "tst_figures.moc"
