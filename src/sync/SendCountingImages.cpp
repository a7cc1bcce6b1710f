/*
 * Lists loyalty photos and offers all of them for upload through the flow of PhotoUploadView,
 * without ticks to choose by. Each activation looks at the network again and sets m_bar, which
 * barred hands to the base class. cells keeps the numeric serial in the last column, where
 * serialAt finds it for queued.
 */
#include "sync/SendCountingImages.h"

#include "core/service/Service.h"
#include "platform/MobileServices.h"
#include "platform/ViewRegistry.h"
#include "sync/SendAll.h"
#include "sync/UploadDialogs.h"

#include <QPushButton>
#include <QStandardItemModel>

namespace {
// Position of Serial in the column list in cells; captions has to follow the same order.
constexpr int SerialColumn = 5;
}

SendCountingImages::SendCountingImages() : PhotoUploadView(PhotoUploads::Kind::Loyalty) {}

void SendCountingImages::viewActivate() {
    if (auto *hub = host<SendAll>()) hub->setTabBarShown(false);
    MobileServices &services = MobileServices::current();
    const MobileServices::NetworkType network = services.networkType();
    m_bar = network == MobileServices::NetworkType::None || network == MobileServices::NetworkType::Mobile;
    if (m_bar) {
        services.alert(QString::fromUtf8(UploadDialogs::ErrorTitle), QString::fromUtf8(UploadDialogs::NoSimUpload));
        Cmd->hide();
        // A running send keeps its controls as they are when the user returns to the tab.
        ww3->hide();
    } else if (!isSending()) {
        showIdleControls();
    }
    // Runs when barred too, so the waiting photos stay visible.
    load();
}

QStringList SendCountingImages::captions() const {
    return {QStringLiteral("الزبون"), QStringLiteral("رمز الزبون"), QStringLiteral("رقم التعداد"),
            QStringLiteral("ملاحظات"), QStringLiteral("الوقت"), QStringLiteral("الرقم")};
}

QList<QStandardItem *> SendCountingImages::cells(const QSqlRecord &photo) const {
    QList<QStandardItem *> out;
    for (const char *column : {"Name", "CustomerCode", "Sts", "Remarks", "Dat", "Serial"})
        out << new QStandardItem(photo.value(QLatin1String(column)).toString());
    // The cell shows the serial as text; the number under UserRole is what serialAt reads.
    out.at(SerialColumn)->setData(photo.value(QStringLiteral("Serial")).toLongLong(), Qt::UserRole);
    return out;
}

QList<qint64> SendCountingImages::queued() const {
    QList<qint64> out;
    for (int r = 0; r < m_model->rowCount(); ++r) out << serialAt(r);
    return out;
}

qint64 SendCountingImages::serialAt(int row) const {
    return m_model->index(row, SerialColumn).data(Qt::UserRole).toLongLong();
}

void SendCountingImages::upload(Service &client, const QString &message, Service::TextHandler done,
                                 Service::FaultHandler fault) {
    client.SaveImagesLoyality(message, std::move(done), std::move(fault));
}

VX_REGISTER_VIEW(SendCountingImages, "SendCountingImages")
