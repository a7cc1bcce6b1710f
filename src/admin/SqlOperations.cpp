/*
 * Offers maintenance of the database: most buttons lead to a Maintenance call, whose outcome text
 * mostly goes to the statement box. The constructor builds and wires the widgets; the first
 * activation opens the connection these calls share, so they must not run before it. The delete
 * buttons, the rebuild and the option reset pass through confirm(), which runs them only on a yes.
 * The maintenance request goes through the service instead, and its answer lands in the same box.
 */
#include "admin/SqlOperations.h"

#include "core/Connection.h"
#include "core/Sql.h"
#include "core/service/Service.h"
#include "platform/ActionBar.h"
#include "platform/MobileServices.h"
#include "platform/Navigator.h"
#include "platform/Storage.h"
#include "platform/ViewRegistry.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QPushButton *button(const QString &text, const char *name, QWidget *parent) {
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setMinimumHeight(56);
    return b;
}

const QString kTitle = QStringLiteral("تأكيد");
}  // namespace

SqlOperations::SqlOperations() : m_service(new Service(this)) {
    setTitle(QStringLiteral("DbAdmin"));
    CmdHome = actionBar()->addNavigationButton(QStringLiteral("الرئيسية"), QStringLiteral("CmdHome"));
    connect(CmdHome, &QPushButton::clicked, this, [this] {
        if (Navigator *nav = mainNavigator()) nav->popToFirstView();
    });
    CmdRebuild = actionBar()->addActionButton(QStringLiteral("إعادة بناء الجداول"), QStringLiteral("CmdRebuild"));
    CmdReset = actionBar()->addActionButton(QStringLiteral("إعادة الخيارات"), QStringLiteral("CmdReset"));
    connect(CmdRebuild, &QPushButton::clicked, this, &SqlOperations::rebuild);
    connect(CmdReset, &QPushButton::clicked, this, &SqlOperations::resetOptions);

    auto *root = new QHBoxLayout(content());
    root->setContentsMargins(24, 18, 24, 18);
    auto *left = new QVBoxLayout;
    TxtSQL = new QPlainTextEdit(content());
    TxtSQL->setObjectName(QStringLiteral("TxtSQL"));
    TxtSQL->setLayoutDirection(Qt::LeftToRight);
    left->addWidget(TxtSQL, 1);
    CmdRun = button(QStringLiteral("تنفيذ"), "CmdRun", content());
    connect(CmdRun, &QPushButton::clicked, this, &SqlOperations::runStatement);
    left->addWidget(CmdRun);
    root->addLayout(left, 3);

    auto *grid = new QGridLayout;
    // Returns the button it places, so that one line can create, place and store it.
    const auto add = [&](QPushButton *b, int row, int col) { grid->addWidget(b, row, col); return b; };
    CmdDeleteMaster = add(button(QStringLiteral("حذف البيانات الأساسية"), "CmdDeleteMaster", content()), 0, 0);
    CmdDeleteCustomers = add(button(QStringLiteral("حذف العملاء"), "CmdDeleteCustomers", content()), 0, 1);
    CmdDeleteItems = add(button(QStringLiteral("حذف الأصناف"), "CmdDeleteItems", content()), 1, 0);
    CmdDeleteReceipts = add(button(QStringLiteral("حذف كل السندات"), "CmdDeleteReceipts", content()), 1, 1);
    TxtCode = new QLineEdit(content());
    TxtCode->setObjectName(QStringLiteral("TxtCode"));
    TxtCode->setPlaceholderText(QStringLiteral("رقم السند"));
    // A hint to on-screen keyboards, not a check: deleteReceipt() passes on whatever text the box
    // holds.
    TxtCode->setInputMethodHints(Qt::ImhDigitsOnly);
    grid->addWidget(TxtCode, 2, 0);
    CmdDeleteReceipt = add(button(QStringLiteral("حذف السند"), "CmdDeleteReceipt", content()), 2, 1);
    CmdCopy = add(button(QStringLiteral("إضافة المخزن الرئيسي"), "CmdCopy", content()), 3, 0);
    CmdCompact = add(button(QStringLiteral("ضغط قاعدة البيانات"), "CmdCompact", content()), 3, 1);
    WriteImage = add(button(QStringLiteral("تصدير صور الأصناف"), "WriteImage", content()), 4, 0);
    CmdExport = add(button(QStringLiteral("طلب الصيانة من الخادم"), "CmdExport", content()), 4, 1);
    // The empty row 5 takes the spare height and keeps rows 0 to 4 together at the top.
    grid->setRowStretch(5, 1);
    root->addLayout(grid, 2);

    using G = Maintenance::Group;
    connect(CmdDeleteMaster, &QPushButton::clicked, this, [this] { deleteGroup(G::MasterData); });
    connect(CmdDeleteCustomers, &QPushButton::clicked, this, [this] { deleteGroup(G::Customers); });
    connect(CmdDeleteItems, &QPushButton::clicked, this, [this] { deleteGroup(G::Items); });
    connect(CmdDeleteReceipts, &QPushButton::clicked, this, [this] { deleteGroup(G::AllReceipts); });
    connect(CmdDeleteReceipt, &QPushButton::clicked, this, &SqlOperations::deleteReceipt);
    connect(CmdCopy, &QPushButton::clicked, this, &SqlOperations::copyWarehouse);
    connect(CmdCompact, &QPushButton::clicked, this, &SqlOperations::compact);
    connect(WriteImage, &QPushButton::clicked, this, &SqlOperations::exportPictures);
    connect(CmdExport, &QPushButton::clicked, this, &SqlOperations::sendEmpltyMe);
}

SqlOperations::~SqlOperations() = default;

void SqlOperations::viewActivate() {
    // Opened once and reused by later activations. The device number below is read again each
    // time, and sendEmpltyMe() sends the last one read, or 0 before the first activation.
    if (!m_db) m_db = std::make_unique<Sql::OwnConnection>(Connection::Connection);
    m_deviceNumber = Maintenance::deviceNumber(*m_db);
}

void SqlOperations::confirm(const QString &message, const std::function<void()> &action) {
    // The action is copied into the callback, so it is still there if the answer comes after this
    // method has returned. A no drops it and changes nothing.
    MobileServices::current().ask(kTitle, message, [action](bool yes) {
        if (yes) action();
    });
}

void SqlOperations::show(const Maintenance::Outcome &outcome) {
    // An empty text leaves the box as it is, so an action with nothing to say does not wipe a
    // typed statement.
    if (!outcome.text.isEmpty()) TxtSQL->setPlainText(outcome.text);
}

void SqlOperations::rebuild() {
    confirm(QStringLiteral("ستنشأ الجداول الناقصة وتستبدل قائمة المخازن كلها بالمخزن الرئيسي وحده. "
                           "هل تريد المتابعة؟"),
            [this] { show(Maintenance::rebuild(*m_db)); });
}

void SqlOperations::resetOptions() {
    confirm(QStringLiteral("ستحذف خيارات الشاشات المحملة وتفعل الخيارات من 1 إلى 54. هل تريد المتابعة؟"),
            [this] { show(Maintenance::resetOptions(*m_db)); });
}

// The box is input and output at once: a result with text replaces the statement just run, which
// must be entered again to repeat it.
void SqlOperations::runStatement() { show(Maintenance::runStatement(*m_db, TxtSQL->toPlainText())); }

void SqlOperations::copyWarehouse() { show(Maintenance::copyWarehouse(*m_db)); }

void SqlOperations::sendEmpltyMe() {
    // Answer and failure message both replace the box's text, even when empty, unlike show().
    m_service->EmpltyMe(double(m_deviceNumber),
                        [this](const QString &answer) { TxtSQL->setPlainText(answer); },
                        [this](const QString &message) { TxtSQL->setPlainText(message); });
}

void SqlOperations::deleteGroup(Maintenance::Group group) {
    // The group decides just the wording here; what is deleted is up to Maintenance. A new group
    // needs its own case, or the question would not say what will be lost.
    QString what;
    switch (group) {
    case Maintenance::Group::MasterData:
        what = QStringLiteral("ستحذف الأصناف وصورها وكمياتها وأهدافها وأعمار الذمم والبونص والفئات والعملاء "
                              "وخطوط السير.");
        break;
    case Maintenance::Group::Customers: what = QStringLiteral("سيحذف كل العملاء وخطوط السير."); break;
    case Maintenance::Group::Items: what = QStringLiteral("ستحذف كل الأصناف وقائمة أصناف المندوب."); break;
    case Maintenance::Group::AllReceipts: what = QStringLiteral("ستحذف كل سندات القبض وحركاتها."); break;
    }
    confirm(what + QStringLiteral(" لا يمكن التراجع. هل تريد المتابعة؟"),
            [this, group] { show(Maintenance::deleteGroup(*m_db, group)); });
}

void SqlOperations::deleteReceipt() {
    // Read before the question is asked and captured by value, so the receipt named in the
    // question is the one deleted, even if the box changes meanwhile.
    const QString code = TxtCode->text();
    confirm(QStringLiteral("سيحذف سند القبض رقم %1 وحركاته. لا يمكن التراجع. هل تريد المتابعة؟").arg(code),
            [this, code] {
                const Maintenance::Outcome outcome = Maintenance::deleteReceipt(*m_db, code);
                show(outcome);
                // After a failure the number stays in the box, ready for another try.
                if (outcome.ok) TxtCode->clear();
            });
}

void SqlOperations::compact() { show(Maintenance::compact(*m_db)); }

void SqlOperations::exportPictures() {
    const Maintenance::Outcome outcome = Maintenance::exportPictures(*m_db, Storage::privateDirectory());
    // On success the text goes on the button itself and the statement box keeps its content; a
    // failure is written to the box, even when its text is empty.
    if (outcome.ok) WriteImage->setText(outcome.text);
    else TxtSQL->setPlainText(outcome.text);
}

VX_REGISTER_VIEW(SqlOperations, "SqlOperations")
