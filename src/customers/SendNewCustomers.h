#pragma once
// Upload page of the customers made on the device: the list of those waiting, one send
// button for all of them. The server's answer is recorded even when the page was left
// while the request travelled; a customer on the wire shows as being sent and is not sent
// again until its answer is recorded.

#include "platform/View.h"

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

class LastingClient;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

class SendNewCustomers : public View {
    Q_OBJECT
public:
    SendNewCustomers();

    QListWidget *Lst = nullptr;  // rows carry Code in Qt::UserRole
    QPushButton *CmdAdd = nullptr;
    QProgressBar *bsy = nullptr;
    QLabel *er = nullptr;

    void send();
    void fill();

protected:
    void creationComplete() override;
    void viewActivate() override;

private:
    // What the server's answer does to the customers the request carried; the messages that
    // tell what went wrong (none when they were marked sent or the request carried none).
    static QStringList record(const QString &reply, const QList<QVariant> &codes);
    static QString wireKey(const QVariant &code);
    // The customers waiting that are not on the wire; `anyWaiting` whether any is waiting.
    static QList<QSqlRecord> sendable(const QSqlDatabase &db, bool *anyWaiting);
    void failed(const QString &message);

    LastingClient *m_client;
    QVariant m_device;
};
