#include "core/service/LastingClient.h"

#include "core/service/OnTheWire.h"
#include "platform/MobileServices.h"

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
            const QStringList failures = record ? record(reply) : QStringList();
            // Off the wire once recorded, before any screen looks again.
            OnTheWire::instance().release(wireKeys);
            if (m_screen && answered)
                answered(reply, failures);
            else
                tell(failures);  // no screen to tell what went wrong
            settled();
        },
        [this, wireKeys, faulted = std::move(faulted)](const QString &message) {
            // Nothing was recorded: what the call carried is still waiting to be sent.
            OnTheWire::instance().release(wireKeys);
            if (m_screen && faulted) faulted(message);
            settled();
        });
}

void LastingClient::settled() {
    --m_pending;
    if (!m_screen && !isPending()) deleteLater();
}

void LastingClient::tell(const QStringList &messages) {
    if (messages.isEmpty()) return;
    MobileServices::current().alert(QString(), messages.first(), [rest = messages.mid(1)] { tell(rest); });
}
