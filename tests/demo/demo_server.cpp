// The fake company server standalone, for trying and testing the application without a company
// server: it listens on 127.0.0.1 only, serves a generated sample package for one device,
// expects the pass string it prints, and answers the upload operations with success.
// Started by scripts/demo-server; stop it with Ctrl-C.

#include "FakeCompanyServer.h"
#include "MasterDataPackageBuilder.h"
#include "SampleMasterData.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cstdio>

namespace {
// Printable ASCII without blanks, quotes or the characters an INI file treats specially.
QString randomText(int length) {
    static const char alphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789-_.";
    QString out;
    for (int i = 0; i < length; ++i)
        out += QLatin1Char(alphabet[QRandomGenerator::system()->bounded(int(sizeof(alphabet) - 1))]);
    return out;
}
}  // namespace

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
    const QCommandLineOption itemsOption(QStringLiteral("items"), QStringLiteral("Number of items (300)."), QStringLiteral("N"), QStringLiteral("300"));
    cli.addOptions({deviceOption, portOption, passOption, passwordOption, itemsOption});
    cli.process(app);

    const int device = cli.value(deviceOption).toInt();
    const QString pass = cli.isSet(passOption) ? cli.value(passOption) : randomText(23);
    const QString password = cli.isSet(passwordOption) ? cli.value(passwordOption) : randomText(8);

    FakeCompanyServer server(FakeCompanyServer::Shape(), quint16(cli.value(portOption).toUInt()));
    if (!server.isListening()) {
        std::fprintf(stderr, "demo-server: cannot listen on 127.0.0.1:%s\n", qPrintable(cli.value(portOption)));
        return 1;
    }

    SampleMasterData::Sizes sizes;
    sizes.items = qMax(1, cli.value(itemsOption).toInt());
    sizes.customers = qMax(7, sizes.items / 5);
    sizes.priceRows = sizes.items * 3;
    QTemporaryDir work;
    const QString dataset = work.filePath(QStringLiteral("data.xml"));
    {
        QFile out(dataset);
        if (!out.open(QIODevice::WriteOnly)) return 1;
        SampleMasterData::write(&out, sizes, password);
    }
    const QString package = server.folderPath() + QStringLiteral("/%1.zip").arg(device);
    if (!MasterDataPackageBuilder::packageFile(package, device, dataset)) {
        std::fprintf(stderr, "demo-server: the sample package could not be written\n");
        return 1;
    }
    const QString size = QString::number(QFileInfo(package).size());

    server.setReplyFunction(QStringLiteral("GetFileDowanlod4"), [=](const FakeCompanyServer::Request &r) {
        const QStringList v = r.values();
        if (v.value(0) != QString::number(device))
            return FakeCompanyServer::Reply::fault(QStringLiteral("No package for device %1.").arg(v.value(0)));
        if (v.value(1) != pass) return FakeCompanyServer::Reply::fault(QStringLiteral("The download pass string is wrong."));
        return FakeCompanyServer::Reply::result(size);
    });
    for (const char *op : {"UpdatePublish", "SaveOrdersNew", "SaveImages", "SaveImagesLoyality", "SaveNewCustomers",
                           "SaveDailyActivity", "SaveItemQTY", "SaveMonthlyTarget", "SaveFinalMonthlyTarget", "SaveHTML"})
        server.setReply(QString::fromLatin1(op), FakeCompanyServer::Reply::result(QStringLiteral("1")));
    QObject::connect(&server, &FakeCompanyServer::requestReceived, [](const QString &operation) {
        std::printf("demo-server: %s\n", qPrintable(operation.isEmpty() ? QStringLiteral("(unknown operation)") : operation));
        std::fflush(stdout);
    });

    const QString wsdl = server.wsdlUrl().toString();
    std::printf("Vendrolix demo company server, listening on 127.0.0.1:%u only.\n\n", server.port());
    std::printf("  Service address (WSDl):  %s\n", qPrintable(wsdl));
    std::printf("  Device number:           %d\n", device);
    std::printf("  Download pass string:    %s\n", qPrintable(pass));
    std::printf("  Login after download:    user %d, password %s\n", device, qPrintable(password));
    std::printf("  Sample package:          %d items, %d customers, %d price rows (%s bytes)\n\n", sizes.items,
                sizes.customers, sizes.priceRows, qPrintable(size));
    std::printf("Put the pass string into ~/.config/Vendrolix/Vendrolix.conf:\n\n  [Download]\n  PassString=%s\n\n",
                qPrintable(pass));
    std::printf("Store the device number and address (device settings, or with the sqlite3 shell):\n\n"
                "  sqlite3 ~/.local/share/Vendrolix/Vendrolix.db \"DELETE FROM DeviceInfo; "
                "INSERT INTO DeviceInfo (ID, WSDl) VALUES (%d, '%s')\"\n\nCtrl-C stops the server.\n",
                device, qPrintable(wsdl));
    std::fflush(stdout);
    return app.exec();
}
