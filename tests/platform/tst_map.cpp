#include "PhotoFixture.h"
#include "TestDb.h"
#include "DashboardHostStandIn.h"

#include "customers/GPSImageView.h"
#include "customers/GPSView.h"
#include "customers/LocationPage.h"
#include "customers/LocationView.h"
#include "platform/Geocoder.h"
#include "platform/MapProjection.h"
#include "platform/MapSettings.h"
#include "platform/MapView.h"
#include "platform/Navigator.h"
#include "platform/TabbedNavigator.h"
#include "platform/ViewRegistry.h"
#include "platform/WebRequests.h"

#include <QDir>
#include <QFile>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QLabel>
#include <QPointer>
#include <QSettings>
#include <QTcpServer>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

// Makes GeoPoint known to QVariant, in which the data columns pass from a _data function to its
// test. The macro has to stand at global scope, outside the namespace below.
Q_DECLARE_METATYPE(GeoPoint)

namespace {
// The percent escape in the middle matters: the address tests append this text unchanged, so they
// fail if a key is decoded or has its percent sign escaped a second time on its way into an
// address.
const QString Key = QStringLiteral("Ab12-cd34%2Fef56-gh78-ij90-kl12-mn3");  // 35 characters

// Answers only when the test says so, and remembers what it was asked.
class FakeGeocoder : public Geocoder {
public:
    using Geocoder::Geocoder;
    // Static because the page creates the geocoder itself and the test holds no instance when the
    // question is asked. It keeps growing across instances until init() clears it.
    static inline QStringList queries;
    // Set by the factories of the page tests. As a QPointer it turns null once the geocoder is
    // deleted, which everyActivationBuildsANewMap relies on.
    static inline QPointer<FakeGeocoder> last;
    void geocode(const QString &text) override { queries << text; }
};

// Writes all three values each time, so an argument left empty overwrites an earlier setting. The
// QSettings object is local and saves in its destructor, so the values are in the file before the
// caller goes on to MapSettings::load().
void writeMapSettings(const QString &tileUrl, const QString &geocodeUrl, const QString &key) {
    QDir().mkpath(QFileInfo(MapSettings::filePath()).path());
    QSettings s(MapSettings::filePath(), QSettings::IniFormat);
    s.setValue("Map/TileUrl", tileUrl);
    s.setValue("Map/GeocodeUrl", geocodeUrl);
    s.setValue("Map/MapServiceKey", key);
}

// The dashboard as far as the page sees it: TxtX, TxtY, LblCustomerCode and a tab navigator
// whose third page is the location page.
class DashboardStandIn : public DashboardHostStandIn {
public:
    // The order fixes the indexes: showPage() selects 2 for the location page, and index 0 serves
    // as the place to go when leaving it. PlainPage is registered in initTestCase(), before any
    // dashboard is built.
    DashboardStandIn() {
        tabs->addTab("PlainPage", "0");
        tabs->addTab("PlainPage", "1");
        tabs->addTab("LocationView", "2");
    }
};
}  // namespace

// Qt Test runs init() and cleanup() around each test, and for data-driven tests around each row,
// so no row sees the settings, queries or window of the one before.
class TstMap : public QObject {
    Q_OBJECT

    std::unique_ptr<Navigator> m_main;
    // Set by showPage() together with m_main and not deleted here. Use it only after showPage() in
    // the same test.
    DashboardStandIn *m_dash = nullptr;

    // Opens a fresh window with the dashboard and returns its location page, or null if another
    // view is active there. The texts must be set before tab 2 is selected, because activating the
    // page is what reads them and sends the query. The window is really shown, since a check such
    // as isVisible() on the service note would fail in a hidden one.
    LocationView *showPage(const QString &x, const QString &y) {
        m_main = std::make_unique<Navigator>();
        m_main->resize(1024, 768);
        m_main->show();
        m_dash = static_cast<DashboardStandIn *>(m_main->pushView(new DashboardStandIn));
        m_dash->x->setText(x);
        m_dash->y->setText(y);
        m_dash->tabs->setSelectedIndex(2);
        return qobject_cast<LocationView *>(m_dash->tabs->navigatorAt(2)->activeView());
    }
    // Gives null when the active view is not a GPSView. The page itself is dereferenced and must
    // not be null.
    static GPSView *mapOf(LocationView *page) {
        return qobject_cast<GPSView *>(page->gpsImage()->activeView());
    }

private slots:
    void initTestCase() {
        ViewRegistry::add("PlainPage", [] { return new View; });
    }
    // Without the file MapSettings::load() finds nothing configured, which is the starting point
    // that tests without writeMapSettings() count on. The empty factory makes Geocoder::create()
    // go by the settings again.
    void init() {
        QFile::remove(MapSettings::filePath());
        FakeGeocoder::queries.clear();
        Geocoder::setFactory({});
    }
    // Runs after a failed test too, where QCOMPARE or QVERIFY has returned early, so neither the
    // window nor the fake factory outlives its test.
    void cleanup() {
        m_main.reset();
        Geocoder::setFactory({});
    }

    // ---- projection and fit

    void projection() {
        // World coordinates run from 0 to 1, with x growing eastwards and y growing southwards
        // from the top latitude. Longitude 0 is (0 + 180) / 360 = 0.5, and -180 is 0.
        QCOMPARE(MapProjection::toWorld({0, 0}), QPointF(0.5, 0.5));
        QCOMPARE(MapProjection::toWorld({0, -180}).x(), 0.0);
        QVERIFY(qAbs(MapProjection::toWorld({MapProjection::MaxLatitude, 0}).y()) < 1e-9);
        QVERIFY(MapProjection::toWorld({89.9, 0}).y() > -1e-9);  // the poles are clamped, not infinite
        const GeoPoint amman{31.9539, 35.9106};
        const GeoPoint back = MapProjection::fromWorld(MapProjection::toWorld(amman));
        QVERIFY(qAbs(back.latitude - amman.latitude) < 1e-9);
        QVERIFY(qAbs(back.longitude - amman.longitude) < 1e-9);
        // The world is one 256 pixel tile at zoom 0 and doubles with each level: 256 * 2^3 = 2048.
        QCOMPARE(MapProjection::worldPixels(3), 2048.0);
    }

    // Each row is measured from the centre: a marker fits if its distance is at most half the view
    // less the padding. In the date line row 2 degrees are 1.42 * 2^z pixels, so zoom 8 needs 364
    // of the 512 available and zoom 9 would need 728.
    void fitZoom_data() {
        QTest::addColumn<GeoPoint>("centre");
        QTest::addColumn<QList<GeoPoint>>("markers");
        QTest::addColumn<QSizeF>("view");
        QTest::addColumn<double>("padding");
        QTest::addColumn<int>("zoom");
        const QSizeF square(1024, 1024);
        // Without markers there is nothing to fit, so the current zoom, passed as 3, comes back.
        QTest::newRow("no marker keeps the zoom") << GeoPoint{} << QList<GeoPoint>{} << square << 0.0 << 3;
        // A marker on the centre has distance 0 and fits at every level, so only the upper limit
        // of 18 stops the zoom.
        QTest::newRow("one marker at the centre") << GeoPoint{31.95, 35.91}
                                                  << QList<GeoPoint>{{31.95, 35.91}} << square << 24.0 << 18;
        // 90 degrees east is a quarter of the world: 64 * 2^z pixels from the centre.
        QTest::newRow("quarter world, no margin") << GeoPoint{} << QList<GeoPoint>{{0, 90}, {0, -90}}
                                                  << square << 0.0 << 3;
        // The margin leaves 512 - 24 = 488 pixels. Zoom 3 needs 512 and no longer fits; zoom 2
        // needs 256.
        QTest::newRow("quarter world, margin") << GeoPoint{} << QList<GeoPoint>{{0, 90}} << square
                                               << 24.0 << 2;
        // At zoom 2 the marker is about 509 pixels away and the half width is 200. It does not fit
        // even there, but the result never drops below the lowest level.
        QTest::newRow("other side of the globe stays at the lowest")
            << GeoPoint{} << QList<GeoPoint>{{0, 179}} << QSizeF(400, 300) << 0.0 << 2;
        // 2 degrees apart across the date line, not 358.
        QTest::newRow("across the date line") << GeoPoint{0, 179} << QList<GeoPoint>{{0, -179}}
                                              << square << 0.0 << 8;
        // Latitude 30 lies about 90 pixels above the centre at zoom 2 and 179 at zoom 3, against a
        // half height of 100. The width alone would have allowed zoom 6.
        QTest::newRow("height decides") << GeoPoint{} << QList<GeoPoint>{{0, 10}, {30, 0}}
                                        << QSizeF(1024, 200) << 0.0 << 2;
        // The marker is at distance 0, which in a real view gives 18. A view of no size has to
        // give the lowest level instead.
        QTest::newRow("view without area") << GeoPoint{} << QList<GeoPoint>{{0, 0}} << QSizeF(0, 0)
                                           << 0.0 << 2;
    }
    void fitZoom() {
        QFETCH(GeoPoint, centre);
        QFETCH(QList<GeoPoint>, markers);
        QFETCH(QSizeF, view);
        QFETCH(double, padding);
        // The three numbers are the current, lowest and highest zoom; the expected values in the
        // rows depend on them.
        QTEST(MapProjection::fitZoom(centre, markers, view, 3, 2, 18, padding), "zoom");
    }

    // Checks the fit from both sides: at the chosen zoom every marker lies inside the margin, and
    // one level closer at least one falls out. The centre must not move to make room.
    void fitIsTheClosestLevelWithEveryMarkerInView() {
        const GeoPoint centre{31.95, 35.91};
        const QList<GeoPoint> spread{{31.99, 35.80}, {31.90, 35.95}, {32.10, 35.91}};
        MapView map(MapSettings{}, centre, 3);
        map.resize(800, 600);
        map.addMarkers(spread);
        map.fitToMarkers();
        const int zoom = map.zoom();
        QVERIFY(zoom > 3 && zoom < 18);
        QCOMPARE(map.centre(), centre);
        const QRectF inner = QRectF(map.rect()).adjusted(MapView::MarkerMargin, MapView::MarkerMargin,
                                                         -MapView::MarkerMargin, -MapView::MarkerMargin);
        for (const GeoPoint &m : spread) QVERIFY(inner.contains(map.pointOf(m)));
        map.setZoom(zoom + 1);
        QVERIFY(!std::all_of(spread.begin(), spread.end(),
                             [&](const GeoPoint &m) { return inner.contains(map.pointOf(m)); }));
        // setZoom() limits its argument to 2..18 rather than ignoring a value outside it.
        map.setZoom(1);
        QCOMPARE(map.zoom(), 2);
        map.setZoom(25);
        QCOMPARE(map.zoom(), 18);
        // The new marker is about 136 degrees west of the centre, some 773 pixels at zoom 3
        // against a half width of 400, so the fit has to zoom out from 18 to 2.
        map.addMarkers({{-40, -100}});
        map.fitToMarkers();
        QCOMPARE(map.zoom(), 2);
    }

    // ---- settings

    void keysAndTemplates_data() {
        QTest::addColumn<QString>("tileUrl");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("tiles");
        const QString tiles = "http://127.0.0.1:1/{z}/{x}/{y}.png?key={key}";
        QTest::newRow("configured") << tiles << Key << true;
        QTest::newRow("no key") << tiles << "" << false;
        QTest::newRow("key with a blank") << tiles << "Ab12 cd34" << false;
        QTest::newRow("key that would add a parameter") << tiles << "Ab12&x=1" << false;
        QTest::newRow("broken percent escape") << tiles << "Ab12%zz" << false;
        QTest::newRow("no template") << "" << Key << false;
        QTest::newRow("template without the tile number") << "http://127.0.0.1:1/{z}.png" << Key << false;
        QTest::newRow("not a web address") << "file:///tmp/{z}/{x}/{y}" << Key << false;
    }
    // A rejected key is still loaded unchanged; it is hasTileService() that judges key and
    // template together. The geocoding address is empty in every row, so a good key alone never
    // enables the search.
    void keysAndTemplates() {
        QFETCH(QString, tileUrl);
        QFETCH(QString, key);
        writeMapSettings(tileUrl, QString(), key);
        const MapSettings s = MapSettings::load();
        QCOMPARE(s.key, key);
        QTEST(s.hasTileService(), "tiles");
        QVERIFY(!s.hasGeocoding());
    }

    // Only the inserted query is escaped, its comma becoming %2C. The comma in the template itself
    // and the key stay as written.
    void addressesCarryTheKeyAndTheEscapedQuery() {
        writeMapSettings("http://127.0.0.1:1/t/{z}/{x}/{y}?k={key}",
                         "http://127.0.0.1:1/search?q={query}&format=json,v2&key={key}", Key);
        const MapSettings s = MapSettings::load();
        QCOMPARE(s.tileAddress(5, 19, 12), "http://127.0.0.1:1/t/5/19/12?k=" + Key);
        QCOMPARE(s.geocodeAddress("31.95,35.91"),
                 "http://127.0.0.1:1/search?q=31.95%2C35.91&format=json,v2&key=" + Key);
    }

    // ---- tiles and the geocoding service, on a local server only

    void tilesComeFromTheConfiguredServiceWithTheKey() {
        QHttpServer server;
        QStringList asked;
        const QByteArray tile = PhotoFixture::png({256, 256}, QColor(0, 128, 0), QColor(0, 128, 0));
        server.setMissingHandler([&](const QHttpServerRequest &r, QHttpServerResponder &&out) {
            asked << r.url().toString();
            out.write(tile, "image/png");
        });
        // Called without a port, listen() takes a free one and returns it, or 0 on failure. The
        // settings can therefore be written only after this.
        const quint16 port = server.listen(QHostAddress::LocalHost);
        QVERIFY(port);
        writeMapSettings(QString("http://127.0.0.1:%1/{z}/{x}/{y}.png?key={key}").arg(port), QString(), Key);
        // At zoom 3 a tile column spans 45 degrees, so the centre falls at (35.91 + 180) / 45 =
        // 4.8, in column 4.
        MapView map(MapSettings::load(), {31.95, 35.91}, 3);
        QVERIFY(map.drawsTiles());
        map.resize(600, 400);
        map.show();
        QTRY_VERIFY(!asked.isEmpty());
        // Both counts may still grow while requests are under way, hence the retry. Equal counts
        // mean that the server has seen as many requests as the map recorded.
        QTRY_COMPARE(map.requestedTiles().size(), asked.size());
        for (const QString &a : asked) QVERIFY2(a.endsWith("?key=" + Key), qPrintable(a));
        // Zoom 3 around Amman: tile column 4 (30..45 degrees east), row 3.
        QVERIFY(asked.contains(QString("http://127.0.0.1:%1/3/4/3.png?key=").arg(port) + Key));
        // This pixel is the middle of the 600 x 400 view. It turns green only once the tile has
        // arrived and been painted.
        QTRY_COMPARE(QColor(map.grab().toImage().pixel(300, 200)), QColor(0, 128, 0));
    }

    void withoutServiceNothingIsFetched() {
        MapView map(MapSettings::load(), {31.95, 35.91}, 3);
        QVERIFY(!map.drawsTiles());
        map.resize(600, 400);
        map.addMarkers({{31.95, 35.91}});
        // grab() paints the map without showing it. The check that nothing was requested is
        // meaningful only after this, because painting has then taken place.
        const QImage shot = map.grab().toImage();
        QVERIFY(map.requestedTiles().isEmpty());
        QCOMPARE(QColor(shot.pixel(5, 5)), QColor(0xe9, 0xe6, 0xdf));  // neutral background
        QVERIFY(QColor(shot.pixel(300, 200 - 18)).red() > 150);          // the marker is drawn
    }

    // Positions are accepted as JSON strings and as numbers, and an entry without one is skipped:
    // three entries give two points, in the order of the answer.
    void serviceGeocoderSendsTheQueryAndReadsTheAnswer() {
        QHttpServer server;
        QStringList asked;
        server.setMissingHandler([&](const QHttpServerRequest &r, QHttpServerResponder &&out) {
            asked << r.url().toString(QUrl::FullyEncoded);
            out.write(QByteArray(R"([{"lat":"31.96","lon":"35.92","display_name":"x"},)"
                                 R"({"lat":31.5,"lon":35.5},{"name":"no position"}])"),
                      "application/json");
        });
        const quint16 port = server.listen(QHostAddress::LocalHost);
        writeMapSettings(QString(), QString("http://127.0.0.1:%1/search?q={query}&key={key}").arg(port), Key);
        std::unique_ptr<Geocoder> geocoder(Geocoder::create(MapSettings::load(), nullptr));
        QVERIFY(geocoder);
        QSignalSpy answered(geocoder.get(), &Geocoder::answered);
        geocoder->geocode("31.95,35.91");
        QTRY_COMPARE(answered.size(), 1);
        QCOMPARE(asked, QStringList{QString("http://127.0.0.1:%1").arg(port) + "/search?q=31.95%2C35.91&key=" + Key});
        QCOMPARE(answered.first().first().value<QList<GeoPoint>>(),
                 (QList<GeoPoint>{{31.96, 35.92}, {31.5, 35.5}}));

        // The flag separates an unreadable answer from a valid one without places, since both
        // return an empty list. It starts as true so that the first call has to clear it, and the
        // second call has to set it again.
        bool ok = true;
        QVERIFY(HttpGeocoder::parseAnswer("<html>", &ok).isEmpty());
        QVERIFY(!ok);
        QVERIFY(HttpGeocoder::parseAnswer("[]", &ok).isEmpty());
        QVERIFY(ok);
    }

    // A service that takes the connection and never answers: the process-wide idle time-out
    // ends the wait, as for every other web request, and a newer question replaces an older.
    void silentServiceEndsAtTheIdleTimeout() {
        QTcpServer silent;
        QList<QTcpSocket *> held;
        connect(&silent, &QTcpServer::newConnection, this, [&] { held << silent.nextPendingConnection(); });
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        const QString base = QString("http://127.0.0.1:%1").arg(silent.serverPort());
        writeMapSettings(base + "/{z}/{x}/{y}.png?key={key}", base + "/search?q={query}&key={key}", Key);
        // The time-out holds for the whole process, so it is set before the first request, and the
        // guard puts 0 back even when a check below returns early.
        WebRequests::setIdleTimeoutMs(300);
        const auto restore = qScopeGuard([] { WebRequests::setIdleTimeoutMs(0); });

        std::unique_ptr<Geocoder> geocoder(Geocoder::create(MapSettings::load(), nullptr));
        QVERIFY(geocoder);
        QSignalSpy answered(geocoder.get(), &Geocoder::answered);
        QSignalSpy failed(geocoder.get(), &Geocoder::failed);
        // Two questions but one failure: the second drops the first without a signal. The further
        // wait of 400 ms is longer than the 300 ms time-out, so a late second failure would be
        // counted.
        geocoder->geocode("1,2");
        geocoder->geocode("3,4");
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 5000);
        QTest::qWait(400);
        QCOMPARE(failed.size(), 1);
        QVERIFY(answered.isEmpty());

        MapView map(MapSettings::load(), {0, 0}, 3);
        QSignalSpy loaded(&map, &MapView::tileLoaded);
        map.resize(200, 150);
        map.show();
        QTRY_VERIFY(!map.requestedTiles().isEmpty());
        // No tile was ever answered, yet the counts must match: tileLoaded reports the end of a
        // request, whether or not a picture came.
        QTRY_COMPARE_WITH_TIMEOUT(loaded.size(), int(map.requestedTiles().size()), 5000);
    }

    // ---- the location page

    void pageAsksTheGeocoderForThePosition_data() {
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QString>("query");
        QTest::addColumn<GeoPoint>("centre");
        QTest::newRow("stored position") << "31.95" << "35.91" << "31.95,35.91" << GeoPoint{31.95, 35.91};
        QTest::newRow("integral values") << "-12" << "130.0" << "-12,130" << GeoPoint{-12, 130};
        QTest::newRow("no row: zeros") << "0" << "0" << "0,0" << GeoPoint{0, 0};
        QTest::newRow("empty texts") << "" << "" << "0,0" << GeoPoint{0, 0};
    }
    // The labels keep the dashboard's texts as they are, while the query is built from their
    // numeric values: 130.0 is asked as 130, and an empty text counts as 0. The map is already
    // centred before any answer exists.
    void pageAsksTheGeocoderForThePosition() {
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(GeoPoint, centre);
        Geocoder::setFactory([](const MapSettings &, QObject *parent) {
            return FakeGeocoder::last = new FakeGeocoder(parent);
        });
        LocationView *page = showPage(x, y);
        QVERIFY(page);
        QCOMPARE(page->findChild<QLabel *>("TxtX")->text(), x);
        QCOMPARE(page->findChild<QLabel *>("TxtY")->text(), y);
        QVERIFY(!m_dash->tabs->isTabBarVisible());
        GPSView *gps = mapOf(page);
        QVERIFY(gps && gps->map());
        QTEST(FakeGeocoder::queries.value(0), "query");
        QCOMPARE(FakeGeocoder::queries.size(), 1);
        QCOMPARE(gps->map()->centre(), centre);
        QCOMPARE(gps->map()->zoom(), 3);
        QVERIFY(gps->map()->markers().isEmpty());
    }

    void answerPlacesMarkersAndFitsAroundTheCentre_data() {
        QTest::addColumn<QList<GeoPoint>>("answer");
        QTest::addColumn<int>("zoom");  // -1: between 3 and 18, every marker in view
        QTest::newRow("one place at the centre") << QList<GeoPoint>{{31.95, 35.91}} << 18;
        QTest::newRow("places around") << QList<GeoPoint>{{31.97, 35.88}, {31.93, 35.95}} << -1;
        QTest::newRow("far places") << QList<GeoPoint>{{-33.9, 151.2}, {51.5, -0.1}} << 2;
        QTest::newRow("no place") << QList<GeoPoint>{} << 3;
    }
    // The answer adds markers and changes the zoom, but the centre stays at the stored position.
    // For the far places, 151.2 is about 115 degrees from the centre, some 656 pixels at zoom 3
    // and more than half of the 1024 pixel window, so zoom 2 results. An empty answer leaves the
    // zoom at 3.
    void answerPlacesMarkersAndFitsAroundTheCentre() {
        QFETCH(QList<GeoPoint>, answer);
        QFETCH(int, zoom);
        Geocoder::setFactory([](const MapSettings &, QObject *parent) {
            return FakeGeocoder::last = new FakeGeocoder(parent);
        });
        GPSView *gps = mapOf(showPage("31.95", "35.91"));
        // The signal is emitted directly on the fake and handled before emit returns, so the
        // checks need no waiting.
        emit FakeGeocoder::last->answered(answer);
        QCOMPARE(gps->map()->markers(), answer);
        QCOMPARE(gps->answer(), answer);
        QCOMPARE(gps->map()->centre(), (GeoPoint{31.95, 35.91}));
        if (zoom >= 0) {
            QCOMPARE(gps->map()->zoom(), zoom);
        } else {
            QVERIFY(gps->map()->zoom() > 3 && gps->map()->zoom() < 18);
            for (const GeoPoint &m : answer) QVERIFY(gps->map()->rect().contains(gps->map()->pointOf(m).toPoint()));
        }
    }

    // A failure is handled like no answer at all: zoom and markers stay as they were, and the
    // error text must not reach the note.
    void failedGeocodingLeavesThePlainMap() {
        Geocoder::setFactory([](const MapSettings &, QObject *parent) {
            return FakeGeocoder::last = new FakeGeocoder(parent);
        });
        GPSView *gps = mapOf(showPage("31.95", "35.91"));
        emit FakeGeocoder::last->failed("timeout");
        QCOMPARE(gps->map()->zoom(), 3);
        QVERIFY(gps->map()->markers().isEmpty());
        QVERIFY(gps->serviceNote()->text().isEmpty() || !gps->serviceNote()->text().contains("timeout"));
    }

    void everyActivationBuildsANewMap() {
        Geocoder::setFactory([](const MapSettings &, QObject *parent) {
            return FakeGeocoder::last = new FakeGeocoder(parent);
        });
        LocationView *page = showPage("31.95", "35.91");
        GPSView *gps = mapOf(page);
        // Gives the first map a marker and a changed zoom, so that the empty marker list and zoom
        // 3 further down can come only from a new map.
        emit FakeGeocoder::last->answered({{31.95, 35.91}});
        QPointer<MapView> first = gps->map();
        QPointer<FakeGeocoder> firstGeocoder = FakeGeocoder::last;

        m_dash->tabs->setSelectedIndex(0);
        QVERIFY(m_dash->tabs->isTabBarVisible());
        QVERIFY(gps->answer().isEmpty());
        // The geocoder is deleted through the event queue, and nothing else here runs the event
        // loop, so the pending deletions are carried out by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(firstGeocoder.isNull());  // a late answer has nobody to reach
        QVERIFY(first);                   // the map stays in its area while away

        m_dash->x->setText("32.5");  // the dashboard's value, not the page's label of that name
        m_dash->tabs->setSelectedIndex(2);
        // The old map is already gone when the selection returns, without another round of
        // deferred deletions. It is replaced on coming back, not on leaving.
        QVERIFY(first.isNull());
        QVERIFY(gps->map()->markers().isEmpty());
        QCOMPARE(gps->map()->zoom(), 3);
        QCOMPARE(page->findChild<QLabel *>("TxtX")->text(), QString("32.5"));
        QCOMPARE(FakeGeocoder::queries, QStringList({"31.95,35.91", "32.5,35.91"}));
    }

    void pageWithoutConfiguredServiceSaysSo_data() {
        QTest::addColumn<bool>("keyOnly");
        QTest::newRow("nothing configured") << false;
        QTest::newRow("key without service addresses") << true;
    }
    // Both rows must end alike: a key without addresses enables neither tiles nor search. The map
    // still opens at the stored position, and the note names both missing services.
    void pageWithoutConfiguredServiceSaysSo() {
        QFETCH(bool, keyOnly);
        if (keyOnly) writeMapSettings(QString(), QString(), Key);
        GPSView *gps = mapOf(showPage("31.95", "35.91"));
        QVERIFY(gps->map());
        QVERIFY(!gps->geocoder());
        QVERIFY(!gps->map()->drawsTiles());
        QVERIFY(gps->serviceNote()->isVisible());
        QVERIFY(gps->serviceNote()->text().contains(GPSView::NoTilesText));
        QVERIFY(gps->serviceNote()->text().contains(GPSView::NoSearchText));
        QCOMPARE(gps->map()->centre(), (GeoPoint{31.95, 35.91}));
        QCOMPARE(gps->map()->zoom(), 3);
        QVERIFY(gps->map()->markers().isEmpty());
        QVERIFY(gps->map()->requestedTiles().isEmpty());
    }

    void pictureViewShowsTheCustomersPicture_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("shown");
        QTest::newRow("customer with picture") << "7" << true;
        QTest::newRow("no customer row") << "99" << false;
    }
    void pictureViewShowsTheCustomersPicture() {
        QFETCH(QString, code);
        QFETCH(bool, shown);
        // The database has to exist before buildSchema() creates the tables in it.
        TestDb db;
        QVERIFY(PhotoFixture::buildSchema());
        QTemporaryDir dir;
        const QString file = dir.filePath("shop.png");
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(PhotoFixture::png({30, 20}, Qt::red, Qt::red));
        // Closing writes the buffered bytes to disk before the view reads the file.
        f.close();
        QVERIFY(db.exec(QString("INSERT INTO Customers (Code, Name, Picture) VALUES (7, 'a', '%1')").arg(file)));
        LocationView *page = showPage("0", "0");
        // The code is set after the page is open but before the picture view is pushed, because
        // the view looks up its customer when it is pushed. Code 99 has no row, which must leave
        // both the source and the pixmap empty.
        m_dash->code->setText(code);
        auto *view = qobject_cast<GPSImageView *>(page->gpsImage()->pushView("GPSImageView"));
        QVERIFY(view);
        QCOMPARE(view->source(), shown ? file : QString());
        QCOMPARE(!view->image()->pixmap().isNull(), shown);
    }
};

// The moc file is included below because a class with Q_OBJECT is defined in this source file and
// not in a header.
QTEST_MAIN(TstMap)
#include "tst_map.moc"
