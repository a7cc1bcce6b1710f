/*
 * Shows customer photos as a ticked table and fills in the steps the shared upload flow of
 * PhotoUploadView calls for. cells turns a photo record into one row and stores its serial under
 * the tick; serialAt reads it back for both queued and rowsLoaded. The thumbnail delegate asks for
 * pictures by the same serial, over a connection opened on demand and dropped at each load.
 */
#include "sync/SendAttView.h"

#include "core/Sql.h"
#include "core/service/Service.h"
#include "platform/ViewRegistry.h"
#include "sync/PhotoCheckRnd.h"
#include "sync/PhotoThumbRnd.h"

#include <QStandardItemModel>
#include <QTableView>

namespace {
// The order must match captions and the list that cells returns, since delegates and lookups
// address columns by these values.
enum Column { Tick, Picture, SerialColumn, CustomerColumn, NameColumn, RemarksColumn };
}

SendAttView::SendAttView() : PhotoUploadView(PhotoUploads::Kind::Customer) {}

// Defined here because unique_ptr needs the full type of OwnConnection, which the header only
// declares.
SendAttView::~SendAttView() = default;

QStringList SendAttView::captions() const {
    return {QStringLiteral("إرسال"), QStringLiteral("الصورة"), QStringLiteral("الرقم"),
            QStringLiteral("رمز الزبون"), QStringLiteral("الزبون"), QStringLiteral("ملاحظات")};
}

void SendAttView::setUpColumns() {
    partiesGrid->setItemDelegateForColumn(Tick, new PhotoCheckRnd(partiesGrid));
    // The delegate is given the serial that cells stored under KeyRole, so pictures are not read
    // while rows are built.
    m_pictures = new PhotoThumbRnd(
        [this](qint64 serial) {
            if (!m_picturesDb) m_picturesDb = std::make_unique<Sql::OwnConnection>();
            return PhotoUploads::picture(*m_picturesDb, serial);
        },
        partiesGrid);
    partiesGrid->setItemDelegateForColumn(Picture, m_pictures);
}

QList<QStandardItem *> SendAttView::cells(const QSqlRecord &photo) const {
    const qint64 serial = photo.value(QStringLiteral("Serial")).toLongLong();
    auto *tick = new QStandardItem;
    tick->setData(Qt::Checked, Qt::CheckStateRole);
    tick->setData(serial, Qt::UserRole);
    auto *picture = new QStandardItem;
    picture->setData(serial, PhotoThumbRnd::KeyRole);
    return {tick, picture, new QStandardItem(QString::number(serial)),
            new QStandardItem(photo.value(QStringLiteral("CustomerCode")).toString()),
            new QStandardItem(photo.value(QStringLiteral("Name")).toString()),
            new QStandardItem(photo.value(QStringLiteral("Remarks")).toString())};
}

QList<qint64> SendAttView::queued() const {
    QList<qint64> out;
    for (int r = 0; r < m_model->rowCount(); ++r) {
        // With serials 7, 8 and 9 listed and 8 unticked, the result is 7 and 9, in row order.
        const QModelIndex tick = m_model->index(r, Tick);
        if (tick.data(Qt::CheckStateRole).toInt() == Qt::Checked) out << serialAt(r);
    }
    return out;
}

// A row outside the model gives an invalid index, and so 0.
qint64 SendAttView::serialAt(int row) const { return m_model->index(row, Tick).data(Qt::UserRole).toLongLong(); }

void SendAttView::rowsLoaded() {
    // A photo's picture never changes: the copies of the photos still listed are kept.
    QSet<qint64> listed;
    for (int r = 0; r < m_model->rowCount(); ++r) listed.insert(serialAt(r));
    m_pictures->keepOnly(listed);
    m_picturesDb.reset();
}

void SendAttView::upload(Service &client, const QString &message, Service::TextHandler done,
                         Service::FaultHandler fault) {
    client.SaveImages(message, std::move(done), std::move(fault));
}

VX_REGISTER_VIEW(SendAttView, "SendAttView")
