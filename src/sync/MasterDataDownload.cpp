/*
 * Runs one master data download from the first request to the acknowledgement. start() asks the
 * service, answered() logs the size, fetch() streams the package to a file, and refill() unpacks
 * it, fills the tables and hands over to showStage(), which leads to acknowledge(). The steps
 * follow one another through callbacks, and a failure on the way goes to end(), which clears up
 * and reports through told(). readDevice() must come before start(), since it sets the device
 * number and address used here.
 */
#include "sync/MasterDataDownload.h"

#include "core/Sql.h"
#include "core/database/ConfigTables.h"
#include "core/service/Service.h"
#include "platform/MobileServices.h"
#include "platform/Storage.h"
#include "platform/Timers.h"
#include "platform/WebRequests.h"
#include "sync/DownloadSettings.h"
#include "sync/MasterDataPackage.h"
#include "sync/MasterDataRefill.h"
#include "sync/MasterDataXml.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTemporaryDir>

const QString MasterDataDownload::SuccessText = QStringLiteral("تمت العملية بنجاح");
const QString MasterDataDownload::IncompleteText =
    QStringLiteral("التحديث غير مكتمل: لم تحدّث الجداول المذكورة في السجل، ولم يبلغ الخادم. أعد التحميل");
const QString MasterDataDownload::StoppedText = QStringLiteral("لم يتم التحديث، ولم يتغير شيء من البيانات");
const QString MasterDataDownload::NoPassText =
    QStringLiteral("لم يضبط رمز التحميل في إعدادات الجهاز، لم يرسل الطلب");

namespace {
const QString Stars48 = QString(48, u'*');
const QString Stars24 = QString(24, u'*');
int g_running = 0;  // downloads in progress in this process
}  // namespace

MasterDataDownload::MasterDataDownload(QObject *parent) : QObject(parent) {
    m_service = new Service(this);
    m_network = new QNetworkAccessManager(this);
}

MasterDataDownload::~MasterDataDownload() {
    if (m_reply) m_reply->abort();
    // The refill works on *m_data, so it is destroyed before the data; refill() and end() keep the
    // same order.
    m_refill.reset();  // rolls back what is not committed
    m_data.reset();
    if (m_running) {
        // Without this a download destroyed midway would keep g_running above 0 and block later
        // ones in the process.
        --g_running;
        removeFiles();
    }
}

// Returns false without a device row. A missing ID becomes 0, and a NULL WSDl goes to address() as
// the word null.
bool MasterDataDownload::readDevice(const QSqlDatabase &db) {
    const ConfigTables::DeviceInfo info = ConfigTables::readDeviceInfo(db);
    if (!info.hasRow()) return false;
    m_device = info.ID.value_or(0);
    const QVariant wsdl = info.record.value(QStringLiteral("WSDl"));
    m_address = MasterDataPackage::address(wsdl.isNull() ? QStringLiteral("null") : wsdl.toString(),
                                           QString::number(m_device));
    return true;
}

// The owner gives the object up: an idle one is deleted soon, a running one finishes first and
// told() deletes it.
void MasterDataDownload::release() {
    m_released = true;
    if (!m_running) deleteLater();
}

QString MasterDataDownload::storagePath(const QString &name) const {
    return QDir(Storage::privateDirectory()).filePath(name);
}

void MasterDataDownload::append(const QString &text) {
    m_log += text;
    emit logAppended(text);
}

void MasterDataDownload::appendLine(const QString &text) {
    // An entry never runs on from the text before it (a caption, a refill line).
    if (!m_log.isEmpty() && !m_log.endsWith(u'\n')) append(QStringLiteral("\n"));
    append(text + u'\n');
}

void MasterDataDownload::setProgress(const QString &text) {
    m_progress = text;
    emit progressChanged(text);
}

void MasterDataDownload::setBusy(bool busy) {
    m_busy = busy;
    emit busyChanged(busy);
}

void MasterDataDownload::setSyncEnabled(bool enabled) {
    m_syncEnabled = enabled;
    emit syncEnabledChanged(enabled);
}

void MasterDataDownload::start() {
    // A second call on the same object is ignored silently, while one on another object is told
    // why.
    if (m_running) return;
    // The running download writes the same package: the refusal touches no file.
    if (g_running > 0) return told(false, QStringLiteral("تحميل سابق ما زال يعمل، انتظر انتهاءه"));
    m_running = true;
    ++g_running;
    setSyncEnabled(false);
    setBusy(true);
    const QString pass = DownloadSettings::passString();
    // end() does nothing unless m_running is set, so this check has to follow the lines above.
    if (pass.isEmpty()) return end(false, NoPassText);
    m_service->GetFileDowanlod4(
        int(m_device), pass, [this](const QString &size) { answered(size); },
        [this](const QString &message) {
            appendLine(message);
            end(false, StoppedText);
        });
    append(QStringLiteral("جاري الاتصال مع الخادم... "));
}

void MasterDataDownload::answered(const QString &size) {
    append(QStringLiteral("\n"));
    append(Stars48 + u'\n');
    append(QStringLiteral("الرجاء الانتظار و عدم الخروج من الشاشة او اطفاء الجهاز  حتى إنتهاء التحديث") + u'\n');
    append(Stars48 + u'\n');
    append(QStringLiteral(" حجم التحديث : ") + size + u'\n');
    append(QStringLiteral("جاري تحميل التحديثات ") + u'\n');
    fetch();
}

void MasterDataDownload::fetch() {
    m_package.setFileName(storagePath(MasterDataPackage::packageName(m_device)));
    if (!m_package.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        appendLine(m_package.errorString());
        return end(false, StoppedText);
    }
    QNetworkRequest request{QUrl(m_address)};
    // Qt restarts this timeout whenever bytes move, so it cuts a stalled transfer and not a merely
    // long one.
    request.setTransferTimeout(WebRequests::idleTimeoutMs());
    m_reply = m_network->get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, [this] { m_package.write(m_reply->readAll()); });
    connect(m_reply, &QNetworkReply::finished, this, &MasterDataDownload::fetched);
}

void MasterDataDownload::fetched() {
    // The reply is still emitting its signal, so it is deleted later; clearing m_reply keeps the
    // destructor from aborting it.
    QNetworkReply *reply = m_reply;
    reply->deleteLater();
    m_reply = nullptr;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A reply without an HTTP status reads as 0 and is refused as well.
    if (reply->error() != QNetworkReply::NoError || status < 200 || status >= 300) {
        m_package.close();
        appendLine(reply->errorString());
        return end(false, StoppedText);
    }
    // Takes the bytes no readyRead has delivered. QFile buffers writes, so a full disk may show
    // only at the flush.
    m_package.write(reply->readAll());
    const bool written = m_package.flush() && m_package.error() == QFileDevice::NoError;
    m_package.close();
    if (!written) {
        appendLine(m_package.errorString());
        return end(false, StoppedText);
    }
    refill();
}

void MasterDataDownload::refill() {
    if (!readDataset()) return end(false, StoppedText);
    m_refill = std::make_unique<MasterDataRefill>(*m_data, m_device, [this](const QString &t) { append(t); });
    setProgress(QStringLiteral("0%"));
    // All five stages in this one turn of the loop: their one transaction holds the write
    // lock, so it is committed or rolled back before any other screen runs and wants to
    // write. Only the percents keep their one-second pace.
    m_stagesCompleted = 0;
    // Stops at the first stage that does not complete, leaving in m_stagesCompleted how many did.
    for (int stage = 1; stage <= 5 && runStage(stage) == MasterDataRefill::End::Completed; ++stage)
        ++m_stagesCompleted;
    // Read before the refill goes. The stages can all complete and still leave failed steps, which
    // showStage() reports at the end.
    m_incomplete = !m_refill->failedSteps().isEmpty();
    m_refill.reset();
    m_data.reset();
    showStage(1);
}

bool MasterDataDownload::readDataset() {
    // The entries go to a directory of the package's own, removed on return: a name the
    // package chooses can never replace the database or any other file of the device.
    QTemporaryDir work(storagePath(QStringLiteral("package-XXXXXX")));
    if (!work.isValid()) {
        appendLine(work.errorString());
        return false;
    }
    const MasterDataPackage::Unpacked unpacked = MasterDataPackage::unpack(m_package.fileName(), work.path());
    // The package carries the login password in the clear: once unpacked it goes, so that a
    // download killed from here on leaves none of it.
    QFile::remove(m_package.fileName());
    for (const QString &name : unpacked.skipped)
        appendLine(QStringLiteral("تم تجاهل الملف %1 لأنه يقع خارج مجلد التحديث").arg(name));
    if (!unpacked.ok) {
        appendLine(unpacked.error);
        return false;
    }
    const QString dataset = MasterDataPackage::datasetName(m_device);
    if (!unpacked.extracted.contains(dataset)) {
        appendLine(QStringLiteral("لا يحوي التحديث ملف البيانات %1").arg(dataset));
        return false;
    }
    QString error;
    // The file vanishes with the directory on return, so the dataset has to be in memory by then.
    m_data = MasterDataXml::read(QDir(work.path()).filePath(dataset), &error);
    if (!m_data) {
        appendLine(error);
        return false;
    }
    return true;
}

MasterDataRefill::End MasterDataDownload::runStage(int stage) {
    MasterDataRefill &r = *m_refill;
    switch (stage) {
    case 1: return r.LoadFile();
    case 2: return r.SaveCustomer();
    case 3: return r.SaveSerialsAndPriceList();
    case 4: return r.SaveAginingAndStatemnt();
    case 5: return r.SaveElse();
    }
    return MasterDataRefill::End::Stopped;
}

// The refill is already over; this only paces the display. If stage 3 stopped, m_stagesCompleted
// is 2: 40% shows at once, 70% a second later, and the third call ends the download.
void MasterDataDownload::showStage(int stage) {
    // Where the stage stopped, the download ends when it would have run.
    if (stage > m_stagesCompleted) return end(false, StoppedText);
    static const char *const percent[] = {"", "40%", "70%", "80%", "90%"};
    if (stage < 5) {
        setProgress(QString::fromLatin1(percent[stage]));
        Timers::singleShot(1000, this, [this, stage] { showStage(stage + 1); });
        return;
    }
    // Ends without acknowledge(), so the server is not told of an update that lacks tables.
    if (m_incomplete) return end(false, IncompleteText);
    acknowledge();
}

void MasterDataDownload::acknowledge() {
    m_service->UpdatePublish(
        double(m_device),
        [this](const QString &) {
            appendLine(Stars24);
            append(Stars24 + u'\n');
            append(SuccessText + u'\n');
            append(Stars24 + u'\n' + Stars24 + u'\n');
            setProgress(QStringLiteral("100%"));
            end(true, SuccessText);
        },
        [this](const QString &message) {
            appendLine(message);
            // The refilled tables stay as they are, yet ended() carries false because the server
            // did not confirm.
            end(false, QStringLiteral("تم تحديث البيانات، لكن تعذر إبلاغ الخادم بذلك"));
        });
}

void MasterDataDownload::end(bool success, const QString &message) {
    // Guards against a second end, which would lower g_running twice.
    if (!m_running) return;
    m_running = false;
    --g_running;
    m_refill.reset();
    m_data.reset();
    removeFiles();
    // Comes last, so slots of ended() already find the counter lowered and the files removed.
    told(success, message);
}

void MasterDataDownload::told(bool success, const QString &message) {
    // Success was already logged by acknowledge(). start() also comes here directly when it
    // refuses, as no file or counter is its to clean up.
    if (!success) appendLine(message);
    setSyncEnabled(true);
    setBusy(false);
    MobileServices::current().alert(QString(), message);
    emit ended(success);
    // deleteLater(), because the caller is still running inside this object.
    if (m_released) deleteLater();
}

// Clears what an interrupted download left in the directory, matching whole names: 12.zip and
// data12.xml go, data.xml stays. It must not run during a download, whose files it would delete.
void MasterDataDownload::removeLeftovers(const QString &directory) {
    static const QRegularExpression package(QStringLiteral("^-?[0-9]+\\.zip$"));
    static const QRegularExpression dataset(QStringLiteral("^data-?[0-9]+\\.xml$"));
    QDir dir(directory);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (package.match(name).hasMatch() || dataset.match(name).hasMatch()) QFile::remove(dir.filePath(name));
    // The six question marks match the six characters QTemporaryDir puts in place of XXXXXX in
    // readDataset().
    for (const QString &name : dir.entryList({QStringLiteral("package-??????")}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
        QDir(dir.filePath(name)).removeRecursively();
}

void MasterDataDownload::removeFiles() {
    // The package carries the login password in the clear; so does a dataset that an
    // earlier version unpacked beside it.
    if (m_package.isOpen()) m_package.close();
    QFile::remove(storagePath(MasterDataPackage::packageName(m_device)));
    QFile::remove(storagePath(MasterDataPackage::datasetName(m_device)));
}
