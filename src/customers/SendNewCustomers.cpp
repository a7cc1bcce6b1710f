/*
 * Lists new customers waiting for upload and sends those not already on the wire in one request.
 * send builds the payload and hands the client its wire keys and callbacks; record turns the reply
 * into stored state and a list of failures, after which the screen shows the first failure and
 * refills. OnTheWire is the shared record of what is being sent: it labels rows, filters the
 * request and triggers refills when it changes.
 */
#include "customers/SendNewCustomers.h"

#include "core/Sql.h"
#include "core/service/LastingClient.h"
#include "core/service/OnTheWire.h"
#include "customers/CustomerDialogs.h"
#include "core/database/ConfigTables.h"
#include "customers/NewCustomersXml.h"
#include "platform/ViewRegistry.h"
#include "sync/UploadDialogs.h"

#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlRecord>
#include <QVBoxLayout>

SendNewCustomers::SendNewCustomers() : m_client(new LastingClient(this)) {}

void SendNewCustomers::creationComplete() {
    auto *layout = new QVBoxLayout(content());
    Lst = new QListWidget(content());
    Lst->setObjectName(QStringLiteral("Lst"));
    CmdAdd = new QPushButton(QStringLiteral("إرسال الزبائن الجدد"), content());
    CmdAdd->setObjectName(QStringLiteral("CmdAdd"));
    bsy = new QProgressBar(content());
    bsy->setObjectName(QStringLiteral("bsy"));
    // An equal minimum and maximum of 0 makes Qt show a moving busy bar instead of a percentage.
    bsy->setRange(0, 0);
    bsy->hide();
    er = new QLabel(content());
    er->setObjectName(QStringLiteral("er"));
    er->setWordWrap(true);
    layout->addWidget(Lst, 1);
    layout->addWidget(bsy);
    layout->addWidget(er);
    layout->addWidget(CmdAdd);
    connect(CmdAdd, &QPushButton::clicked, this, &SendNewCustomers::send);
    connect(&OnTheWire::instance(), &OnTheWire::changed, this, [this](const QString &key) {
        // The key built from an empty code serves as the prefix of the new customer keys, so
        // changes for other kinds of upload do not reload the list.
        if (key.startsWith(OnTheWire::newCustomer(QString()))) fill();
    });
}

QString SendNewCustomers::wireKey(const QVariant &code) { return OnTheWire::newCustomer(code.toString()); }

void SendNewCustomers::viewActivate() {
    const Sql::OwnConnection db;
    const std::optional<qint64> device = ConfigTables::readDeviceInfo(db).deviceNumber();
    // An invalid QVariant stands for no device number; the button is then hidden and send returns
    // at once.
    m_device = device ? QVariant(*device) : QVariant();
    CmdAdd->setVisible(device.has_value());
    fill();
}

// The rows and the button come from two different waiting queries, so the button's state cannot be
// derived from the number of rows shown.
void SendNewCustomers::fill() {
    Lst->clear();
    const Sql::OwnConnection db;
    for (const QSqlRecord &r : NewCustomersXml::waiting(db, true)) {
        const QVariant code = r.value(QStringLiteral("Code"));
        QString text = QStringLiteral("%1  %2").arg(code.toString(), r.value(QStringLiteral("Name")).toString());
        if (OnTheWire::instance().contains(wireKey(code)))
            text += QStringLiteral("  (") + QString::fromUtf8(UploadDialogs::BeingSent) + u')';
        auto *item = new QListWidgetItem(text, Lst);
        item->setData(Qt::UserRole, code);
    }
    // Nothing to send while every customer waiting is on the wire.
    bool anyWaiting = false;
    // With three waiting and one on the wire the button is enabled; with all three on the wire it
    // is disabled; with none waiting it is enabled.
    CmdAdd->setEnabled(!sendable(db, &anyWaiting).isEmpty() || !anyWaiting);
}

// anyWaiting is set before the filter runs, which lets callers tell an empty result because
// nothing waits from one because everything is being sent.
QList<QSqlRecord> SendNewCustomers::sendable(const QSqlDatabase &db, bool *anyWaiting) {
    QList<QSqlRecord> out = NewCustomersXml::waiting(db, false);
    if (anyWaiting) *anyWaiting = !out.isEmpty();
    out.removeIf([](const QSqlRecord &r) {
        return OnTheWire::instance().contains(wireKey(r.value(QStringLiteral("Code"))));
    });
    return out;
}

void SendNewCustomers::send() {
    if (!m_device.isValid()) return;
    // Customers already on the wire stay out of the request: they go once, with their own answer.
    NewCustomersXml::Payload payload;
    {
        const Sql::OwnConnection db;
        bool anyWaiting = false;
        const QList<QSqlRecord> customers = sendable(db, &anyWaiting);
        if (anyWaiting && customers.isEmpty()) return;  // every one of them is on the wire
        payload = NewCustomersXml::build(customers, m_device);
    }
    // Taken from the payload rather than from the queried customers, so the wire keys and the
    // later marking cover the codes that build reported.
    const QList<QVariant> codes = payload.codes;
    QStringList keys;
    for (const QVariant &code : codes) keys << wireKey(code);
    er->clear();
    bsy->show();
    // The first callback borrows the local payload, so the client has to run it before send
    // returns. The reply callback holds its own copy of the codes and does not capture the screen,
    // so recording an answer depends on none of its members.
    m_client->send(
        keys, [&payload](Service &s, auto done, auto fault) { s.SaveNewCustomers(payload.text, done, fault); },
        [codes](const QString &reply) { return record(reply, codes); },
        [this](const QString &, const QStringList &failures) {
            bsy->hide();
            if (!failures.isEmpty()) er->setText(failures.first());
            fill();
        },
        [this](const QString &message) { failed(message); });
}

// An empty list means success. An unreadable reply is a failure, and so is a count of 0 when codes
// were sent; 0 for an empty request is fine. The function opens its own connection because the one
// used to build the request is closed by the time the reply comes.
QStringList SendNewCustomers::record(const QString &reply, const QList<QVariant> &codes) {
    const QString failed = QString::fromUtf8(CustomerDialogs::UploadFailed);
    const std::optional<int> confirmed = NewCustomersXml::confirmedCount(reply);
    if (!confirmed) return {failed};
    // None taken over: they stay waiting.
    if (*confirmed == 0) return codes.isEmpty() ? QStringList() : QStringList{failed};
    QString error;
    const Sql::OwnConnection db;
    if (!NewCustomersXml::markSent(db, codes, &error)) return {failed + QStringLiteral(": ") + error};
    return {};
}

// Unlike the callback for a finished call, this does not refill the list; rows change here when
// OnTheWire reports a changed key.
void SendNewCustomers::failed(const QString &message) {
    bsy->hide();
    er->setText(message);
}

VX_REGISTER_VIEW(SendNewCustomers, "SendNewCustomers")
