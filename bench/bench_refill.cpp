// Times the master-data refill on a generated package of realistic size (50k items with their
// display order, 10k customers with balances, 500k price rows) against the sqlite3 shell
// running the same Insert texts in one BEGIN/COMMIT on an identically built file, and
// measures the refill's peak resident growth against the dataset's size. The figure of record
// is the ratio of the refill's time to the shell's. Run by hand:
//   build/bench/bench_refill [items customers priceRows [rounds]]
// Each round refills freshly built files, the shell and the refill one after the other; after
// one warm-up round, the median of the rounds' ratios counts (each side's median is shown),
// and the largest memory growth counts.

#include "BenchFigure.h"
#include "PeakMemory.h"
#include "SampleMasterData.h"
#include "core/Connection.h"
#include "core/Sql.h"
#include "core/database/BuildDB.h"
#include "sync/MasterDataRefill.h"
#include "sync/MasterDataXml.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// The refill's order of the sections that carry statements, with the child that holds them.
const QList<QPair<const char *, const char *>> StatementSections = {
    {"DTItems", "Insert"},        {"DtItemTargets", "Insert"},     {"DtCustomer", "Insert"},
    {"CustomerSettings", "Insert"}, {"ItemSerialsX", "Insert"},    {"DtPriceList", "Insert"},
    {"Aging2", "Insert"},         {"DtStatment", "Insert"},        {"DTDetailedStatement", "Insert"},
    {"AccountBalances", "Insert"}, {"Aging", "Insert"},            {"DtOrders", "Insert"},
    {"CustomerTarget", "Insert"}, {"DTStatement2", "Insert"},      {"DtCategories", "Insert"},
    {"DtItemQty", "Insert"},      {"BonosesCategoryException", "Insert"}, {"BonosFamily", "insert"},
    {"CompositItemHeader", "Insert"}, {"CompositItemTrans", "Insert"}, {"DTUserOptions", "Insert"},
    {"MonthDays", "Insert"},      {"DTCurrency", "Insert"},        {"SalesManItemTargetS", "Insert"},
    {"NewSalesManTarget", "Insert"}, {"ComplexOfferHeader", "Insert"}, {"ComplexOfferLeft", "Insert"},
    {"ComplexOfferRight", "Insert"}, {"Banks", "Insert"},          {"MonthlySalesHeader", "Insert"},
    {"MonthlySalesTrans", "Insert"}, {"Company", "Insert"},        {"DTBlackListX", "Insert"},
    {"NewCustomerTarget", "Insert"}, {"PrinterSetup", "Insert"},   {"DTRattingtx", "Insert"},
    {"DtLoyalityHeader", "Insert"}, {"DtLoyalityTrans", "Insert"}, {"DtLoyalityBonos", "Insert"},
    {"Quox", "Insert"}};

bool buildFile(const QString &path) {
    QSqlDatabase db = Sql::openConnection(path);
    Sql::exec(db, QStringLiteral("PRAGMA journal_mode=WAL"));  // as the application's file
    const bool ok = BuildDB::runSteps(db).count(BuildDB::Outcome::Failed) == 0;
    Sql::exec(db, QStringLiteral("INSERT INTO DeviceInfo (ID) VALUES (12)"));
    Sql::closeConnection(db);
    return ok;
}

}  // namespace

int main(int argc, char **argv) {
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    SampleMasterData::Sizes sizes;
    sizes.items = argc > 1 ? QByteArray(argv[1]).toInt() : 50000;
    sizes.customers = argc > 2 ? QByteArray(argv[2]).toInt() : 10000;
    sizes.priceRows = argc > 3 ? QByteArray(argv[3]).toInt() : 500000;
    const int rounds = argc > 4 ? qMax(BenchFigure::MinRounds, QByteArray(argv[4]).toInt()) : BenchFigure::MinRounds;
    sizes.categories = 40;
    sizes.pictures = false;
    // The login pair's hash takes a fixed 64 MiB for a moment (Argon2id), whatever the size:
    // it is left out so that the figures are the dataset's.
    sizes.loginPair = false;

    QTemporaryDir dir;
    const QString dataset = dir.filePath(QStringLiteral("data12.xml"));
    {
        QFile out(dataset);
        if (!out.open(QIODevice::WriteOnly)) return 1;
        SampleMasterData::write(&out, sizes, QStringLiteral("bench-pass"));
    }
    const qint64 datasetBytes = QFileInfo(dataset).size();

    // The same Insert texts for the shell, in the refill's order, in one transaction.
    const QString script = dir.filePath(QStringLiteral("inserts.sql"));
    qint64 statements = 0;
    {
        auto data = MasterDataXml::read(dataset);
        QFile out(script);
        if (!data || !out.open(QIODevice::WriteOnly)) return 1;
        out.write("BEGIN;\n");
        for (const auto &[section, child] : StatementSections)
            data->forEachRow(QString::fromLatin1(section), [&](const MasterDataXml::Row &r) {
                out.write(r.utf8(QString::fromLatin1(child)));
                out.write(";\n");
                ++statements;
                return true;
            });
        out.write("COMMIT;\n");
    }
    const QString shell = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (shell.isEmpty()) {
        std::fprintf(stderr, "bench_refill: the sqlite3 shell is missing (scripts/install-deps)\n");
        return 1;
    }
    QList<double> shellTimes, refillTimes, checkTimes, ratios;
    const QByteArray loadBefore = BenchFigure::load();
    qint64 growthKbMax = 0;
    bool completed = true;
    QString log;
    // Round 0 is the warm-up: its times are not counted.
    for (int round = 0; round <= rounds; ++round) {
        const QString ours = dir.filePath(QStringLiteral("ours%1.db").arg(round));
        const QString shells = dir.filePath(QStringLiteral("shell%1.db").arg(round));
        if (!buildFile(ours) || !buildFile(shells)) {
            std::fprintf(stderr, "bench_refill: the database could not be built\n");
            return 1;
        }
        QProcess process;
        process.setStandardInputFile(script);
        process.setStandardOutputFile(QProcess::nullDevice());
        QElapsedTimer timer;
        timer.start();
        process.start(shell, {shells});
        process.waitForFinished(-1);
        const double shellSeconds = double(timer.nsecsElapsed()) / 1e9;
        if (process.exitCode() != 0)
            std::fprintf(stderr, "bench_refill: the shell failed: %s\n", process.readAllStandardError().constData());

        // The refill: the dataset's check, then the five stages without their pauses.
        Connection::Connection = ours;
        const qint64 rssBefore = PeakMemory::statusKb("VmRSS:");
        PeakMemory::reset();
        timer.restart();
        double check = 0;
        {
            auto data = MasterDataXml::read(dataset);
            check = double(timer.nsecsElapsed()) / 1e9;
            MasterDataRefill r(*data, 12, [&log](const QString &t) { log += t; });
            completed = completed && r.LoadFile() == MasterDataRefill::End::Completed &&
                        r.SaveCustomer() == MasterDataRefill::End::Completed &&
                        r.SaveSerialsAndPriceList() == MasterDataRefill::End::Completed &&
                        r.SaveAginingAndStatemnt() == MasterDataRefill::End::Completed &&
                        r.SaveElse() == MasterDataRefill::End::Completed && r.failedSteps().isEmpty();
        }
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        if (round > 0) {
            shellTimes << shellSeconds;
            refillTimes << seconds;
            checkTimes << check;
            ratios << seconds / shellSeconds;
        }
        growthKbMax = qMax(growthKbMax, PeakMemory::statusKb("VmHWM:") - rssBefore);
        QFile::remove(ours);
        QFile::remove(shells);
    }
    if (!completed) std::fprintf(stderr, "bench_refill: the refill did not complete:%s\n", qPrintable(log));

    const double growthKb = double(qMax<qint64>(0, growthKbMax));
    std::printf("bench_refill: %d items, %d customers, %d price rows; dataset %.1f MB, %lld statements\n", sizes.items,
                sizes.customers, sizes.priceRows, double(datasetBytes) / 1e6, statements);
    std::printf("bench_refill: without the login pair (its hash costs a fixed 64 MiB and ~0.1 s)\n");
    std::printf("bench_refill: medians of %d rounds after a warm-up; load %s -> %s\n", rounds, loadBefore.constData(),
                BenchFigure::load().constData());
    std::printf("bench_refill/shell: %.2f s\n", BenchFigure::median(shellTimes));
    std::printf("bench_refill/refill: %.2f s (of it the dataset's check %.2f s)\n", BenchFigure::median(refillTimes),
                BenchFigure::median(checkTimes));
    std::printf("bench_refill/peak growth: %.1f MB\n", growthKb / 1024);
    std::printf("bench_refill/memory: %.1f %% of dataset (goal 25 %% of dataset)\n",
                100.0 * growthKb * 1024 / double(datasetBytes));
    std::printf("%s\n", qPrintable(BenchFigure::line("bench_refill/ratio", BenchFigure::median(ratios), "x", 1.3, 2)));
    return completed ? 0 : 1;
}
