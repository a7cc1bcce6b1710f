/*
 * Runs one photo upload tab from activation to the end of a pass. Activation lists the waiting
 * photos and then asks for the warehouses; a pass copies the sendable serials into m_queue and
 * works from its head, sendHead putting one photo on the wire and answered removing it before the
 * next. Subclasses supply the cells, the queued serials and the service call. endPass, stopPass
 * and an upload fault each clear m_queue and m_sending, which lets a later press start a new pass.
 */
#include "sync/PhotoUploadView.h"

#include "core/Sql.h"
#include "core/database/ConfigTables.h"
#include "core/service/LastingClient.h"
#include "core/service/OnTheWire.h"
#include "platform/ActionBar.h"
#include "platform/CaptionHeaderRenderer.h"
#include "sync/ImageUploadXml.h"
#include "sync/SendAll.h"
#include "sync/UploadDialogs.h"
#include "sync/UploadWidgets.h"
#include "sync/WarehouseRnd.h"

#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScroller>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

PhotoUploadView::PhotoUploadView(PhotoUploads::Kind kind)
    : m_kind(kind), m_service(new Service(this)), m_uploads(new LastingClient(this)) {}

Service *PhotoUploadView::uploads() const { return m_uploads->service(); }

void PhotoUploadView::creationComplete() {
    actionBar()->hide();  // the hub's bar is the one shown
    auto *root = new QHBoxLayout(content());
    auto *main = new QVBoxLayout;
    partiesGrid = new QTableView(content());
    partiesGrid->setObjectName(QStringLiteral("partiesGrid"));
    m_model = new QStandardItemModel(0, int(captions().size()), this);
    partiesGrid->setModel(m_model);
    CaptionHeaderRenderer::install(partiesGrid, captions())->setSectionResizeMode(QHeaderView::Stretch);
    partiesGrid->verticalHeader()->hide();
    partiesGrid->verticalHeader()->setDefaultSectionSize(90);
    partiesGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    partiesGrid->setSelectionMode(QAbstractItemView::NoSelection);
    partiesGrid->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    QScroller::grabGesture(partiesGrid->viewport(), QScroller::LeftMouseButtonGesture);
    // The hook runs once the model and header are in place, so an override can work on the
    // finished grid.
    setUpColumns();
    main->addWidget(partiesGrid, 1);
    sss = new QPlainTextEdit(content());
    sss->setObjectName(QStringLiteral("sss"));
    sss->setReadOnly(true);
    sss->setMaximumHeight(96);
    main->addWidget(sss);
    er = UploadWidgets::errorLine(content());
    main->addWidget(er);
    root->addLayout(main, 3);

    auto *side = new QVBoxLayout;
    // The names must stand in the order of the helper's result, or a button would end up in
    // another's role.
    std::tie(ww0, WHL, ww2, bsy, ww3, Cmd) = UploadWidgets::warehouseSide(
        side, content(), QStringLiteral("اختر المستودع ثم اضغط إرسال"), QStringLiteral("إرسال الصور"),
        QStringLiteral("إرسال"));
    bsy->hide();
    root->addLayout(side, 1);
    for (QPushButton *b : {Cmd, ww0, ww3}) connect(b, &QPushButton::clicked, this, &PhotoUploadView::startPass);
}

void PhotoUploadView::viewActivate() {
    if (auto *hub = host<SendAll>()) hub->setTabBarShown(false);
    load();
}

// Each time the rows change here, rowsLoaded follows, on the early exits too, so a subclass never
// keeps figures from the former list. The device number read here is the one sendHead later puts
// into the messages.
void PhotoUploadView::load() {
    m_model->removeRows(0, m_model->rowCount());
    bsy->hide();
    const Sql::OwnConnection db;
    QString error;
    const std::optional<QList<QSqlRecord>> photos = PhotoUploads::waiting(db, m_kind, &error);
    if (!photos) {
        rowsLoaded();
        sss->setPlainText(error);
        return;
    }
    if (photos->isEmpty() && stopsWhenEmpty()) {
        rowsLoaded();
        return;
    }
    for (const QSqlRecord &photo : *photos) m_model->appendRow(cells(photo));
    rowsLoaded();
    const ConfigTables::DeviceInfo device = ConfigTables::readDeviceInfo(db);
    // Without a device row there is no number for the messages, so the rows just listed are taken
    // off again and nothing is left to queue.
    if (!device.hasRow()) {
        m_model->removeRows(0, m_model->rowCount());
        rowsLoaded();
        sss->setPlainText(QStringLiteral("لا توجد بيانات الجهاز (DeviceInfo)"));
        return;
    }
    m_mainCode = device.ID.value_or(0);
    m_service->GetAllWarehouse([this](const QString &reply) { warehousesReplied(reply); },
                               [this](const QString &message) { faulted(message, false); });
}

void PhotoUploadView::warehousesReplied(const QString &reply) {
    const auto warehouses = UploadWidgets::showWarehouses(WHL, reply);
    if (!warehouses) return;
    // With no warehouse to choose, startPass could only ask for a choice, so the button is shut.
    if (warehouses->isEmpty()) Cmd->setEnabled(false);
    bsy->hide();
}

void PhotoUploadView::startPass() {
    if (m_sending || barred()) return;
    if (!WarehouseRnd::hasChoice(WHL)) {
        ww2->setText(QString::fromUtf8(UploadDialogs::ChooseWarehouse));
        return;
    }
    ww2->setText(QStringLiteral(" "));
    // The list may be older than the last answers (a pass that faulted, a send that outlived
    // another screen): only what still waits and is not on the wire is taken.
    const Sql::OwnConnection db;
    QString error;
    // The list is pruned before queued is asked, since queued may draw on the rows.
    if (!dropSent(db, &error)) {
        stopPass(error);
        return;
    }
    // With serials 3, 5 and 8 queued by the subclass and 5 on the wire, the queue becomes 3 and 8.
    // If nothing remains, the pass does not start and the buttons stay as they are.
    m_queue.clear();
    const OnTheWire &wire = OnTheWire::instance();
    for (const qint64 serial : queued())
        if (!wire.contains(PhotoUploads::wireKey(m_kind, serial))) m_queue << serial;
    if (m_queue.isEmpty()) return;
    m_sending = true;
    bsy->show();
    Cmd->hide();
    ww3->hide();
    sendHead();
}

// Loops only over photos it cannot send: the first one that goes on the wire ends the call, and
// answered resumes the work. That photo stays at the head meanwhile. Each photo is read just
// before its turn, so one picture at a time is held for sending.
void PhotoUploadView::sendHead() {
    const Sql::OwnConnection db;
    while (!m_queue.isEmpty()) {
        const qint64 serial = m_queue.first();
        QString error;
        const std::optional<QSqlRecord> photo = PhotoUploads::photo(db, m_kind, serial, &error);
        // A failed read and a vanished photo both come back without a value; the error text alone
        // tells them apart, so it is tested before the photo is skipped.
        if (!error.isEmpty()) {
            stopPass(error);
            return;
        }
        // A photo deleted or answered meanwhile, or put on the wire by another screen, is
        // not this pass's to send; the pass goes on with the next.
        if (photo && sendPhoto(serial, ImageUploadXml::build(*photo, m_mainCode))) return;
        m_queue.removeFirst();
    }
    endPass();
}

// The first handler borrows `message` by reference and so may run only while send is running. The
// recorder captures the kind and serial by value and no view, because an answer must be recorded
// even after the tab was left.
bool PhotoUploadView::sendPhoto(qint64 serial, const QString &message) {
    return m_uploads->send(
        {PhotoUploads::wireKey(m_kind, serial)},
        [this, &message](Service &s, auto done, auto fault) { upload(s, message, done, fault); },
        [kind = m_kind, serial](const QString &) {
            // An empty list means recorded; a text returned here reaches answered as a failure and
            // stops the pass.
            const Sql::OwnConnection db;
            QString error;
            if (PhotoUploads::delivered(db, kind, serial, &error)) return QStringList();
            // Not recorded: the photo stays waiting and may be sent again by a later pass.
            return QStringList{
                QStringLiteral("وصلت الصورة %1 إلى الخادم لكن تعذر تسجيلها مرسلة: %2").arg(serial).arg(error)};
        },
        [this](const QString &reply, const QStringList &failures) { answered(reply, failures); },
        [this](const QString &fault) { faulted(fault, true); });
}

bool PhotoUploadView::dropSent(const QSqlDatabase &db, QString *error) {
    const std::optional<QSet<qint64>> stillWaiting = PhotoUploads::waitingSerials(db, m_kind, error);
    if (!stillWaiting) return false;
    // Goes from the bottom up because removing a row shifts those below it: going down, removing
    // row 1 would bring row 2 into its place unchecked.
    for (int r = m_model->rowCount() - 1; r >= 0; --r)
        if (!stillWaiting->contains(serialAt(r))) m_model->removeRow(r);
    return true;
}

void PhotoUploadView::answered(const QString &reply, const QStringList &failures) {
    sss->setPlainText(reply);
    if (!failures.isEmpty()) {
        stopPass(failures.first());
        return;
    }
    // The answered photo is still the head, since sendHead leaves it there, so this removes
    // exactly that one.
    m_queue.removeFirst();
    if (m_queue.isEmpty())
        endPass();
    else
        sendHead();
}

// Reached after the last answer, and also when sendHead has skipped whatever was left. The reload
// takes the delivered photos off the list.
void PhotoUploadView::endPass() {
    m_queue.clear();
    m_sending = false;
    load();
    bsy->hide();
    showIdleControls();
    sss->setPlainText(QString::fromUtf8(UploadDialogs::Done));
}

// Unlike endPass this does not reload; rows already delivered are dropped by the next startPass
// before it builds its queue.
void PhotoUploadView::stopPass(const QString &error) {
    er->setText(error);
    m_queue.clear();
    m_sending = false;
    bsy->hide();
    showIdleControls();
}

void PhotoUploadView::showIdleControls() {
    const bool shown = !barred();
    Cmd->setVisible(shown);
    ww3->setVisible(shown);
}

// `upload` is false for a failed warehouse request, which returns early and so leaves the queue
// and m_sending alone.
void PhotoUploadView::faulted(const QString &message, bool upload) {
    sss->setPlainText(message);
    bsy->hide();
    Cmd->setEnabled(true);
    if (!upload) return;
    m_queue.clear();
    m_sending = false;
    showIdleControls();
    // The photos answered before the fault leave the list; the rest stay as they were chosen.
    const Sql::OwnConnection db;
    QString error;
    if (!dropSent(db, &error)) er->setText(error);
}
