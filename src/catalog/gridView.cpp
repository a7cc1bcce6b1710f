/*
 * Sets up the list entry screen as the grid and adds a sort callout and the local stock figure.
 * design() collects the settings, and the constructors hand them to TestListView; the protected
 * one lets a derived screen start from design() and change it first. Sorting goes to the browser,
 * while the total and the selected item belong to the entry core.
 */
#include "catalog/gridView.h"

#include "catalog/GridItemRow.h"
#include "catalog/GridLocalStock.h"
#include "entry/ChexQTY.h"
#include "entry/EntryControls.h"
#include "entry/StockCheck.h"
#include "platform/Callout.h"
#include "platform/ViewRegistry.h"
#include "promotions/PromotionRules.h"

#include <QHBoxLayout>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

TestListView::Design gridView::design() {
    TestListView::Design d;
    d.entry.decimals = 2;
    d.entry.secondPass = false;
    // The design stores the address, not a copy, so the rules object must outlive the screens that
    // use it.
    d.entry.rules = &PromotionRules::grid();
    d.entry.keypadNeedsSelection = false;
    d.browse.keepsSelection = true;
    d.browse.topInTableOrder = true;
    d.browse.emptyListIsZero = true;
    d.browse.priceRightOnly = true;
    // A function instead of a finished delegate, so each screen can create its own row painter
    // under its own parent.
    d.rows = [](QObject *parent) -> ItemRowDelegate * { return new GridItemRow(parent); };
    d.upButton = false;
    d.pictureLastPrice = false;
    return d;
}

namespace {
QPushButton *key(const QString &text, const QString &name, QWidget *parent) {
    return EntryControls::key(text, name, parent, 180);
}
}  // namespace

gridView::gridView(QWidget *parent) : gridView(design(), parent) {}

// The design is moved into the base, so it must not be read in this constructor afterwards. The
// StockCheck has this screen as its parent and is deleted with it.
gridView::gridView(Design design, QWidget *parent)
    : TestListView(std::move(design), parent), m_localStock(new StockCheck(nullptr, this)) {
    QListView *list = itemList();
    list->setViewMode(QListView::ListMode);
    list->setFlow(QListView::TopToBottom);
    list->setWrapping(false);
    // Adjust lays the rows out again when the list changes size, so they follow its new width.
    list->setResizeMode(QListView::Adjust);
    m_sortKey = EntryControls::key(QStringLiteral("ترتيب"), QStringLiteral("CmdsORTm0"), this);
    panelKeys()->addWidget(m_sortKey);
    connect(m_sortKey, &QPushButton::clicked, this, &gridView::openSort);
}

void gridView::sortBy(ItemLists::Order order) {
    browser().sort(order);
    if (order == ItemLists::Order::CodeAscending || order == ItemLists::Order::CodeDescending) entry().Total();
}

void gridView::openSort() {
    auto *callout = new Callout(m_sortKey, this);
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("SortM"));
    box->setLayoutDirection(Qt::RightToLeft);
    auto *layout = new QVBoxLayout(box);
    struct Choice {
        const char *caption, *name;
        ItemLists::Order order;
    };
    // The name-descending sort is offered as the fourth key.
    const Choice choices[] = {
        {"حسب الاسم تصاعدياً", "Cmdsces", ItemLists::Order::NameAscending},
        {"حسب الاسم تنازلياً", "CmdAsc", ItemLists::Order::NameDescending},
        {"حسب الرمز تصاعدياً", "CmdCodeAsc", ItemLists::Order::CodeAscending},
        {"حسب الرمز تنازلياً", "CmdCodeDesc", ItemLists::Order::CodeDescending},
    };
    for (const Choice &c : choices) {
        auto *b = key(QString::fromUtf8(c.caption), QString::fromLatin1(c.name), box);
        layout->addWidget(b);
        // Copied out because the lambda runs at a later click, when choices and the reference c
        // are gone.
        const ItemLists::Order order = c.order;
        connect(b, &QPushButton::clicked, this, [this, callout, order] {
            sortBy(order);
            callout->closeWith();
        });
    }
    auto *close = key(QStringLiteral("إغلاق"), QStringLiteral("Button22"), box);
    layout->addWidget(close);
    // Closes without calling sortBy, so the list keeps its order.
    connect(close, &QPushButton::clicked, callout, [callout] { callout->closeWith(); });
    callout->setContent(box);
    callout->openAnchored();
}

void gridView::openStockCheck() {
    auto *callout = new Callout(stockButton(), this);
    // The content is built on the same StockCheck that show() receives below with the selected
    // item's code, so both must keep using m_localStock.
    callout->setContent(new ChexQTY(*m_localStock));
    callout->openAnchored();
    GridLocalStock::show(*m_localStock, entry().db(), entry().Code);
}

VX_REGISTER_VIEW(gridView, "gridView")
