// The receipt screen as a representative sees it on a 1280 x 800 tablet, in the application's
// fonts, theme and right-to-left layout: the cheque grid shows every caption and figure whole,
// needs no sideways scrolling and keeps rows a finger can tap.
#include "ReceiptScreenHarness.h"
#include "core/Text.h"
#include "core/Theme.h"
#include "receipts/ReceiptLinesModel.h"

#include <QApplication>
#include <QHeaderView>
#include <QLocale>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>

using H = ReceiptScreenHarness;

namespace {
constexpr int HeaderPadding = 12;  // what the caption header keeps free around its text
}  // namespace

class TstReceiptLayout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale(QStringLiteral("ar_JO")));
        Theme::apply(*qApp);
    }

    void chequeGridShowsItsFiguresWhole_data() {
        QTest::addColumn<QStringList>("entry");  // amount, day, month, year, cheque no, bank, branch, account
        QTest::addColumn<int>("count");
        QTest::newRow("three cheques") << QStringList{"500", "15", "3", "27", "1200", "012", "3", "456"} << 3;
        QTest::newRow("long figures") << QStringList{"9999999", "31", "12", "30", "2147483000", "12345", "999",
                                                      "1234567890123"}
                                       << 2;
    }
    void chequeGridShowsItsFiguresWhole() {
        QFETCH(QStringList, entry);
        QFETCH(int, count);
        H h;
        h.nav.setLayoutDirection(Qt::RightToLeft);
        PaymentsView *v = h.open(2);
        QVERIFY(v);
        const char *fields[] = {"TxtAmount", "TxtDays", "TxtMonthes", "TxtYears",
                                "TxtCheckNo", "TxtBank", "TxtBranch", "TxtBrankAccount"};
        for (int i = 0; i < entry.size(); ++i) QVERIFY2(H::keypad(v, fields[i], entry[i]), fields[i]);
        v->findChild<QLineEdit *>("TxtNoPayment")->setText(QString::number(count));
        H::click(v, "CmdAdd2");
        h.nav.show();
        QVERIFY(QTest::qWaitForWindowExposed(&h.nav));
        QCoreApplication::processEvents();
        const QString out = qEnvironmentVariable("VX_SHOTS");
        if (!out.isEmpty()) h.nav.grab().save(out + "/PaymentsView-cheques-" + QTest::currentDataTag() + ".png");

        auto *grid = v->findChild<QTableView *>("dataGrid");
        QAbstractItemModel *model = grid->model();
        QCOMPARE(model->rowCount(), count);
        QHeaderView *header = grid->horizontalHeader();
        const QStringList captions = ReceiptLinesModel::captions();
        for (int c = 1; c < captions.size(); ++c) {
            const int needed = header->fontMetrics().horizontalAdvance(captions[c]) + HeaderPadding;
            QVERIFY2(needed <= header->sectionSize(c),
                     qPrintable(QString("caption %1: %2 of %3 px").arg(captions[c]).arg(header->sectionSize(c)).arg(needed)));
        }
        // Each cell's text with the item's margins on both sides.
        const int margin = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
        const QFontMetrics cells(grid->font());
        for (int r = 0; r < model->rowCount(); ++r) {
            QVERIFY2(grid->rowHeight(r) >= Theme::TouchHeight, qPrintable(QString::number(grid->rowHeight(r))));
            for (int c = 1; c < model->columnCount(); ++c) {
                const QString text = model->index(r, c).data().toString();
                const int needed = cells.horizontalAdvance(text) + margin;
                QVERIFY2(needed <= grid->columnWidth(c),
                         qPrintable(QString("%1 %2: %3 of %4 px").arg(captions[c], text).arg(grid->columnWidth(c)).arg(needed)));
            }
        }
        QCOMPARE(model->index(0, 4).data().toString(), DueDateText(QDate(2000 + entry[3].toInt(), entry[2].toInt(), entry[1].toInt())));
        // Nothing to scroll sideways, and the grid lies inside the window.
        QVERIFY2(header->length() <= grid->viewport()->width(),
                 qPrintable(QString("%1 of %2 px").arg(header->length()).arg(grid->viewport()->width())));
        QCOMPARE(grid->horizontalScrollBar()->maximum(), 0);
        const QRect inWindow(grid->mapTo(&h.nav, QPoint(0, 0)), grid->size());
        QVERIFY2(QRect(QPoint(0, 0), h.nav.size()).contains(inWindow),
                 qPrintable(QString("%1,%2 %3x%4").arg(inWindow.x()).arg(inWindow.y()).arg(inWindow.width()).arg(inWindow.height())));
    }
};

QTEST_MAIN(TstReceiptLayout)
#include "tst_receiptlayout.moc"
