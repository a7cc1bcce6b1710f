// The demo company server standalone, for trying and testing the application without a
// company server: it listens on 127.0.0.1 only, serves a generated sample package for one
// device, expects the pass string it prints, and answers every operation the application
// calls. Started by scripts/demo-server; stop it with Ctrl-C.

#include "DemoCompanyServer.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>
#include <cstdio>

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser cli;
    cli.setApplicationDescription(QStringLiteral("Vendrolix demo company server (127.0.0.1 only)"));
    cli.addHelpOption();
    const QCommandLineOption deviceOption(QStringLiteral("device"), QStringLiteral("Device number (12)."), QStringLiteral("N"), QStringLiteral("12"));
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port on 127.0.0.1 (a free one)."), QStringLiteral("PORT"), QStringLiteral("0"));
    const QCommandLineOption passOption(QStringLiteral("pass"), QStringLiteral("Download pass string (random)."), QStringLiteral("TEXT"));
    const QCommandLineOption passwordOption(QStringLiteral("password"), QStringLiteral("Login password the package carries (random)."), QStringLiteral("TEXT"));
    const QCommandLineOption codeOption(QStringLiteral("access-code"), QStringLiteral("Access code of the device settings (1234)."), QStringLiteral("CODE"), QStringLiteral("1234"));
    const QCommandLineOption itemsOption(QStringLiteral("items"), QStringLiteral("Number of items (300)."), QStringLiteral("N"), QStringLiteral("300"));
    cli.addOptions({deviceOption, portOption, passOption, passwordOption, codeOption, itemsOption});
    cli.process(app);

    DemoCompanyServer::Options options;
    options.device = cli.value(deviceOption).toInt();
    options.port = quint16(cli.value(portOption).toUInt());
    options.pass = cli.value(passOption);
    options.password = cli.value(passwordOption);
    options.accessCode = cli.value(codeOption);
    options.items = cli.value(itemsOption).toInt();
    DemoCompanyServer demo(options);
    if (!demo.isReady()) {
        std::fprintf(stderr, "demo-server: %s\n", qPrintable(demo.error()));
        return 1;
    }
    QObject::connect(&demo.server(), &FakeCompanyServer::requestReceived, [](const QString &operation) {
        std::printf("demo-server: %s\n", qPrintable(operation.isEmpty() ? QStringLiteral("(unknown operation)") : operation));
        std::fflush(stdout);
    });

    // Where the application will look, in this environment; nothing is created here.
    const QString config = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                               .filePath(QStringLiteral("Vendrolix/Vendrolix.conf"));
    const QString database = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                                 .filePath(QStringLiteral("Vendrolix/Vendrolix.db"));
    std::printf("%s", demo.hints(config, database).toUtf8().constData());
    std::fflush(stdout);
    return app.exec();
}
