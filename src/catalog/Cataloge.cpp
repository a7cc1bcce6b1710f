/*
 * Builds a right-to-left screen with a category list beside a grid of item tiles, and passes taps,
 * keys and search text to CatalogBrowser, which supplies the models both lists show. When the
 * browser reports new tiles, or the tiles scroll or resize, the requests collapse into one
 * deferred pass that finds the tiles in view and asks for line values on that range. The browser's
 * stockReady and stockCode, read after a tile tap, decide whether the stock callout opens and for
 * which item. Activation starts the browser and deactivation releases it; the constructor only
 * builds and wires widgets.
 */
#include "catalog/Cataloge.h"

#include "catalog/CatalogBrowser.h"
#include "catalog/CatalogItemTile.h"
#include "core/Order.h"
#include "core/service/Service.h"
#include "entry/ChexQTY.h"
#include "entry/EntryControls.h"
#include "entry/ItemPictureCallout.h"
#include "entry/StockCheck.h"
#include "platform/ActionBar.h"
#include "platform/Navigator.h"
#include "platform/Timers.h"
#include "platform/ViewRegistry.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QScroller>
#include <QVBoxLayout>

namespace {
QListView *makeList(QWidget *parent, const QString &name) { return EntryControls::list(parent, name); }
QPushButton *makeButton(const QString &text, const QString &name, QWidget *parent) {
    return EntryControls::key(text, name, parent, 96);
}
}  // namespace

Cataloge::Cataloge(QWidget *parent)
    : View(parent), m_browser(new CatalogBrowser(this)), m_service(new Service(this)),
      m_stockCheck(new StockCheck(m_service, this)), m_delegate(new CatalogItemTile(this)) {
    setLayoutDirection(Qt::RightToLeft);
    setTitle(QStringLiteral("الكتالوج"));
    connect(actionBar()->addNavigationButton(QStringLiteral("خروج"), QStringLiteral("Cmdexit")), &QPushButton::clicked,
            this, [this] {
                if (Navigator *nav = navigator()) nav->popToFirstView();
            });
    m_stock = actionBar()->addActionButton(QStringLiteral("الرصيد"), QStringLiteral("CmdsORTm"));
    m_stock->setEnabled(false);  // until a tile is tapped
    connect(m_stock, &QPushButton::clicked, this, &Cataloge::openStockCheck);

    auto *root = new QHBoxLayout(content());
    root->setContentsMargins(8, 8, 8, 8);
    auto *catBox = new QWidget(content());
    catBox->setFixedWidth(240);
    auto *catColumn = new QVBoxLayout(catBox);
    catColumn->setContentsMargins(0, 0, 0, 0);
    auto *catKeys = new QHBoxLayout;
    auto *up = makeButton(QStringLiteral("للأعلى"), QStringLiteral("CmdUp"), catBox);
    auto *top = makeButton(QStringLiteral("الرئيسية"), QStringLiteral("CmdTop"), catBox);
    catKeys->addWidget(up);
    catKeys->addWidget(top);
    catColumn->addLayout(catKeys);
    m_lst = makeList(catBox, QStringLiteral("Lst"));
    m_lst->setModel(m_browser->categories());
    catColumn->addWidget(m_lst, 1);
    root->addWidget(catBox);

    m_main = new QWidget(content());
    m_main->setObjectName(QStringLiteral("Main"));
    auto *mainLayout = new QVBoxLayout(m_main);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    auto *searchRow = new QHBoxLayout;
    m_search = new QLineEdit(m_main);
    m_search->setObjectName(QStringLiteral("TxtSearch"));
    m_search->setPlaceholderText(QStringLiteral("بحث بالاسم أو الرمز"));
    m_search->setMinimumHeight(52);
    m_lblSearch = makeButton(QStringLiteral("مسح"), QStringLiteral("LblSearch"), m_main);
    auto *all = makeButton(QStringLiteral("كل المواد"), QStringLiteral("allitems"), m_main);
    searchRow->addWidget(m_search, 1);
    searchRow->addWidget(m_lblSearch);
    searchRow->addWidget(all);
    mainLayout->addLayout(searchRow);
    m_tiles = makeList(m_main, QStringLiteral("Lstm"));
    m_tiles->setModel(m_browser->items());
    m_tiles->setItemDelegate(m_delegate);
    m_tiles->setViewMode(QListView::IconMode);
    m_tiles->setMovement(QListView::Static);
    m_tiles->setResizeMode(QListView::Adjust);
    m_tiles->setFlow(QListView::LeftToRight);
    m_tiles->setWrapping(true);
    mainLayout->addWidget(m_tiles, 1);
    root->addWidget(m_main, 1);
    m_firstGroup = new QWidget(content());
    m_firstGroup->setObjectName(QStringLiteral("FirstGroup"));
    m_firstGroup->hide();
    root->addWidget(m_firstGroup);

    // Both filters go in after m_search and m_tiles exist, because eventFilter() reads both
    // pointers whichever object the event is for.
    m_search->installEventFilter(this);
    m_tiles->viewport()->installEventFilter(this);
    connect(m_lst, &QListView::clicked, this, [this](const QModelIndex &i) { m_browser->tapCategory(i.row()); });
    connect(up, &QPushButton::clicked, this, [this] { m_browser->up(); });
    connect(top, &QPushButton::clicked, this, [this] { m_browser->top(); });
    connect(all, &QPushButton::clicked, this, [this] { m_browser->allItems(); });
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString &t) { m_browser->search(t); });
    connect(m_lblSearch, &QPushButton::clicked, m_search, [this] {
        const QSignalBlocker quiet(m_search);  // emptying the box lists nothing
        m_search->clear();
    });
    // tapTile() has to run first: the stock key is then enabled from the stockReady value it
    // leaves behind.
    connect(m_tiles, &QListView::clicked, this, [this](const QModelIndex &i) {
        m_browser->tapTile(i.row());
        m_stock->setEnabled(m_browser->stockReady);
    });
    connect(m_delegate, &ItemRowDelegate::pictureDoubleTapped, this, &Cataloge::openPicture);
    connect(m_browser, &CatalogBrowser::itemsFilled, this, &Cataloge::scheduleLineValues);
    connect(m_browser, &CatalogBrowser::mainPanelRequested, this, &Cataloge::showMainPanel);
    // Scrolling brings tiles into view that may have no line values yet. A drag sends many
    // valueChanged signals, which scheduleLineValues() folds together.
    connect(m_tiles->verticalScrollBar(), &QScrollBar::valueChanged, this, &Cataloge::scheduleLineValues);
}

// The method is public, so it tests stockReady itself and does not rely on the key being disabled.
void Cataloge::openStockCheck() {
    if (!m_browser->stockReady) return;
    ChexQTY::open(m_stock, *m_stockCheck, m_browser->stockCode);
}

void Cataloge::openPicture(const QModelIndex &index) {
    if (!index.isValid() || index.row() >= m_browser->items()->size()) return;
    const ItemRecord &r = m_browser->items()->record(index.row());
    ItemPictureCallout::open(m_tiles->viewport(), Order::Ord.Hdr.Customer, r.ItemCode, m_delegate->pictureBytes(r),
                             QStringLiteral("000"));
}

// Finds one tile near the top edge, then widens the range in both directions by comparing tile
// rectangles with the viewport. With 3 columns and a probe that hits tile 5, the row of tiles 3 to
// 5 is completed by walking back to 3, and the end moves on until a tile starts at or below the
// bottom edge. An empty model gives last below first, which is an empty range.
QPair<int, int> Cataloge::shownTiles() const {
    const int n = m_browser->items()->size();
    if (n == 0) return {-1, -2};
    const QRect area = m_tiles->viewport()->rect();
    // The probe lies a little inside the left corner. A row that is not full can leave that corner
    // bare, so the right corner is tried next.
    const QModelIndex first = m_tiles->indexAt(area.topLeft() + QPoint(4, 4)).isValid()
                                  ? m_tiles->indexAt(area.topLeft() + QPoint(4, 4))
                                  : m_tiles->indexAt(area.topRight() + QPoint(-4, 4));
    // If both probes land between tiles, the range starts at 0. The forward loop tests only a
    // tile's top against the bottom edge, so tiles scrolled off above are then included and those
    // in view are still reached.
    int a = first.isValid() ? first.row() : 0;
    while (a > 0 && m_tiles->visualRect(m_browser->items()->index(a - 1)).intersects(area)) --a;
    int b = a;
    while (b + 1 < n && m_tiles->visualRect(m_browser->items()->index(b + 1)).top() < area.bottom()) ++b;
    return {a, b};
}

// Requests made while one is pending are dropped, since the deferred pass measures the view when
// it runs and so covers them too.
void Cataloge::scheduleLineValues() {
    if (m_pending) return;
    m_pending = true;
    Timers::singleShot(0, this, [this] {
        // Cleared before the work, so that a scroll or resize caused by the layout below can
        // schedule a further pass.
        m_pending = false;
        // QListView lays its items out lazily. Without this forced layout, shownTiles() could
        // measure rectangles from before the last fill or resize.
        m_tiles->doItemsLayout();
        const auto [first, last] = shownTiles();
        m_browser->lineValues(first, last);
    });
}

// isVisibleTo() ignores whether the screen itself is on display, so the early return also works
// while the view is hidden.
void Cataloge::showMainPanel() {
    if (m_main->isVisibleTo(content()) && !m_firstGroup->isVisibleTo(content())) return;
    m_main->show();
    m_firstGroup->hide();
    m_lst->show();
}

void Cataloge::viewActivate() {
    m_browser->activate();
    // The column count is taken after activate(), so the tiles use the value the browser holds
    // once it has started.
    m_delegate->setColumns(m_browser->columns);
    m_stock->setEnabled(false);
}

void Cataloge::viewDeactivate() { m_browser->release(); }

// Only observes: focus in the search box brings the main panel back, and a resize changes which
// tiles are in view. The event always goes on to View.
bool Cataloge::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_search && event->type() == QEvent::FocusIn) showMainPanel();
    if (watched == m_tiles->viewport() && event->type() == QEvent::Resize) scheduleLineValues();
    return View::eventFilter(watched, event);
}

VX_REGISTER_VIEW(Cataloge, "Cataloge")
