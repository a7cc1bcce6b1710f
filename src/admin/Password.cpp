/*
 * Builds a device settings screen and wires its buttons to the navigator, PasswordActions and the
 * test print. Each activation refreshes the displayed values, and the first one opens the database
 * connection that the printer, density and grid buttons share. Until then those saves do nothing.
 * A further settings screen opens only when the typed code matches the one in m_admin.
 */
#include "admin/Password.h"
#include "admin/DeviceSettings.h"

#include "admin/PasswordActions.h"
#include "admin/PrinterTestLabel.h"
#include "core/Connection.h"
#include "core/CustomRuntimeDPIProvider.h"
#include "core/Sql.h"
#include "platform/ActionBar.h"
#include "platform/MobileServices.h"
#include "platform/Navigator.h"
#include "platform/ViewRegistry.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Returns the pointer with its own type, so a widget can be created, named and assigned to its
// member in one expression.
template <class W> W *named(W *w, const char *name) {
    w->setObjectName(QLatin1String(name));
    return w;
}

QPushButton *button(const QString &text, const char *name, QWidget *parent) {
    auto *b = named(new QPushButton(text, parent), name);
    b->setMinimumHeight(56);
    return b;
}
}  // namespace

Password::Password() {
    setTitle(QStringLiteral("Password"));
    CmdHome = actionBar()->addNavigationButton(QStringLiteral("الرئيسية"), QStringLiteral("CmdHome"));
    connect(CmdHome, &QPushButton::clicked, this, [this] {
        if (Navigator *nav = mainNavigator()) nav->popToFirstView();
    });
    CmdResend = actionBar()->addActionButton(QStringLiteral("إعادة الإرسال"), QStringLiteral("CmdResend"));
    connect(CmdResend, &QPushButton::clicked, this, [this] {
        if (Navigator *nav = mainNavigator()) nav->pushView(QStringLiteral("UnPosted"));
    });

    auto *root = new QHBoxLayout(content());
    root->setContentsMargins(24, 18, 24, 18);
    root->setSpacing(24);

    auto *state = new QGroupBox(QStringLiteral("الجهاز"), content());
    auto *form = new QFormLayout(state);
    const auto label = [state](const char *name) { return named(new QLabel(state), name); };
    form->addRow(QStringLiteral("الشركة"), TxtComapnyCode = label("TxtComapnyCode"));
    form->addRow(QStringLiteral("الرقم الضريبي"), TxtVatNumber = label("TxtVatNumber"));
    form->addRow(QStringLiteral("الطلبية التالية"), OrderNumber = label("OrderNumber"));
    form->addRow(QStringLiteral("السند التالي"), RCurrent = label("RCurrent"));
    form->addRow(QStringLiteral("أول السندات"), RFrom = label("RFrom"));
    form->addRow(QStringLiteral("آخر السندات"), RTo = label("RTo"));
    form->addRow(QStringLiteral("الكثافة"), DPI = label("DPI"));
    RCurrent->setWordWrap(true);
    rr0 = label("rr0");
    rr0->setPixmap(QIcon(QStringLiteral(":/home-settings.svg")).pixmap(96, 96));
    form->addRow(rr0);
    root->addWidget(state, 1);

    auto *actions = new QVBoxLayout;
    auto *access = new QGroupBox(QStringLiteral("رمز الدخول"), content());
    auto *accessRow = new QHBoxLayout(access);
    TxtPass = named(new QLineEdit(access), "TxtPass");
    TxtPass->setEchoMode(QLineEdit::Password);
    // These are hints to the input method: show digits, keep the typed text out of its lasting
    // storage and offer no predictions.
    TxtPass->setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    accessRow->addWidget(TxtPass, 1);
    accessRow->addWidget(CmdOpen = button(QStringLiteral("فتح الإعدادات"), "CmdOpen", access));
    connect(CmdOpen, &QPushButton::clicked, this, &Password::openSettings);
    actions->addWidget(access);

    auto *printer = new QGroupBox(QStringLiteral("الطابعة"), content());
    auto *printerRow = new QHBoxLayout(printer);
    TXtPrinter = named(new QLineEdit(printer), "TXtPrinter");
    printerRow->addWidget(TXtPrinter, 1);
    printerRow->addWidget(CmdSavePrinter = button(QStringLiteral("حفظ"), "CmdSavePrinter", printer));
    printerRow->addWidget(CmdTest = button(QStringLiteral("طباعة تجربة"), "CmdTest", printer));
    connect(CmdSavePrinter, &QPushButton::clicked, this, &Password::savePrinter);
    connect(CmdTest, &QPushButton::clicked, this, &Password::printTestLabel);
    actions->addWidget(printer);

    auto *density = new QGroupBox(QStringLiteral("الكثافة"), content());
    auto *densityRow = new QHBoxLayout(density);
    TXtDPI = named(new QLineEdit(density), "TXtDPI");
    TXtDPI->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    densityRow->addWidget(TXtDPI, 1);
    densityRow->addWidget(CmdSaveDPI = button(QStringLiteral("حفظ"), "CmdSaveDPI", density));
    connect(CmdSaveDPI, &QPushButton::clicked, this, &Password::saveDensity);
    actions->addWidget(density);

    auto *tiles = new QGroupBox(QStringLiteral("صفوف وأعمدة شاشة الأصناف"), content());
    auto *gridLayout = new QGridLayout(tiles);
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 3; ++c) {
            // Row and column form one two-digit number, unique while both stay below 10: row 2,
            // column 3 gives the name Cmd23 and the key 23 in m_grid.
            const QByteArray name = "Cmd" + QByteArray::number(r * 10 + c);
            auto *b = button(QStringLiteral("%1 × %2").arg(r).arg(c), name.constData(), tiles);
            gridLayout->addWidget(b, r - 1, c - 1);
            m_grid.insert(r * 10 + c, b);
            // Row and column are captured by value, because the loop variables are gone by the
            // time a button is clicked.
            connect(b, &QPushButton::clicked, this, [this, r, c] {
                if (m_db) PasswordActions::saveGrid(*m_db, r, c);
            });
        }
    }
    actions->addWidget(tiles);
    actions->addStretch(1);
    root->addLayout(actions, 2);
}

// Defined here because destroying the object behind m_db needs its complete type, which this file
// has.
Password::~Password() = default;

void Password::viewActivate() {
    // With m_adminSet true the present m_admin is kept; otherwise the settings are loaded afresh
    // at each activation.
    if (!m_adminSet) m_admin = AdminSettings::load();
    DPI->setText(PasswordActions::densityText(CustomRuntimeDPIProvider().runtimeDPI()));
    // Opened at the first activation and then kept, so later visits reuse the same connection.
    if (!m_db) m_db = std::make_unique<Sql::OwnConnection>(Connection::Connection);
    // When a read gives nothing, the fields keep their previous text. When it succeeds, the stored
    // printer replaces anything typed in the printer box but not saved.
    if (const auto company = PasswordActions::readCompany(*m_db)) {
        TxtComapnyCode->setText(company->name);
        TxtVatNumber->setText(company->vatNumber);
        TXtPrinter->setText(company->printer);
    }
    if (const auto order = PasswordActions::nextOrderNumber(*m_db)) OrderNumber->setText(*order);
    if (const auto receipts = PasswordActions::readReceipts(*m_db)) {
        RCurrent->setText(receipts->current);
        RFrom->setText(receipts->from);
        RTo->setText(receipts->to);
    }
}

void Password::openSettings() {
    // The typed code stays in this box alone: it is never logged or stored.
    const bool match = m_admin.accessCodeMatches(TxtPass->text());
    TxtPass->clear();
    if (!match) return;
    if (Navigator *nav = mainNavigator()) nav->pushView(QStringLiteral("DbAdmin"));
}

void Password::saveDensity() {
    QString error;
    // Returns quietly both without a connection and after a successful save, so the alert below
    // appears only for a save that was tried and failed. Testing m_db first also keeps a null
    // pointer from being dereferenced.
    if (!m_db || PasswordActions::saveDensity(*m_db, TXtDPI->text(), &error)) return;
    MobileServices::current().alert(QStringLiteral("خطأ"), error);
}

void Password::savePrinter() {
    // Shows a fixed message, since no error text is requested from this save, unlike the density
    // one.
    if (m_db && !PasswordActions::savePrinter(*m_db, TXtPrinter->text()))
        MobileServices::current().alert(QStringLiteral("خطأ"), QStringLiteral("تعذر حفظ الطابعة"));
}

// Prints with the text now in the box, so a printer can be tried before it is saved, and no
// database connection is needed here.
void Password::printTestLabel() { PrinterTestLabel::print(TXtPrinter->text()); }

VX_REGISTER_VIEW(Password, "Password")
