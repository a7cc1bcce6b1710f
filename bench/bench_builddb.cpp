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
    const auto expected = emptyFile ? BuildDB::Outcome::Done : BuildDB::Outcome::Skipped;
    if (report.count(expected) != 75) std::fprintf(stderr, "unexpected step outcomes\n");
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
    Sql::closeConnection(Connection::sqlConnection);
    return 0;
}
