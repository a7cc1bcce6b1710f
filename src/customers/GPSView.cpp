/*
 * Builds a fresh map and geocoder on each activation inside a dashboard and marks the geocoder's
 * answers on the map. viewActivate() takes the position from the DashboardHost, creates both
 * objects from the same MapSettings and sends off the position's text; answers come back through
 * geocoded(). viewDeactivate() drops the geocoder and the collected places but leaves the map
 * standing until the next activation replaces it.
 */
#include "customers/GPSView.h"

#include "customers/DashboardHost.h"
#include "customers/LocationPage.h"
#include "platform/Geocoder.h"
#include "platform/MapSettings.h"
#include "platform/MapView.h"
#include "platform/ViewRegistry.h"

#include <QLabel>
#include <QVBoxLayout>

VX_REGISTER_VIEW(GPSView, "GPSView")

const QString GPSView::NoTilesText =
    QStringLiteral("لا توجد خدمة خرائط مهيأة: يظهر الموقع على خلفية محايدة دون خريطة الشوارع");
const QString GPSView::NoSearchText =
    QStringLiteral("البحث عن المواقع غير متاح: لا توجد خدمة ترميز جغرافي مهيأة");

GPSView::GPSView(QWidget *parent)
    : View(parent), m_uic(new QWidget(content())), m_note(new QLabel(content())) {
    m_uic->setObjectName(QStringLiteral("uic"));
    m_note->setObjectName(QStringLiteral("LblMapService"));
    // The note wraps and keeps the height of all its lines; the map takes what is left.
    m_note->setWordWrap(true);
    m_note->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    m_uic->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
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
    // After a deactivation this is null and the delete does nothing; otherwise the old geocoder
    // must go before it can put a late answer on the new map.
    delete m_geocoder;
    m_geocoder = nullptr;

    const MapSettings settings = MapSettings::load();
    delete m_map;
    m_map = new MapView(settings, position, 3, m_uic);
    m_map->setMinimumSize(0, 0);  // a short page shows less of the map, never the map below it
    m_uic->layout()->addWidget(m_map);

    m_geocoder = Geocoder::create(settings, this);
    QStringList notes;
    if (!m_map->drawsTiles()) notes << NoTilesText;
    if (!m_geocoder) notes << NoSearchText;
    m_note->setText(notes.join(QLatin1Char('\n')));
    m_note->setVisible(!notes.isEmpty());
    if (!m_geocoder) return;
    // Connected before the request, so that even an answer emitted from within geocode() is
    // received.
    connect(m_geocoder, &Geocoder::answered, this, &GPSView::geocoded);
    m_geocoder->geocode(LocationPage::geocodeText(position));
}

// m_answer grows with each answer since the activation, while m_markers holds only the latest one.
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
        // Cut off first, because deleteLater() keeps the object alive until the event loop runs
        // and an answer could still arrive after the page has gone.
        m_geocoder->disconnect(this);
        m_geocoder->deleteLater();
    }
    m_geocoder = nullptr;
    m_answer.clear();
    m_markers.clear();
}
