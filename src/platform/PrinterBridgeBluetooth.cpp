/*
 * Sends label text to a Bluetooth printer through a job that owns itself. print checks the address
 * and the adapter, then starts a PrintJob and returns. The job connects, writes the text, counts
 * the bytes as they go out and disconnects after the last one. It deletes itself on disconnect, on
 * an error or at the timeout, and g_jobs follows the number of live jobs through its constructor
 * and destructor.
 */
#include "platform/PrinterBridgeBluetooth.h"

#include <QBluetoothAddress>
#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothLocalDevice>
#include <QBluetoothSocket>
#include <QBluetoothUuid>
#include <QLoggingCategory>
#include <QTimer>

Q_LOGGING_CATEGORY(lcPrinter, "vendrolix.printer")

namespace {
int g_jobs = 0;

// Gives up on a printer that neither connects nor takes the text within this time.
constexpr int JobTimeoutMs = 30000;

class PrintJob : public QObject {
public:
    PrintJob(const QBluetoothAddress &address, const QString &target, const QByteArray &data,
             PrinterBridge::WrittenHandler written)
        : m_target(target), m_data(data), m_onWritten(std::move(written)) {
        ++g_jobs;
        m_socket = new QBluetoothSocket(QBluetoothServiceInfo::RfcommProtocol, this);
        connect(m_socket, &QBluetoothSocket::connected, this, [this] { m_socket->write(m_data); });
        connect(m_socket, &QBluetoothSocket::bytesWritten, this, [this](qint64 n) {
            m_written += n;
            // The socket may report the text in pieces: for 500 bytes sent as 300 and 200, only
            // the second report gets here. m_logged keeps the handler from running twice.
            if (m_written >= m_data.size() && !m_logged) {
                // A job written whole counts as printed (a receipt's reprint is then a copy).
                m_logged = true;
                if (m_onWritten) m_onWritten(m_target);
                m_socket->disconnectFromService();
            }
        });
        connect(m_socket, &QBluetoothSocket::disconnected, this, &QObject::deleteLater);
        connect(m_socket, &QBluetoothSocket::errorOccurred, this, [this](QBluetoothSocket::SocketError) {
            qCWarning(lcPrinter) << "print job dropped:" << m_socket->errorString();
            deleteLater();
        });
        // The time runs from the start of the job and is not extended by progress. With the job as
        // context, the timer does nothing once the job is gone.
        QTimer::singleShot(JobTimeoutMs, this, [this] {
            qCWarning(lcPrinter) << "print job dropped: the printer did not answer in time";
            deleteLater();
        });
        // Comes last, when every handler is connected, so no signal of the socket can be missed.
        m_socket->connectToService(address, QBluetoothUuid(QBluetoothUuid::ServiceClassUuid::SerialPort));
    }
    ~PrintJob() override { --g_jobs; }

private:
    QBluetoothSocket *m_socket;
    QString m_target;
    QByteArray m_data;
    PrinterBridge::WrittenHandler m_onWritten;
    bool m_logged = false;
    qint64 m_written = 0;
};
}  // namespace

bool BluetoothPrinterBridge::adapterAvailable() { return !QBluetoothLocalDevice::allDevices().isEmpty(); }

int BluetoothPrinterBridge::jobsInFlight() { return g_jobs; }

void BluetoothPrinterBridge::discoverPrinters() {
    if (!adapterAvailable()) {
        qCInfo(lcPrinter) << "no Bluetooth adapter: no printer discovery";
        return;
    }
    // The agent has no parent and must outlive this call, so each way a search can end also
    // deletes it.
    auto *agent = new QBluetoothDeviceDiscoveryAgent;
    QObject::connect(agent, &QBluetoothDeviceDiscoveryAgent::finished, agent, &QObject::deleteLater);
    QObject::connect(agent, &QBluetoothDeviceDiscoveryAgent::canceled, agent, &QObject::deleteLater);
    QObject::connect(agent, &QBluetoothDeviceDiscoveryAgent::errorOccurred, agent, &QObject::deleteLater);
    agent->start(QBluetoothDeviceDiscoveryAgent::ClassicMethod);
}

void BluetoothPrinterBridge::print(const QString &target, const QString &zpl) {
    const QBluetoothAddress address(PrinterBridges::printerAddress(target).trimmed());
    if (address.isNull()) {
        qCWarning(lcPrinter) << "print job dropped: no Bluetooth address in" << target;
        return;
    }
    if (!adapterAvailable()) {
        qCWarning(lcPrinter) << "print job dropped: this device has no Bluetooth adapter";
        return;
    }
    // The job gets its own copy of the handler. The text is turned into UTF-8 first, so its size
    // and the socket's counts are both in bytes.
    new PrintJob(address, target, zpl.toUtf8(), m_written);
}
