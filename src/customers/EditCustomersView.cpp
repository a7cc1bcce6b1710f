/*
 * Lets the representative edit or delete the dashboard's customer. creationComplete builds the
 * controls once; viewActivate then reloads them from the database at each activation, so unsaved
 * typing does not survive a return to the tab. m_oldCode ties the steps together: it holds the
 * code under which the customer was loaded, and while it is invalid save and remove do nothing. A
 * successful save returns to the card tab, a successful delete to the home menu.
 */
#include "customers/EditCustomersView.h"

#include "customers/CustomerCodeChange.h"
#include "customers/DashboardHost.h"
#include "customers/WareHouseList.h"
#include "platform/TabbedNavigator.h"
#include "platform/ViewRegistry.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScroller>
#include <QVBoxLayout>

namespace {
// Warehouse codes compared as values: the text "1" is the number 1.
bool sameValue(const QVariant &a, const QVariant &b) {
    // The text "1" and the number 1.0 match as numbers. If either side is no number, such as "A1",
    // the texts must be identical.
    bool numberA = false, numberB = false;
    const double x = a.toDouble(&numberA), y = b.toDouble(&numberB);
    if (numberA && numberB) return x == y;
    return a.toString() == b.toString();
}
}  // namespace

void EditCustomersView::creationComplete() {
    // Two columns, the boxes beside the warehouse list and the actions, fit the height the
    // dashboard gives its tabs; the scroll area keeps a shorter space from growing the dashboard.
    auto *scroll = new QScrollArea(content());
    scroll->setObjectName(QStringLiteral("EditScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral("QScrollArea, #EditPage { background: transparent; }"));
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("EditPage"));
    // The scroll area takes ownership of the page, which is why it was created without a parent.
    scroll->setWidget(page);
    scroll->viewport()->setAutoFillBackground(false);
    QScroller::grabGesture(scroll->viewport(), QScroller::LeftMouseButtonGesture);
    auto *outer = new QVBoxLayout(content());
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);

    auto *columns = new QHBoxLayout(page);
    columns->setSpacing(24);
    auto *grid = new QGridLayout;
    grid->setVerticalSpacing(8);
    auto *side = new QVBoxLayout;
    side->setSpacing(8);
    columns->addLayout(grid, 5);  // the boxes show a long name whole
    columns->addLayout(side, 2);

    int row = 0;
    // `row` is captured by reference, so the key lands in whichever row is current at the call. It
    // must be called before `row` moves on, as `box` does.
    auto clearKey = [&](QLineEdit *box, const QString &name, int column) {
        auto *clear = new QPushButton(QStringLiteral("مسح"), page);
        clear->setObjectName(name);
        connect(clear, &QPushButton::clicked, box, &QLineEdit::clear);
        grid->addWidget(clear, row, column);
    };
    // Adds caption, edit box and, if asked, a clear key in one grid row, then advances `row` for
    // the next box. The object name doubles as the base of the key's name: "TxtName" gives
    // "ClearTxtName".
    auto box = [&](const char *name, const QString &caption, bool withClearKey) {
        auto *e = new QLineEdit(page);
        e->setObjectName(QLatin1String(name));
        grid->addWidget(new QLabel(caption, page), row, 0);
        grid->addWidget(e, row, 1);
        if (withClearKey) clearKey(e, QStringLiteral("Clear") + QLatin1String(name), 2);
        ++row;
        return e;
    };
    TxtName = box("TxtName", QStringLiteral("الاسم"), true);
    // `box` has already advanced to row 1; stepping back to 0 puts the second key beside the name,
    // in column 3, and the step forward restores the count.
    --row;
    clearKey(TxtName, QStringLiteral("ClearTxtName2"), 3);  // the name has a second clear key
    ++row;
    TxtTelephone = box("TxtTelephone", QStringLiteral("الهاتف"), true);
    TxtAddress0 = box("TxtAddress0", QStringLiteral("العنوان"), true);
    TxtCode = box("TxtCode", QStringLiteral("الرمز"), false);
    LblError = new QLabel(page);
    LblError->setObjectName(QStringLiteral("LblError"));
    LblError->setWordWrap(true);
    // Spans all four columns: caption, box and the two clear keys. The boxes use rows 0 to 3, so
    // this is row 4 and the stretch below goes to the empty row 5, which keeps the boxes together
    // at the top.
    grid->addWidget(LblError, row++, 0, 1, 4);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(row, 1);

    side->addWidget(new QLabel(QStringLiteral("المستودع"), page));
    Lst2 = new QListWidget(page);
    Lst2->setObjectName(QStringLiteral("Lst2"));
    Lst2->setMinimumHeight(3 * 52 + 4);  // three rows a finger can tap
    side->addWidget(Lst2, 1);
    CmdSave = new QPushButton(QStringLiteral("حفظ"), page);
    CmdSave->setObjectName(QStringLiteral("CmdSave"));
    auto *saveLabel = new QPushButton(QStringLiteral("حفظ التعديلات"), page);
    saveLabel->setObjectName(QStringLiteral("LblCustomer1"));
    saveLabel->setFlat(true);
    cmddelete = new QPushButton(QStringLiteral("حذف"), page);
    cmddelete->setObjectName(QStringLiteral("cmddelete"));
    LblCustomer0 = new QPushButton(QStringLiteral("حذف الزبون"), page);
    LblCustomer0->setObjectName(QStringLiteral("LblCustomer0"));
    LblCustomer0->setFlat(true);
    // Each action has a key and a flat text button beside it, and both are connected to the same
    // slot. When one is disabled, its partner must be too, as viewActivate does for the delete
    // pair.
    for (const auto &[key, label] : {std::pair{CmdSave, saveLabel}, std::pair{cmddelete, LblCustomer0}}) {
        auto *actions = new QHBoxLayout;
        actions->addWidget(key);
        actions->addWidget(label, 1);
        side->addLayout(actions);
    }
    connect(CmdSave, &QPushButton::clicked, this, &EditCustomersView::save);
    connect(saveLabel, &QPushButton::clicked, this, &EditCustomersView::save);
    connect(cmddelete, &QPushButton::clicked, this, &EditCustomersView::remove);
    connect(LblCustomer0, &QPushButton::clicked, this, &EditCustomersView::remove);
}

// Everything is reset before the customer is loaded, so an early return leaves an empty page and
// not the values of the customer shown before.
void EditCustomersView::viewActivate() {
    DashboardHost *host = DashboardHost::of(this);
    if (!host) return;
    const QSqlDatabase db = host->database();
    // Filled before the customer is loaded, since his warehouse is searched for among these
    // entries below.
    WareHouseList::fill(Lst2, db);
    for (QLineEdit *e : {TxtName, TxtTelephone, TxtAddress0, TxtCode}) e->clear();
    LblError->clear();
    // Invalid until a load succeeds, which blocks save and remove on an empty page.
    m_oldCode = QVariant();
    // A locked customer shown earlier may have left these disabled.
    TxtCode->setEnabled(true);
    cmddelete->setEnabled(true);
    LblCustomer0->setEnabled(true);

    bool isNumber = false;
    // Parsed here instead of through customerCode(), which gives 0 for text that is no number and
    // would make the page look for a customer 0.
    const double code = host->customerCodeText().toDouble(&isNumber);
    const std::optional<EditedCustomer> c =
        isNumber ? CustomerCodeChange::load(db, code) : std::nullopt;
    if (!c) return;
    TxtName->setText(c->name);
    TxtTelephone->setText(c->telephone);
    TxtAddress0->setText(c->address);
    TxtCode->setText(c->code.toString());
    m_oldCode = c->code;
    // A locked customer keeps his code and cannot be deleted, but the name, telephone, address and
    // warehouse stay editable.
    if (c->locked) {
        TxtCode->setEnabled(false);
        cmddelete->setEnabled(false);
        LblCustomer0->setEnabled(false);
    }
    if (c->wareHouse.isNull()) return;  // no warehouse yet: the representative picks one
    for (int i = 0; i < Lst2->count(); ++i) {
        QListWidgetItem *item = Lst2->item(i);
        if (sameValue(item->data(Qt::UserRole), c->wareHouse)) {
            Lst2->setCurrentItem(item);
            return;
        }
    }
    // The stored warehouse is not in the list: it stays what is saved until another is chosen.
    auto *stored = new QListWidgetItem(QStringLiteral("المستودع المحفوظ (%1)").arg(c->wareHouse.toString()));
    // Carries the code in the same role as the other entries, with its original type, so that the
    // selected item can be read like them.
    stored->setData(Qt::UserRole, c->wareHouse);
    Lst2->insertItem(0, stored);
    Lst2->setCurrentItem(stored);
}

// The boxes are passed on as typed, together with the code from loading; CustomerCodeChange::save
// judges them. On an error the page stays open with the input intact and the message in LblError.
void EditCustomersView::save() {
    if (!m_oldCode.isValid()) return;
    CustomerEdit edit;
    edit.name = TxtName->text();
    edit.telephone = TxtTelephone->text();
    edit.address = TxtAddress0->text();
    edit.code = TxtCode->text();
    edit.wareHouse = WareHouseList::chosen(Lst2);
    DashboardHost *host = DashboardHost::of(this);
    if (!host) return;
    const CustomerEditResult result = CustomerCodeChange::save(host->database(), m_oldCode, edit);
    if (!result.ok) {
        LblError->setText(result.error);
        return;
    }
    // m_oldCode has to follow the change, or another save would look for the customer under a code
    // he no longer has. The dashboard is told before the card tab is selected, so the tab can
    // already read the new code.
    if (result.codeChanged) {
        // The dashboard goes on with the customer under the new code.
        m_oldCode = result.newCode;
        host->setCustomerCode(result.newCode);
    }
    backToCard();
}

// Uses the code from loading, not the text in TxtCode, so an unsaved change of the code does not
// affect which customer is deleted.
void EditCustomersView::remove() {
    DashboardHost *host = DashboardHost::of(this);
    if (!m_oldCode.isValid() || !host) return;
    QString error;
    if (!CustomerCodeChange::remove(host->database(), m_oldCode, &error)) {
        LblError->setText(QStringLiteral("تعذر حذف الزبون: ") + error);
        return;
    }
    // The dashboard's customer is gone, so the page leaves for the home menu and not for his card.
    host->Fire();
}

void EditCustomersView::backToCard() {
    if (DashboardHost *host = DashboardHost::of(this))
        host->tabHost()->setSelectedIndex(DashboardHost::CardTab);
}

VX_REGISTER_VIEW(EditCustomersView, "EditCustomersView")
