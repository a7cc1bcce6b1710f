#pragma once
// Upload page of the customers made on the device: the list of those waiting, one send
// button for all of them.

#include "platform/View.h"

#include <QVariant>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class Service;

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
    void replied(const QString &reply, const QList<QVariant> &codes);
    void failed(const QString &message);

    Service *m_service;
    QVariant m_device;
};
