/*
 * Shows a PopupEntry as a list of tiles beside a scrolling item panel and passes the user's
 * actions to it. build() creates the widgets once, with the variant deciding on a few of them; the
 * first activation then fills the list. Taps, plus and minus, the keypad and the remark go to
 * m_logic, whose panelChanged signal leads back to syncPanel(), which rewrites the texts and
 * enabled states from the entry. Widgets are found again through m_fields and m_steps, so the keys
 * used in build() and syncPanel() must agree.
 */
#include "promotions/PromotionPopup.h"

#include "core/Text.h"
#include "entry/CalculatorPad.h"
#include "entry/EntryControls.h"
#include "entry/ItemPictureCallout.h"
#include "entry/RemarkCallout.h"
#include "entry/ItemRowDelegate.h"
#include "platform/ActionBar.h"
#include "platform/Callout.h"
#include "promotions/PromotionCallout.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QScroller>
#include <QVBoxLayout>

using Field = PopupEntry::Field;
using Variant = PopupEntry::Variant;

namespace {
constexpr int PanelWidth = 400;
constexpr int BarRoom = 24;  // the theme's vertical scroll bar beside the panel

QPushButton *makeButton(const QString &text, const QString &name, QWidget *parent) {
    return EntryControls::key(text, name, parent);
}
}  // namespace

PromotionPopup::PromotionPopup(Variant variant, QWidget *parent) : View(parent), m_logic(variant) { build(); }

void PromotionPopup::build() {
    const Variant v = m_logic.variant();
    setLayoutDirection(Qt::RightToLeft);
    setTitle(v == Variant::Composite ? QStringLiteral("مادة مركبة")
                                     : v == Variant::Offer ? QStringLiteral("العرض") : QStringLiteral("بونص الفئة"));
    connect(actionBar()->addNavigationButton(QStringLiteral("إغلاق"), QStringLiteral("CmdClose")),
            &QPushButton::clicked, this, &PromotionPopup::closeCallout);

    auto *root = new QHBoxLayout(content());
    root->setContentsMargins(4, 4, 4, 4);
    m_lstm = new QListView(content());
    m_lstm->setObjectName(QStringLiteral("Lstm"));
    m_lstm->setModel(&m_logic.rows());
    auto *delegate = new ItemRowDelegate(ItemRowDelegate::Kind::Tile, this);
    m_lstm->setItemDelegate(delegate);
    m_lstm->setViewMode(QListView::IconMode);
    m_lstm->setMovement(QListView::Static);
    m_lstm->setResizeMode(QListView::Adjust);
    m_lstm->setFlow(QListView::LeftToRight);
    m_lstm->setWrapping(true);
    m_lstm->setUniformItemSizes(true);
    m_lstm->setSpacing(2);
    m_lstm->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_lstm->setMinimumWidth(2 * 244 + 24);  // two columns of tiles
    QScroller::grabGesture(m_lstm->viewport(), QScroller::LeftMouseButtonGesture);
    root->addWidget(m_lstm, 1);
    connect(m_lstm, &QListView::clicked, this, [this](const QModelIndex &i) { tapItem(i.row()); });
    // Kept for eventFilter(), which asks it where a tile's picture lies.
    m_delegate = delegate;
    // Mouse events of a scroll area arrive at its viewport, so a filter on the list itself would
    // not see the double-click.
    m_lstm->viewport()->installEventFilter(this);

    auto *panel = new QWidget(content());
    panel->setObjectName(QStringLiteral("ItemPanel"));
    panel->setFixedWidth(PanelWidth);
    auto *p = new QVBoxLayout(panel);
    m_txtName = new QLabel(panel);
    m_txtName->setObjectName(QStringLiteral("txtName"));
    m_txtName->setWordWrap(true);
    m_txtName->setStyleSheet(QStringLiteral("font-size: 15pt; font-weight: bold;"));
    p->addWidget(m_txtName);
    auto *ids = new QHBoxLayout;
    m_serial = new QLabel(panel);
    m_serial->setObjectName(QStringLiteral("TxtSerial"));
    m_external = new QLabel(panel);
    m_external->setObjectName(QStringLiteral("TxtExternalCode"));
    ids->addWidget(m_serial);
    ids->addWidget(m_external);
    p->addLayout(ids);
    // The label exists in this variant alone, which is why syncPanel() tests the pointer before
    // writing to it.
    if (v == Variant::CategoryBonus) {
        m_info = new QLabel(panel);
        m_info->setObjectName(QStringLiteral("LblInfo"));
        m_info->setStyleSheet(QStringLiteral("font-size: 18pt; font-weight: bold; color: #0b5e7e;"));
        p->addWidget(m_info);
    }
    // Appends a flat box to the panel, so the order of the calls below is the order on screen. It
    // returns the box, to be enabled or disabled as a whole, and the grid that takes its row.
    auto group = [&](const QString &name) {
        auto *box = new QGroupBox(panel);
        box->setObjectName(name);
        box->setFlat(true);
        auto *g = new QGridLayout(box);
        g->setContentsMargins(0, 0, 0, 0);
        p->addWidget(box);
        return std::pair{box, g};
    };
    // Lays out one plus, value, minus row and registers its buttons: the value under its Field,
    // the two steps under their object names. The value is itself a button, and clicking it opens
    // the keypad. The handlers copy f, because they run long after this call has returned.
    auto stepRow = [&](QGridLayout *g, const QString &caption, Field f, const QString &field, const QString &plus,
                       const QString &minus) {
        g->addWidget(new QLabel(caption, panel), 0, 0);
        auto *pl = makeButton(QStringLiteral("+"), plus, panel);
        auto *value = makeButton(QString(), field, panel);
        value->setMinimumWidth(96);
        value->setStyleSheet(QStringLiteral("background: #fbfdff; font-size: 15pt; font-weight: bold;"));
        auto *mi = makeButton(QStringLiteral("−"), minus, panel);
        g->addWidget(pl, 0, 1);
        g->addWidget(value, 0, 2);
        g->addWidget(mi, 0, 3);
        connect(pl, &QPushButton::clicked, this, [this, f] { m_logic.step(f, 1); });
        connect(mi, &QPushButton::clicked, this, [this, f] { m_logic.step(f, -1); });
        connect(value, &QPushButton::clicked, this, [this, f] { openKeypad(f); });
        m_fields[f] = value;
        m_steps[plus] = pl;
        m_steps[minus] = mi;
    };
    QGridLayout *g = nullptr;
    std::tie(m_grpQty, g) = group(QStringLiteral("GrpQTY"));
    stepRow(g, QStringLiteral("الكمية"), Field::Qty, QStringLiteral("TxtQtyZ"), QStringLiteral("cmdPlus"),
            QStringLiteral("CmdMin"));
    std::tie(m_grpUnit2, g) = group(QStringLiteral("GrpUnit2p"));
    // An inner widget inside the group lets two conditions act separately: syncPanel() switches
    // the box by the variant's quantity rule and this widget by unit2Enabled. Qt enables the
    // buttons only while both are on.
    auto *unit = new QWidget(m_grpUnit2);
    unit->setObjectName(QStringLiteral("theNewUnit"));
    g->addWidget(unit, 0, 0);
    auto *ug = new QGridLayout(unit);
    ug->setContentsMargins(0, 0, 0, 0);
    stepRow(ug, QStringLiteral("وحدة ثانية"), Field::Unit2, QStringLiteral("TxtUnit2QTY2"), QStringLiteral("cmdPlus21"),
            QStringLiteral("CmdMin21"));
    m_eqiv = new QLabel(unit);
    m_eqiv->setObjectName(QStringLiteral("TxtEqiv"));
    ug->addWidget(new QLabel(QStringLiteral("في الصندوق"), unit), 1, 0);
    ug->addWidget(m_eqiv, 1, 2);
    // The same row in every variant; only the group's object name differs.
    std::tie(m_grpBonus, g) = group(v == Variant::CategoryBonus ? QStringLiteral("GrpBon") : QStringLiteral("GrpBonus"));
    stepRow(g, QStringLiteral("بونص"), Field::Bonus, QStringLiteral("TxtBonus"), QStringLiteral("cmdPlus1"),
            QStringLiteral("CmdMin1"));
    std::tie(m_grpPrice, g) = group(QStringLiteral("GrpPrice"));
    stepRow(g, QStringLiteral("السعر"), Field::Price, QStringLiteral("TxtPrice"), QStringLiteral("cmdPlus0"),
            QStringLiteral("CmdMin0"));
    std::tie(m_grpDiscount, g) = group(QStringLiteral("GrpDiscount"));
    stepRow(g, QStringLiteral("خصم %"), Field::Discount, QStringLiteral("txtDiscount"),
            QStringLiteral("CmdDiscountPlus"), QStringLiteral("CmdDiscountMin"));
    m_remark = new QLabel(panel);
    m_remark->setObjectName(QStringLiteral("TxtItemRemarks"));
    m_remark->setWordWrap(true);
    p->addWidget(m_remark);
    if (v == Variant::CategoryBonus) {
        // The discount through the keypad only; no remark button.
        m_steps[QStringLiteral("CmdDiscountPlus")]->hide();
        m_steps[QStringLiteral("CmdDiscountMin")]->hide();
    } else {
        auto *remark = makeButton(QStringLiteral("ملاحظة"), QStringLiteral("Cmdddremark"), panel);
        connect(remark, &QPushButton::clicked, this, &PromotionPopup::openRemark);
        p->addWidget(remark);
    }
    p->addStretch(1);
    // The panel is taller than the room below the search box leaves the callout: it scrolls,
    // every group whole, instead of being pressed into that height.
    auto *panelArea = new QScrollArea(content());
    panelArea->setObjectName(QStringLiteral("ItemPanelArea"));
    panelArea->setFrameShape(QFrame::NoFrame);
    panelArea->setWidgetResizable(true);
    panelArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    panelArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    panelArea->setWidget(panel);
    // 400 for the panel and 24 for the bar make 424. The horizontal bar is off, so without the
    // extra room the vertical one would cover part of the panel with no way to scroll to it.
    panelArea->setFixedWidth(PanelWidth + BarRoom);
    QScroller::grabGesture(panelArea->viewport(), QScroller::LeftMouseButtonGesture);
    root->addWidget(panelArea);

    connect(&m_logic, &PopupEntry::panelChanged, this, &PromotionPopup::syncPanel);
    // This signal comes from the entry and not from PopupEntry, and it corrects only the
    // highlighted tile; the panel's texts follow panelChanged.
    connect(&m_logic.entry(), &ItemEntry::selectionRestored, this, [this] { syncSelection(); });
    connect(&m_logic, &PopupEntry::closeRequested, this, &PromotionPopup::closeCallout);
    // The connections report later changes only, so the initial texts and enabled states are set
    // here.
    syncPanel();
}

void PromotionPopup::viewActivate() {
    if (m_activated) return;  // once per opening
    // Set before the filling, so that an activation arriving while FillCategoies() still runs is
    // ignored as well.
    m_activated = true;
    m_logic.FillCategoies();
    syncPanel();
}

void PromotionPopup::tapItem(int row) { m_logic.tap(row); }

bool PromotionPopup::eventFilter(QObject *watched, QEvent *event) {
    // A double-click opens the picture only when it lands on the picture part of a tile; elsewhere
    // it takes the usual path through the base class.
    if (watched == m_lstm->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
        const QModelIndex i = m_lstm->indexAt(at);
        // The tile's rectangle is drawn in by 4 pixels on each side before the delegate is asked:
        // a tile of 244 by 200 at 0,0 counts as 236 by 192 at 4,4. Between the tiles the index is
        // invalid and nothing opens.
        if (i.isValid() && m_delegate->pictureRect(m_lstm->visualRect(i).adjusted(4, 4, -4, -4)).contains(at)) {
            const ItemRecord &r = m_logic.rows().record(i.row());
            // Without the last price: a pop-up's line price is fixed by its loading.
            ItemPictureCallout::open(m_lstm, 0, r.ItemCode, r.Picture, {}, false);
            return true;
        }
    }
    return View::eventFilter(watched, event);
}

void PromotionPopup::closeCallout() {
    // Reached from the close button and from closeRequested. A view that sits in no
    // PromotionCallout gets a null pointer and stays as it is.
    if (PromotionCallout *c = PromotionCallout::of(this)) c->closeCallout();
}

void PromotionPopup::openKeypad(Field f) {
    // More than a question: keypadOpens() also records the field's text for a later return to it,
    // so it has to run before the pad's first setField().
    if (!m_logic.keypadOpens(f)) return;
    // Shared by the two callbacks below, which outlive this local scope. It starts with the
    // field's present text, so OK without any typing hands that over; after typing 12 over 2,
    // keypadOk() receives the typed 12 itself and not a text read back from the entry.
    auto typed = std::make_shared<QString>(m_logic.entry().field(f));
    CalculatorPad::open(
        m_fields.value(f), [this, f] { return m_logic.entry().field(f); },
        [this, f, typed](const QString &t) {
            *typed = t;
            m_logic.entry().setField(f, t);
        },
        [this, f, typed] { m_logic.keypadOk(f, *typed); });
}

void PromotionPopup::openRemark() {
    // While the entry's Code is 0 no callout opens, so no remark can be set from here.
    if (m_logic.entry().Code == 0) return;
    RemarkCallout::open(m_remark, this, m_logic.panel().TxtItemRemarks,
                        [this](const QString &remark) { m_logic.setRemark(remark); });
}

void PromotionPopup::syncSelection() {
    // The index is checked against the present rows because it may be -1 or lie past a shorter
    // list: with 5 rows, 0 to 4 select a tile and 5 clears. Selecting through the model does not
    // emit clicked, so no new tap follows. The other two variants end without a highlighted tile
    // whatever the index.
    const int row = m_logic.entry().CurrSelectIndex;
    if (m_logic.variant() == Variant::CategoryBonus && row >= 0 && row < m_logic.rows().size())
        m_lstm->selectionModel()->select(m_logic.rows().index(row), QItemSelectionModel::ClearAndSelect);
    else
        m_lstm->clearSelection();
}

void PromotionPopup::syncPanel() {
    const EntryPanel &p = m_logic.panel();
    const bool category = m_logic.variant() == Variant::CategoryBonus;
    m_txtName->setText(p.txtName);
    m_serial->setText(p.TxtSerial);
    m_external->setText(p.TxtExternalCode);
    m_eqiv->setText(p.TxtEqiv);
    m_remark->setText(p.TxtItemRemarks);
    if (m_info) m_info->setText(m_logic.LblInfo);
    for (auto it = m_fields.cbegin(); it != m_fields.cend(); ++it) it.value()->setText(m_logic.entry().field(it.key()));
    // Only a composite closes the whole quantity and second-unit groups along with qtyEnabled. In
    // the other variants the boxes stay open and a false qtyEnabled stops just the quantity's own
    // three buttons, so the second unit still follows its own flag.
    const bool compositeQty = m_logic.variant() != Variant::Composite || p.qtyEnabled;
    m_grpQty->setEnabled(compositeQty);
    m_grpUnit2->setEnabled(compositeQty);
    m_grpUnit2->findChild<QWidget *>(QStringLiteral("theNewUnit"))->setEnabled(p.unit2Enabled);
    m_grpPrice->setEnabled(p.priceGroupEnabled);
    m_grpDiscount->setEnabled(p.discountGroupEnabled);
    // The category variant takes its group state from PopupEntry and not from the panel. Disabling
    // the box disables all within it, whatever the single buttons are set to below.
    m_grpBonus->setEnabled(category ? m_logic.grpBonEnabled : p.bonusGroupEnabled);
    for (const char *n : {"cmdPlus", "CmdMin"}) m_steps[QLatin1String(n)]->setEnabled(p.qtyEnabled);
    m_fields[Field::Qty]->setEnabled(p.qtyEnabled);
    m_fields[Field::Bonus]->setEnabled(p.bonusEnabled);
    m_steps[QStringLiteral("CmdMin1")]->setEnabled(p.bonusEnabled);
    // In the category variant plus stays available when bonusEnabled is false, while the field and
    // minus are off: the press still reaches step(), where the variant's check decides. This holds
    // only while the group itself is enabled.
    m_steps[QStringLiteral("cmdPlus1")]->setEnabled(category || p.bonusEnabled);
    // stepRow() connected these like any other row, so being disabled is what keeps step() and
    // openKeypad() from being called for the price.
    for (const char *n : {"cmdPlus0", "CmdMin0"}) m_steps[QLatin1String(n)]->setEnabled(false);
    m_fields[Field::Price]->setEnabled(false);
    m_eqiv->setEnabled(p.eqivEnabled);
}
