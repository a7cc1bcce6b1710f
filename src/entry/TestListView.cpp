/*
 * Builds the list entry screen and joins its widgets to the objects that hold the state. Taps and
 * typing go to m_browser, which supplies the lists, or to m_entry, which holds the selected item
 * and its figures; their signals come back here and syncPanel() copies the figures into the
 * widgets. Fills, scrolling and resizing all lead to scheduleUpdateData(), which tells m_entry
 * once per burst which rows are in view. build() runs once in the constructor, while
 * viewActivate() and viewDeactivate() start and release the lists at each showing.
 */
#include "entry/TestListView.h"

#include "core/Order.h"
#include "core/Text.h"
#include "core/service/Service.h"
#include "entry/CalculatorPad.h"
#include "entry/ChexQTY.h"
#include "entry/EntryControls.h"
#include "entry/ItemPictureCallout.h"
#include "entry/RemarkCallout.h"
#include "entry/StockCheck.h"
#include "platform/Callout.h"
#include "platform/Navigator.h"
#include "platform/Timers.h"
#include "platform/ViewRegistry.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QVBoxLayout>

using Field = ItemEntry::Field;

TestListView::TestListView(QWidget *parent) : TestListView(Design{}, parent) {}

namespace {
// Copies the screen's olderRows switch into the entry options, so the entry logic and the list
// follow one setting and cannot disagree.
EntryOptions entryOptions(const TestListView::Design &design) {
    EntryOptions options = design.entry;
    options.olderRows = design.olderRows;
    return options;
}
}  // namespace

// The other members are built from m_design, because the parameter has been moved from by then,
// and m_browser takes the address of m_entry. Members are initialised in the order of their
// declaration, so m_design has to be declared ahead of them and m_entry ahead of m_browser.
TestListView::TestListView(Design design, QWidget *parent)
    : View(parent), m_design(std::move(design)), m_entry(entryOptions(m_design)),
      m_browser(&m_entry, m_design.browse),
      m_delegate(m_design.rows ? m_design.rows(this)
                               : new ItemRowDelegate(m_design.olderRows ? ItemRowDelegate::Kind::Older
                                                                        : ItemRowDelegate::Kind::Tile,
                                                     this)),
      m_service(new Service(this)), m_stockCheck(new StockCheck(m_service, this)) {
    // The filter gets the same switch before build() hands the browser's models to the lists.
    m_browser.filter.olderRows = m_design.olderRows;
    build();
}

namespace {
QListView *makeList(QWidget *parent, const QString &name) { return EntryControls::list(parent, name); }
QPushButton *makeButton(const QString &text, const QString &name, QWidget *parent) {
    return EntryControls::key(text, name, parent);
}
}  // namespace

// Makes the value key of one field and files it in m_fields. openKeypad() anchors the keypad to
// that key and syncPanel() writes the field's text on it, so a field that can be stepped or typed
// has to come through here once.
QPushButton *TestListView::fieldButton(Field f, const QString &name) {
    auto *b = makeButton(QString(), name, this);
    b->setMinimumWidth(96);
    b->setStyleSheet(QStringLiteral("background: #fbfdff; font-size: 15pt; font-weight: bold;"));
    connect(b, &QPushButton::clicked, this, [this, f] { openKeypad(f); });
    m_fields[f] = b;
    return b;
}

// Creates the widgets from the categories through to the item panel, then connects them. The
// connections and the closing syncPanel() use the member pointers directly, so a new widget has to
// exist before that part is reached.
void TestListView::build() {
    // With this direction the first column added to the row stands at the right: categories right,
    // items in the middle, item panel left.
    setLayoutDirection(Qt::RightToLeft);
    auto *root = new QHBoxLayout(content());
    root->setContentsMargins(8, 8, 8, 8);
    root->setSpacing(8);

    // Categories.
    auto *catColumn = new QVBoxLayout;
    auto *catKeys = new QHBoxLayout;
    auto *up = makeButton(QStringLiteral("للأعلى"), QStringLiteral("CmdUp"), content());
    auto *top = makeButton(QStringLiteral("الرئيسية"), QStringLiteral("Refill"), content());
    catKeys->addWidget(up);
    up->setVisible(m_design.upButton);
    catKeys->addWidget(top);
    catColumn->addLayout(catKeys);
    m_lst = makeList(content(), QStringLiteral("Lst"));
    m_lst->setModel(m_browser.categories());
    catColumn->addWidget(m_lst, 3);
    m_lstMani = makeList(content(), QStringLiteral("LstMani"));
    m_lstMani->setMaximumHeight(140);
    m_lstMani->setModel(m_browser.manufacturers());
    catColumn->addWidget(m_lstMani, 1);
    auto *catBox = new QWidget(content());
    catBox->setLayout(catColumn);
    catBox->setFixedWidth(220);
    root->addWidget(catBox);

    // Items and search.
    m_main = new QWidget(content());
    m_main->setObjectName(QStringLiteral("Main"));
    auto *mainLayout = new QVBoxLayout(m_main);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    auto *searchRow = new QHBoxLayout;
    m_search = new QLineEdit(m_main);
    m_search->setObjectName(QStringLiteral("TxtSearch"));
    m_search->setPlaceholderText(QStringLiteral("بحث بالاسم أو الرمز"));
    m_lblSearch = makeButton(QStringLiteral("مسح"), QStringLiteral("LblSearch"), m_main);
    auto *all = makeButton(QStringLiteral("كل المواد"), QStringLiteral("allitems"), m_main);
    searchRow->addWidget(m_search, 1);
    searchRow->addWidget(m_lblSearch);
    searchRow->addWidget(all);
    mainLayout->addLayout(searchRow);
    m_lstm = makeList(m_main, QStringLiteral("Lstm"));
    // setModel() also creates the selection model that the selectionRestored handler below uses.
    m_lstm->setModel(m_browser.items());
    m_lstm->setItemDelegate(m_delegate);
    m_lstm->setViewMode(QListView::IconMode);
    // Icon mode lets items be dragged about by default; static movement keeps the tiles in their
    // places.
    m_lstm->setMovement(QListView::Static);
    // Adjust wraps the tiles anew when the view changes size; the default would keep the first
    // arrangement.
    m_lstm->setResizeMode(QListView::Adjust);
    m_lstm->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lstm->setSpacing(2);
    // Every tile of a listing has the size its rows carry: laid out once, not row by row.
    m_lstm->setUniformItemSizes(true);
    // Tiles wrap into as many columns as their width allows (the settings size them); the
    // older rows stand in one line that scrolls sideways.
    m_lstm->setFlow(QListView::LeftToRight);
    m_lstm->setWrapping(!m_design.olderRows);
    mainLayout->addWidget(m_lstm, 1);
    m_firstGroup = new QWidget(content());
    m_firstGroup->setObjectName(QStringLiteral("FirstGroup"));
    auto *firstLayout = new QVBoxLayout(m_firstGroup);
    m_lstCateg1 = makeList(m_firstGroup, QStringLiteral("LstCateg1"));
    firstLayout->addWidget(m_lstCateg1);
    m_firstGroup->hide();  // the main panel shows first
    // Both panels share the middle of the row with equal stretch. A hidden widget takes no room in
    // a layout, so whichever one is shown gets the whole width.
    root->addWidget(m_main, 1);
    root->addWidget(m_firstGroup, 1);

    // Item panel.
    // The panel scrolls when the document type adds rows to it (a suggested order's minimum);
    // the document total stays in view below it.
    auto *panelColumn = new QVBoxLayout;
    auto *panelScroll = new QScrollArea(content());
    panelScroll->setObjectName(QStringLiteral("ItemPanelScroll"));
    panelScroll->setFrameShape(QFrame::NoFrame);
    panelScroll->setWidgetResizable(true);
    panelScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The panel inside is 380 wide, which leaves 400 - 380 = 20 pixels for the vertical scroll
    // bar. With the horizontal bar switched off, a wider panel would be cut off, so change the two
    // widths together.
    panelScroll->setFixedWidth(400);
    panelScroll->viewport()->setAutoFillBackground(false);  // the screen's own background shows
    QScroller::grabGesture(panelScroll->viewport(), QScroller::LeftMouseButtonGesture);
    auto *panel = new QWidget(panelScroll);
    panel->setObjectName(QStringLiteral("ItemPanel"));
    panel->setFixedWidth(380);
    auto *p = new QVBoxLayout(panel);
    p->setContentsMargins(0, 0, 0, 0);
    m_txtName = new QLabel(panel);
    m_txtName->setObjectName(QStringLiteral("txtName"));
    m_txtName->setWordWrap(true);
    m_txtName->setStyleSheet(QStringLiteral("font-size: 15pt; font-weight: bold;"));
    p->addWidget(m_txtName);
    m_serial = new QLabel(panel);
    m_serial->setObjectName(QStringLiteral("TxtSerial"));
    m_external = new QLabel(panel);
    m_external->setObjectName(QStringLiteral("TxtExternalCode"));
    p->addLayout(EntryControls::itemIds(panel, m_serial, m_external));

    // Adds one row of caption, plus key, value key and minus key. The step keys are filed in
    // m_steps under their object names, and syncPanel() looks them up by the same strings, so a
    // renamed key must be renamed there too. A click only tells m_entry to step by 1 or -1; the
    // figure shown is written by syncPanel().
    auto stepRow = [&](QGridLayout *g, int row, const QString &caption, Field f, const QString &field,
                       const QString &plus, const QString &minus) {
        g->addWidget(new QLabel(caption, panel), row, 0);
        auto *m = makeButton(QStringLiteral("−"), minus, panel);
        auto *v = fieldButton(f, field);
        auto *pl = makeButton(QStringLiteral("+"), plus, panel);
        g->addWidget(pl, row, 1);
        g->addWidget(v, row, 2);
        g->addWidget(m, row, 3);
        connect(pl, &QPushButton::clicked, this, [this, f] { m_entry.step(f, 1); });
        connect(m, &QPushButton::clicked, this, [this, f] { m_entry.step(f, -1); });
        m_steps[plus] = pl;
        m_steps[minus] = m;
    };
    // Makes a flat box with its own grid, so that a whole set of controls can be switched on or
    // off through the box. Both are returned: the grid takes the rows, and the box is kept for
    // syncPanel().
    auto group = [&](const QString &name) {
        auto *box = new QGroupBox(panel);
        box->setObjectName(name);
        box->setFlat(true);
        auto *g = new QGridLayout(box);
        g->setContentsMargins(0, 0, 0, 0);
        p->addWidget(box);
        return std::pair{box, g};
    };
    auto *qtyGrid = new QGridLayout;
    // The quantity row stands in no group box, so syncPanel() has to switch its three keys one by
    // one.
    stepRow(qtyGrid, 0, QStringLiteral("الكمية"), Field::Qty, QStringLiteral("TxtQtyZ"), QStringLiteral("cmdPlus"),
            QStringLiteral("CmdMin"));
    p->addLayout(qtyGrid);
    auto [unit, unitGrid] = group(QStringLiteral("theNewUnit"));
    m_newUnit = unit;
    stepRow(unitGrid, 0, QStringLiteral("وحدة ثانية"), Field::Unit2, QStringLiteral("TxtUnit2QTY2"),
            QStringLiteral("cmdPlus21"), QStringLiteral("CmdMin21"));
    m_eqiv = new QLabel(panel);
    m_eqiv->setObjectName(QStringLiteral("TxtEqiv"));
    unitGrid->addWidget(new QLabel(QStringLiteral("في الصندوق"), panel), 1, 0);
    unitGrid->addWidget(m_eqiv, 1, 2);
    auto [bon, bonGrid] = group(QStringLiteral("GrpBonos"));
    m_grpBonos = bon;
    stepRow(bonGrid, 0, QStringLiteral("بونص"), Field::Bonus, QStringLiteral("TxtBonus"), QStringLiteral("cmdPlus1"),
            QStringLiteral("CmdMin1"));
    auto [pri, priGrid] = group(QStringLiteral("GrpPrices"));
    m_grpPrices = pri;
    stepRow(priGrid, 0, QStringLiteral("السعر"), Field::Price, QStringLiteral("TxtPrice"), QStringLiteral("cmdPlus0"),
            QStringLiteral("CmdMin0"));
    auto [dis, disGrid] = group(QStringLiteral("GrpDiscount"));
    m_grpDiscount = dis;
    stepRow(disGrid, 0, QStringLiteral("خصم %"), Field::Discount, QStringLiteral("txtDiscount"),
            QStringLiteral("CmdDiscountPlus"), QStringLiteral("CmdDiscountMin"));

    auto *minRow = new QHBoxLayout;
    m_lblMin = new QLabel(QStringLiteral("الحد الأدنى"), panel);
    m_lblMin->setObjectName(QStringLiteral("lblMin"));
    m_txtMin = new QLabel(panel);
    m_txtMin->setObjectName(QStringLiteral("TxtMin"));
    minRow->addWidget(m_lblMin);
    minRow->addWidget(m_txtMin, 1);
    p->addLayout(minRow);
    m_lblMin->hide();
    m_txtMin->hide();

    auto *keys = m_keys = new QHBoxLayout;
    m_remarks = makeButton(QString(), QStringLiteral("TxtItemRemarks"), panel);
    m_remarks->setEnabled(false);  // shown only; the remark button edits it
    auto *remarkKey = makeButton(QStringLiteral("ملاحظة"), QStringLiteral("Cmdddremark"), panel);
    m_stock = makeButton(QStringLiteral("الرصيد"), QStringLiteral("CmdsORTm"), panel);
    m_cmdBonus = makeButton(QStringLiteral("عرض"), QStringLiteral("CmdBonus"), panel);
    m_cmdBonus->hide();
    keys->addWidget(remarkKey);
    keys->addWidget(m_stock);
    keys->addWidget(m_cmdBonus);
    p->addWidget(m_remarks);
    p->addLayout(keys);
    m_desc = new QLabel(panel);
    m_desc->setObjectName(QStringLiteral("TxtDesc"));
    p->addWidget(m_desc);
    p->addStretch(1);
    panelScroll->setWidget(panel);
    // setWidget() turns the widget's background filling on, so it is turned off only after that
    // call; set earlier, it would be lost and the panel would cover the screen's background.
    panel->setAutoFillBackground(false);
    panelColumn->addWidget(panelScroll, 1);
    auto *totalRow = new QHBoxLayout;
    totalRow->addWidget(new QLabel(QStringLiteral("المجموع"), content()));
    m_total = new QLabel(QStringLiteral("0"), content());
    m_total->setObjectName(QStringLiteral("TxtTotal"));
    m_total->setStyleSheet(QStringLiteral("font-size: 18pt; font-weight: bold; color: #0b5e7e;"));
    totalRow->addWidget(m_total);
    totalRow->addStretch(1);  // the figure beside its caption
    panelColumn->addLayout(totalRow);
    root->addLayout(panelColumn);

    // The entry logic works with the search box itself, so it can be given only once the box
    // exists.
    m_entry.TxtSearch = m_search;
    m_search->installEventFilter(this);
    // A scroll area's contents are drawn in its viewport, so the resize that matters to the tiles
    // is watched there and not on the list. eventFilter() compares with the same object.
    m_lstm->viewport()->installEventFilter(this);

    // Wiring.
    connect(m_lst, &QListView::clicked, this, [this](const QModelIndex &i) { m_browser.tapCategory(i.row()); });
    connect(up, &QPushButton::clicked, this, [this] { m_browser.up(); });
    connect(top, &QPushButton::clicked, this, [this] { m_browser.Refill(); });
    connect(all, &QPushButton::clicked, this, [this] { m_browser.allItems(); });
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString &t) { m_browser.search(t); });
    // An empty text drops the selected item and leaves the list (no search below 3 characters).
    connect(m_lblSearch, &QPushButton::clicked, m_search, &QLineEdit::clear);
    // Serves both manufacturer lists. It reads the code from the tapped index and not from a row
    // number, so it works with whichever model the list holds, as long as that model answers
    // CodeRole.
    auto manufacturerPick = [this](const QModelIndex &i) {
        m_browser.manufacturer(i.data(CategoryModel::CodeRole).toDouble());
    };
    connect(m_lstMani, &QListView::clicked, this, manufacturerPick);
    connect(m_lstCateg1, &QListView::clicked, this, manufacturerPick);
    connect(m_lstm, &QListView::clicked, this, [this](const QModelIndex &i) { tapItem(i.row()); });
    connect(remarkKey, &QPushButton::clicked, this, &TestListView::openRemark);
    connect(m_stock, &QPushButton::clicked, this, &TestListView::openStockCheck);
    // This key opens the same stock check as the one above, and the callout is anchored to m_stock
    // in both cases.
    connect(m_cmdBonus, &QPushButton::clicked, this, &TestListView::openStockCheck);
    // Only the older rows ask for their picture callout.
    connect(m_delegate, &ItemRowDelegate::pictureDoubleTapped, this, &TestListView::openPicture);

    connect(&m_entry, &ItemEntry::panelChanged, this, &TestListView::syncPanel);
    connect(&m_entry, &ItemEntry::totalChanged, m_total, &QLabel::setText);
    connect(&m_entry, &ItemEntry::stockAlert, this, &TestListView::showStockAlert);
    connect(&m_entry, &ItemEntry::popupClosed, this, &TestListView::scheduleUpdateData);
    // A row outside the present listing, such as -1, clears the selection. select() leaves the
    // current index alone, so the list does not scroll to the restored row.
    connect(&m_entry, &ItemEntry::selectionRestored, this, [this](int row) {
        // Restoring the selection is no display update of its own.
        if (row >= 0 && row < m_browser.items()->size())
            m_lstm->selectionModel()->select(m_browser.items()->index(row), QItemSelectionModel::ClearAndSelect);
        else
            m_lstm->clearSelection();
    });
    connect(&m_browser, &ItemListBrowser::itemsFilled, this, &TestListView::scheduleUpdateData);
    connect(&m_browser, &ItemListBrowser::selectionCleared, m_lstm, &QListView::clearSelection);
    connect(&m_browser, &ItemListBrowser::mainPanelRequested, this, &TestListView::showMainPanel);
    // The message is written straight to the label and not to the panel's data, so the next
    // syncPanel() replaces it with TxtDesc.
    connect(&m_browser, &ItemListBrowser::searchMessage, this, [this](const QString &t) { m_desc->setText(t); });
    // Rows coming into view.
    connect(m_lstm->verticalScrollBar(), &QScrollBar::valueChanged, this, &TestListView::scheduleUpdateData);
    // The wrapped tiles scroll down and the older rows scroll sideways, so both bars are watched.
    connect(m_lstm->horizontalScrollBar(), &QScrollBar::valueChanged, this, &TestListView::scheduleUpdateData);
    syncPanel();
}

// A tap can change what the rows show, so the rows in view are brought up to date after the entry
// logic has taken it.
void TestListView::tapItem(int row) {
    m_entry.tapItem(row);
    scheduleUpdateData();
}

// Returns the first and last row that meet the viewport, both included. The list must be laid out
// already, since the answer rests on the rectangles of its items; scheduleUpdateData() forces the
// layout before it asks.
QPair<int, int> TestListView::shownRows() const {
    const QAbstractItemModel *model = m_lstm->model();
    const int n = model ? model->rowCount() : 0;
    // With no rows the last is one less than the first, so a loop from -1 through -2 runs no
    // times.
    if (n == 0) return {-1, -2};
    const QRect area = m_lstm->viewport()->rect();
    auto shown = [&](int r) { return m_lstm->visualRect(model->index(r, 0)).intersects(area); };
    // Start from the rows under the corners and the middle, then widen while rows still meet
    // the viewport: the cost follows the rows in view, not the length of the list.
    int first = n, last = -1;
    // The points lie 2 pixels inside the corners. One that falls in a gap between tiles or past
    // the last tile gives no valid index and is passed over. If the others hit rows 12 and 19, the
    // range starts as 12 to 19, and it grows to 11 if row 11 still meets the viewport.
    const QPoint probes[] = {area.topLeft() + QPoint(2, 2), area.topRight() + QPoint(-2, 2), area.center(),
                             area.bottomLeft() + QPoint(2, -2), area.bottomRight() + QPoint(-2, -2)};
    for (const QPoint &pt : probes) {
        const QModelIndex i = m_lstm->indexAt(pt);
        if (i.isValid()) first = qMin(first, i.row()), last = qMax(last, i.row());
    }
    // No point hit a row, which happens when the few tiles present miss all five. The list is then
    // searched from the top for one row in view, and the widening below finds its neighbours.
    if (last < 0) {
        for (int r = 0; r < n; ++r)
            if (shown(r)) {
                first = last = r;
                break;
            }
        if (last < 0) return {-1, -2};
    }
    while (first > 0 && shown(first - 1)) --first;
    while (last + 1 < n && shown(last + 1)) ++last;
    return {first, last};
}

// Gathers a burst of requests into one update. A fill that also moves a scroll bar asks twice, but
// the second call finds m_updatePending set and returns; the timer of 0 then runs once, after the
// present handlers have finished.
void TestListView::scheduleUpdateData() {
    if (m_updatePending) return;
    m_updatePending = true;
    Timers::singleShot(0, this, [this] {
        // Cleared before the work, so a request made during the layout or by UpdateData()
        // schedules another run and is not swallowed.
        m_updatePending = false;
        // A new fill is laid out late; the rows in view are known once it is.
        m_lstm->doItemsLayout();
        const auto [first, last] = shownRows();
        // An empty list passes -1 and -2 here, so UpdateData() has to accept a range without rows.
        m_entry.UpdateData(first, last);
    });
}

void TestListView::openKeypad(Field f) {
    if (!m_entry.keypadOpens(f)) return;
    CalculatorPad::open(
        m_fields.value(f), [this, f] { return m_entry.field(f); },
        [this, f](const QString &t) { m_entry.setField(f, t); }, [this] { m_entry.AddItem(m_entry.Code); });
}

// A code of 0 means that no item is selected. There is then nothing to attach a remark to, so
// EmptySelection() is called and no callout opens.
void TestListView::openRemark() {
    if (m_entry.Code == 0) {
        m_entry.EmptySelection();
        return;
    }
    RemarkCallout::open(m_remarks, this, m_entry.panel.TxtItemRemarks,
                        [this](const QString &remark) { m_entry.setRemark(remark); });
}

// Builds a new callout at the quantity key for each alert. It only informs: its key closes it and
// leaves the entered figures as they are.
void TestListView::showStockAlert() {
    auto *callout = new Callout(m_fields.value(Field::Qty), this);
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("AlertMe"));
    auto *layout = new QVBoxLayout(box);
    layout->addWidget(new QLabel(QStringLiteral("الكمية مع البونص أكبر من الرصيد المتوفر"), box));
    auto *close = makeButton(QStringLiteral("إغلاق"), QStringLiteral("CmdAlertClose"), box);
    layout->addWidget(close);
    callout->setContent(box);
    connect(close, &QPushButton::clicked, callout, [callout] { callout->closeWith(); });
    callout->openAnchored();
}

void TestListView::openStockCheck() { ChexQTY::open(m_stock, *m_stockCheck, m_entry.Code); }

void TestListView::openPicture(const QModelIndex &index) {
    // The row is tested against the present listing before record() reads it, because an index on
    // its own does not show that the listing still has that row.
    if (!index.isValid() || index.row() >= m_browser.items()->size()) return;
    const ItemRecord &r = m_browser.items()->record(index.row());
    ItemPictureCallout::open(m_lstm->viewport(), m_entry.document().Hdr.Customer, r.ItemCode,
                             m_delegate->pictureBytes(r), {}, m_design.pictureLastPrice);
}

// Brings the item list back in place of the group panel. It is called at each focus on the search
// box, so it returns early when the main panel is already the one shown.
void TestListView::showMainPanel() {
    // isVisibleTo() asks whether a panel would show if content() were visible, so the answer also
    // holds before the screen itself is on display.
    if (m_main->isVisibleTo(content()) && !m_firstGroup->isVisibleTo(content())) return;
    m_main->show();
    m_firstGroup->hide();
    m_lstCateg1->setModel(nullptr);
    m_lst->show();
    m_lstMani->show();
}

// Copies the entry's state to the widgets and never the other way. Setting a text or an enabled
// state clicks no key, so this cannot set off another step or keypad. It relies on the keys
// build() filed in m_fields and m_steps.
void TestListView::syncPanel() {
    const EntryPanel &p = m_entry.panel;
    m_txtName->setText(p.txtName);
    m_serial->setText(p.TxtSerial);
    m_external->setText(p.TxtExternalCode);
    m_eqiv->setText(p.TxtEqiv);
    m_remarks->setText(p.TxtItemRemarks);
    m_txtMin->setText(p.TxtMin);
    m_desc->setText(p.TxtDesc);
    for (auto it = m_fields.cbegin(); it != m_fields.cend(); ++it) it.value()->setText(m_entry.field(it.key()));
    m_lblMin->setVisible(p.minVisible);
    m_txtMin->setVisible(p.minVisible);
    m_cmdBonus->setVisible(p.cmdBonusVisible);
    // A disabled box disables everything in it, whatever the children's own settings say. With
    // priceGroupEnabled false and priceEnabled true the price keys stay grey; both have to be true
    // for them to work.
    m_grpBonos->setEnabled(p.bonusGroupEnabled);
    m_grpPrices->setEnabled(p.priceGroupEnabled);
    m_grpDiscount->setEnabled(p.discountGroupEnabled);
    m_newUnit->setEnabled(p.unit2Enabled);
    // The names must match those given to stepRow(): indexing with an unknown one yields a null
    // key, and the call on it would crash.
    for (const QString &n : {QStringLiteral("cmdPlus"), QStringLiteral("CmdMin")}) m_steps[n]->setEnabled(p.qtyEnabled);
    m_fields[Field::Qty]->setEnabled(p.qtyEnabled);
    m_eqiv->setEnabled(p.eqivEnabled);
    for (const QString &n : {QStringLiteral("cmdPlus1"), QStringLiteral("CmdMin1")}) m_steps[n]->setEnabled(p.bonusEnabled);
    m_fields[Field::Bonus]->setEnabled(p.bonusEnabled);
    for (const QString &n : {QStringLiteral("cmdPlus0"), QStringLiteral("CmdMin0")}) m_steps[n]->setEnabled(p.priceEnabled);
    m_fields[Field::Price]->setEnabled(p.priceEnabled);
    for (const QString &n : {QStringLiteral("CmdDiscountPlus"), QStringLiteral("CmdDiscountMin")})
        m_steps[n]->setEnabled(p.discountEnabled);
    m_fields[Field::Discount]->setEnabled(p.discountEnabled);
}

// Prepares the lists at each showing. The tile area is measured first because the browser needs it
// to start, and the total and the panel are written afterwards, so they show the state the
// activation left.
void TestListView::viewActivate() {
    // The lists' style sheet paints their white over the whole viewport, but a viewport whose
    // background is not its own counts as see-through: every refill would repaint the screen's
    // and the navigators' backgrounds under it first. Filling it (the style sheet still paints
    // over the fill) lets a refill paint the list alone. The style turns the fill off when it
    // polishes the list, so this follows it.
    for (QListView *list : {m_lst, m_lstm}) list->viewport()->setAutoFillBackground(true);
    // The tiles keep clear of the scroll bar that a long list brings and of their spacing, so
    // the list never scrolls sideways.
    QSize size = m_lstm->viewport()->size();
    // A visible bar has already narrowed the viewport, so its width is taken off only while it is
    // hidden. With a viewport of 640, a hidden bar of 20 and the spacing of 2, the tiles get 640 -
    // 20 - 2 * 2 = 616.
    if (!m_lstm->verticalScrollBar()->isVisible())
        size.rwidth() -= m_lstm->verticalScrollBar()->sizeHint().width();
    size.rwidth() -= 2 * m_lstm->spacing();
    // The older rows are not sized from the viewport, so 0 is passed for both measures.
    m_browser.activate(m_design.olderRows ? 0 : size.width(), m_design.olderRows ? 0 : size.height());
    // The label otherwise changes only on totalChanged, so it is set here from the entry's present
    // value.
    m_total->setText(m_entry.TxtTotal);
    syncPanel();
    // The search texts are read once the screen is up, before the first keystroke needs them.
    Timers::singleShot(0, this, [this] {
        // The screen may have been left before the timer runs; the search texts are then not
        // prepared for lists already released.
        if (isActive()) m_browser.prepareSearch();
    });
}

// Undoes the activation: the browser releases what it holds, and the second manufacturer list is
// detached from its model. The next viewActivate() starts the browser again.
void TestListView::viewDeactivate() {
    m_browser.release();
    m_lstCateg1->setModel(nullptr);
}

// Only watches: both events go on to the base class, so the search box still gets its focus and
// the list its resize. A resize can bring other rows into view without moving a scroll bar, so it
// needs its own request.
bool TestListView::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_search && event->type() == QEvent::FocusIn) showMainPanel();
    if (watched == m_lstm->viewport() && event->type() == QEvent::Resize) scheduleUpdateData();
    return View::eventFilter(watched, event);
}

// ListViewTab and TestGrid pass this same string to their frame, so keep the three alike.
VX_REGISTER_VIEW(TestListView, "TestListView")
