// Times the upload hub's customer photo tab at the end of a heavy day: 200 photos waiting
// (640 x 480 PNG pictures of about 590 kB of Base64 each) of 40 customers, beside a month of
// 520 photos uploaded earlier (the database about 430 MB). The company server runs on a
// thread of its own, so that what is timed is the app's own work.
// - photo-tab-200: the tab opened, to its first paint: how long the window is held, and how
//   much the resident memory grows while the tab lives (opened, then scrolled to its end, so
//   that every row's picture has been shown).
// - photo-answer-month: a pass of five photos; a round's figure is the longest the window is
//   held while the answers come in and are recorded (the next photo read and sent, the list
//   read again at the end of the pass).
// Each figure is the median of its rounds after one warm-up. Run by hand:
//   build/bench/bench_upload [rounds]

#include "BenchScreens.h"
#include "FakeCompanyServer.h"
#include "core/Connection.h"
#include "core/Sql.h"
#include "platform/MobileServices.h"
#include "sync/PhotoThumbRnd.h"
#include "sync/SendAttView.h"
#include "sync/WarehouseRnd.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <cstdio>

namespace {

constexpr int Waiting = 200;
constexpr int Month = 520;
constexpr int Customers = 40;
constexpr int PassPhotos = 5;
constexpr int Pictures = 8;  // distinct pictures, stored in turn

// A photo of a shelf: flat areas and a noisy band, so that its PNG is of a camera photo's size.
QByteArray picture(int i) {
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(i * 45 % 360, 120, 200));
    QRandomGenerator rng(quint32(i + 1));
    for (int y = 0; y < 229; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < 640; ++x) line[x] = qRgb(int(rng.bounded(256)), int(rng.bounded(256)), int(rng.bounded(256)));
    }
    QPainter(&image).drawText(image.rect(), Qt::AlignCenter, QStringLiteral("صورة %1").arg(i));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toBase64();
}

void fill() {
    const QSqlDatabase &db = Connection::sqlConnection;
    QList<QByteArray> pictures;
    for (int i = 0; i < Pictures; ++i) pictures << picture(i);
    std::printf("pictures of %lld kB of Base64 each\n", pictures.first().size() / 1000);
    Sql::Transaction t(db);
    for (int c = 1; c <= Customers; ++c)
        Sql::exec(db, QStringLiteral("INSERT INTO Customers (Code, Name) VALUES (:C, :N)"),
                  {{QStringLiteral(":C"), c}, {QStringLiteral(":N"), QStringLiteral("سوبرماركت رقم %1").arg(c)}});
    // The month first, uploaded; then the day's waiting photos.
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO CustomerImages (CustomerCode, Img, Sts, Remarks, Dat, Psts, Serial)"
                             " VALUES (?, ?, 1, ?, ?, ?, ?)"));
    for (int s = 1; s <= Month + Waiting; ++s) {
        q.addBindValue(QString::number(1 + s % Customers));
        q.addBindValue(QString::fromLatin1(pictures.at(s % Pictures)));
        q.addBindValue(QStringLiteral("رف المشروبات %1").arg(s));
        q.addBindValue(QStringLiteral("2026-12-%1 10:15:00").arg(1 + (s * 27) / (Month + Waiting), 2, 10, QLatin1Char('0')));
        q.addBindValue(s <= Month ? 1 : 0);
        q.addBindValue(s);
        if (!q.exec()) std::fprintf(stderr, "fill: %s\n", qPrintable(q.lastError().text()));
    }
    t.commit();
}

// The resident set, and its peak since the last reset, in MB.
double statusMb(const char *field) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(field)) return line.mid(qstrlen(field)).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}
void resetPeak() {
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}

// The longest stretch the event loop is kept from a 2 ms beat, in ms.
class Stall : public QObject {
public:
    Stall() {
        m_beat.setTimerType(Qt::PreciseTimer);
        m_beat.setInterval(2);
        connect(&m_beat, &QTimer::timeout, this, [this] {
            const double now = double(m_clock.nsecsElapsed()) / 1e6;
            m_longest = std::max(m_longest, now - m_last - 2);
            m_last = now;
        });
    }
    void start() {
        m_longest = 0;
        m_clock.start();
        m_last = 0;
        m_beat.start();
    }
    double stop() {
        m_beat.stop();
        return std::max(0.0, m_longest);
    }

private:
    QTimer m_beat;
    QElapsedTimer m_clock;
    double m_last = 0, m_longest = 0;
};

}  // namespace

int main(int argc, char **argv) {
    QTemporaryDir home;
    BenchScreens::prepare(home);
    QApplication app(argc, argv);
    BenchScreens::start(app, home);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : BenchFigure::MinRounds;

    // The server, on its own thread.
    QThread serverThread;
    serverThread.start();
    QObject anchor;
    anchor.moveToThread(&serverThread);
    FakeCompanyServer *server = nullptr;
    QMetaObject::invokeMethod(&anchor, [&] {
        server = new FakeCompanyServer;
        server->setReply(QStringLiteral("GetAllWarehouse"), FakeCompanyServer::Reply::result(
            QStringLiteral("<D><Table><Code>1</Code><Name>Main</Name></Table></D>")));
        server->setReply(QStringLiteral("SaveImages"), FakeCompanyServer::Reply::result(QStringLiteral("saved")));
    }, Qt::BlockingQueuedConnection);
    const QUrl wsdl = server->wsdlUrl();
    const auto saveRequests = [&] {
        int n = 0;
        QMetaObject::invokeMethod(&anchor, [&] { n = int(server->requests(QStringLiteral("SaveImages")).size()); },
                                  Qt::BlockingQueuedConnection);
        return n;
    };

    Sql::exec(Connection::sqlConnection, QStringLiteral("INSERT INTO DeviceInfo (ID, WSDl) VALUES (9, :W)"),
              {{QStringLiteral(":W"), wsdl.toString()}});
    std::printf("filling %d waiting and %d uploaded photos...\n", Waiting, Month);
    std::fflush(stdout);
    fill();
    std::printf("database %lld MB\n", QFile(Connection::Connection).size() / 1000000);
    MobileServices::setResponder([](const MobileServices::Dialog &) { return true; });

    const std::unique_ptr<Navigator> navigator = BenchScreens::navigator();
    Navigator &nav = *navigator;
    Navigator::setMain(&nav);

    // The memory of the first tab's life: opened, then scrolled through all its rows.
    const double before = statusMb("VmRSS:");
    resetPeak();
    auto *tab = qobject_cast<SendAttView *>(nav.pushView(QStringLiteral("SendAttView")));
    BenchScreens::settle();
    QScrollBar *bar = tab->partiesGrid->verticalScrollBar();
    for (int y = 0; y <= bar->maximum(); y += tab->partiesGrid->viewport()->height() / 2) {
        bar->setValue(y);
        BenchScreens::settle();
    }
    bar->setValue(bar->maximum());
    BenchScreens::settle();
    const double growth = std::max(statusMb("VmHWM:"), statusMb("VmRSS:")) - before;
    std::printf("photo tab: %d rows, %d pictures shown\n", tab->rows()->rowCount(), tab->pictures()->keptCount());
    nav.popView();
    BenchScreens::settle();

    // photo-tab-200: every round opens the tab anew; the close of the one before is not counted.
    BenchFigure::Rounds open;
    tab = BenchScreens::openRounds<SendAttView>(nav, QStringLiteral("SendAttView"), rounds, open);

    // photo-answer-month: passes of five photos beside the month; the photos of a pass are
    // set waiting again for the next round.
    nav.popView();
    BenchScreens::settle();
    Sql::exec(Connection::sqlConnection, QStringLiteral("UPDATE CustomerImages SET Psts = 1 WHERE Serial > :S"),
              {{QStringLiteral(":S"), Month + PassPhotos}});
    Stall stall;
    BenchFigure::Rounds answer;
    answer.loadBefore = BenchFigure::load();
    int sent = 0;
    for (int r = 0; r <= std::max(rounds, BenchFigure::MinRounds); ++r) {
        Sql::exec(Connection::sqlConnection,
                  QStringLiteral("UPDATE CustomerImages SET Psts = 0 WHERE Serial > :A AND Serial <= :B"),
                  {{QStringLiteral(":A"), Month}, {QStringLiteral(":B"), Month + PassPhotos}});
        tab = qobject_cast<SendAttView *>(nav.pushView(QStringLiteral("SendAttView")));
        QElapsedTimer wait;
        wait.start();
        while (!WarehouseRnd::hasChoice(tab->WHL) && wait.elapsed() < 10000) BenchScreens::settle();
        BenchScreens::settle();
        const int requestsBefore = saveRequests();
        stall.start();
        tab->startPass();
        while (tab->isSending() && wait.elapsed() < 60000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        BenchScreens::settle();
        const double longest = stall.stop();
        sent = saveRequests() - requestsBefore;
        if (r > 0) {
            answer.wallMs << longest;
            answer.cpuMs << 0;
        }
        nav.popView();
        BenchScreens::settle();
    }
    answer.loadAfter = BenchFigure::load();

    QMetaObject::invokeMethod(&anchor, [&] { delete server; }, Qt::BlockingQueuedConnection);
    serverThread.quit();
    serverThread.wait();

    std::printf("pass: %d photos sent per round\n", sent);
    BenchFigure::printRounds("bench_upload/photo-tab-200", open);
    std::printf("  bench_upload/photo-answer-month: median of %d rounds after a warm-up; load %s -> %s\n",
                int(answer.wallMs.size()), answer.loadBefore.constData(), answer.loadAfter.constData());
    std::printf("%s\n", qPrintable(BenchFigure::line("bench_upload/photo-tab-200", open.wall(), "ms", 250)));
    std::printf("%s\n", qPrintable(BenchFigure::line("bench_upload/photo-tab-200-memory", growth, "MB", 40)));
    std::printf("%s\n", qPrintable(BenchFigure::line("bench_upload/photo-answer-month", answer.wall(), "ms", 50)));
    return 0;
}
