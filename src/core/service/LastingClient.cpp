#include "core/service/LastingClient.h"

#include "core/Sql.h"
#include "core/service/OnTheWire.h"
#include "platform/MobileServices.h"
#include "platform/Timers.h"

#include <sqlite3.h>

namespace {
// Whether the database file takes a write now. Under a write lock that another connection
// holds, a record would freeze the screens for the driver's busy time-out and then fail.
bool takesWrites() {
    const Sql::OwnConnection own;
    sqlite3 *handle = Sql::sqliteHandle(own);
    if (!handle) return true;  // the record itself tells what is wrong
    sqlite3_busy_timeout(handle, 0);
    const int rc = sqlite3_exec(handle, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
    return rc != SQLITE_BUSY && rc != SQLITE_LOCKED;
}
}  // namespace

LastingClient::LastingClient(QObject *screen) : m_service(new Service(this)), m_screen(screen) {
    if (screen)
        connect(screen, &QObject::destroyed, this, [this] {
            if (!isPending()) deleteLater();
        });
}

LastingClient::~LastingClient() = default;

void LastingClient::send(const Call &call, Record record, Answered answered, Service::FaultHandler faulted) {
    sendClaimed({}, call, std::move(record), std::move(answered), std::move(faulted));
}

bool LastingClient::send(const QStringList &wireKeys, const Call &call, Record record, Answered answered,
                         Service::FaultHandler faulted) {
    if (!OnTheWire::instance().claim(wireKeys)) return false;
    sendClaimed(wireKeys, call, std::move(record), std::move(answered), std::move(faulted));
    return true;
}

void LastingClient::sendClaimed(const QStringList &wireKeys, const Call &call, Record record, Answered answered,
                                Service::FaultHandler faulted) {
    ++m_pending;
    call(
        *m_service,
        [this, wireKeys, record = std::move(record), answered = std::move(answered)](const QString &reply) {
            recordAnswer(wireKeys, record, answered, reply);
        },
        [this, wireKeys, faulted = std::move(faulted)](const QString &message) {
            // Nothing was recorded: what the call carried is still waiting to be sent.
            OnTheWire::instance().release(wireKeys);
            if (m_screen && faulted) faulted(message);
            settled();
        });
}

void LastingClient::recordAnswer(const QStringList &wireKeys, const Record &record, const Answered &answered,
                                 const QString &reply) {
    // An answer is never dropped for a file that is busy for a moment: it waits, its items
    // still on the wire, and is recorded once the file takes writes again.
    if (record && !takesWrites()) {
        Timers::singleShot(RecordRetryMs, this,
                           [this, wireKeys, record, answered, reply] { recordAnswer(wireKeys, record, answered, reply); });
        return;
    }
    const QStringList failures = record ? record(reply) : QStringList();
    // Off the wire once recorded, before any screen looks again.
    OnTheWire::instance().release(wireKeys);
    if (m_screen && answered)
        answered(reply, failures);
    else
        tell(failures);  // no screen to tell what went wrong
    settled();
}

void LastingClient::settled() {
    --m_pending;
    if (!m_screen && !isPending()) deleteLater();
}

void LastingClient::tell(const QStringList &messages) {
    if (messages.isEmpty()) return;
    MobileServices::current().alert(QString(), messages.first(), [rest = messages.mid(1)] { tell(rest); });
}
