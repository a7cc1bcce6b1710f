/*
 * Lists the orders the server lacks and runs the bulk send. Activation starts a chain:
 * GetAllWarehouse fills the warehouse list, its answer leads to GetUnPostedOrders, and the codes
 * in that answer choose the rows that RefilAll shows. A bulk send passes through startSend and
 * continueSend and ends in bulkReplied or fault. m_sending tells that this screen is sending,
 * while OnTheWire knows of a bulk send from whichever screen began it.
 */
#include "sync/UnPosted.h"

#include "core/Sql.h"
#include "core/database/ConfigTables.h"
#include "core/service/LastingClient.h"
#include "core/service/OnTheWire.h"
#include "platform/ActionBar.h"
#include "platform/ButtonCellDelegate.h"
#include "platform/MobileServices.h"
#include "platform/Navigator.h"
#include "platform/SaveFileDialog.h"
#include "platform/Timers.h"
#include "platform/ViewRegistry.h"
#include "platform/WebRequests.h"
#include "sync/DocumentListModel.h"
#include "sync/DocumentUploadXml.h"
#include "sync/OrdersHtmlExport.h"
#include "sync/ReopenDocRnd.h"
#include "sync/UnpostedQueryXml.h"
#include "sync/UploadAcceptance.h"
#include "sync/UploadDialogs.h"
#include "sync/UploadWidgets.h"
#include "sync/WarehouseRnd.h"

#include <QLabel>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// 2000000 ms is a little over 33 minutes.
constexpr int IdleTimeoutMs = 2000000;
constexpr int SendDelayMs = 300;
}  // namespace

UnPosted::UnPosted() : m_service(new Service(this)), m_bulk(new LastingClient(this)) {}

// Defined here, where Sql::OwnConnection is complete: the header just declares it, and the
// unique_ptr needs the full type to delete it.
UnPosted::~UnPosted() = default;

void UnPosted::creationComplete() {
    setTitle(QStringLiteral("الطلبيات غير المستلمة في الشركة"));
    CmdHome = actionBar()->addNavigationButton(QStringLiteral("الرئيسية"), QStringLiteral("CmdHome"));
    connect(CmdHome, &QPushButton::clicked, this, [] {
        if (Navigator *main = Navigator::main()) main->popToFirstView();
    });
    CmdExport = actionBar()->addActionButton(QStringLiteral("تصدير"), QStringLiteral("CmdExport"));
    connect(CmdExport, &QPushButton::clicked, this, &UnPosted::ExportFile);

    auto *root = new QHBoxLayout(content());
    auto *main = new QVBoxLayout;
    partiesGrid = new QTableView(content());
    partiesGrid->setObjectName(QStringLiteral("partiesGrid"));
    m_model = new DocumentListModel(this);
    DocumentListModel::setUp(partiesGrid, m_model, QStringLiteral("إعادة فتح"));
    auto *reopen = new ButtonCellDelegate(QStringLiteral("إعادة فتح"), partiesGrid);
    partiesGrid->setItemDelegateForColumn(0, reopen);
    // Type and code are looked up from the clicked row at the moment of the press, so they match
    // the rows the model holds then.
    connect(reopen, &ButtonCellDelegate::clicked, this, [this](const QModelIndex &index) {
        ReopenDocRnd(this).press(m_model->typeAt(index.row()), m_model->codeAt(index.row()));
    });
    main->addWidget(partiesGrid, 1);
    er = UploadWidgets::errorLine(content());
    main->addWidget(er);
    root->addLayout(main, 3);

    auto *side = new QVBoxLayout;
    // std::tie assigns by position, so the order of these members must follow the order in which
    // warehouseSide returns its widgets.
    std::tie(ww0, WHL, ww2, bsy, ww3, Cmd) = UploadWidgets::warehouseSide(
        side, content(), QStringLiteral("اختر المستودع ثم اضغط ترحيل"), QStringLiteral("ترحيل الكل"),
        QStringLiteral("ترحيل"));
    ww3->setEnabled(false);  // until a warehouse answer lists none, or a failed export
    root->addLayout(side, 1);
    for (QPushButton *b : {Cmd, ww0, ww3}) connect(b, &QPushButton::clicked, this, &UnPosted::startSend);
    // The registry is shared between screens, so this also runs for sends that began elsewhere.
    // With this as the context, the connection ends when the screen is deleted.
    connect(&OnTheWire::instance(), &OnTheWire::changed, this, [this] {
        m_model->showOnTheWire();
        showBulkOnTheWire();
    });
}

void UnPosted::showBulkOnTheWire() {
    // A bulk send left behind by an earlier screen is still waiting for its answer.
    const bool waiting = OnTheWire::instance().contains(OnTheWire::bulkSend());
    // ww3 is left out, as its state follows the warehouse answer and the export; a press on it
    // during the wait is turned away by startSend.
    Cmd->setEnabled(!waiting);
    ww0->setEnabled(!waiting);
}

void UnPosted::viewActivate() {
    // A return to the screen starts with no send of its own. A bulk send that still waits from
    // before is held in OnTheWire, so startSend refuses a second one all the same.
    m_sending = false;
    showBulkOnTheWire();
    ww2->setText(UploadWidgets::networkState());
    WebRequests::setIdleTimeoutMs(IdleTimeoutMs);
    // Held as a member because the replies that read through it arrive after this method has
    // returned. Each activation replaces the former connection.
    m_db = std::make_unique<Sql::OwnConnection>();
    const ConfigTables::DeviceInfo device = ConfigTables::readDeviceInfo(*m_db);
    if (!device.hasRow()) return;  // nothing can be asked without the device number
    // An empty ID is asked about as device 0; an empty ExportFile becomes 0, which bulkReplied
    // takes as no automatic export, since it tests for 1.
    m_device = device.ID.value_or(0);
    m_export = device.ExportFile.value_or(0);
    m_service->GetAllWarehouse([this](const QString &reply) { warehousesReplied(reply); },
                               [this](const QString &message) { fault(message); });
}

void UnPosted::warehousesReplied(const QString &reply) {
    const auto warehouses = UploadWidgets::showWarehouses(WHL, reply);
    if (!warehouses) return;
    if (warehouses->isEmpty()) ww3->setEnabled(true);
    bsy->hide();
    if (!m_db) return;
    QString error;
    const std::optional<QString> question = UnpostedQueryXml::build(*m_db, m_device, &error);
    if (!question) {
        // When the orders cannot be read the chain ends here, and the server is not asked.
        showError(error);
        return;
    }
    m_service->GetUnPostedOrders(*question, [this](const QString &r) { missingReplied(r); },
                                 [this](const QString &message) { fault(message); });
}

void UnPosted::missingReplied(const QString &reply) {
    const std::optional<QStringList> codes = UnpostedQueryXml::missingCodes(reply);
    // An answer that is not XML leaves both m_missing and the rows on screen as they were.
    if (!codes) return;
    // Kept so that a later RefilAll can query the database again without another request to the
    // server.
    m_missing = *codes;
    RefilAll();
}

void UnPosted::RefilAll() {
    if (m_db) {
        QString error;
        if (const auto rows = DocumentList::sentOrders(*m_db, m_missing, &error))
            m_model->setRows(*rows);
        else
            showError(error);
    }
    // Runs after a failed query and without a connection too, so a caller that used DisableAll
    // does not leave the list locked.
    EnableAll();
}

void UnPosted::DisableAll() { partiesGrid->setEnabled(false); }

void UnPosted::EnableAll() { partiesGrid->setEnabled(true); }

void UnPosted::showError(const QString &text) { er->setText(text); }

void UnPosted::startSend() {
    // m_sending covers this screen from the first press, including the 300 ms in which nothing is
    // on the wire yet; the registry covers a bulk send begun by another screen.
    if (m_sending || OnTheWire::instance().contains(OnTheWire::bulkSend())) return;
    m_sending = true;
    Cmd->hide();
    bsy->show();
    // The delay returns to the event loop, so the busy bar can be painted before continueSend
    // runs.
    Timers::singleShot(SendDelayMs, this, [this] { continueSend(); });
}

void UnPosted::continueSend() {
    // An empty list ends the send without a message, before a warehouse is demanded.
    if (m_model->rowCount() == 0) {
        endSend();
        return;
    }
    if (!WarehouseRnd::hasChoice(WHL)) {
        ww2->setText(QString::fromUtf8(UploadDialogs::ChooseWarehouse));
        endSend();
        return;
    }
    Cmd->hide();
    ww3->hide();
    bsy->show();
    // The bulk send carries no document: the server answers what it holds.
    if (!m_bulk->send(
            {OnTheWire::bulkSend()},
            [](Service &s, auto done, auto fault) {
                s.SaveOrdersNew(QString::fromLatin1(DocumentUploadXml::EmptyMessage), done, fault);
            },
            &UnPosted::recordBulk, [this](const QString &, const QStringList &failures) { bulkReplied(failures); },
            [this](const QString &message) { fault(message); })) {
        endSend();  // another screen's bulk send is still waiting for its answer
        return;
    }
    // Wipes what ww2 showed before, such as the demand to choose a warehouse from an earlier try.
    ww2->setText(QStringLiteral(" "));
}

// Static and with its own connection, because the answer may come when the screen and its m_db are
// gone. An empty list means success; otherwise item 0 is the general message and item 1 the cause,
// which bulkReplied reads.
QStringList UnPosted::recordBulk(const QString &reply) {
    const Sql::OwnConnection db;
    QString error;
    if (UploadAcceptance::applyNamed(db, reply, &error)) return {};
    return {QString::fromUtf8(UploadDialogs::SendFailed), error};
}

void UnPosted::bulkReplied(const QStringList &failures) {
    // The export puts the unsent orders in the list; after a recorded answer the code below
    // replaces them with the unsent documents.
    if (m_export == 1) ExportFile();  // a failed export does not stop the answer's handling
    const Sql::OwnConnection db;
    QString error = failures.value(1);
    std::optional<QList<DocumentListRow>> rows;
    // The rows are read only when the answer was recorded, so the one test of rows below covers a
    // failed recording and a failed read alike.
    if (failures.isEmpty()) rows = DocumentList::unsentDocuments(db, &error);
    if (rows) {
        m_model->setRows(*rows);
        MobileServices::current().alert(QString(), QString::fromUtf8(UploadDialogs::Done));
    } else {
        showError(error);
        MobileServices::current().alert(QString(), QString::fromUtf8(UploadDialogs::SendFailed));
    }
    endSend();
}

// Brings back the controls that startSend and continueSend hid, and lets the next press through.
void UnPosted::endSend() {
    m_sending = false;
    bsy->hide();
    Cmd->show();
    ww3->show();
}

// Serves the activation requests as well as the bulk send, so it resets the busy bar and m_sending
// whichever of them failed.
void UnPosted::fault(const QString &message) {
    er->setText(message);
    Cmd->show();
    MobileServices::current().alert(QString(), QString::fromUtf8(UploadDialogs::SendFailed));
    bsy->hide();
    m_sending = false;
}

void UnPosted::ExportFile() {
    if (m_model->rowCount() == 0) return;
    bsy->show();
    // After a successful export ww3 stays disabled; this method enables it again only when the
    // rows cannot be read.
    ww3->setEnabled(false);
    const Sql::OwnConnection db;
    ww2->setText(QStringLiteral(" "));
    SaveFileDialog::offer(OrdersHtmlExport::bytes(), QString::fromLatin1(OrdersHtmlExport::SuggestedName));
    QString error;
    const auto rows = DocumentList::unsentOrders(db, &error);
    if (!rows) {
        er->setText(error);
        ww3->setEnabled(true);
        bsy->hide();
        return;
    }
    m_model->setRows(*rows);
    bsy->hide();
}

VX_REGISTER_VIEW(UnPosted, "UnPosted")
