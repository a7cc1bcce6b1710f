#pragma once
// A web-service client for sends whose answer must be recorded: it belongs to no screen, so
// leaving the screen that made a call does not drop the call's answer. Each answer is
// recorded first; the screen is told only while it is still there. Once the screen is gone,
// what recording said went wrong is shown in dialogs, and the client deletes itself as soon
// as no call is pending. An answer that arrives while another connection holds the database
// file's write lock waits for it, RecordRetryMs at a time, still pending and on the wire.

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>

#include "core/service/Service.h"

class LastingClient : public QObject {
    Q_OBJECT
public:
    static constexpr int RecordRetryMs = 1000;

    // `screen`: the object whose end releases the client.
    explicit LastingClient(QObject *screen);
    ~LastingClient() override;

    Service *service() const { return m_service; }
    bool isPending() const { return m_pending > 0; }

    // Makes one call of `service()` with the two handlers it is given.
    using Call = std::function<void(Service &, Service::TextHandler, Service::FaultHandler)>;
    // Records an answer, whatever became of the screen; gives the messages that tell what
    // went wrong, in order (none when it was recorded).
    using Record = std::function<QStringList(const QString &reply)>;
    using Answered = std::function<void(const QString &reply, const QStringList &failures)>;

    void send(const Call &call, Record record, Answered answered, Service::FaultHandler faulted);
    // The same for the items `wireKeys` name (see OnTheWire): they are on the wire from here
    // until their answer or fault has been recorded. Sends nothing and gives false when one of
    // them is on the wire already.
    bool send(const QStringList &wireKeys, const Call &call, Record record, Answered answered,
              Service::FaultHandler faulted);

    // Each message in a dialog with an empty title, one after the other.
    static void tell(const QStringList &messages);

private:
    void sendClaimed(const QStringList &wireKeys, const Call &call, Record record, Answered answered,
                     Service::FaultHandler faulted);
    void recordAnswer(const QStringList &wireKeys, const Record &record, const Answered &answered,
                      const QString &reply);
    void settled();

    Service *m_service;
    QPointer<QObject> m_screen;
    int m_pending = 0;
};
