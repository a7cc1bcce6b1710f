/*
 * Lays out the device-settings form, fills it from the database on each activation and writes it
 * back on save. viewActivate() takes the boxes' state as a Form, lets DeviceSettings::read
 * overwrite what it could read, and show() puts the result on the screen; save() goes the other
 * way through form() and DeviceSettings::save. The constructor, form() and show() walk the same
 * kFlags table, which keeps the three in step. Saving needs the connection that the first
 * activation opens.
 */
#include "admin/DbAdmin.h"

#include "admin/AdminSettings.h"
#include "core/Connection.h"
#include "core/Sql.h"
#include "platform/ActionBar.h"
#include "platform/Navigator.h"
#include "platform/ViewRegistry.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QScroller>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {
// One tick box: its object name, which is also its key in m_boxes, the column that keys it in the
// form's map, and its caption. A new entry also needs its column in DeviceSettings::deviceFlags()
// or settingsFlags(), since read() fills only the columns listed there.
struct Flag {
    const char *control;
    const char *column;
    bool device;  // DeviceInfo, else Settings
    const char *caption;
};
// The tick boxes with the column each shows and saves.
const Flag kFlags[] = {
    {"ckDelete", "DeleteAfterSend", true, "حذف بعد الإرسال"},
    {"ckex", "ExportFile", true, "تصدير ملف"},
    {"CkMaster", "Master", true, "رئيسي"},
    {"OpStatement", "OpStatement", true, "كشف حساب محلي"},
    {"ckopCounting", "OPCounting", true, "الجرد الثاني"},
    {"CkShowUnit", "ShowUnit2", false, "إظهار الوحدة الثانية"},
    {"CkSendAfterSave", "SendAfterSave", false, "إرسال بعد الحفظ"},
    {"CkChooose", "ChooseItemsRep", false, "اختيار أصناف التقارير"},
    {"CkHideOOS", "HideOutOfStock", false, "إخفاء غير المتوفر"},
    {"CkShowCart", "ShowCartPanel", false, "لوحة السلة"},
    {"CkAging2", "Aging2", false, "أعمار الذمم الجديدة"},
    {"CkPerctQTY", "PerctQTY", false, "نسبة الكمية"},
    {"OpmanualVisit", "ManualVisit", false, "زيارة يدوية"},
    {"CkSim", "DownloadOnSim", false, "التحميل على شبكة الهاتف"},
    {"CkOrderSerial", "OrderSerial", false, "ترتيب الإدخال في السلة"},
    {"CkDynamic", "DynamicColumn", false, "أعمدة متغيرة"},
    {"CkHideP", "HidePrices", false, "إخفاء الأسعار"},
    {"CheqInfo", "CheqInfo", false, "حساب البنك للشيك"},
    {"CkSepartePayment", "SepartePayment", false, "فصل الدفعات"},
    {"CkCheckForId", "CheckForId", false, "رقم هوية الدافع"},
    {"OpOnlineStatement", "OnlineStatemnt", false, "كشف حساب مباشر"},
    {"CkConfirmOrder", "ConfirmOrder", false, "سؤال الطباعة بعد الحفظ"},
};

// Hands the widget back with its own type, so one expression can create it, name it and assign it
// to a member.
template <class W> W *named(W *w, const char *name) {
    w->setObjectName(QLatin1String(name));
    return w;
}
}  // namespace

DbAdmin::DbAdmin() {
    setTitle(QStringLiteral("DbAdmin"));
    CmdHome = actionBar()->addNavigationButton(QStringLiteral("الرئيسية"), QStringLiteral("CmdHome"));
    // The navigator is looked up at the click and not at construction, and a click without one
    // does nothing.
    connect(CmdHome, &QPushButton::clicked, this, [this] {
        if (Navigator *nav = mainNavigator()) nav->popToFirstView();
    });
    CmdMaintenance = actionBar()->addActionButton(QStringLiteral("صيانة قاعدة البيانات"),
                                                  QStringLiteral("CmdMaintenance"));
    connect(CmdMaintenance, &QPushButton::clicked, this, [this] {
        if (Navigator *nav = mainNavigator()) nav->pushView(QStringLiteral("SqlOperations"));
    });
    CmdSave = actionBar()->addActionButton(QStringLiteral("حفظ"), QStringLiteral("CmdSave"));
    connect(CmdSave, &QPushButton::clicked, this, &DbAdmin::save);

    auto *root = new QHBoxLayout(content());
    auto *scroll = new QScrollArea(content());
    scroll->setWidgetResizable(true);
    QScroller::grabGesture(scroll->viewport(), QScroller::LeftMouseButtonGesture);
    auto *page = new QWidget(scroll);
    auto *pageLayout = new QVBoxLayout(page);
    const auto edit = [page](const char *name) { return named(new QLineEdit(page), name); };
    // The server address runs the page's whole width: it is read whole before a save.
    auto *server = new QFormLayout;
    server->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    server->addRow(QStringLiteral("عنوان الخادم"), TxtWDSl = edit("TxtWDSl"));
    pageLayout->addLayout(server);
    auto *columns = new QHBoxLayout;
    pageLayout->addLayout(columns);
    pageLayout->addStretch(1);
    auto *fields = new QFormLayout;
    fields->addRow(QStringLiteral("رقم الجهاز"), TXtDeviceId = edit("TXtDeviceId"));
    fields->addRow(QStringLiteral("الكثافة"), TXtDeviceId0 = edit("TXtDeviceId0"));
    fields->addRow(QStringLiteral("صفوف الأصناف"), TxtListViewCount = edit("TxtListViewCount"));
    fields->addRow(QStringLiteral("أعمدة الأصناف"), TxtCatalogCount = edit("TxtCatalogCount"));
    fields->addRow(QStringLiteral("الضريبة"), TxtVat = edit("TxtVat"));
    TxtWDSl->setLayoutDirection(Qt::LeftToRight);
    OpAndriod = named(new QCheckBox(QStringLiteral("Android"), page), "OpAndriod");
    OpIOS = named(new QCheckBox(QStringLiteral("iOS"), page), "OpIOS");
    auto *pair = new QHBoxLayout;
    pair->addWidget(OpAndriod);
    pair->addWidget(OpIOS);
    fields->addRow(QStringLiteral("نوع التحميل"), pair);
    CkMod = named(new QCheckBox(QStringLiteral("تعديل السعر"), page), "CkMod");
    CkNewCust = named(new QCheckBox(QStringLiteral("إضافة عملاء"), page), "CkNewCust");
    fields->addRow(CkMod);
    fields->addRow(CkNewCust);
    columns->addLayout(fields, 2);

    auto *flags = new QGridLayout;
    int i = 0;
    for (const Flag &f : kFlags) {
        // The captions are Arabic text read as UTF-8; the Latin-1 conversion used for the names
        // would garble them.
        auto *b = named(new QCheckBox(QString::fromUtf8(f.caption), page), f.control);
        b->setMinimumHeight(44);
        m_boxes.insert(QLatin1String(f.control), b);
        // Two boxes to a row: entry 5, CkShowUnit, lands in row 2, column 1, counted from 0.
        flags->addWidget(b, i / 2, i % 2);
        ++i;
    }
    columns->addLayout(flags, 3);
    scroll->setWidget(page);
    root->addWidget(scroll, 1);

    auto *side = new QVBoxLayout;
    Lst = named(new QListView(content()), "Lst");
    m_presetModel = new QStandardItemModel(this);
    Lst->setModel(m_presetModel);
    Lst->setWordWrap(true);
    Lst->setTextElideMode(Qt::ElideNone);  // an address shows whole, wrapped
    Lst->setSpacing(6);
    Lst->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QScroller::grabGesture(Lst->viewport(), QScroller::LeftMouseButtonGesture);
    connect(Lst, &QListView::clicked, this, [this](const QModelIndex &index) { choosePreset(index.row()); });
    side->addWidget(Lst, 1);
    Lbl = named(new QLabel(content()), "Lbl");
    Lbl->setWordWrap(true);
    Lbl->setStyleSheet(QStringLiteral("color: #b3261e;"));
    side->addWidget(Lbl);
    // The presets wrap their addresses; the settings page takes the rest of the width.
    auto *sideBox = new QWidget(content());
    sideBox->setLayout(side);
    sideBox->setFixedWidth(360);
    root->addWidget(sideBox);
}

// Defined here because the header only declares Sql::OwnConnection, and the unique_ptr needs the
// complete type to delete it.
DbAdmin::~DbAdmin() = default;

void DbAdmin::viewActivate() {
    // Opened once and kept for later activations; save() writes through this same connection.
    if (!m_db) m_db = std::make_unique<Sql::OwnConnection>(Connection::Connection);
    // The form starts from what the boxes show, so a table that fails to read or holds no row
    // leaves its boxes unchanged: with no Settings row, a typed VAT text is still there
    // afterwards.
    DeviceSettings::Form f = form();
    QStringList errors;
    DeviceSettings::read(*m_db, Connection::sqlConnection, f, &errors);
    show(f);
    for (const QString &e : errors) appendError(e);
    // The list and the model are refilled together and in the same order, because choosePreset()
    // uses the clicked row as an index into m_presets.
    m_presets = DeviceSettings::presets(AdminSettings::load().demoHost);
    m_presetModel->clear();
    for (const WsItem &w : m_presets) m_presetModel->appendRow(new QStandardItem(w.Name + QLatin1Char('\n') + w.URL));
}

// Only fills the address box; nothing is stored until save(). The range check also turns away -1,
// the row of an invalid index.
void DbAdmin::choosePreset(int row) {
    if (row >= 0 && row < m_presets.size()) TxtWDSl->setText(m_presets.at(row).URL);
}

DeviceSettings::Form DbAdmin::form() const {
    DeviceSettings::Form f;
    f.deviceId = TXtDeviceId->text();
    f.wsdl = TxtWDSl->text();
    f.dpi = TXtDeviceId0->text();
    f.listViewCount = TxtListViewCount->text();
    f.catalogCount = TxtCatalogCount->text();
    f.vat = TxtVat->text();
    f.opAndroid = OpAndriod->isChecked();
    f.opIOS = OpIOS->isChecked();
    f.ckMod = CkMod->isChecked();
    f.ckNewCust = CkNewCust->isChecked();
    // The condition picks one of the form's two maps, and the tick is written under the column,
    // not the control: CkAging2 ends up in settings["Aging2"]. The lookup relies on the
    // constructor having inserted a box for each entry of kFlags; without one it would give a null
    // pointer.
    for (const Flag &flag : kFlags)
        (flag.device ? f.device : f.settings)[QLatin1String(flag.column)] =
            m_boxes.value(QLatin1String(flag.control))->isChecked();
    return f;
}

void DbAdmin::show(const DeviceSettings::Form &f) {
    TXtDeviceId->setText(f.deviceId);
    TxtWDSl->setText(f.wsdl);
    TXtDeviceId0->setText(f.dpi);
    TxtListViewCount->setText(f.listViewCount);
    TxtCatalogCount->setText(f.catalogCount);
    TxtVat->setText(f.vat);
    OpAndriod->setChecked(f.opAndroid);
    OpIOS->setChecked(f.opIOS);
    CkMod->setChecked(f.ckMod);
    CkNewCust->setChecked(f.ckNewCust);
    // value() gives false for a column the map lacks, so such a box is cleared.
    for (const Flag &flag : kFlags)
        m_boxes.value(QLatin1String(flag.control))
            ->setChecked((flag.device ? f.device : f.settings).value(QLatin1String(flag.column)));
}

// Adds a line below the text already shown, so several failed reads in one activation all stay
// visible.
void DbAdmin::appendError(const QString &text) {
    Lbl->setText(Lbl->text().isEmpty() ? text : Lbl->text() + QLatin1Char('\n') + text);
}

// False before the first activation, when no connection exists yet. When DeviceSettings::save
// refuses or fails, the screen stays open with the typed values and the reason goes to Lbl.
bool DbAdmin::save() {
    if (!m_db) return false;
    QString error;
    if (!DeviceSettings::save(*m_db, form(), &error)) {
        appendError(error);
        return false;
    }
    if (Navigator *nav = mainNavigator()) nav->popToFirstView();
    return true;
}

VX_REGISTER_VIEW(DbAdmin, "DbAdmin")
