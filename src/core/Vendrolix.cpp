#include "core/Vendrolix.h"

#include "core/Connection.h"
#include "core/CustomRuntimeDPIProvider.h"
#include "core/Globals.h"
#include "core/Sql.h"
#include "platform/Device.h"
#include "platform/MobileServices.h"
#include "platform/Navigator.h"
#include "platform/Stage.h"
#include "platform/Storage.h"
#include "platform/Timers.h"
#include "platform/ViewRegistry.h"
#include "sync/MasterDataDownload.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QSplashScreen>
#include <QSvgRenderer>
#include <QVBoxLayout>

namespace {
Vendrolix::ServicesFactory &servicesFactory() {
    static Vendrolix::ServicesFactory factory = [](QObject *parent) {
        return new MobileServices(parent);
    };
    return factory;
}
}  // namespace

void Vendrolix::setMobileServicesFactory(ServicesFactory factory) {
    servicesFactory() = factory ? std::move(factory) : [](QObject *parent) {
        return new MobileServices(parent);
    };
}

double Vendrolix::prepareDensity(int &argc, char **argv) {
    CustomRuntimeDPIProvider::Inputs in;
    in.storedDensity = CustomRuntimeDPIProvider::storedDensity(Storage::databasePath());
    double ownRatio = 1;
    {
        // The screen is known only to a running toolkit: ask a short-lived one.
        QGuiApplication probe(argc, argv);
        in.manufacturer = Device::manufacturer();
        in.resolution = Device::screenResolution();
        if (QScreen *s = probe.primaryScreen()) ownRatio = s->devicePixelRatio();
        in.toolkitDensity = CustomRuntimeDPIProvider::DesignDensity * ownRatio;
    }
    const double dpi = CustomRuntimeDPIProvider::decide(in);
    // The toolkit already scales by its own ratio; add what is missing to reach dpi / 160.
    const double factor = dpi / CustomRuntimeDPIProvider::DesignDensity / ownRatio;
    if (factor > 0) qputenv("QT_SCALE_FACTOR", QByteArray::number(factor, 'g', 6));
    return dpi;
}

Vendrolix::Vendrolix(QWidget *parent) : QWidget(parent), m_navigator(new Navigator(this)) {
    setObjectName(QStringLiteral("Vendrolix"));
    setWindowTitle(QStringLiteral("Vendrolix"));
    setLayoutDirection(Qt::RightToLeft);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_navigator);
    Navigator::setMain(m_navigator);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [](Qt::ApplicationState state) {
                if (state == Qt::ApplicationActive)
                    Stage::setOrientation(Stage::Orientation::Landscape);
            });
}

QString Vendrolix::firstViewName() {
    return ViewRegistry::contains(QStringLiteral("NewHome")) ? QStringLiteral("NewHome")
                                                            : QStringLiteral("StartView");
}

void Vendrolix::start() {
    const QSize screen = qGuiApp->primaryScreen() ? qGuiApp->primaryScreen()->size() : QSize(1280, 800);
    QPixmap pixmap(screen);
    pixmap.fill(Qt::white);
    {
        // Stretched: the picture fills the screen whatever its aspect ratio.
        QSvgRenderer renderer(QStringLiteral(":/splash.svg"));
        renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
        QPainter p(&pixmap);
        renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(screen)));
    }
    m_splash = new QSplashScreen(pixmap);
    m_splash->showFullScreen();
    Timers::singleShot(SplashMinimumMs, this, [this] {
        completeStartup();
        m_navigator->pushView(firstViewName());
        Stage::setInteractiveFullScreen(this);
        m_splash->finish(this);
        m_splash->deleteLater();
        m_splash = nullptr;
    });
}

void Vendrolix::completeStartup() {
    // Each step stands on its own: without mobile services the database must still open.
    MobileServices *services = nullptr;
    try {
        services = servicesFactory()(this);
    } catch (...) {
        services = nullptr;
    }
    Globals::mobileServices = services;
    Connection::Connection = Storage::databasePath();
    Sql::openShared();
    Stage::setOrientation(Stage::Orientation::Landscape);
    // A download killed on its way may have left the package, with the login password in
    // the clear, and what was unpacked of it; no download runs yet.
    MasterDataDownload::removeLeftovers(Storage::privateDirectory());
}
