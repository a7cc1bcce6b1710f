/*
 * Shows the customer's picture in a label and reloads it at each activation. A web address is
 * fetched asynchronously and anything else is loaded at once; in both cases the label is cleared
 * first, so a failure leaves it blank.
 */
#include "customers/GPSImageView.h"

#include "customers/CustomerDashboardStore.h"
#include "customers/DashboardHost.h"
#include "customers/LocationPage.h"
#include "platform/ViewRegistry.h"
#include "platform/WebRequests.h"

#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPixmap>
#include <QUrl>
#include <QVBoxLayout>

VX_REGISTER_VIEW(GPSImageView, "GPSImageView")

GPSImageView::GPSImageView(QWidget *parent) : View(parent), m_image(new QLabel(content())) {
    m_image->setObjectName(QStringLiteral("IMG"));
    m_image->setAlignment(Qt::AlignCenter);
    auto *layout = new QVBoxLayout(content());
    layout->addWidget(m_image);
}

void GPSImageView::viewActivate() {
    DashboardHost *host = DashboardHost::of(this);
    if (!host) return;
    show(CustomerDashboardStore(host->database())
             .picture(LocationPage::numberOfText(host->customerCodeText())));
}

void GPSImageView::show(const QString &source) {
    // Remembered so that a reply arriving later can tell whether its picture is still the one
    // wanted.
    m_source = source;
    m_image->clear();
    if (source.isEmpty()) return;
    const QUrl url(source);
    if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) {
        // Created at the first web picture and reused afterwards; the view owns it.
        if (!m_network) m_network = new QNetworkAccessManager(this);
        QNetworkRequest request(url);
        request.setTransferTimeout(WebRequests::idleTimeoutMs());
        QNetworkReply *reply = m_network->get(request);
        // With `this` as context, the handler is not called once the view is destroyed.
        connect(reply, &QNetworkReply::finished, this, [this, reply, source] {
            reply->deleteLater();
            QPixmap pixmap;
            // A slow reply for an earlier customer is dropped here and cannot replace the newer
            // picture.
            if (source == m_source && reply->error() == QNetworkReply::NoError &&
                pixmap.loadFromData(reply->readAll()))
                m_image->setPixmap(pixmap);
        });
        return;
    }
    const QPixmap pixmap(url.isLocalFile() ? url.toLocalFile() : source);
    if (!pixmap.isNull()) m_image->setPixmap(pixmap);
}
