#pragma once
// Applies a checked dataset to the local database in five stages, as the download screen
// starts them one after another. All five run in one transaction on the refill's own
// connection, opened by the first stage: a stage that stops rolls everything back, so every
// table is as before. Each guarded step runs in a savepoint: when it fails it rolls back to
// its start (its tables keep their rows), its log text is appended and the stage goes on.
// The last stage commits. The package's own statements are checked by ServerSqlAuthorizer.

#include "core/Connection.h"
#include "sync/MasterDataXml.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class ServerSqlAuthorizer;

class MasterDataRefill {
public:
    enum class End { Completed, Stopped };
    using Log = std::function<void(const QString &text)>;

    // `deviceNumber` becomes USERNAME of the login pair, as decimal text.
    MasterDataRefill(const MasterDataXml &data, qint64 deviceNumber, Log log,
                     QString databasePath = Connection::Connection);
    ~MasterDataRefill();  // rolls back what is not committed
    MasterDataRefill(const MasterDataRefill &) = delete;
    MasterDataRefill &operator=(const MasterDataRefill &) = delete;

    End LoadFile();                 // stage 1: opens the connection and the transaction
    End SaveCustomer();             // stage 2
    End SaveSerialsAndPriceList();  // stage 3
    End SaveAginingAndStatemnt();   // stage 4
    End SaveElse();                 // stage 5: commits when it completes

    bool isStopped() const { return m_stopped; }
    bool isCommitted() const { return m_committed; }
    // The log texts of the guarded steps that failed (their changes rolled back).
    const QStringList &failedSteps() const { return m_failed; }
    // Codes of customers made on the device that a package customer replaced.
    const QStringList &replacedCustomers() const { return m_replaced; }

    // Conversions of mapped columns: a whole number cut toward zero, 0 for no number.
    static qint64 wholeNumber(const QString &text);
    static double realNumber(const QString &text);

private:
    using Work = std::function<bool(QString *error)>;

    bool stop(const QString &logLine);
    End ended() const { return m_stopped ? End::Stopped : End::Completed; }
    bool ready() const;
    // A step without a guard: its failure stops the refill. `table` names it in the log.
    bool unguarded(const QString &table, const Work &work);
    // A guarded step in a savepoint. `empty` (may be empty) is the unguarded emptying that
    // belongs to it; `logLine` is what a failure appends ("\n In Bonses", ...).
    // Returns false only when the refill stopped.
    bool guarded(const std::function<QString(const QString &error)> &logLine, const Work &work,
                 const QStringList &empty = {});
    bool guarded(const QString &logText, const Work &work, const QStringList &empty = {});

    bool exec(const QString &sql, QString *error);
    bool emptyTables(const QStringList &tables, QString *error);
    bool runStatements(const QString &section, QString *error, const QString &child = QStringLiteral("Insert"));

    bool keepDeviceCustomersAndRefill(QString *error, QStringList *replaced);
    // For each row (value, code) of `select`, runs `update` with :T1 the value, :T2 the code.
    bool copyByRows(const QString &select, const QString &update, QString *error);
    bool setChequeBalances(QString *error);
    bool insertChequeTrans(QString *error);
    bool refillManufacturers(QString *error);
    // Inserts one row per section row, the values bound by position in `columns` order.
    bool insertMapped(const QString &section, const QString &table, const QStringList &columns,
                      const std::function<QVariantMap(const MasterDataXml::Row &)> &map, QString *error);
    bool storeLoginPair(QString *error);

    const MasterDataXml &m_data;
    qint64 m_deviceNumber;
    Log m_log;
    QString m_path;
    QSqlDatabase m_db;
    std::unique_ptr<ServerSqlAuthorizer> m_authorizer;
    bool m_begun = false;
    bool m_stopped = false;
    bool m_committed = false;
    int m_savepoint = 0;
    QStringList m_failed;
    QStringList m_replaced;
};
