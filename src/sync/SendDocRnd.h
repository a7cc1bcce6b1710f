#pragma once
// The send cell of one row of the send list: a press uploads the row's document with its own
// web-service client and connection and, on the server's "1", marks it sent. Whatever the
// outcome, the list takes taps again afterwards.

#include <QObject>
#include <QString>
#include <QVariant>
#include <memory>

class SendListHost;
class Service;
namespace Sql { class OwnConnection; }

class SendDocRnd : public QObject {
    Q_OBJECT
public:
    SendDocRnd(SendListHost *list, const QString &type, const QVariant &code, QObject *parent = nullptr);
    ~SendDocRnd() override;

    QString type() const { return m_type; }
    QVariant code() const { return m_code; }
    Service *service() const { return m_service; }

    void press();

private:
    void replied(const QString &reply);
    void failed();
    void tell(const QString &title, const QString &message, const QString &then = {});

    SendListHost *m_list;
    QString m_type;
    QVariant m_code;
    Service *m_service;
    std::unique_ptr<Sql::OwnConnection> m_db;
};
