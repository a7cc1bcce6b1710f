/*
 * Shows the lines of the current document, Order::Ord.Stock, in a table, and one of them in a side
 * panel. Taps and key presses go to the CartEditor, and showPanel() then copies the editor's texts
 * into the controls, so a handler that changes the editor has to call it afterwards. The table's
 * model and the editor work on the same StockList, and the model's signals refit the column
 * widths. Each activation runs Fill(), which sets up the editor before the panel is drawn.
 */
#include "checkout/CartView.h"

#include "checkout/CheckoutRoute.h"
#include "checkout/CheckoutStore.h"
#include "checkout/ConfirmExit.h"
#include "checkout/DocumentLinesModel.h"
#include "checkout/HostTabBar.h"
#include "core/Connection.h"
#include "core/DocumentKinds.h"
#include "core/Order.h"
#include "core/Theme.h"
#include "entry/Calculator.h"
#include "entry/CalculatorPad.h"
#include "platform/ActionBar.h"
#include "platform/Navigator.h"
#include "platform/ViewRegistry.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScroller>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

VX_REGISTER_VIEW(CartView, "CartView")

namespace {
QPushButton *key(const QString &text, const char *name, QWidget *parent) {
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setMinimumSize(64, 56);
    return b;
}
QLabel *label(const char *name, QWidget *parent) {
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    return l;
}
}  // namespace

// The editor keeps a reference to the document's StockList, so that list object has to outlive
// this view. The constructor only builds and connects the controls; the line's values appear when
// the view is activated.
CartView::CartView(QWidget *parent) : View(parent), m_editor(Order::Ord.Stock) {
    setLayoutDirection(Qt::RightToLeft);
    setTitle(QStringLiteral(" "));
    CmdBack = actionBar()->addNavigationButton(QStringLiteral("رجوع"), QStringLiteral("CmdBack"));
    CmdItems = actionBar()->addActionButton(QStringLiteral("الأصناف"), QStringLiteral("CmdItems"));
    CmdCheckout = actionBar()->addActionButton(QStringLiteral("إنهاء"), QStringLiteral("CmdCheckout"));

    auto *root = new QHBoxLayout(content());
    auto *listSide = new QVBoxLayout;
    root->addLayout(listSide, 3);
    Lst = new QTableView(this);
    Lst->setObjectName(QStringLiteral("Lst"));
    auto *lines = new DocumentLinesModel(&Order::Ord.Stock, DocumentLinesModel::Kind::Amounts, this);
    Lst->setModel(lines);
    // The figures and their captions show whole; the item's name takes the rest and elides.
    Lst->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Lst->horizontalHeader()->setSectionResizeMode(DocumentLinesModel::NameColumn, QHeaderView::Stretch);
    // A changed or inserted row can only make a column wider, so just those rows are measured.
    // Removal and reset call fitFigures() without a range, because the widest text may be gone and
    // only a full pass can narrow a column.
    connect(lines, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &a, const QModelIndex &b) { fitFigures(a.row(), b.row()); });
    connect(lines, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int last) { fitFigures(first, last); });
    connect(lines, &QAbstractItemModel::rowsRemoved, this, [this] { fitFigures(); });
    connect(lines, &QAbstractItemModel::modelReset, this, [this] { fitFigures(); });
    // Rows a finger can tap: the stylesheet's item height does not reach a table's rows.
    Lst->verticalHeader()->setMinimumSectionSize(Theme::TouchHeight);
    Lst->verticalHeader()->setDefaultSectionSize(Theme::TouchHeight);
    Lst->verticalHeader()->hide();
    Lst->setSelectionBehavior(QAbstractItemView::SelectRows);
    Lst->setSelectionMode(QAbstractItemView::SingleSelection);
    Lst->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QScroller::grabGesture(Lst->viewport(), QScroller::LeftMouseButtonGesture);
    listSide->addWidget(Lst, 1);
    auto *totalRow = new QHBoxLayout;
    totalRow->addWidget(new QLabel(QStringLiteral("مجموع المستند"), this));
    TxtTotal0 = label("TxtTotal0", this);
    totalRow->addWidget(TxtTotal0, 1);
    listSide->addLayout(totalRow);

    Pnl = new QWidget(this);
    Pnl->setObjectName(QStringLiteral("Pnl"));
    root->addWidget(Pnl, 2);
    auto *grid = new QGridLayout(Pnl);
    TxtName = label("TxtName", Pnl);
    TxtName->setStyleSheet(QStringLiteral("font-weight: bold;"));
    TxtCode = label("TxtCode", Pnl);
    pic = label("pic", Pnl);
    pic->setFixedSize(160, 120);
    // The picture is stretched to the fixed 160 x 120, whatever its own proportions.
    pic->setScaledContents(true);
    grid->addWidget(pic, 0, 0, 2, 1);
    grid->addWidget(TxtName, 0, 1, 1, 3);
    grid->addWidget(TxtCode, 1, 1, 1, 3);

    // The values are buttons, not edit boxes: a tap opens the keypad, and nothing can be typed
    // into them directly.
    auto field = [this](const char *name) {
        auto *b = new QPushButton(QStringLiteral("0"), Pnl);
        b->setObjectName(QLatin1String(name));
        b->setMinimumSize(120, 56);
        return b;
    };
    TxtQTY = field("TxtQTY");
    TxtPrice = field("TxtPrice");
    TxtBonos = field("TxtBonos");
    TxtUnit2 = field("TxtUnit2");
    TxtDiscount = field("TxtDiscount");
    CmdQTyPlus = key("+", "CmdQTyPlus", Pnl);
    CmdQTYMin = key("-", "CmdQTYMin", Pnl);
    CmdPricdPlus = key("+", "CmdPricdPlus", Pnl);
    CmdPriceMin = key("-", "CmdPriceMin", Pnl);
    CmdBPlus = key("+", "CmdBPlus", Pnl);
    CmdBMin = key("-", "CmdBMin", Pnl);
    CmdBPlus0 = key("+", "CmdBPlus0", Pnl);
    CmdBMin0 = key("-", "CmdBMin0", Pnl);
    CmdDiscountPlus = key("+", "CmdDiscountPlus", Pnl);
    CmdBMin1 = key("-", "CmdBMin1", Pnl);
    // Ties each field to its caption, value button and two keys, so one loop lays out and connects
    // all of them. The key names do not follow the fields closely (CmdBMin1 is the discount's
    // minus), so this table is the place to look up which key changes what.
    const struct {
        QString caption;
        CartField field;
        QPushButton *text, *plus, *minus;
    } rows[] = {
        {QStringLiteral("الكمية"), CartField::Quantity, TxtQTY, CmdQTyPlus, CmdQTYMin},
        {QStringLiteral("السعر"), CartField::Price, TxtPrice, CmdPricdPlus, CmdPriceMin},
        {QStringLiteral("بونص"), CartField::Bonus, TxtBonos, CmdBPlus, CmdBMin},
        {QStringLiteral("الوحدة الثانية"), CartField::Unit2, TxtUnit2, CmdBPlus0, CmdBMin0},
        {QStringLiteral("خصم %"), CartField::Discount, TxtDiscount, CmdDiscountPlus, CmdBMin1},
    };
    // Grid rows 0 and 1 hold the picture, name and code. The five fields take rows 2 to 6, which
    // leaves r at 7 for the units per pack, 8 for the line total and 9 for the navigation keys.
    int r = 2;
    for (const auto &row : rows) {
        grid->addWidget(new QLabel(row.caption, Pnl), r, 0);
        grid->addWidget(row.plus, r, 1);
        grid->addWidget(row.text, r, 2);
        grid->addWidget(row.minus, r, 3);
        // Copied out of the table because the handlers outlive it: `rows` is local to the
        // constructor, and a captured reference to `row` would dangle.
        const CartField f = row.field;
        QPushButton *text = row.text;
        // The plus and minus keys act on pressed, when the key goes down, while the other buttons
        // wait for clicked, which needs the release on the button.
        connect(row.plus, &QPushButton::pressed, this, [this, f] {
            m_editor.plus(f);
            showPanel();
        });
        connect(row.minus, &QPushButton::pressed, this, [this, f] {
            m_editor.minus(f);
            showPanel();
        });
        connect(text, &QPushButton::clicked, this, [this, f, text] { openKeypad(f, text); });
        ++r;
    }
    grid->addWidget(new QLabel(QStringLiteral("الوحدات في العبوة"), Pnl), r, 0);
    TxtEqiv = label("TxtEqiv", Pnl);
    grid->addWidget(TxtEqiv, r++, 2);
    LblT = new QLabel(QStringLiteral("مجموع السطر"), Pnl);
    LblT->setObjectName(QStringLiteral("LblT"));
    TxtTotal = label("TxtTotal", Pnl);
    grid->addWidget(LblT, r, 0);
    grid->addWidget(TxtTotal, r++, 2);

    auto *nav = new QHBoxLayout;
    cmdPrevious = key(QStringLiteral("السابق"), "cmdPrevious", Pnl);
    CmdNext = key(QStringLiteral("التالي"), "CmdNext", Pnl);
    CmdRemove = key(QStringLiteral("حذف"), "CmdRemove", Pnl);
    LblRemove = key(QStringLiteral("حذف السطر"), "LblRemove", Pnl);
    LblRemove->setFlat(true);
    for (QPushButton *b : {cmdPrevious, CmdNext, CmdRemove, LblRemove}) nav->addWidget(b);
    grid->addLayout(nav, r, 0, 1, 4);

    connect(CmdNext, &QPushButton::clicked, this, [this] {
        m_editor.next();
        showPanel();
    });
    connect(cmdPrevious, &QPushButton::clicked, this, [this] {
        m_editor.previous();
        showPanel();
    });
    for (QPushButton *b : {CmdRemove, LblRemove})
        connect(b, &QPushButton::clicked, this, [this] {
            m_editor.remove();
            showPanel();
        });
    connect(Lst, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        m_editor.showRow(index.row());
        showPanel();
    });
    connect(CmdCheckout, &QPushButton::clicked, this, [this] { navigator()->pushView(QStringLiteral("ChecoutView")); });
    connect(CmdItems, &QPushButton::clicked, this, &CartView::backToItems);
    connect(CmdBack, &QPushButton::clicked, this, [this] { ConfirmExit::openToDashboard(CmdBack, this); });
}

void CartView::viewActivate() {
    HostTabBar::hide(this);
    Fill();
}

// Runs at every activation, so the type and settings are read anew. For both kinds of count the
// line total, its caption and the picture are hidden, and m_counting also keeps showPicture() from
// reading the database.
void CartView::Fill() {
    const QString type = Order::Ord.Hdr.Type;
    m_counting = type == typeLetter(DocumentType::Count) || type == typeLetter(DocumentType::FamiliesCount);
    if (m_counting)
        for (QWidget *w : {static_cast<QWidget *>(TxtTotal), static_cast<QWidget *>(LblT),
                           static_cast<QWidget *>(pic)})
            w->hide();
    const CartSettings settings = CartSettings::read();
    if (settings.panel != CartSettings::Panel::AsLaidOut)
        Pnl->setVisible(settings.panel == CartSettings::Panel::Shown);
    // While the flag is set, fitFigures() returns at once, so signals raised by the editor's
    // sorting and updating do not each cause a measurement. It must be cleared before the call
    // below, or that full fit would be skipped too.
    m_activating = true;
    m_editor.activate(settings);
    m_activating = false;
    fitFigures();
    for (QWidget *w : {static_cast<QWidget *>(TxtPrice), static_cast<QWidget *>(CmdPricdPlus),
                       static_cast<QWidget *>(CmdPriceMin)})
        w->setEnabled(settings.pricesAllowed);
    showPanel();
}

// Measures each distinct text once and remembers the width, which pays off in columns full of
// repeated values such as 0. The widths hold for one font only, which is why a full fit empties
// the cache.
int CartView::textWidth(const QString &text) {
    const auto known = m_textWidths.constFind(text);
    if (known != m_textWidths.cend()) return *known;
    return *m_textWidths.insert(text, Lst->fontMetrics().horizontalAdvance(text));
}

// Finds the row with the widest text in each column by cached width, then asks the view for the
// size of that single cell. With text widths 40, 55 and 50, the second row is asked and 55 is
// remembered; a later change to 52 leaves the column alone, and one to 60 widens it. A partial
// pass needs the m_widestText of an earlier full pass.
void CartView::fitFigures(int first, int last) {
    if (m_activating) return;
    const QAbstractItemModel *model = Lst->model();
    QHeaderView *header = Lst->horizontalHeader();
    const bool all = first < 0;
    if (all) {
        Lst->ensurePolished();  // the style sheet's font is the one measured
        m_textWidths.clear();
        // Starting at -1 lets even an empty text, 0 wide, count as the widest so far. In a full
        // pass `widest` therefore stays -1 only when there are no rows, and the caption alone
        // decides the width.
        m_widestText = QList<int>(model->columnCount(), -1);
        first = 0;
        last = model->rowCount() - 1;
    }
    for (int c = 0; c < model->columnCount(); ++c) {
        if (c == DocumentLinesModel::NameColumn) continue;
        int widest = -1;
        for (int r = first; r <= last; ++r) {
            const int w = textWidth(model->index(r, c).data().toString());
            if (w > m_widestText.at(c)) {
                m_widestText[c] = w;
                widest = r;
            }
        }
        if (!all && widest < 0) continue;  // nothing wider than before
        int width = std::max(header->sectionSizeHint(c), header->minimumSectionSize());
        // The widest text's cell as the view lays it out, its grid line included.
        if (widest >= 0)
            width = std::max(width, Lst->sizeHintForIndex(model->index(widest, c)).width() + (Lst->showGrid() ? 1 : 0));
        // A partial pass has not looked at the other rows, which may need the present width, so it
        // never goes below it.
        if (!all) width = std::max(width, header->sectionSize(c));
        header->resizeSection(c, width);
    }
}

// Copies the whole panel at each call, since one change can affect several texts, such as the
// quantity, the line total and the document total.
void CartView::showPanel() {
    const CartPanel &p = m_editor.panel();
    TxtName->setText(p.TxtName);
    TxtCode->setText(p.TxtCode);
    TxtQTY->setText(p.TxtQTY);
    TxtPrice->setText(p.TxtPrice);
    TxtBonos->setText(p.TxtBonos);
    TxtUnit2->setText(p.TxtUnit2);
    TxtEqiv->setText(p.TxtEqiv);
    TxtDiscount->setText(p.TxtDiscount);
    TxtTotal->setText(p.TxtTotal);
    CmdRemove->setEnabled(p.removeEnabled);
    for (QPushButton *b : {TxtUnit2, CmdBPlus0, CmdBMin0}) b->setEnabled(p.unit2Enabled);
    TxtTotal0->setText(m_editor.documentTotalText());
    // The row is looked up by item code and not taken from the editor's position, because a tapped
    // row is shown without moving the position. With an empty code the result is ignored and the
    // selection stays as it was. Selecting here emits no clicked(), so it does not lead back into
    // showRow().
    const int row = Order::Ord.Stock.indexOfItem(Calculator::value(p.TxtCode));
    if (!p.TxtCode.isEmpty() && row >= 0) Lst->selectRow(row);
    showPicture();
}

// showPanel() comes here after each key press, so the database is asked only when the item differs
// from the last one.
void CartView::showPicture() {
    const QString code = m_editor.panel().TxtCode;
    if (code.isEmpty() || m_counting) return;
    const double item = Calculator::value(code);
    if (item == m_pictureOf) return;
    // Remembered before the read, so an item without a picture row is not queried again at every
    // key press.
    m_pictureOf = item;
    const auto bytes = CheckoutStore::itemPicture(Connection::sqlConnection, item);
    if (!bytes) return;  // no Item row: the picture stays
    QPixmap p;
    // The stored bytes are tried as an image first and then as Base64 text of one. If both fail
    // the pixmap is null, and setting it clears the previous item's picture.
    if (!p.loadFromData(*bytes)) p.loadFromData(QByteArray::fromBase64(*bytes));
    pic->setPixmap(p);
}

void CartView::openKeypad(CartField field, QPushButton *fieldButton) {
    if (!m_editor.isEditable(field)) return;
    // Keys are not cut back: the line takes its 4 decimals when the panel is applied.
    constexpr int keyDecimals = 6;
    // The first callback gives the pad the field's present text. The second writes a text into the
    // editor's panel and the button, without applying it to the line. The third applies the whole
    // panel and redraws it, so the line total and document total follow only then. Both text
    // callbacks ask the editor for the field anew and hold no reference between calls.
    CalculatorPad::open(
        fieldButton, [this, field] { return m_editor.text(field); },
        [this, field, fieldButton](const QString &text) {
            m_editor.text(field) = text;
            fieldButton->setText(text);
        },
        [this] {
            m_editor.apply();
            showPanel();
        },
        keyDecimals);
}

// Tests the type itself and not m_counting, which is also true for FamiliesCount: only Count goes
// to CountingTab, with data built from the header, and every other type goes to ListViewTab.
void CartView::backToItems() {
    const Header &h = Order::Ord.Hdr;
    if (h.Type == typeLetter(DocumentType::Count))
        navigator()->pushView(QStringLiteral("CountingTab"), CheckoutRoute::countingTabData(h, Connection::OPP));
    else
        navigator()->pushView(QStringLiteral("ListViewTab"));
}
