#include "customers/LocationPage.h"

#include "core/Sql.h"
#include "core/records/Stored.h"
#include "customers/DashboardHost.h"
#include "core/Text.h"
#include "platform/ActionBar.h"
#include "platform/Geocoder.h"
#include "platform/MapSettings.h"
#include "platform/MapView.h"
#include "platform/Navigator.h"
#include "platform/TabbedNavigator.h"
#include "platform/ViewRegistry.h"
#include "platform/WebRequests.h"

#include <QGridLayout>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPixmap>
#include <QSqlRecord>
#include <QUrl>
#include <QVBoxLayout>
#include <cmath>

VX_REGISTER_VIEW(LocationView, "LocationView")
VX_REGISTER_VIEW(GPSView, "GPSView")
VX_REGISTER_VIEW(GPSImageView, "GPSImageView")

namespace LocationPage {

double numberOfText(const QString &text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

QString geocodeText(const GeoPoint &position) {
    return NumberText(position.latitude) + QLatin1Char(',') + NumberText(position.longitude);
}

}  // namespace LocationPage

// ---- LocationView

LocationView::LocationView(QWidget *parent)
    : View(parent), m_x(new QLabel(content())), m_y(new QLabel(content())),
      m_inner(new Navigator(content(), this)) {
    setLayoutDirection(Qt::RightToLeft);
    m_x->setObjectName(QStringLiteral("TxtX"));
    m_y->setObjectName(QStringLiteral("TxtY"));
    m_inner->setObjectName(QStringLiteral("GPSImage"));
    m_inner->setShown(false);  // its view follows this page's activation
    auto *grid = new QGridLayout(content());
    grid->addWidget(new QLabel(QStringLiteral("خط العرض"), content()), 0, 0);
    grid->addWidget(m_x, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("خط الطول"), content()), 0, 2);
    grid->addWidget(m_y, 0, 3);
    grid->setColumnStretch(4, 1);
    grid->addWidget(m_inner, 1, 0, 1, 5);
    grid->setRowStretch(1, 1);
}

void LocationView::creationComplete() { m_inner->pushView(QStringLiteral("GPSView")); }

void LocationView::viewActivate() {
    actionBar()->hide();
    DashboardHost *host = DashboardHost::of(this);
    if (!host) return;
    TabbedNavigator *tabs = host->tabHost();
    m_hidTabBar = tabs->isTabBarVisible();
    tabs->setTabBarVisible(false);
    m_x->setText(host->latitudeText());
    m_y->setText(host->longitudeText());
    m_inner->setShown(true);
}

void LocationView::viewDeactivate() {
    m_inner->setShown(false);
    if (!m_hidTabBar) return;
    m_hidTabBar = false;
    if (DashboardHost *host = DashboardHost::of(this)) host->tabHost()->setTabBarVisible(true);
}

// ---- GPSView

const QString GPSView::NoTilesText =
    QStringLiteral("لا توجد خدمة خرائط مهيأة: يظهر الموقع على خلفية محايدة دون خريطة الشوارع");
const QString GPSView::NoSearchText =
    QStringLiteral("البحث عن المواقع غير متاح: لا توجد خدمة ترميز جغرافي مهيأة");

GPSView::GPSView(QWidget *parent)
    : View(parent), m_uic(new QWidget(content())), m_note(new QLabel(content())) {
    m_uic->setObjectName(QStringLiteral("uic"));
    m_note->setObjectName(QStringLiteral("LblMapService"));
    m_note->setWordWrap(true);
    new QVBoxLayout(m_uic);
    m_uic->layout()->setContentsMargins(0, 0, 0, 0);
    auto *layout = new QVBoxLayout(content());
    layout->addWidget(m_note);
    layout->addWidget(m_uic, 1);
}

void GPSView::viewActivate() {
    const DashboardHost *host = DashboardHost::of(this);
    if (!host) return;
    const GeoPoint position{LocationPage::numberOfText(host->latitudeText()),
                            LocationPage::numberOfText(host->longitudeText())};
    m_answer.clear();
    m_markers.clear();
    delete m_geocoder;
    m_geocoder = nullptr;

    const MapSettings settings = MapSettings::load();
    delete m_map;
    m_map = new MapView(settings, position, 3, m_uic);
    m_uic->layout()->addWidget(m_map);

    m_geocoder = Geocoder::create(settings, this);
    QStringList notes;
    if (!m_map->drawsTiles()) notes << NoTilesText;
    if (!m_geocoder) notes << NoSearchText;
    m_note->setText(notes.join(QLatin1Char('\n')));
    m_note->setVisible(!notes.isEmpty());
    if (!m_geocoder) return;
    connect(m_geocoder, &Geocoder::answered, this, &GPSView::geocoded);
    m_geocoder->geocode(LocationPage::geocodeText(position));
}

void GPSView::geocoded(const QList<GeoPoint> &locations) {
    if (!m_map) return;
    QList<GeoPoint> collection;
    for (const GeoPoint &p : locations) {
        collection.append(p);
        m_answer.append(p);
    }
    m_markers = collection;
    m_map->addMarkers(collection);
    m_map->fitToMarkers(MapProjection::MinZoom, MapProjection::MaxZoom);
}

void GPSView::viewDeactivate() {
    if (m_geocoder) {
        m_geocoder->disconnect(this);
        m_geocoder->deleteLater();
    }
    m_geocoder = nullptr;
    m_answer.clear();
    m_markers.clear();
}

// ---- GPSImageView

GPSImageView::GPSImageView(QWidget *parent) : View(parent), m_image(new QLabel(content())) {
    m_image->setObjectName(QStringLiteral("IMG"));
    m_image->setAlignment(Qt::AlignCenter);
    auto *layout = new QVBoxLayout(content());
    layout->addWidget(m_image);
}

void GPSImageView::viewActivate() {
    DashboardHost *host = DashboardHost::of(this);
    if (!host) return;
    const double code = LocationPage::numberOfText(host->customerCodeText());
    QString picture;
    Sql::forEachRow(host->database(), QStringLiteral("SELECT Picture FROM Customers WHERE Code = :T1"),
                    {{QStringLiteral(":T1"), Stored::number(code)}},
                    [&picture](const QSqlRecord &r) { picture = r.value(0).toString(); });
    show(picture);
}

void GPSImageView::show(const QString &source) {
    m_source = source;
    m_image->clear();
    if (source.isEmpty()) return;
    const QUrl url(source);
    if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) {
        if (!m_network) m_network = new QNetworkAccessManager(this);
        QNetworkRequest request(url);
        request.setTransferTimeout(WebRequests::idleTimeoutMs());
        QNetworkReply *reply = m_network->get(request);
        connect(reply, &QNetworkReply::finished, this, [this, reply, source] {
            reply->deleteLater();
            QPixmap pixmap;
            if (source == m_source && reply->error() == QNetworkReply::NoError &&
                pixmap.loadFromData(reply->readAll()))
                m_image->setPixmap(pixmap);
        });
        return;
    }
    const QPixmap pixmap(url.isLocalFile() ? url.toLocalFile() : source);
    if (!pixmap.isNull()) m_image->setPixmap(pixmap);
}
