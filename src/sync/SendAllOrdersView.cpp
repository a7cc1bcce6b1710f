/*
 * Lists the documents still to be sent, after settling with the server which of the recorded ones
 * it already holds. Activation opens m_db and reads the device row, confirm sends the question
 * with the grid shut, and firstFill shows the list and asks for the warehouses. m_db must be open
 * before confirm or showList can read. A press on a row goes to a SendDocRnd kept per document,
 * not per row.
 */
#include "sync/SendAllOrdersView.h"

#include "core/Sql.h"
#include "core/service/LastingClient.h"
#include "core/service/OnTheWire.h"
#include "core/service/Service.h"
#include "platform/ActionBar.h"
#include "platform/ButtonCellDelegate.h"
#include "platform/MailLink.h"
#include "platform/MobileServices.h"
#include "platform/ViewRegistry.h"
#include "platform/WebRequests.h"
#include "sync/DocumentListModel.h"
#include "sync/SendAll.h"
#include "sync/SendDocRnd.h"
#include "sync/SentCheckXml.h"
#include "sync/UploadDialogs.h"
#include "sync/UploadSettings.h"
#include "sync/UploadWidgets.h"

#include <QLabel>
#include <QListView>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlRecord>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// 2,000 seconds, a little over 33 minutes.
constexpr int UploadIdleTimeoutMs = 2000000;
}

SendAllOrdersView::SendAllOrdersView() : m_service(new Service(this)), m_checks(new LastingClient(this)) {}

// Defined here, where Sql.h has made the type held by m_db complete, as unique_ptr needs to
// destroy it.
SendAllOrdersView::~SendAllOrdersView() = default;

void SendAllOrdersView::creationComplete() {
    // A bar of its own under the hub's, for the mail link of the list.
    setTitle(QStringLiteral("المستندات غير المرحلة"));
    CmdMail = actionBar()->addActionButton(QStringLiteral("مراسلة الدعم"), QStringLiteral("CmdMail"));
    connect(CmdMail, &QPushButton::clicked, this, &SendAllOrdersView::openMail);
    auto *root = new QHBoxLayout(content());
    auto *main = new QVBoxLayout;
    partiesGrid = new QTableView(content());
    partiesGrid->setObjectName(QStringLiteral("partiesGrid"));
    m_model = new DocumentListModel(this);
    DocumentListModel::setUp(partiesGrid, m_model, QStringLiteral("إرسال"));
    auto *send = new ButtonCellDelegate(QStringLiteral("إرسال"), partiesGrid);
    partiesGrid->setItemDelegateForColumn(0, send);
    connect(send, &ButtonCellDelegate::clicked, this, [this](const QModelIndex &index) {
        // The row is looked up at the moment of the press, so a refill between two presses cannot
        // send the wrong document.
        if (SendDocRnd *c = cell(index.row())) c->press();
    });
    main->addWidget(partiesGrid, 1);
    connect(&OnTheWire::instance(), &OnTheWire::changed, m_model, &DocumentListModel::showOnTheWire);
    bsy = UploadWidgets::busyBar(content());
    main->addWidget(bsy);
    er = UploadWidgets::errorLine(content());
    main->addWidget(er);
    root->addLayout(main, 3);

    auto *side = new QVBoxLayout;
    auto *caption = new QLabel(QStringLiteral("المستودعات"), content());
    caption->setStyleSheet(QStringLiteral("font-weight: bold;"));
    side->addWidget(caption);
    WHL = UploadWidgets::warehouseList(content());
    side->addWidget(WHL, 1);
    ww2 = UploadWidgets::noteLine(content());
    side->addWidget(ww2);
    Cmd = new QPushButton(QStringLiteral("مراسلة الدعم"), content());
    Cmd->setObjectName(QStringLiteral("Cmd"));
    Cmd->hide();
    connect(Cmd, &QPushButton::clicked, this, &SendAllOrdersView::openMail);
    side->addWidget(Cmd);
    root->addLayout(side, 1);
}

// Gives the sender object of the document in `row`, made on first use; null when the row is out of
// range. The key is type and code, as in "A|15", so a document that moves from row 4 to row 2
// after a refill keeps its object and whatever state that holds.
SendDocRnd *SendAllOrdersView::cell(int row) {
    if (row < 0 || row >= m_model->rowCount()) return nullptr;
    const QString type = m_model->typeAt(row);
    const QVariant code = m_model->codeAt(row);
    const QString key = type + u'|' + code.toString();
    // A reference into m_cells: the assignment below stores the new object there.
    SendDocRnd *&c = m_cells[key];
    if (!c) c = new SendDocRnd(this, type, code, this);
    return c;
}

void SendAllOrdersView::viewActivate() {
    WebRequests::setIdleTimeoutMs(UploadIdleTimeoutMs);
    watchNetwork();
    ww2->setText(UploadWidgets::networkState());
    if (auto *hub = host<SendAll>()) hub->setTabBarShown(false);
    // Each activation replaces the connection, and it has to happen before confirm, which reads
    // through it.
    m_db = std::make_unique<Sql::OwnConnection>();
    const QList<QSqlRecord> devices = Sql::select(*m_db, QStringLiteral("SELECT ID, ExportFile FROM DeviceInfo"));
    // Without a device row neither the check nor the list is started.
    if (devices.isEmpty()) return;
    // With several rows the last ID is the one kept, while a single ExportFile of 1 is enough to
    // show the button.
    for (const QSqlRecord &r : devices) {
        m_mainCode = r.value(0).toLongLong();
        if (r.value(1).toInt() == 1) Cmd->show();
    }
    confirm();
}

// Asks the server which recorded documents it holds, before the list is first filled. If the
// records cannot be read, the error is shown and the list is not filled.
void SendAllOrdersView::confirm() {
    QString error;
    const std::optional<QList<SentCheckXml::Key>> recorded = SentCheckXml::recorded(*m_db, &error);
    if (!recorded) {
        er->setText(error);
        return;
    }
    // A document on the wire is left out: its answer replaces its row. The others stay on the
    // wire until the answer is recorded, so none is sent, un-posted or changed meanwhile.
    QList<SentCheckXml::Key> asked;
    // `asked` and `keys` grow together, one key per document. Records of A 7, A 7 again and A 9,
    // with A 9 on the wire, leave just A 7 in both.
    QStringList keys;
    for (const SentCheckXml::Key &k : *recorded) {
        const QString key = OnTheWire::document(k.first, k.second);
        if (OnTheWire::instance().contains(key) || keys.contains(key)) continue;
        asked << k;
        keys << key;
    }
    // With nothing to ask there is no answer to wait for, so the list is filled at once.
    if (asked.isEmpty()) {
        firstFill();
        return;
    }
    DisableAll();
    // The first handler refers to this call's locals and so may run only while send is running.
    // The recorder has its own copy of `asked` and opens its own connection, so it depends on
    // neither this call nor m_db.
    m_checks->send(
        keys,
        [&](Service &s, auto done, auto fault) { s.CheckSent(SentCheckXml::build(asked, m_mainCode), done, fault); },
        [asked](const QString &reply) {
            const std::optional<QList<SentCheckXml::Key>> held = SentCheckXml::confirmed(reply);
            if (!held) return QStringList();  // nothing settled; the next check asks again
            QString error;
            const Sql::OwnConnection db;
            if (SentCheckXml::settle(db, asked, *held, &error)) return QStringList();
            return QStringList{QString::fromUtf8(UploadDialogs::CheckNotRecorded) + error};
        },
        [this](const QString &reply, const QStringList &failures) { confirmed(reply, failures); },
        [this](const QString &message) { fault(message); });
}

void SendAllOrdersView::confirmed(const QString &reply, const QStringList &failures) {
    // An answer that could not be read or recorded leaves the list shut until the next check.
    if (!failures.isEmpty()) er->setText(failures.first());
    // The recorder reports no failure for an unreadable reply, so the reply is parsed once more
    // here to keep the list shut in that case.
    if (!failures.isEmpty() || !SentCheckXml::confirmed(reply)) return;
    bsy->hide();
    // Filled before the grid is enabled, so that no press can meet a row from before the check.
    firstFill();
    EnableAll();
}

// This fill shows rounded totals; a refill through RefilAll asks for the exact ones.
void SendAllOrdersView::firstFill() {
    bsy->hide();
    showList(true);
    m_service->GetAllWarehouse([this](const QString &reply) { warehousesReplied(reply); },
                               [this](const QString &message) { fault(message); });
}

void SendAllOrdersView::showList(bool rounded) {
    // Before the first activation there is no connection, and a refill then does nothing.
    if (!m_db) return;
    QString error;
    const auto rows = DocumentList::sendList(*m_db, rounded ? DocumentList::Totals::Rounded : DocumentList::Totals::Exact, &error);
    // On a failed read the former rows stay, since setRows is not reached.
    if (!rows) {
        er->setText(error);
        return;
    }
    m_model->setRows(*rows);
}

void SendAllOrdersView::warehousesReplied(const QString &reply) {
    if (!UploadWidgets::showWarehouses(WHL, reply)) return;
    bsy->hide();
}

// Serves both the check and the warehouse request. It brings up the support button whatever
// ExportFile says, and the hub's back button, so the user has a way out.
void SendAllOrdersView::fault(const QString &message) {
    er->setText(message);
    Cmd->show();
    MobileServices::current().alert(QString(), QString::fromUtf8(UploadDialogs::SendFailed));
    bsy->hide();
    if (auto *hub = host<SendAll>()) hub->showBack();
}

void SendAllOrdersView::DisableAll() { partiesGrid->setEnabled(false); }

void SendAllOrdersView::RefilAll() {
    showList(false);
    EnableAll();
}

void SendAllOrdersView::EnableAll() { partiesGrid->setEnabled(true); }

// Connects at most once however often the view is activated; otherwise each change of the network
// would start several probes. The flag is set before the backend is tried, so a device without one
// is not tried again.
void SendAllOrdersView::watchNetwork() {
    if (m_watching) return;
    m_watching = true;
    if (!QNetworkInformation::loadDefaultBackend() || !QNetworkInformation::instance()) return;
    connect(QNetworkInformation::instance(), &QNetworkInformation::reachabilityChanged, this,
            &SendAllOrdersView::probe);
}

// The note comes from a real HEAD request, not from the reachability value, because a network can
// be up without the address answering. An HTTP error such as 404 also counts as disconnected.
void SendAllOrdersView::probe() {
    const QString address = UploadSettings::load().probeAddress;
    if (address.isEmpty()) return;  // no address of the installation's: nothing is probed
    if (!m_probe) m_probe = new QNetworkAccessManager(this);
    QNetworkReply *reply = m_probe->head(QNetworkRequest(QUrl(address)));
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        // The reply is still emitting its signal here, so it is deleted later from the event loop.
        reply->deleteLater();
        ww2->setText(reply->error() == QNetworkReply::NoError ? QStringLiteral("Internet Is OK")
                                                               : QStringLiteral("Internet Has Been Disconnected"));
    });
}

void SendAllOrdersView::openMail() {
    MailLink::open(UploadSettings::load().supportMailbox, QStringLiteral("test_subject"), QStringLiteral("testBody"));
}

// SendAll passes this same name to addTab, so the two must change together.
VX_REGISTER_VIEW(SendAllOrdersView, "SendAllOrdersView")
