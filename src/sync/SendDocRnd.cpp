#include "sync/SendDocRnd.h"

#include "core/Sql.h"
#include "core/service/Service.h"
#include "platform/MobileServices.h"
#include "sync/DocumentUploadXml.h"
#include "sync/SendListHost.h"
#include "sync/UploadAcceptance.h"
#include "sync/UploadDialogs.h"

using Outcome = DocumentUploadXml::Message::Outcome;

SendDocRnd::SendDocRnd(SendListHost *list, const QString &type, const QVariant &code, QObject *parent)
    : QObject(parent), m_list(list), m_type(type), m_code(code), m_service(new Service(this)) {
    m_service->setShowBusyCursor(true);
}

SendDocRnd::~SendDocRnd() = default;

void SendDocRnd::tell(const QString &title, const QString &message, const QString &then) {
    MobileServices::current().alert(title, message, [then] {
        if (!then.isEmpty()) MobileServices::current().alert(QString(), then);
    });
}

void SendDocRnd::press() {
    m_list->DisableAll();
    m_db = std::make_unique<Sql::OwnConnection>();
    const DocumentUploadXml::Message m = DocumentUploadXml::build(*m_db, m_type, m_code, m_list->MainCode());
    switch (m.outcome) {
    case Outcome::Ready:
        m_service->SaveOrdersNew(m.text, [this](const QString &reply) { replied(reply); },
                                 [this](const QString &) { failed(); });
        return;
    case Outcome::NoHeader: tell(QString(), QString::fromUtf8(UploadDialogs::NotUnsentAnyMore)); break;
    case Outcome::NoLines: tell(QString(), QString::fromUtf8(UploadDialogs::NoLinesToSend)); break;
    case Outcome::Failed: tell(QString(), QString::fromUtf8(UploadDialogs::SendFailed), m.error); break;
    }
    m_list->EnableAll();
}

void SendDocRnd::replied(const QString &reply) {
    if (!UploadAcceptance::isAccepted(reply)) {
        tell(QString(), QString::fromUtf8(UploadDialogs::SendFailed));
        m_list->EnableAll();
        return;
    }
    QString error;
    if (!m_db || !UploadAcceptance::apply(*m_db, m_type, m_code, &error)) {
        tell(QString(), QString::fromUtf8(UploadDialogs::SendFailed), error);
        m_list->EnableAll();
        return;
    }
    m_list->RefilAll();
}

void SendDocRnd::failed() {
    tell(QString::fromUtf8(UploadDialogs::ErrorTitle), QString::fromUtf8(UploadDialogs::ServerUnreachable));
    m_list->EnableAll();
}
