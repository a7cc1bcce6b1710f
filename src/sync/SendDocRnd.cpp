/*
 * Uploads one document when its row is pressed and records the server's answer. press locks the
 * list, builds the message and takes a copy of the stored rows, then hands both to the lasting
 * client under the document's wire key. The answer goes through record, which compares against
 * those rows before marking the document; after that the list is refilled or just enabled again.
 * Each way out of press after the lock has to lead to RefilAll or EnableAll.
 */
#include "sync/SendDocRnd.h"

#include "core/Sql.h"
#include "core/service/LastingClient.h"
#include "core/service/OnTheWire.h"
#include "platform/MobileServices.h"
#include "sync/DocumentUploadXml.h"
#include "sync/SendListHost.h"
#include "sync/UploadAcceptance.h"
#include "sync/UploadDialogs.h"

using Outcome = DocumentUploadXml::Message::Outcome;

SendDocRnd::SendDocRnd(SendListHost *list, const QString &type, const QVariant &code, QObject *parent)
    : QObject(parent), m_list(list), m_type(type), m_code(code), m_client(new LastingClient(this)) {
    m_client->service()->setShowBusyCursor(true);
}

SendDocRnd::~SendDocRnd() = default;

Service *SendDocRnd::service() const { return m_client->service(); }

void SendDocRnd::tell(const QString &title, const QString &message, const QString &then) {
    // The second alert opens from the callback of the first, so the two messages follow each
    // other.
    MobileServices::current().alert(title, message, [then] {
        if (!then.isEmpty()) MobileServices::current().alert(QString(), then);
    });
}

QString SendDocRnd::wireKey() const { return OnTheWire::document(m_type, m_code.toString()); }

void SendDocRnd::press() {
    // Sent already and not answered yet: a second copy would reach the server.
    if (OnTheWire::instance().contains(wireKey())) return;
    m_list->DisableAll();
    DocumentUploadXml::Message m;
    std::optional<QByteArray> sentRows;
    {
        // The block closes this connection before the request goes out; record opens its own when
        // the answer comes.
        const Sql::OwnConnection db;
        m = DocumentUploadXml::build(db, m_type, m_code, m_list->MainCode());
        if (m.outcome == Outcome::Ready) {
            // Without the stored rows the answer could not be matched to what was sent, so a
            // failed read stops the upload.
            sentRows = UploadAcceptance::storedRows(db, m_type, m_code, &m.error);
            if (!sentRows) m.outcome = Outcome::Failed;
        }
    }
    switch (m.outcome) {
    case Outcome::Ready:
        // The request callback borrows m by reference and may run only while press is active. The
        // recording callback copies the type, code and rows and calls a static method, so it does
        // not need this cell.
        if (m_client->send(
                {wireKey()}, [&m](Service &s, auto done, auto fault) { s.SaveOrdersNew(m.text, done, fault); },
                [type = m_type, code = m_code, rows = *sentRows](const QString &reply) {
                    return record(type, code, rows, reply);
                },
                [this](const QString &, const QStringList &failures) {
                    if (failures.isEmpty()) {
                        m_list->RefilAll();
                        return;
                    }
                    LastingClient::tell(failures);
                    m_list->EnableAll();
                },
                [this](const QString &) { failed(); }))
            return;
        break;
    case Outcome::NoHeader: tell(QString(), QString::fromUtf8(UploadDialogs::NotUnsentAnyMore)); break;
    case Outcome::NoLines: tell(QString(), QString::fromUtf8(UploadDialogs::NoLinesToSend)); break;
    case Outcome::Failed: tell(QString(), QString::fromUtf8(UploadDialogs::SendFailed), m.error); break;
    }
    // Reached on every path except a successful hand-over to the client, to undo DisableAll.
    m_list->EnableAll();
}

QStringList SendDocRnd::record(const QString &type, const QVariant &code, const QByteArray &sentRows,
                               const QString &reply) {
    const QString refused = QString::fromUtf8(UploadDialogs::SendFailed);
    if (!UploadAcceptance::isAccepted(reply)) return {refused};
    QString error;
    const Sql::OwnConnection db;
    if (!UploadAcceptance::apply(db, type, code, sentRows, &error)) {
        // This message explains itself and stands alone; other errors follow the general refusal.
        if (error == QString::fromUtf8(UploadDialogs::ChangedWhileSent)) return {error};
        return error.isEmpty() ? QStringList{refused} : QStringList{refused, error};
    }
    return {};
}

void SendDocRnd::failed() {
    tell(QString::fromUtf8(UploadDialogs::ErrorTitle), QString::fromUtf8(UploadDialogs::ServerUnreachable));
    m_list->EnableAll();
}
