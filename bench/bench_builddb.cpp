// Times the login's database build: on an empty file (the first login) and on a file that
// already has the final layout (every later login). Run by hand:
//   build/bench/bench_builddb [rounds]

#include "core/Connection.h"
#include "core/Sql.h"
#include "core/database/BuildDB.h"
#include "platform/Storage.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

struct Figures {
    double median = 0, best = 0, worst = 0;
};

Figures summarise(QList<double> ms) {
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.first(), ms.last()};
}

double timeOneRun(bool emptyFile) {
    const QString path = Storage::databasePath();
    if (emptyFile) {
        Sql::closeConnection(Connection::sqlConnection);
        QFile::remove(path);
    }
    Connection::Connection = path;
    if (!Connection::sqlConnection.isOpen()) Sql::openShared();
    QElapsedTimer timer;
    timer.start();
    const BuildDB::Report report = BuildDB::run();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    // An empty file runs every step; a built file skips the layout steps and re-runs the
    // index steps, whose CREATE INDEX IF NOT EXISTS finds its index.
    const bool expected = emptyFile ? report.count(BuildDB::Outcome::Done) == BuildDB::lastStep
                                    : report.count(BuildDB::Outcome::Skipped) == BuildDB::lastLayoutStep;
    if (!expected) std::fprintf(stderr, "unexpected step outcomes\n");
    return ms;
}

}  // namespace

int main(int argc, char **argv) {
    // Keep the benchmark's files out of the user's real storage directory.
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 20;

    QList<double> empty, final;
    for (int i = 0; i < rounds; ++i) empty << timeOneRun(true);
    for (int i = 0; i < rounds; ++i) final << timeOneRun(false);

    const Figures e = summarise(empty), f = summarise(final);
    std::printf("BuildDB over %d rounds (ms: median, best, worst)\n", rounds);
    std::printf("  empty file:          %8.2f %8.2f %8.2f\n", e.median, e.best, e.worst);
    std::printf("  final-layout file:   %8.2f %8.2f %8.2f\n", f.median, f.best, f.worst);
    std::printf("bench_builddb/empty_file: %.1f ms (goal 1000 ms)\n", e.median);
    std::printf("bench_builddb/final_layout: %.1f ms (goal 50 ms)\n", f.median);
    Sql::closeConnection(Connection::sqlConnection);
    return 0;
}
