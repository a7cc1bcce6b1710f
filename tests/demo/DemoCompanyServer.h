#pragma once
// The demo company server: the fake server on 127.0.0.1 with a generated sample package for
// one device, a plausible success answer to every operation the application calls, and the
// documents it received, so that its sent check confirms what really arrived. It serves at
// the path of the device settings' demonstration preset, so that preset with DemoHost set to
// 127.0.0.1:<port> reaches it. scripts/demo-server runs it; the demo road test starts the same.

#include "FakeCompanyServer.h"
#include "SampleMasterData.h"
#include "admin/DeviceSettings.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

class DemoCompanyServer : public QObject {
    Q_OBJECT
public:
    struct Options {
        int device = 12;
        quint16 port = 0;  // 0: a free one
        QString pass;      // the download pass string; random when empty
        QString password;  // the login password the package carries; random when empty
        QString accessCode = QStringLiteral("1234");
        int items = 300;
    };

    explicit DemoCompanyServer(Options options, QObject *parent = nullptr);
    ~DemoCompanyServer() override;

    // False, with the reason in error(), when it could not listen or write its package.
    bool isReady() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }

    const Options &options() const { return m_options; }
    const SampleMasterData::Sizes &sizes() const { return m_sizes; }
    FakeCompanyServer &server() { return *m_server; }
    QString wsdl() const;
    QString demoHost() const;  // 127.0.0.1:<port>
    qint64 packageSize() const { return m_packageSize; }

    // The documents received with SaveOrdersNew, as "<Type>/<Code>".
    bool holds(const QString &type, const QString &code) const;
    int heldCount() const { return int(m_held.size()); }

    // What the device settings screen is given on the road: the device number, the demo
    // preset's address, two tile rows and three tile columns.
    DeviceSettings::Form deviceSettings() const;
    // The lines of Vendrolix.conf: the setup login, the pass string, the access code's hash
    // text and the demo host.
    QString configText() const;
    // For scripts: one sqlite3 command writing the DeviceInfo and Settings rows that the
    // device settings save writes for deviceSettings().
    QStringList settingsStatements() const;
    QString sqliteCommand(const QString &databasePath) const;
    // Everything printed at start: addresses, pairs, the steps and the lines to paste.
    QString hints(const QString &configPath, const QString &databasePath) const;

    static QString documentKey(const QString &type, const QString &code);

private:
    void script();

    Options m_options;
    SampleMasterData::Sizes m_sizes;
    std::unique_ptr<FakeCompanyServer> m_server;
    QTemporaryDir m_work;
    QString m_error;
    QString m_accessHash;
    qint64 m_packageSize = 0;
    QSet<QString> m_held;
};
