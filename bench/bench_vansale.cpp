// Times the van-sale screen on a full master-data file: 50,000 items with external codes,
// 50,000 ItemQTY rows and a document of 300 lines, through the real frame and screen.
// Three figures, each the median of many rounds:
//   scan: Enter on a scanned external code, to the line list and totals updated;
//   name: a name part that one item holds, typed and looked up, to the same point;
//   tap:  a tap on a line, to the same point.
// Run by hand: build/bench/bench_vansale [rounds].

#include "EntryBenchData.h"
#include "catalog/VanSale.h"
#include "catalog/VanSaleTab.h"
#include "core/Connection.h"
#include "core/Order.h"
#include "core/Sql.h"
#include "core/Theme.h"
#include "platform/Navigator.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int kItems = 50000;
constexpr int kLines = 300;

using EntryBenchData::batch;
using EntryBenchData::median;

QString externalCode(int item) { return QStringLiteral("62%1").arg(item, 8, 10, QLatin1Char('0')); }
QString namePart(int item) { return QStringLiteral("%1 صنف").arg(item, 5, 10, QLatin1Char('0')); }

void fill() {
    QVariantList ic, in, ip, is, ia, io, iopp, ibox, ie, qc, qq;
    for (int i = 1; i <= kItems; ++i) {
        ic << i;
        in << QStringLiteral("مادة ") + namePart(i);
        ip << 1 + (i % 97) * 0.25;
        is << i;
        ia << 1;
        io << (i % 50 == 0 ? 1 : 0);
        iopp << 0;
        ibox << (i % 3 == 0 ? 12 : 0);
        ie << externalCode(i);
        qc << QString::number(i);
        qq << (i * 7) % 200;
    }
    Sql::Transaction t(Connection::sqlConnection);
    batch("INSERT INTO Item (ItemCode, ItemName, Price, Serial, Active, OutofStock, Opp, Box, ExternalCode) "
          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
          {ic, in, ip, is, ia, io, iopp, ibox, ie});
    batch("INSERT INTO ItemQTY (Code, QTY) VALUES (?, ?)", {qc, qq});
    t.commit();
}

}  // namespace

int main(int argc, char **argv) {
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Theme::apply(app);
    const int rounds = argc > 1 ? std::max(5, QByteArray(argv[1]).toInt()) : 101;

    EntryBenchData::freshDatabase();
    fill();

    Order::Ord = OrderClass();
    Order::Ord.Hdr.Type = QStringLiteral("O");
    Order::Ord.Hdr.Status = 500;

    Navigator nav;
    nav.resize(1280, 800);
    nav.show();
    auto *frame = qobject_cast<VanSaleTab *>(nav.pushView(QStringLiteral("VanSaleTab")));
    auto *screen = qobject_cast<VanSale *>(frame->inner()->activeView());
    QLineEdit *box = screen->searchBox();
    auto settle = [] { QCoreApplication::processEvents(); };
    settle();

    QRandomGenerator rng(19);
    // The document: 300 lines as the scanner makes them.
    for (int i = 0; i < kLines; ++i) {
        box->setText(externalCode(1 + i * 157));
        QTest::keyClick(box, Qt::Key_Return);
    }
    settle();

    QList<double> scanMs, nameMs, tapMs;
    for (int r = 0; r < rounds; ++r) {
        // Half the scans raise a line held, half add a new one.
        const int item = r % 2 ? 1 + int(rng.bounded(kLines)) * 157 : 1 + int(rng.bounded(kItems));
        box->setText(externalCode(item));
        QElapsedTimer t;
        t.start();
        QTest::keyClick(box, Qt::Key_Return);
        settle();
        scanMs << double(t.nsecsElapsed()) / 1e6;
    }
    for (int r = 0; r < rounds; ++r) {
        box->setText(namePart(1 + int(rng.bounded(kItems))));
        QElapsedTimer t;
        t.start();
        QTest::keyClick(box, Qt::Key_Return);
        settle();
        nameMs << double(t.nsecsElapsed()) / 1e6;
    }
    for (int r = 0; r < rounds; ++r) {
        const int row = int(rng.bounded(10));
        QElapsedTimer t;
        t.start();
        screen->tapLine(row);
        settle();
        tapMs << double(t.nsecsElapsed()) / 1e6;
    }
    std::printf("van sale over %d rounds, %d items, %d ItemQTY rows, %d lines at the end\n", rounds, kItems, kItems,
                int(Order::Ord.Stock.size()));
    std::printf("  totals: %s, %s pieces\n", qPrintable(screen->logic().TxtTotal()),
                qPrintable(screen->logic().TxtTotal0()));
    std::printf("bench_vansale/scan: %.2f ms (goal 16 ms)\n", median(scanMs));
    std::printf("bench_vansale/name: %.2f ms (goal 16 ms)\n", median(nameMs));
    std::printf("bench_vansale/tap: %.2f ms (goal 16 ms)\n", median(tapMs));
    return 0;
}
