/*
 * Builds the home menu's header and its nine tiles, and turns a press on a tile into a view pushed
 * on the main navigator. The constructor makes every widget, creationComplete() either asks for
 * the login or shows the device number, and viewActivate() refreshes m_menu from the shared
 * connection. The labels and the Aging tile only mirror m_menu, so a change to it reaches the
 * screen only once showState() has run.
 */
#include "core/NewHome.h"

#include "core/AppLocale.h"
#include "core/Connection.h"
#include "core/Globals.h"
#include "core/HomeTile.h"
#include "platform/ActionBar.h"
#include "platform/Navigator.h"
#include "platform/ViewRegistry.h"
#include "platform/WebRequests.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The object name is what the style sheet's # selectors match, so the names given here and those
// in the sheet must change together.
QLabel *label(const QString &objectName, const QString &text, QWidget *parent) {
    auto *l = new QLabel(text, parent);
    l->setObjectName(objectName);
    return l;
}
}  // namespace

NewHome::NewHome(QWidget *parent) : View(parent) {
    setTitle(QStringLiteral("القائمة الرئيسية"));
    QPushButton *settings = actionBar()->addNavigationButton(
        QStringLiteral("الإعدادات"), QStringLiteral("CmdPassword"), QStringLiteral(":/home-settings.svg"));
    // The settings button takes the same route as the tiles but is not kept in m_tiles, so
    // tile(HomeMenu::Tile::Password) returns null.
    connect(settings, &QPushButton::clicked, this, [this] { openTile(HomeMenu::Tile::Password); });

    content()->setObjectName(QStringLiteral("HomeContent"));
    content()->setStyleSheet(QStringLiteral(R"(
        #HomeHeader { background: white; border: 1px solid #d5dde4; border-radius: 14px; }
        #TxtCompanyName { font-size: 24pt; font-weight: bold; color: #0b5e7e; }
        #lblSalesmanName { font-size: 16pt; color: #3b4a5a; }
        #DeviceCaption { font-size: 14pt; color: #5b6b7a; }
        #lblserver0 { font-size: 16pt; font-weight: bold; color: white; background: #f5a623;
                      border-radius: 10px; padding: 4px 14px; }
        QToolButton[homeTile="true"] { color: white; font-size: 17pt; font-weight: bold;
                      border: none; border-radius: 16px; padding: 10px; }
        QToolButton[homeTile="true"]:disabled { background: #b8c2cc; color: #eef2f5; }
    )"));

    auto *layout = new QVBoxLayout(content());
    layout->setContentsMargins(24, 18, 24, 24);
    layout->setSpacing(18);

    auto *header = new QWidget(content());
    header->setObjectName(QStringLiteral("HomeHeader"));
    // Lets this plain QWidget paint the background and border that the style sheet gives to
    // #HomeHeader.
    header->setAttribute(Qt::WA_StyledBackground);
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(24, 14, 24, 14);
    auto *names = new QVBoxLayout;
    // Both names start empty; the showState() call that ends the constructor fills them from
    // m_menu.
    m_txtCompanyName = label(QStringLiteral("TxtCompanyName"), {}, header);
    m_lblSalesmanName = label(QStringLiteral("lblSalesmanName"), {}, header);
    names->addWidget(m_txtCompanyName);
    names->addWidget(m_lblSalesmanName);
    headerRow->addLayout(names, 1);
    headerRow->addWidget(label(QStringLiteral("DeviceCaption"), QStringLiteral("رقم الجهاز"), header));
    // Empty or "0" before a device number is read, so a new installation's order base is 0.
    m_lblserver0 = label(QStringLiteral("lblserver0"), QStringLiteral("0"), header);
    headerRow->addWidget(m_lblserver0);
    layout->addWidget(header);

    auto *grid = new QGridLayout;
    grid->setSpacing(18);
    using T = HomeMenu::Tile;
    // The customer list starts the day's route: the large tile at the reading start.
    addTile(T::CustomerView, QStringLiteral("TileCustomerView"), QStringLiteral("العملاء"),
            QStringLiteral("home-customers"), QStringLiteral("#0b7e6b"));
    // Column 0, two rows high and one column wide; the small tiles take columns 1 to 4 beside it.
    grid->addWidget(m_tiles.value(T::CustomerView), 0, 0, 2, 1);
    // The order of these rows decides the position on screen: the first four fill the upper row,
    // the other four the lower one.
    const struct {
        T tile;
        const char *objectName;
        QString caption;
        const char *icon;
        const char *colour;
    } small[] = {
        {T::AllOrders, "TileAllOrders", QStringLiteral("أرشيف المستندات"), "home-archive", "#2f6fb5"},
        {T::Download, "TileDownload", QStringLiteral("تحميل البيانات"), "home-download", "#0b5e7e"},
        {T::Upload, "TileUpload", QStringLiteral("إرسال البيانات"), "home-upload", "#1b8a9e"},
        {T::DailyReportUpload, "TileDailyReportUpload", QStringLiteral("إرسال التقرير اليومي"),
         "home-daily-report", "#6a5acd"},
        {T::DashBoard, "TileDashBoard", QStringLiteral("لوحة التقارير"), "home-dashboard", "#c0392b"},
        {T::Catalog, "TileCatalog", QStringLiteral("الكتالوج"), "home-catalog", "#d35400"},
        {T::MonthlyPlan, "TileMonthlyPlan", QStringLiteral("الخطة الشهرية"), "home-monthly-plan",
         "#8e44ad"},
        {T::Aging, "TileAging", QStringLiteral("أعمار الذمم"), "home-aging", "#b7950b"},
    };
    int i = 0;
    for (const auto &t : small) {
        addTile(t.tile, QLatin1String(t.objectName), t.caption, QLatin1String(t.icon),
                QLatin1String(t.colour));
        // The +1 skips the large tile's column. Index 3 gives row 0, column 4; index 4 gives row
        // 1, column 1; index 7 gives row 1, column 4. A ninth entry would start row 2, which gets
        // no stretch below.
        grid->addWidget(m_tiles.value(t.tile), i / 4, 1 + i % 4);
        ++i;
    }
    // Equal stretch over five columns and two rows shares the space evenly, so the two-row
    // customer tile stands about twice as high as a small one.
    for (int c = 0; c < 5; ++c) grid->setColumnStretch(c, 1);
    for (int r = 0; r < 2; ++r) grid->setRowStretch(r, 1);
    layout->addLayout(grid, 1);
    // Must come after the labels and tiles are made: showState() uses the three label pointers and
    // the Aging entry of m_tiles without a null check.
    showState();
}

// Creates one tile and files it in m_tiles; placing it in the grid is left to the caller, which
// fetches it from there. The content widget is its parent and so deletes it.
void NewHome::addTile(HomeMenu::Tile tile, const QString &objectName, const QString &caption,
                      const QString &icon, const QString &colour) {
    auto *b = new HomeTile(content());
    b->setObjectName(objectName);
    // Matched by the QToolButton[homeTile="true"] selectors in the content's style sheet; the
    // tile's own sheet below adds only its colour.
    b->setProperty("homeTile", true);
    b->setCaption(caption);
    b->setIcon(QIcon(QStringLiteral(":/%1.svg").arg(icon)));
    b->setIconSize(QSize(80, 80));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    b->setMinimumSize(170, 150);
    b->setFocusPolicy(Qt::NoFocus);
    b->setStyleSheet(QStringLiteral("QToolButton { background: %1; }").arg(colour));
    // The tile is captured by value because the parameter is gone by the time a click arrives.
    connect(b, &QToolButton::clicked, this, [this, tile] { openTile(tile); });
    m_tiles.insert(tile, b);
}

// m_menu decides on the shared connection which view a tile leads to and with what data. Without a
// target, or without a main navigator, the press does nothing.
void NewHome::openTile(HomeMenu::Tile tile) {
    const auto target = m_menu.target(tile, Connection::sqlConnection);
    if (!target) return;
    if (Navigator *nav = mainNavigator()) nav->pushView(target->name, target->data);
}

// Runs one of two ways on Connection::StaticLoged. While it is false the login view is pushed over
// this menu; once it is true, as for a menu opened after the login, the device number is taken
// from Globals::Code, so a code of 12 replaces the initial "0" with "12".
void NewHome::creationComplete() {
    WebRequests::setIdleTimeoutMs(WebRequestIdleTimeoutMs);
    if (!Connection::StaticLoged) {
        if (Navigator *nav = mainNavigator()) nav->pushView(QStringLiteral("LogIn"));
    } else {
        m_menu.deviceNumberText = QString::number(Globals::Code);
        showState();
    }
}

void NewHome::viewActivate() {
    AppLocale::apply();
    // The menu state is refreshed before showState() copies it; the other way round the labels
    // would keep the values of the previous activation.
    m_menu.activate(Connection::sqlConnection);
    showState();
}

void NewHome::showState() {
    m_lblserver0->setText(m_menu.deviceNumberText);
    m_txtCompanyName->setText(m_menu.companyName);
    m_lblSalesmanName->setText(m_menu.salesmanName);
    // Aging is the one tile whose enabled state follows the menu state; the others stay as they
    // were created.
    m_tiles.value(HomeMenu::Tile::Aging)->setEnabled(m_menu.allowAging);
}

// Views are pushed by their registered name, as "LogIn" is above, so this text must match what
// callers push.
VX_REGISTER_VIEW(NewHome, "NewHome")
