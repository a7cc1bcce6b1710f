/*
 * Lays out the sale screen and connects it to VanSaleEntry, which holds the document and does the
 * selling work. Searches, line taps, step keys and keypad input go into that object; its signals
 * come back to refresh the item panel, totals, line list and picker, so the widgets keep no sale
 * data of their own. The line list shows the document's StockList directly and is attached or
 * detached by linesBound. Step and value keys are kept in two maps filled while building, which
 * syncPanel() later uses to set texts and enabled states. Leaving the screen closes the picker
 * before the entry is deactivated.
 */
#include "catalog/VanSale.h"

#include "catalog/VanSaleLineRow.h"
#include "catalog/VanSalesRnd.h"
#include "core/Order.h"
#include "entry/CalculatorPad.h"
#include "entry/EntryControls.h"
#include "entry/RemarkCallout.h"
#include "platform/ArabicKeyboard.h"
#include "platform/Callout.h"
#include "platform/Timers.h"
#include "platform/ViewRegistry.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScroller>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {
QPushButton *makeButton(const QString &text, const QString &name, QWidget *parent) {
    return EntryControls::key(text, name, parent);
}
QLabel *makeLabel(const QString &name, QWidget *parent) {
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    return l;
}
}  // namespace

// The picker's model belongs to the view, not to the callout, so it outlives each opening and can
// be refilled.
VanSale::VanSale(QWidget *parent) : View(parent), m_found(new QStandardItemModel(this)) { build(); }

// Builds one row of caption, plus key, value key and minus key, and registers the keys for
// syncPanel(): the value key under its Field, the step keys under their object names. The quantity
// row, for example, registers "cmdPlus" and "CmdMin". These names must match the ones syncPanel()
// uses, because QMap's operator[] would insert a null pointer for an unknown name and the call on
// it would crash.
QPushButton *VanSale::stepRow(QWidget *box, QGridLayout *grid, int row, const QString &caption, Field f,
                              const QString &field, const QString &plus, const QString &minus) {
    grid->addWidget(new QLabel(caption, box), row, 0);
    auto *pl = makeButton(QStringLiteral("+"), plus, box);
    auto *value = makeButton(QString(), field, box);
    value->setMinimumWidth(110);
    value->setStyleSheet(QStringLiteral("background: #fbfdff; font-size: 15pt; font-weight: bold;"));
    auto *mi = makeButton(QStringLiteral("−"), minus, box);
    grid->addWidget(pl, row, 1);
    grid->addWidget(value, row, 2);
    grid->addWidget(mi, row, 3);
    connect(pl, &QPushButton::clicked, this, [this, f] { m_logic.step(f, 1); });
    connect(mi, &QPushButton::clicked, this, [this, f] { m_logic.step(f, -1); });
    // The value is a push button, not an edit box, so a tap opens the keypad and text changes only
    // through the entry.
    connect(value, &QPushButton::clicked, this, [this, f] { openKeypad(f); });
    m_fields[f] = value;
    m_steps[plus] = pl;
    m_steps[minus] = mi;
    return value;
}

void VanSale::build() {
    setLayoutDirection(Qt::RightToLeft);
    auto *root = new QHBoxLayout(content());
    root->setContentsMargins(8, 8, 8, 8);
    root->setSpacing(10);

    // Search and lines.
    auto *main = new QVBoxLayout;
    auto *searchRow = new QHBoxLayout;
    m_keyAnchor = makeLabel(QStringLiteral("TxtName"), content());
    m_keyAnchor->setText(QStringLiteral("باركود"));
    m_keyAnchor->setStyleSheet(QStringLiteral("font-size: 14pt; color: #0b5e7e;"));
    m_search = new QLineEdit(content());
    m_search->setObjectName(QStringLiteral("TxtSearch"));
    m_search->setPlaceholderText(QStringLiteral("امسح الباركود أو اكتب جزءاً من الاسم"));
    m_search->setMinimumHeight(52);
    // Scanner and hardware keys only: the system's soft keyboard stays down for this box.
    m_search->setAttribute(Qt::WA_InputMethodEnabled, false);
    m_search->installEventFilter(this);
    m_cmdFFF = makeButton(QStringLiteral("بحث"), QStringLiteral("CmdFFF"), content());
    m_lblSearch = makeButton(QStringLiteral("مسح"), QStringLiteral("LblSearch"), content());
    m_key = makeButton(QStringLiteral("لوحة المفاتيح"), QStringLiteral("CmdKey"), content());
    searchRow->addWidget(m_keyAnchor);
    searchRow->addWidget(m_search, 1);
    searchRow->addWidget(m_cmdFFF);
    searchRow->addWidget(m_lblSearch);
    searchRow->addWidget(m_key);
    main->addLayout(searchRow);
    m_lstm = new QListView(content());
    m_lstm->setObjectName(QStringLiteral("Lstm"));
    m_lstm->setUniformItemSizes(true);
    m_lstm->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_lstm->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lstm->setItemDelegate(new VanSaleLineRow(m_lstm));
    QScroller::grabGesture(m_lstm->viewport(), QScroller::LeftMouseButtonGesture);
    m_lstm->viewport()->installEventFilter(this);
    // A child of the viewport, so that the row rectangles from visualRect() can be used for its
    // geometry unchanged. It ignores the mouse and therefore cannot take taps meant for the rows
    // under it.
    m_deleteAnchor = new QWidget(m_lstm->viewport());
    m_deleteAnchor->setObjectName(QStringLiteral("TheImg"));
    m_deleteAnchor->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_deleteAnchor->hide();
    main->addWidget(m_lstm, 1);
    auto *totals = new QHBoxLayout;
    const auto totalLabel = [&](const QString &caption, const QString &name) {
        totals->addWidget(new QLabel(caption, content()));
        auto *l = makeLabel(name, content());
        l->setText(QStringLiteral("0"));
        l->setStyleSheet(QStringLiteral("font-size: 18pt; font-weight: bold; color: #0b5e7e;"));
        totals->addWidget(l);
        totals->addSpacing(24);
        return l;
    };
    m_total = totalLabel(QStringLiteral("المجموع"), QStringLiteral("TxtTotal"));
    m_total0 = totalLabel(QStringLiteral("عدد القطع"), QStringLiteral("TxtTotal0"));
    totals->addStretch(1);
    main->addLayout(totals);
    root->addLayout(main, 1);

    // Item panel.
    auto *panel = new QWidget(content());
    panel->setObjectName(QStringLiteral("ItemPanel"));
    panel->setFixedWidth(400);
    auto *p = new QVBoxLayout(panel);
    p->setContentsMargins(0, 0, 0, 0);
    m_txtName = makeLabel(QStringLiteral("txtName"), panel);
    m_txtName->setWordWrap(true);
    m_txtName->setMinimumHeight(48);
    m_txtName->setStyleSheet(QStringLiteral("font-size: 15pt; font-weight: bold;"));
    p->addWidget(m_txtName);
    m_serial = makeLabel(QStringLiteral("TxtSerial"), panel);
    m_external = makeLabel(QStringLiteral("TxtExternalCode"), panel);
    p->addLayout(EntryControls::itemIds(panel, m_serial, m_external));
    auto *grid = new QGridLayout;
    stepRow(panel, grid, 0, QStringLiteral("الكمية"), Field::Qty, QStringLiteral("TxtQtyZ"),
            QStringLiteral("cmdPlus"), QStringLiteral("CmdMin"));
    stepRow(panel, grid, 1, QStringLiteral("بونص"), Field::Bonus, QStringLiteral("TxtBonus"),
            QStringLiteral("cmdPlus1"), QStringLiteral("CmdMin1"));
    stepRow(panel, grid, 2, QStringLiteral("خصم %"), Field::Discount, QStringLiteral("txtDiscount"),
            QStringLiteral("CmdDiscountPlus"), QStringLiteral("CmdDiscountMin"));
    stepRow(panel, grid, 3, QStringLiteral("السعر"), Field::Price, QStringLiteral("TxtPrice"),
            QStringLiteral("cmdPlus0"), QStringLiteral("CmdMin0"));
    p->addLayout(grid);
    // The second unit's row and its label share one group box, so syncPanel() can switch them all
    // with a single setEnabled().
    m_newUnit = new QGroupBox(panel);
    m_newUnit->setObjectName(QStringLiteral("theNewUnit"));
    m_newUnit->setFlat(true);
    auto *unitGrid = new QGridLayout(m_newUnit);
    unitGrid->setContentsMargins(0, 0, 0, 0);
    stepRow(m_newUnit, unitGrid, 0, QStringLiteral("وحدة ثانية"), Field::Unit2, QStringLiteral("TxtUnit2QTY2"),
            QStringLiteral("cmdPlus21"), QStringLiteral("CmdMin21"));
    unitGrid->addWidget(new QLabel(QStringLiteral("في الصندوق"), m_newUnit), 1, 0);
    m_eqiv = makeLabel(QStringLiteral("TxtEqiv"), m_newUnit);
    unitGrid->addWidget(m_eqiv, 1, 2);
    p->addWidget(m_newUnit);
    m_remarks = makeButton(QString(), QStringLiteral("TxtItemRemarks"), panel);
    m_remarks->setEnabled(false);  // shown only; the remark key edits it
    auto *remarkKey = makeButton(QStringLiteral("ملاحظة"), QStringLiteral("Cmdddremark"), panel);
    p->addWidget(m_remarks);
    p->addWidget(remarkKey);
    p->addStretch(1);
    root->addWidget(panel);

    connect(m_search, &QLineEdit::returnPressed, this, &VanSale::runSearch);
    connect(m_cmdFFF, &QPushButton::clicked, this, &VanSale::runSearch);
    connect(m_lblSearch, &QPushButton::clicked, m_search, &QLineEdit::clear);
    connect(m_key, &QPushButton::clicked, this, [this] { ArabicKeyboard::open(m_keyAnchor, m_search, this); });
    connect(remarkKey, &QPushButton::clicked, this, &VanSale::openRemark);
    // clicked() tells which row was hit but not where. The position comes from m_pressedAt, which
    // eventFilter() stores at the mouse press, and a press inside the delete picture asks for
    // deletion where any other adds to the line.
    connect(m_lstm, &QListView::clicked, this, [this](const QModelIndex &i) {
        const QRect row = m_lstm->visualRect(i);
        if (VanSaleLineRow::deleteRect(row).contains(m_pressedAt))
            tapDelete(i.row());
        else
            tapLine(i.row());
    });
    connect(&m_logic, &VanSaleEntry::panelChanged, this, &VanSale::syncPanel);
    connect(&m_logic, &VanSaleEntry::totalsChanged, this, &VanSale::showTotals);
    connect(&m_logic, &VanSaleEntry::updateData, this, &VanSale::refreshRows);
    connect(&m_logic, &VanSaleEntry::pickerRequested, this, &VanSale::openPicker);
    // Attaches the view to the document's own line list, or to no model when unbound. The view
    // does not own the list, so it has to be detached through this signal while the list still
    // exists.
    connect(&m_logic, &VanSaleEntry::linesBound, this, [this](bool bound) {
        StockList *lines = bound ? &m_logic.document().Stock : nullptr;
        // Needed for the delete below: setModel() does nothing when given the model already set,
        // so the old selection model would still be in use when it was deleted.
        if (m_lstm->model() == lines) return;
        // setModel() creates a new selection model and leaves the previous one to the caller. It
        // is fetched first and deleted after the switch; before the first model it is null, which
        // delete accepts.
        QItemSelectionModel *old = m_lstm->selectionModel();
        m_lstm->setModel(lines);
        delete old;
    });
    // Shows the entry's starting state. It must stay at the end, as it uses the labels, the group
    // box and the registered keys of every row.
    syncPanel();
}

// The text is copied and the box emptied before the lookup, so the next scan does not append to
// this one, whatever the lookup opens or reports.
void VanSale::runSearch() {
    const QString text = m_search->text();
    m_search->clear();
    m_logic.search(text);
}

void VanSale::tapLine(int row) { m_logic.lineTap(row); }

// Asks for confirmation in a callout placed at the row's delete picture; the line is removed only
// from the yes key's handler. A row outside the list is ignored.
void VanSale::tapDelete(int row) {
    const StockList &lines = m_logic.document().Stock;
    if (row < 0 || row >= lines.size()) return;
    // The item code is kept instead of the row number, because the callout stays open after this
    // returns and rows can shift in the meantime.
    const double item = lines.at(row).ItemCode;
    m_deleteAnchor->setGeometry(VanSaleLineRow::deleteRect(m_lstm->visualRect(lines.index(row))));
    auto *callout = new Callout(m_deleteAnchor, this);
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("AlertMe"));
    box->setLayoutDirection(Qt::RightToLeft);
    auto *layout = new QVBoxLayout(box);
    layout->addWidget(new QLabel(QStringLiteral("حذف المادة «%1» من الطلبية؟").arg(lines.at(row).ItemName), box));
    auto *keys = new QHBoxLayout;
    auto *yes = makeButton(QStringLiteral("نعم، احذف"), QStringLiteral("CmdYes"), box);
    auto *no = makeButton(QStringLiteral("لا"), QStringLiteral("CmdNo"), box);
    keys->addWidget(yes);
    keys->addWidget(no);
    layout->addLayout(keys);
    callout->setContent(box);
    connect(yes, &QPushButton::clicked, this, [this, callout, item] {
        // The callout closes before the deletion, so the question is no longer open while the
        // lines and totals change.
        callout->closeWith(true);
        m_logic.deleteLine(item);
    });
    connect(no, &QPushButton::clicked, callout, [callout] { callout->closeWith(false); });
    callout->openAnchored();
}

// Copies the entry's matches into m_found and shows them in a callout at the search box. A request
// while a picker is open is ignored, so callouts do not stack and the list in use is not replaced
// under the user's finger.
void VanSale::openPicker() {
    if (m_picker) return;
    m_cmdFFF->setFocus();
    m_found->clear();
    for (const VanSaleItem &it : m_logic.pickerRows()) {
        auto *row = new QStandardItem(it.ItemName);
        // The code travels with the row under CodeRole, where tapPickerRow() reads it back; the
        // visible text is only the name, which need not identify an item.
        row->setData(it.ItemCode, VanSalesRnd::CodeRole);
        row->setEditable(false);
        m_found->appendRow(row);
    }
    m_picker = new Callout(m_search, this);
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("InqItems"));
    box->setLayoutDirection(Qt::RightToLeft);
    auto *layout = new QVBoxLayout(box);
    auto *list = new QListView(box);
    list->setObjectName(QStringLiteral("Lst2"));
    list->setViewMode(QListView::IconMode);
    list->setFlow(QListView::LeftToRight);
    list->setWrapping(true);
    list->setResizeMode(QListView::Adjust);
    list->setMovement(QListView::Static);
    list->setUniformItemSizes(true);
    list->setGridSize(VanSalesRnd::Size + QSize(4, 4));
    list->setItemDelegate(new VanSalesRnd(list));
    list->setModel(m_found);
    // Comes to 684 by 224 pixels (660 + 24 and 216 + 8). The figures are literals, so they do not
    // follow a change of VanSalesRnd::Size as the grid size above does.
    list->setMinimumSize(3 * 220 + 24, 4 * 54 + 8);
    QScroller::grabGesture(list->viewport(), QScroller::LeftMouseButtonGesture);
    auto *close = makeButton(QStringLiteral("إغلاق"), QStringLiteral("CmdFFwF"), box);
    layout->addWidget(list, 1);
    layout->addWidget(close);
    m_picker->setContent(box);
    connect(list, &QListView::clicked, this, [this](const QModelIndex &i) { tapPickerRow(i.row()); });
    connect(close, &QPushButton::clicked, this, &VanSale::closePicker);
    m_picker->openAnchored();
}

void VanSale::tapPickerRow(int row) {
    if (row < 0 || row >= m_found->rowCount()) return;
    m_search->clear();
    m_logic.DisplayByCode(m_found->item(row)->data(VanSalesRnd::CodeRole).toDouble());
}

// Also runs when no picker is open, as on leaving the screen, and then only empties the search
// box.
void VanSale::closePicker() {
    if (m_picker) m_picker->closeWith();
    // Reset at once without waiting for the callout to be destroyed, because openPicker() refuses
    // to open while this pointer is set.
    m_picker = nullptr;
    m_search->clear();
}

// The entry decides first whether the field may be edited. The pad then gets three callbacks: one
// reads the field's text, one writes it, and the last calls AddItem() with the current code. They
// capture the field by value, so they stay valid after this method returns.
void VanSale::openKeypad(Field f) {
    if (!m_logic.keypadOpens(f)) return;
    CalculatorPad::open(
        m_fields.value(f), [this, f] { return m_logic.entry().field(f); },
        [this, f](const QString &t) { m_logic.setField(f, t); }, [this] { m_logic.AddItem(m_logic.Code()); });
}

// The new remark goes to the entry and not straight to the key, whose text is set from the panel
// in syncPanel().
void VanSale::openRemark() {
    RemarkCallout::open(m_remarks, this, m_logic.panel().TxtItemRemarks,
                        [this](const QString &remark) { m_logic.setRemark(remark); });
}

// Copies the entry's state to the widgets, in that direction only. The targets are labels and push
// buttons, so setting their text raises no edit signal that could write back into the entry.
void VanSale::syncPanel() {
    const EntryPanel &p = m_logic.panel();
    m_txtName->setText(p.txtName);
    m_serial->setText(p.TxtSerial);
    m_external->setText(p.TxtExternalCode);
    m_eqiv->setText(p.TxtEqiv);
    m_remarks->setText(p.TxtItemRemarks);
    for (auto it = m_fields.cbegin(); it != m_fields.cend(); ++it) it.value()->setText(m_logic.entry().field(it.key()));
    // Switches a value key together with its step keys, so that a field closed to editing cannot
    // be changed by stepping either.
    const auto enable = [this](std::initializer_list<const char *> names, Field f, bool on) {
        for (const char *n : names) m_steps[QString::fromLatin1(n)]->setEnabled(on);
        m_fields[f]->setEnabled(on);
    };
    enable({"cmdPlus", "CmdMin"}, Field::Qty, p.qtyEnabled);
    enable({"cmdPlus1", "CmdMin1"}, Field::Bonus, p.bonusEnabled);
    enable({"cmdPlus0", "CmdMin0"}, Field::Price, p.priceEnabled);
    // Disabling the group box disables its children, so the second unit's keys need no entry in
    // the calls above.
    m_newUnit->setEnabled(p.unit2Enabled);
}

void VanSale::showTotals() {
    m_total->setText(m_logic.TxtTotal());
    m_total0->setText(m_logic.TxtTotal0());
}

void VanSale::refreshRows() {
    // The rows paint from their lines; what is in view repaints, and no row stays selected
    // so that a further tap on it counts again.
    m_lstm->viewport()->update();
    // The list has no selection model until linesBound first attaches a document, and a refresh
    // may come before that.
    if (m_lstm->selectionModel()) m_lstm->selectionModel()->clear();
}

void VanSale::viewActivate() {
    m_logic.FillCategoies();
    // A scanner types like a keyboard, so the search box needs the focus for the first scan to
    // land in it.
    m_search->setFocus();
    // The names are read once the screen is up, before the first name lookup needs them.
    Timers::singleShot(0, this, [this] {
        // The screen may have been left before the timer fires; the names are then not read.
        if (isActive()) m_logic.lookup().prepareNames(m_logic.db());
    });
}

// The picker goes first, since a tap on its rows calls into the entry that is about to be
// deactivated.
void VanSale::viewDeactivate() {
    closePicker();
    m_logic.deactivate();
}

// Swallows the search box's request for the soft keyboard and notes where a press on the line list
// began. The press itself is passed on, otherwise the list would emit no clicked(). The stored
// point is in viewport coordinates, the same as the row rectangles it is compared with.
bool VanSale::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_search && event->type() == QEvent::RequestSoftwareInputPanel) return true;  // preventActivate
    if (watched == m_lstm->viewport() && event->type() == QEvent::MouseButtonPress)
        m_pressedAt = static_cast<QMouseEvent *>(event)->position().toPoint();
    return View::eventFilter(watched, event);
}

VX_REGISTER_VIEW(VanSale, "VanSale")
