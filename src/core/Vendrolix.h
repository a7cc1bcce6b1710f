#pragma once
// The application object: a view-navigator application whose first view is the home menu,
// shown in landscape, full screen, after the splash screen.

#include <QWidget>
#include <functional>

class MobileServices;
class Navigator;
class QSplashScreen;

class Vendrolix : public QWidget {
    Q_OBJECT
public:
    static constexpr int SplashMinimumMs = 2000;

    // Before the QApplication exists: decides the runtime density and sets the toolkit's
    // scale to runtimeDPI / 160. Returns the density.
    static double prepareDensity(int &argc, char **argv);

    explicit Vendrolix(QWidget *parent = nullptr);

    // Shows the splash screen; once it has stood its minimum time the start-up block runs,
    // the first view is pushed and the window goes full screen.
    void start();
    // The start-up block: mobile services, database path, shared connection, landscape.
    void completeStartup();

    // How the mobile-services handle is made; tests stand in a failing one.
    using ServicesFactory = std::function<MobileServices *(QObject *parent)>;
    static void setMobileServicesFactory(ServicesFactory factory);

    Navigator *mainNavigator() const { return m_navigator; }
    // NewHome once it is part of the build; the placeholder until then.
    static QString firstViewName();

private:
    Navigator *m_navigator;
    QSplashScreen *m_splash = nullptr;
};
