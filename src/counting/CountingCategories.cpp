/*
 * Builds the category counting screen and connects its widgets to two shared objects: m_families,
 * which fills the categories and takes taps, and m_entry, which holds the chosen category's
 * values. Keys, keypad and remark callout change m_entry; its panelChanged signal leads to
 * syncPanel, which copies the state back into the widgets. The extra points take a separate path,
 * through FamiliesEntry::extraPointsEdited. Each activation refills the categories before the
 * labels are set, and deactivation clears the rows.
 */
#include "counting/CountingCategories.h"

#include "core/Connection.h"
#include "core/Order.h"
#include "core/records/Stored.h"
#include "counting/CountingCategoriesInnerClass1.h"
#include "entry/CalculatorPad.h"
#include "entry/EntryControls.h"
#include "entry/RemarkCallout.h"
#include "platform/MobileServices.h"
#include "platform/Navigator.h"
#include "platform/Timers.h"
#include "platform/ViewRegistry.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <cmath>

using Field = ItemEntry::Field;

namespace {
// An empty name leaves the object name unset, as for the plain captions, and a null style keeps
// the inherited look.
QLabel *label(const QString &text, const QString &name, QWidget *parent, const char *style = nullptr) {
    auto *l = new QLabel(text, parent);
    if (!name.isEmpty()) l->setObjectName(name);
    if (style) l->setStyleSheet(QString::fromLatin1(style));
    return l;
}
const char *FigureStyle = "font-size: 15pt; font-weight: bold;";
}  // namespace

// m_families is built on m_entry, so m_entry has to stay declared before it in the class. The row
// model is handed over in the body, when all three members exist.
CountingCategories::CountingCategories(QWidget *parent)
    : View(parent), m_entry(FamiliesEntry::options()), m_families(m_entry) {
    m_entry.setRows(&m_rows);
    setLayoutDirection(Qt::RightToLeft);
    auto *root = new QHBoxLayout(content());
    root->setContentsMargins(8, 8, 8, 8);
    root->setSpacing(10);

    // The tier, the extra points and the camera over the category list.
    auto *listSide = new QVBoxLayout;
    auto *top = new QHBoxLayout;
    TxtRat = label(QString(), QStringLiteral("TxtRat"), content(), "font-size: 15pt; font-weight: bold; color: #0b5e7e;");
    top->addWidget(label(QStringLiteral("مستوى العميل:"), {}, content()));
    top->addWidget(TxtRat);
    top->addSpacing(24);
    top->addWidget(label(QStringLiteral("النقاط الإضافية"), {}, content()));
    TxtSearch = new QLineEdit(content());
    TxtSearch->setObjectName(QStringLiteral("TxtSearch"));
    // The pattern also accepts an empty field, so the points can be deleted before new ones are
    // typed.
    TxtSearch->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,6}")), TxtSearch));
    TxtSearch->setMaxLength(6);
    TxtSearch->setInputMethodHints(Qt::ImhDigitsOnly);
    TxtSearch->setFixedWidth(140);
    TxtSearch->setMinimumHeight(52);
    TxtSearch->setAlignment(Qt::AlignCenter);
    TxtSearch->setStyleSheet(QString::fromLatin1(FigureStyle));
    top->addWidget(TxtSearch);
    top->addWidget(label(QStringLiteral("من"), {}, content()));
    TxtTotal = label(m_families.TxtTotal, QStringLiteral("TxtTotal"), content(), FigureStyle);
    top->addWidget(TxtTotal);
    top->addStretch(1);
    Button28 = EntryControls::key(QStringLiteral("صور الرف"), QStringLiteral("Button28"), content(), 150);
    top->addWidget(Button28);
    listSide->addLayout(top);
    Lstm = EntryControls::list(content(), QStringLiteral("Lstm"));
    Lstm->setModel(&m_rows);
    Lstm->setItemDelegate(new CountingCategoriesInnerClass1(Lstm));
    Lstm->setSelectionMode(QAbstractItemView::SingleSelection);
    Lstm->setSpacing(2);
    listSide->addWidget(Lstm, 1);
    root->addLayout(listSide, 1);

    // The panel of the chosen category.
    auto *panel = new QWidget(content());
    panel->setObjectName(QStringLiteral("ItemPanel"));
    panel->setFixedWidth(420);
    auto *p = new QVBoxLayout(panel);
    p->setContentsMargins(0, 0, 0, 0);
    m_txtName = label(QString(), QStringLiteral("txtName"), panel, "font-size: 16pt; font-weight: bold;");
    m_txtName->setWordWrap(true);
    p->addWidget(m_txtName);
    m_external = label(QString(), QStringLiteral("TxtExternalCode"), panel);
    auto *codeRow = new QHBoxLayout;
    codeRow->addWidget(label(QStringLiteral("الرمز"), {}, panel));
    codeRow->addWidget(m_external);
    codeRow->addStretch(1);
    p->addLayout(codeRow);
    auto *grid = new QGridLayout;
    // Builds one row of the grid: plus in column 1, the value button in column 2, minus in column
    // 3. Both keys go through m_entry.step with +1 or -1, so the widgets hold no quantity of their
    // own. The pair is returned in keys so that syncPanel can enable or disable it together with
    // its field.
    auto stepRow = [&](int row, const QString &caption, Field f, const QString &field, const QString &plus,
                       const QString &minus, QList<QPushButton *> &keys) {
        grid->addWidget(label(caption, {}, panel), row, 0);
        auto *pl = EntryControls::key(QStringLiteral("+"), plus, panel, 72);
        auto *mi = EntryControls::key(QStringLiteral("−"), minus, panel, 72);
        grid->addWidget(pl, row, 1);
        grid->addWidget(fieldButton(f, field, panel), row, 2);
        grid->addWidget(mi, row, 3);
        connect(pl, &QPushButton::clicked, this, [this, f] { m_entry.step(f, 1); });
        connect(mi, &QPushButton::clicked, this, [this, f] { m_entry.step(f, -1); });
        keys = {pl, mi};
    };
    stepRow(0, QStringLiteral("الكمية الموجودة"), Field::Qty, QStringLiteral("TxtQtyZ"), QStringLiteral("cmdPlus"),
            QStringLiteral("CmdMin"), m_qtyKeys);
    stepRow(1, QStringLiteral("الوجوه الموجودة"), Field::Bonus, QStringLiteral("TxtBonus"),
            QStringLiteral("cmdPlus1"), QStringLiteral("CmdMin1"), m_bonusKeys);
    // The tier's targets: shown, not keyed.
    auto target = [&](int row, const QString &caption, const QString &name) {
        // Uses column 2 like the keyed fields, so targets and counted values line up; columns 1
        // and 3 stay empty because a target has no keys.
        grid->addWidget(label(caption, {}, panel), row, 0);
        auto *l = label(QString(), name, panel, FigureStyle);
        l->setAlignment(Qt::AlignCenter);
        grid->addWidget(l, row, 2);
        return l;
    };
    m_price = target(2, QStringLiteral("الكمية المطلوبة"), QStringLiteral("TxtPrice"));
    m_discount = target(3, QStringLiteral("الوجوه المطلوبة"), QStringLiteral("txtDiscount"));
    m_unit2 = target(4, QStringLiteral("عدد الصور"), QStringLiteral("TxtUnit2QTY2"));
    p->addLayout(grid);
    m_remarks = EntryControls::key(QString(), QStringLiteral("TxtItemRemarks"), panel);
    m_remarks->setEnabled(false);  // shown only; the remark key edits it
    p->addWidget(m_remarks);
    auto *remarkKey = EntryControls::key(QStringLiteral("ملاحظة"), QStringLiteral("Cmdddremark"), panel);
    p->addWidget(remarkKey);
    m_desc = label(QString(), QStringLiteral("TxtDesc"), panel);
    p->addWidget(m_desc);
    p->addStretch(1);
    root->addWidget(panel);

    // The tap passes only the row number; the panel is not touched here but follows through
    // panelChanged.
    connect(Lstm, &QListView::clicked, this, [this](const QModelIndex &i) { m_families.tap(i.row()); });
    connect(remarkKey, &QPushButton::clicked, this, &CountingCategories::openRemark);
    connect(Button28, &QPushButton::clicked, this, &CountingCategories::button26_clickHandler);
    // Only the representative's edits: the text set at activation is no edit.
    connect(TxtSearch, &QLineEdit::textEdited, this,
            [this](const QString &t) { FamiliesEntry::extraPointsEdited(t, TxtTotal->text()); });
    // Lets eventFilter see the field gain focus without a QLineEdit subclass.
    TxtSearch->installEventFilter(this);
    connect(&m_entry, &ItemEntry::panelChanged, this, &CountingCategories::syncPanel);
    // Moves only the highlight: selecting through the selection model emits no clicked signal, so
    // m_families.tap does not run again. A row outside the model, such as -1, clears the
    // selection.
    connect(&m_entry, &ItemEntry::selectionRestored, this, [this](int row) {
        if (row >= 0 && row < m_rows.size())
            Lstm->selectionModel()->select(m_rows.index(row), QItemSelectionModel::ClearAndSelect);
        else
            Lstm->clearSelection();
    });
    // Gives the fields their first texts and enabled states, since no panelChanged has arrived
    // yet. It must follow both stepRow calls and the target labels, whose widgets it uses.
    syncPanel();
}

// Makes the button that shows a field's value and opens the keypad for it. Recording it in
// m_fields is what lets syncPanel refresh it and openKeypad find its anchor.
QPushButton *CountingCategories::fieldButton(Field f, const QString &name, QWidget *parent) {
    auto *b = EntryControls::key(QString(), name, parent, 110);
    b->setStyleSheet(QStringLiteral("background: #fbfdff; font-size: 15pt; font-weight: bold;"));
    connect(b, &QPushButton::clicked, this, [this, f] { openKeypad(f); });
    m_fields[f] = b;
    return b;
}

// m_entry decides through keypadOpens whether the field may be keyed at all. The pad gets three
// callbacks and keeps no link to this class otherwise: one reads the field, one writes it back,
// and one calls AddItem for the current Code. Code is read when that last callback runs, not when
// the pad opens.
void CountingCategories::openKeypad(Field f) {
    if (!m_entry.keypadOpens(f)) return;
    CalculatorPad::open(
        m_fields.value(f), [this, f] { return m_entry.field(f); },
        [this, f](const QString &t) { m_entry.setField(f, t); }, [this] { m_entry.AddItem(m_entry.Code); });
}

void CountingCategories::openRemark() {
    if (m_entry.Code == 0) {
        m_entry.EmptySelection();
        return;
    }
    // The callout starts from the remark on the panel, and the new text goes to m_entry rather
    // than straight into the disabled m_remarks button.
    RemarkCallout::open(m_remarks, this, m_entry.panel.TxtItemRemarks,
                        [this](const QString &remark) { m_entry.setRemark(remark); });
}

// Copies one way, from m_entry to the widgets, and sets no value in m_entry. Setting these texts
// emits no clicked signal, so a refresh cannot start another edit. The tier, the points target and
// the extra points are not covered; viewActivate sets those.
void CountingCategories::syncPanel() {
    const EntryPanel &p = m_entry.panel;
    m_txtName->setText(p.txtName);
    m_external->setText(p.TxtExternalCode);
    m_price->setText(p.TxtPrice);
    m_discount->setText(p.txtDiscount);
    m_unit2->setText(p.TxtUnit2QTY2);
    m_remarks->setText(p.TxtItemRemarks);
    m_desc->setText(p.TxtDesc);
    for (auto it = m_fields.cbegin(); it != m_fields.cend(); ++it) it.value()->setText(m_entry.field(it.key()));
    // Indexing relies on both fields having been registered by fieldButton; for a missing key QMap
    // would insert a null pointer, which would then be dereferenced. Each field and its plus and
    // minus keys share one flag, so a locked value cannot be stepped either.
    m_fields[Field::Qty]->setEnabled(p.qtyEnabled);
    for (QPushButton *k : m_qtyKeys) k->setEnabled(p.qtyEnabled);
    m_fields[Field::Bonus]->setEnabled(p.bonusEnabled);
    for (QPushButton *k : m_bonusKeys) k->setEnabled(p.bonusEnabled);
}

// Collects the customer from the current document's header at the moment of the press and passes
// it to the camera view. The Category key is left out altogether while Code is NaN, so the
// receiver has to allow for its absence. Without a navigator the press does nothing.
void CountingCategories::button26_clickHandler() {
    const Header &hdr = Order::Ord.Hdr;
    QVariantMap data{{QStringLiteral("Nam"), hdr.CustName},
                     {QStringLiteral("Cod"), Stored::number(hdr.Customer)},
                     {QStringLiteral("Pic"), 0}};
    // Before a tap no category is chosen: the photo is stored with none.
    if (!std::isnan(m_entry.Code)) data.insert(QStringLiteral("Category"), m_entry.Code);
    if (Navigator *nav = navigator()) nav->pushView(QStringLiteral("LayalityCamera"), data);
}

void CountingCategories::viewActivate() {
    // Has to come first: the cleanup flag, the error text, the target and the tier read below are
    // taken from m_families after this call.
    m_families.FillCategoies();
    // Photos of an unsaved count under this number would pass the photo check and go up as
    // this count's: the representative must know they are still there.
    if (m_families.photoCleanupFailed)
        MobileServices::current().alert(QStringLiteral("خطأ"),
                                        QStringLiteral("تعذر حذف صور تعداد سابق لم يحفظ، قد ترسل مع هذا التعداد: ") +
                                            m_families.photoCleanupError);
    TxtTotal->setText(m_families.TxtTotal);
    TxtRat->setText(m_families.TxtRat);
    // The field is set again from the shared Connection::ExtraPointCount at each activation, so it
    // shows the stored number and not a text left from an earlier visit.
    TxtSearch->setText(QString::number(Connection::ExtraPointCount));
    syncPanel();
}

// Empties only the row model; m_entry and its Code are not reset here. The next activation calls
// FillCategoies again.
void CountingCategories::viewDeactivate() { m_rows.clear(); }

// The selection waits for the next turn of the event loop, because the mouse press that brings the
// focus goes on to place the cursor and would undo it. The event is passed on to the base class,
// so the field still handles its focus normally.
bool CountingCategories::eventFilter(QObject *watched, QEvent *event) {
    // The points shown are taken whole by the first key, so "0" and 7 give 7, not 07.
    if (watched == TxtSearch && event->type() == QEvent::FocusIn)
        Timers::singleShot(0, TxtSearch, [this] { TxtSearch->selectAll(); });
    return View::eventFilter(watched, event);
}

VX_REGISTER_VIEW(CountingCategories, "CountingCategories")
