#include "customers/EditCustomersView.h"

#include "customers/CustomerCodeChange.h"
#include "customers/DashboardHost.h"
#include "customers/WareHouseList.h"
#include "platform/TabbedNavigator.h"
#include "platform/ViewRegistry.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {
// Warehouse codes compared as values: the text "1" is the number 1.
bool sameValue(const QVariant &a, const QVariant &b) {
    bool numberA = false, numberB = false;
    const double x = a.toDouble(&numberA), y = b.toDouble(&numberB);
    if (numberA && numberB) return x == y;
    return a.toString() == b.toString();
}
}  // namespace

void EditCustomersView::creationComplete() {
    auto *grid = new QGridLayout(content());
    int row = 0;
    auto box = [&](const char *name, const QString &caption, bool clearKey) {
        auto *e = new QLineEdit(content());
        e->setObjectName(QLatin1String(name));
        grid->addWidget(new QLabel(caption, content()), row, 0);
        grid->addWidget(e, row, 1);
        if (clearKey) {
            auto *clear = new QPushButton(QStringLiteral("مسح"), content());
            clear->setObjectName(QStringLiteral("Clear") + QLatin1String(name));
            connect(clear, &QPushButton::clicked, e, &QLineEdit::clear);
            grid->addWidget(clear, row, 2);
        }
        ++row;
        return e;
    };
    TxtName = box("TxtName", QStringLiteral("الاسم"), true);
    // The name has a second clear key, on the far side of its box.
    auto *clearName = new QPushButton(QStringLiteral("مسح"), content());
    clearName->setObjectName(QStringLiteral("ClearTxtName2"));
    connect(clearName, &QPushButton::clicked, TxtName, &QLineEdit::clear);
    grid->addWidget(clearName, row - 1, 3);
    TxtTelephone = box("TxtTelephone", QStringLiteral("الهاتف"), true);
    TxtAddress0 = box("TxtAddress0", QStringLiteral("العنوان"), true);
    TxtCode = box("TxtCode", QStringLiteral("الرمز"), false);
    Lst2 = new QListWidget(content());
    Lst2->setObjectName(QStringLiteral("Lst2"));
    grid->addWidget(new QLabel(QStringLiteral("المستودع"), content()), row, 0);
    grid->addWidget(Lst2, row++, 1, 1, 3);
    LblError = new QLabel(content());
    LblError->setObjectName(QStringLiteral("LblError"));
    LblError->setWordWrap(true);
    grid->addWidget(LblError, row++, 0, 1, 4);
    CmdSave = new QPushButton(QStringLiteral("حفظ"), content());
    CmdSave->setObjectName(QStringLiteral("CmdSave"));
    auto *saveLabel = new QPushButton(QStringLiteral("حفظ التعديلات"), content());
    saveLabel->setObjectName(QStringLiteral("LblCustomer1"));
    saveLabel->setFlat(true);
    cmddelete = new QPushButton(QStringLiteral("حذف"), content());
    cmddelete->setObjectName(QStringLiteral("cmddelete"));
    LblCustomer0 = new QPushButton(QStringLiteral("حذف الزبون"), content());
    LblCustomer0->setObjectName(QStringLiteral("LblCustomer0"));
    LblCustomer0->setFlat(true);
    grid->addWidget(CmdSave, row, 0);
    grid->addWidget(saveLabel, row, 1);
    grid->addWidget(cmddelete, ++row, 0);
    grid->addWidget(LblCustomer0, row, 1);
    connect(CmdSave, &QPushButton::clicked, this, &EditCustomersView::save);
    connect(saveLabel, &QPushButton::clicked, this, &EditCustomersView::save);
    connect(cmddelete, &QPushButton::clicked, this, &EditCustomersView::remove);
    connect(LblCustomer0, &QPushButton::clicked, this, &EditCustomersView::remove);
}

void EditCustomersView::viewActivate() {
    DashboardHost *host = DashboardHost::of(this);
    if (!host) return;
    const QSqlDatabase db = host->database();
    WareHouseList::fill(Lst2, db);
    for (QLineEdit *e : {TxtName, TxtTelephone, TxtAddress0, TxtCode}) e->clear();
    LblError->clear();
    m_oldCode = QVariant();
    TxtCode->setEnabled(true);
    cmddelete->setEnabled(true);
    LblCustomer0->setEnabled(true);

    bool isNumber = false;
    const double code = host->customerCodeText().toDouble(&isNumber);
    const std::optional<EditedCustomer> c =
        isNumber ? CustomerCodeChange::load(db, code) : std::nullopt;
    if (!c) return;
    TxtName->setText(c->name);
    TxtTelephone->setText(c->telephone);
    TxtAddress0->setText(c->address);
    TxtCode->setText(c->code.toString());
    m_oldCode = c->code;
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
    stored->setData(Qt::UserRole, c->wareHouse);
    Lst2->insertItem(0, stored);
    Lst2->setCurrentItem(stored);
}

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
    if (result.codeChanged) {
        // The dashboard goes on with the customer under the new code.
        m_oldCode = result.newCode;
        host->setCustomerCode(result.newCode);
    }
    backToCard();
}

void EditCustomersView::remove() {
    DashboardHost *host = DashboardHost::of(this);
    if (!m_oldCode.isValid() || !host) return;
    QString error;
    if (!CustomerCodeChange::remove(host->database(), m_oldCode, &error)) {
        LblError->setText(QStringLiteral("تعذر حذف الزبون: ") + error);
        return;
    }
    host->Fire();
}

void EditCustomersView::backToCard() {
    if (DashboardHost *host = DashboardHost::of(this))
        host->tabHost()->setSelectedIndex(DashboardHost::CardTab);
}

VX_REGISTER_VIEW(EditCustomersView, "EditCustomersView")
