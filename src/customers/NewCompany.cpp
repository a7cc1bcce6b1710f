/*
 * Builds the company form in code and saves it as a new customer. creationComplete() creates the
 * text boxes from kBoxes and registers them by name in m_boxes, then adds the date, the payment
 * options, the two signature pads and the error line in one grid. save() collects the values into
 * a CompanyCustomer, hands it to NewCustomerStore::saveCompany() and either reports the error or
 * opens the new customer's dashboard.
 */
#include "customers/NewCompany.h"

#include "core/SignaturePad.h"
#include "core/Sql.h"
#include "customers/NewCustomerStore.h"
#include "platform/MobileServices.h"
#include "platform/Navigator.h"
#include "platform/ViewRegistry.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
struct Box {
    const char *name;
    const char *caption;
};
// Each entry yields one grid row, in this order. The name is both the object name and the key in
// m_boxes, so renaming one here means changing the matching text() call in save() as well.
constexpr Box kBoxes[] = {
    {"TxtCompanyName", "اسم الشركة"},   {"TxtCompanyType", "نوع الشركة"},
    {"TxtCompanyId", "الرقم الوطني للمنشأة"}, {"TxtRegNo", "رقم السجل"},
    {"TxtManagerName", "اسم المدير"},   {"TxtCompanyAddress", "العنوان"},
    {"TxtCity", "المدينة"},             {"TxtCompanyTel", "الهاتف"},
    {"TxtFax", "الفاكس"},               {"TxtMobile", "الخلوي"},
    {"TxtAuth1", "المفوض الأول"},       {"TxtId1", "رقم هوية المفوض الأول"},
    {"TxtAuth2", "المفوض الثاني"},      {"TxtId2", "رقم هوية المفوض الثاني"},
    {"TxtSignName", "اسم الموقع"},
};
}  // namespace

void NewCompany::creationComplete() {
    auto *outer = new QVBoxLayout(content());
    auto *bar = new QHBoxLayout;
    auto *back = new QPushButton(QStringLiteral("رجوع"), content());
    back->setObjectName(QStringLiteral("CmdBack"));
    auto *saveKey = new QPushButton(QStringLiteral("حفظ"), content());
    saveKey->setObjectName(QStringLiteral("CmdSave"));
    bar->addWidget(back);
    bar->addStretch(1);
    bar->addWidget(saveKey);
    outer->addLayout(bar);
    connect(back, &QPushButton::clicked, this, [this] {
        if (navigator()) navigator()->popView();
    });
    connect(saveKey, &QPushButton::clicked, this, &NewCompany::save);

    auto *scroll = new QScrollArea(content());
    scroll->setWidgetResizable(true);
    auto *page = new QWidget(scroll);
    auto *grid = new QGridLayout(page);
    int row = 0;
    for (const Box &b : kBoxes) {
        // Tapping a box's label empties the box.
        auto *label = new QPushButton(QString::fromUtf8(b.caption), page);
        label->setFlat(true);
        // Swaps the three-letter prefix: "TxtCity" gives "LblCity".
        label->setObjectName(QStringLiteral("Lbl") + QLatin1String(b.name).mid(3));
        auto *e = new QLineEdit(page);
        e->setObjectName(QLatin1String(b.name));
        connect(label, &QPushButton::clicked, e, &QLineEdit::clear);
        grid->addWidget(label, row, 0);
        grid->addWidget(e, row++, 1);
        m_boxes.insert(QLatin1String(b.name), e);
    }
    TxtDate = new QDateEdit(QDate::currentDate(), page);
    TxtDate->setObjectName(QStringLiteral("TxtDate"));
    TxtDate->setCalendarPopup(true);
    grid->addWidget(new QLabel(QStringLiteral("التاريخ"), page), row, 0);
    grid->addWidget(TxtDate, row++, 1);

    // The buttons share the parent `page`, and radio buttons with the same parent exclude each
    // other, so at most one of the four is checked. None is checked at the start.
    auto option = [&](const char *name, const QString &caption) {
        auto *o = new QRadioButton(caption, page);
        o->setObjectName(QLatin1String(name));
        grid->addWidget(o, row++, 1);
        return o;
    };
    // The row is not advanced here, so the caption sits beside the first option.
    grid->addWidget(new QLabel(QStringLiteral("طريقة الدفع"), page), row, 0);
    OpCWithDriver = option("OpCWithDriver", QStringLiteral("نقداً مع السائق"));
    OpCCWithDriver = option("OpCCWithDriver", QStringLiteral("شيك مع السائق"));
    OpCSales = option("OpCSales", QStringLiteral("نقداً مع المندوب"));
    OpCCSalesMan = option("OpCCSalesMan", QStringLiteral("شيك مع المندوب"));

    // Takes two rows: caption and pad side by side, then the button that clears this pad only.
    auto pad = [&](const char *name, const QString &caption) {
        auto *p = new SignatureCapture(page);
        p->setObjectName(QLatin1String(name));
        p->setMinimumSize(400, 200);
        auto *clear = new QPushButton(QStringLiteral("مسح التوقيع"), page);
        clear->setObjectName(QStringLiteral("CmdClear") + QLatin1String(name));
        connect(clear, &QPushButton::clicked, p, &SignatureCapture::clear);
        grid->addWidget(new QLabel(caption, page), row, 0);
        grid->addWidget(p, row++, 1);
        grid->addWidget(clear, row++, 1);
        return p;
    };
    Sign = pad("Sign", QStringLiteral("توقيع المفوض الأول"));
    Sign0 = pad("Sign0", QStringLiteral("توقيع المفوض الثاني"));
    LblError = new QLabel(page);
    LblError->setObjectName(QStringLiteral("LblError"));
    LblError->setWordWrap(true);
    grid->addWidget(LblError, row++, 0, 1, 2);
    scroll->setWidget(page);
    outer->addWidget(scroll, 1);
}

// The name must be one from kBoxes and the form must already be built: for any other key the
// lookup yields a null pointer, which is dereferenced here.
QString NewCompany::text(const char *name) const { return m_boxes.value(QLatin1String(name))->text(); }

void NewCompany::save() {
    CompanyCustomer c;
    c.companyName = text("TxtCompanyName");
    c.companyType = text("TxtCompanyType");
    c.companyId = text("TxtCompanyId");
    c.regNo = text("TxtRegNo");
    c.managerName = text("TxtManagerName");
    c.companyAddress = text("TxtCompanyAddress");
    c.city = text("TxtCity");
    c.companyTel = text("TxtCompanyTel");
    c.fax = text("TxtFax");
    c.mobile = text("TxtMobile");
    c.auth1 = text("TxtAuth1");
    c.id1 = text("TxtId1");
    c.auth2 = text("TxtAuth2");
    c.id2 = text("TxtId2");
    // The fourth option needs no argument, since both it and an untouched choice give 4.
    c.paymentType = NewCustomerStore::paymentType(OpCWithDriver->isChecked(), OpCCWithDriver->isChecked(),
                                                  OpCSales->isChecked());
    c.sign1 = Sign->toBase64Png();
    c.sign2 = Sign0->toBase64Png();
    NewCustomerResult result;
    {
        const Sql::OwnConnection db;
        result = NewCustomerStore::saveCompany(db, c);
    }
    if (!result.ok) {
        // The form's last row lies far below the part in view: the reason is told in a dialog
        // of the main window, and stays on the form.
        LblError->setText(result.error);
        MobileServices::current().alert(QStringLiteral("خطأ"), result.error);
        return;
    }
    // The dashboard opens in the main navigator, not the one holding this form, and gets the code
    // that the store assigned.
    if (Navigator *main = mainNavigator())
        main->pushView(QStringLiteral("CustomerDashBoardView"),
                       {{QStringLiteral("Nam"), c.companyName}, {QStringLiteral("Cod"), result.code}});
}

VX_REGISTER_VIEW(NewCompany, "NewCompany")
