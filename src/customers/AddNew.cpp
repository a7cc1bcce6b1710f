/*
 * Builds the quick-add form, suggests a customer code and a warehouse list, and saves what was
 * typed as a new customer. creationComplete makes the widgets and must have run before save, which
 * reads them without checking. A successful save closes the surrounding callout and opens the new
 * customer's dashboard; a refused one only shows the reason. Cancel closes the callout and stores
 * nothing.
 */
#include "customers/AddNew.h"

#include "core/Sql.h"
#include "customers/CustomerNumbering.h"
#include "customers/NewCustomerStore.h"
#include "customers/WareHouseList.h"
#include "platform/Callout.h"
#include "platform/Navigator.h"
#include "platform/ViewRegistry.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

void AddNew::creationComplete() {
    auto *layout = new QVBoxLayout(content());
    auto *form = new QFormLayout;
    // Makes one labelled input and adds it to the form, so the order of the calls below is the
    // order on screen.
    auto box = [&](const char *name, const QString &caption) {
        auto *e = new QLineEdit(content());
        e->setObjectName(QLatin1String(name));
        form->addRow(caption, e);
        return e;
    };
    TxtCustCode = box("TxtCustCode", QStringLiteral("رمز الزبون"));
    TxtCName = box("TxtCName", QStringLiteral("اسم الزبون"));
    TxtTel = box("TxtTel", QStringLiteral("الهاتف"));
    TxtAddress = box("TxtAddress", QStringLiteral("العنوان"));
    Lst1 = new QListWidget(content());
    Lst1->setObjectName(QStringLiteral("Lst1"));
    form->addRow(QStringLiteral("المستودع"), Lst1);
    layout->addLayout(form);
    LblError = new QLabel(content());
    LblError->setObjectName(QStringLiteral("LblError"));
    LblError->setWordWrap(true);
    layout->addWidget(LblError);
    auto *keys = new QHBoxLayout;
    auto *save = new QPushButton(QStringLiteral("حفظ"), content());
    save->setObjectName(QStringLiteral("CmdSave"));
    auto *cancel = new QPushButton(QStringLiteral("إلغاء"), content());
    cancel->setObjectName(QStringLiteral("CmdCancel"));
    keys->addWidget(save);
    keys->addWidget(cancel);
    layout->addLayout(keys);
    connect(save, &QPushButton::clicked, this, &AddNew::save);
    connect(cancel, &QPushButton::clicked, this, &AddNew::cancel);

    // Opening: the code the new customer would get, and the warehouses to choose from.
    const Sql::OwnConnection db;
    QString refusal;
    // Only a suggestion: the box stays editable, and save uses whatever it holds by then.
    if (const std::optional<qint64> code = CustomerNumbering::next(db, &refusal))
        TxtCustCode->setText(QString::number(*code));
    else if (refusal != CustomerNumbering::NoDeviceMessage)
        LblError->setText(refusal);  // without a device number the box stays as it was, silently
    WareHouseList::fill(Lst1, db);
}

void AddNew::save() {
    // Without a code nothing is saved and no message appears, which is also the case when no code
    // could be suggested and none was typed.
    if (TxtCustCode->text().isEmpty()) return;
    QuickAddCustomer c;
    c.code = TxtCustCode->text();
    c.name = TxtCName->text();
    c.telephone = TxtTel->text();
    c.address = TxtAddress->text();
    c.wareHouse = WareHouseList::chosen(Lst1);
    NewCustomerResult result;
    {
        // The inner block ends this connection before the callout closes and the dashboard is
        // opened.
        const Sql::OwnConnection db;
        result = NewCustomerStore::saveQuickAdd(db, c);
    }
    if (!result.ok) {
        LblError->setText(result.error);  // the callout stays open with what was typed
        return;
    }
    // From here on only local values and the navigator are used, so the rest does not depend on
    // this view outliving the callout.
    closeCallout();
    // The dashboard gets the code the store returned, not the typed text. Without a main navigator
    // the customer is still saved and just no view opens.
    if (Navigator *main = Navigator::main())
        main->pushView(QStringLiteral("CustomerDashBoardView"),
                       {{QStringLiteral("Nam"), c.name}, {QStringLiteral("Cod"), result.code}});
}

void AddNew::cancel() { closeCallout(); }

void AddNew::closeCallout() {
    // The view does not know how deeply it is nested, so it climbs its parents to the nearest
    // callout. Outside a callout the loop finds none and nothing closes.
    for (QWidget *w = parentWidget(); w; w = w->parentWidget())
        if (auto *callout = qobject_cast<Callout *>(w)) {
            callout->closeWith();
            return;
        }
}

VX_REGISTER_VIEW(AddNew, "AddNew")
