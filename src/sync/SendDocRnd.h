#pragma once
// The send cell of one row of the send list: a press uploads the row's document and, on the
// server's "1", marks it sent. The call belongs to a client that outlives the cell, so an
// answer that arrives after the list was left is still recorded. While the list is there it
// takes taps again afterwards, whatever the outcome. While the document is on the wire a
// press does nothing, and the answer marks only the document as it was sent.

#include <QObject>
#include <QString>
#include <QVariant>

class LastingClient;
class SendListHost;
class Service;

class SendDocRnd : public QObject {
    Q_OBJECT
public:
    SendDocRnd(SendListHost *list, const QString &type, const QVariant &code, QObject *parent = nullptr);
    ~SendDocRnd() override;

    QString type() const { return m_type; }
    QVariant code() const { return m_code; }
    Service *service() const;

    void press();

private:
    // What the server's answer does to the document, on a connection of its own; the
    // messages that tell what went wrong (none when it was marked sent).
    static QStringList record(const QString &type, const QVariant &code, const QByteArray &sentRows,
                              const QString &reply);
    QString wireKey() const;
    void failed();
    static void tell(const QString &title, const QString &message, const QString &then = {});

    SendListHost *m_list;
    QString m_type;
    QVariant m_code;
    LastingClient *m_client;
};
