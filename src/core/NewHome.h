#pragma once
// The home menu: the first view of the main navigator. Asks for the login once per process,
// shows who the device belongs to and opens the main screens from its tiles.

#include "core/HomeMenu.h"
#include "platform/View.h"

#include <QHash>

class QLabel;
class QToolButton;

class NewHome : public View {
    Q_OBJECT
public:
    static constexpr int WebRequestIdleTimeoutMs = 2000000;

    explicit NewHome(QWidget *parent = nullptr);

    const HomeMenu &menu() const { return m_menu; }
    QToolButton *tile(HomeMenu::Tile tile) const { return m_tiles.value(tile); }
    // Pushes the tile's screen on the main navigator; a screen not in the build opens nothing.
    void openTile(HomeMenu::Tile tile);

protected:
    void creationComplete() override;
    void viewActivate() override;

private:
    void addTile(HomeMenu::Tile tile, const QString &objectName, const QString &caption,
                 const QString &icon, const QString &colour);
    void showState();

    HomeMenu m_menu;
    QLabel *m_lblserver0;
    QLabel *m_txtCompanyName;
    QLabel *m_lblSalesmanName;
    QHash<HomeMenu::Tile, QToolButton *> m_tiles;
};
