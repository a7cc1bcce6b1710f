#pragma once
// One master-data download, from the press of the button to its end: asks the service to
// prepare the device's package, fetches it into storage as it arrives, unpacks it, checks
// the dataset, runs the five refill stages in one turn, shows their percents one second
// apart and acknowledges only a whole success. It outlives the screen that started it: a
// screen that is left releases it and the work goes on; every end is logged, hides the busy
// indicator and allows a new start. The package is unpacked into a work directory of its
// own, removed once the dataset is parsed; the package itself is deleted once unpacked, and
// again when the download ends, whatever the outcome. A second download while one runs is
// refused and touches no file.

#include <QFile>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

#include "sync/MasterDataRefill.h"

class QNetworkAccessManager;
class QNetworkReply;
class QSqlDatabase;
class Service;

class MasterDataDownload : public QObject {
    Q_OBJECT
public:
    static const QString SuccessText;     // "تمت العملية بنجاح"
    static const QString IncompleteText;  // some steps failed: committed, not acknowledged
    static const QString StoppedText;     // nothing changed
    static const QString NoPassText;      // the pass string is not set

    // Makes the download's web-service client (which loads the service description).
    explicit MasterDataDownload(QObject *parent = nullptr);
    ~MasterDataDownload() override;

    // The device number and package address from the last DeviceInfo row. False when the
    // table gives no row: the number stays 0 and no address is set.
    bool readDevice(const QSqlDatabase &db);
    qint64 deviceNumber() const { return m_device; }
    QString packageAddress() const { return m_address; }

    void start();
    bool isRunning() const { return m_running; }
    QString log() const { return m_log; }
    QString progress() const { return m_progress; }
    bool isBusy() const { return m_busy; }
    bool isSyncEnabled() const { return m_syncEnabled; }
    Service *service() const { return m_service; }

    // The screen is gone: delete now when idle, else when the download ends.
    void release();

    // What a download killed on its way leaves in `directory` (the private storage): the
    // package, a dataset unpacked beside it, the unpacking's work directories. For the start,
    // before any download can run.
    static void removeLeftovers(const QString &directory);

signals:
    void logAppended(const QString &text);
    void progressChanged(const QString &text);
    void busyChanged(bool busy);
    void syncEnabledChanged(bool enabled);
    void ended(bool success);

private:
    void append(const QString &text);
    void appendLine(const QString &text);  // an entry of its own line
    void setProgress(const QString &text);
    void setBusy(bool busy);
    void setSyncEnabled(bool enabled);

    void answered(const QString &size);
    void fetch();
    void fetched();
    void refill();
    bool readDataset();  // unpacks the package apart and parses its dataset
    MasterDataRefill::End runStage(int stage);
    void showStage(int stage);  // the percent of a completed stage, then the next one's
    void acknowledge();
    void end(bool success, const QString &message);
    void told(bool success, const QString &message);  // the end as the screen sees it
    void removeFiles();
    QString storagePath(const QString &name) const;

    Service *m_service = nullptr;
    QNetworkAccessManager *m_network = nullptr;
    QPointer<QNetworkReply> m_reply;
    QFile m_package;
    std::unique_ptr<MasterDataXml> m_data;
    std::unique_ptr<MasterDataRefill> m_refill;
    qint64 m_device = 0;
    QString m_address;
    QString m_log;
    QString m_progress;
    bool m_running = false;
    bool m_busy = false;
    bool m_syncEnabled = true;
    bool m_released = false;
    int m_stagesCompleted = 0;
    bool m_incomplete = false;  // a guarded step failed
};
