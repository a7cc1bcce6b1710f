#pragma once
// What the benchmarks of whole screens share: a private data folder and the offscreen
// platform (unless another is asked for), set before the application is made; the app's
// style and a new database of the last layout in that folder; a main navigator at the
// tablet's size over a home stand-in; and the opening of a screen timed from its push to its
// first paint.

#include "BenchFigure.h"
#include "core/Connection.h"
#include "core/Sql.h"
#include "core/Theme.h"
#include "core/database/BuildDB.h"
#include "platform/Navigator.h"
#include "platform/View.h"
#include "platform/ViewRegistry.h"

#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>

namespace BenchScreens {

inline void prepare(const QTemporaryDir &home) {
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

// After the application is made: its style, and the database open as the shared connection.
inline void start(QApplication &app, const QTemporaryDir &home) {
    Theme::apply(app);
    Connection::Connection = home.filePath(QStringLiteral("Vendrolix.db"));
    Sql::openShared();
    BuildDB::runSteps(Connection::sqlConnection);
}

// Posted work and the paint it asks for.
inline void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

class HomeStandIn : public View {};

// Shown at 1280 x 800 with "Home" at its bottom.
inline std::unique_ptr<Navigator> navigator() {
    ViewRegistry::add(QStringLiteral("Home"), [] { return static_cast<View *>(new HomeStandIn); });
    auto nav = std::make_unique<Navigator>();
    nav->resize(1280, 800);
    nav->show();
    nav->pushView(QStringLiteral("Home"));
    settle();
    return nav;
}

// Each round pushes `view` anew, to its first paint; the pop of the one before is not
// counted. The first round is the warm-up. Leaves the last one open and gives it.
template <class T> T *openRounds(Navigator &nav, const QString &view, int rounds, BenchFigure::Rounds &out) {
    out.loadBefore = BenchFigure::load();
    T *open = nullptr;
    for (int r = 0; r <= std::max(rounds, BenchFigure::MinRounds); ++r) {
        if (open) {
            nav.popView();
            settle();
        }
        const BenchFigure::Round round;
        open = qobject_cast<T *>(nav.pushView(view));
        settle();
        if (r > 0) round.addTo(out);
    }
    out.loadAfter = BenchFigure::load();
    return open;
}

}  // namespace BenchScreens
