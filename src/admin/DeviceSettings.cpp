/*
 * Moves the device settings between a Form and the tables DeviceInfo, Settings and
 * SalesManGeneralSettings. read() fills the form table by table; save() checks the density, has
 * deviceRow() and settingsRow() turn the form into column maps, and insertOf() and paramsOf() turn
 * each map into a statement and its bound values. No state is kept between calls. The form holds
 * OrderSerial as a tick, and the flip to and from the stored number happens in read() and
 * settingsRow().
 */
#include "admin/DeviceSettings.h"

#include "core/CustomRuntimeDPIProvider.h"
#include "core/HomeMenu.h"
#include "core/Sql.h"
#include "core/Text.h"
#include "core/database/ConfigTables.h"
#include "platform/Device.h"

#include <QSqlError>
#include <QSqlRecord>
#include <cmath>

namespace {
const QString kLumarestPath = QStringLiteral("/LumarestWS/Service.asmx?WSDL");
const QString kDemoPath = QStringLiteral("/VendrolixDemo/Service.asmx?WSDL");

QString readFailed(const char *table) {
    return QStringLiteral("تعذرت قراءة %1").arg(QLatin1String(table));
}

// A NULL column shows as an empty box, not "null": saved back, the box must store what it read
// (an empty density is automatic, an empty device number 0).
QString shown(const QSqlRecord &r, const QString &column) {
    const QVariant v = r.value(column);
    return v.isNull() ? QString() : HomeMenu::columnText(v);
}

// Only a stored 1 ticks the box; a 2 would show as unticked. The Latin-1 copy lives until the call
// returns, which keeps the pointer into it valid.
bool ticked(const QSqlRecord &r, const QString &column) {
    return ConfigTables::realField(r, column.toLatin1().constData()) == 1.0;
}

// Builds the INSERT from the map's keys, which QVariantMap keeps sorted: {Lang: 0, OS: 1} for
// Settings gives INSERT INTO Settings (Lang, OS) VALUES (:Lang, :OS). Keys and table name become
// SQL text, so they must be names from the code and never typed text.
QString insertOf(const QString &table, const QVariantMap &row) {
    QStringList names, params;
    for (auto it = row.cbegin(); it != row.cend(); ++it) {
        names << it.key();
        params << QLatin1Char(':') + it.key();
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(table, names.join(QStringLiteral(", ")), params.join(QStringLiteral(", ")));
}

// The keys need the same colon prefix as the placeholders of insertOf(), or the values would not
// match them.
Sql::Params paramsOf(const QVariantMap &row) {
    Sql::Params p;
    for (auto it = row.cbegin(); it != row.cend(); ++it) p.insert(QLatin1Char(':') + it.key(), it.value());
    return p;
}
}  // namespace

// read() walks this list but deviceRow() names its columns one by one, so a new device flag has to
// be added in both places.
const QStringList &DeviceSettings::deviceFlags() {
    static const QStringList f{QStringLiteral("DeleteAfterSend"), QStringLiteral("ExportFile"),
                               QStringLiteral("Master"), QStringLiteral("OpStatement"),
                               QStringLiteral("OPCounting")};
    return f;
}

// read() and settingsRow() both walk this list, so a plain 0 or 1 column added here is read and
// saved without further change to them.
const QStringList &DeviceSettings::settingsFlags() {
    static const QStringList f{
        QStringLiteral("ShowUnit2"),      QStringLiteral("SendAfterSave"),
        QStringLiteral("ChooseItemsRep"), QStringLiteral("HideOutOfStock"),
        QStringLiteral("ShowCartPanel"),  QStringLiteral("Aging2"),
        QStringLiteral("PerctQTY"),       QStringLiteral("ManualVisit"),
        QStringLiteral("DownloadOnSim"),  QStringLiteral("OrderSerial"),
        QStringLiteral("DynamicColumn"),  QStringLiteral("HidePrices"),
        QStringLiteral("CheqInfo"),       QStringLiteral("SepartePayment"),
        QStringLiteral("CheckForId"),     QStringLiteral("OnlineStatemnt"),
        QStringLiteral("ConfirmOrder")};
    return f;
}

// The three tables are read independently, so one failure does not stop the next. A table without
// a row also leaves its part of the form as it was, but adds no error. errors may be null.
void DeviceSettings::read(const QSqlDatabase &own, const QSqlDatabase &shared, Form &form,
                          QStringList *errors) {
    const auto failed = [errors](const char *table) {
        if (errors) errors->append(readFailed(table));
    };

    const ConfigTables::DeviceInfo device = ConfigTables::readDeviceInfo(own);
    if (device.status == ConfigTables::ReadStatus::Failed) failed("DeviceInfo");
    if (device.hasRow()) {
        const QSqlRecord &r = device.record;
        form.deviceId = shown(r, QStringLiteral("ID"));
        form.wsdl = shown(r, QStringLiteral("WSDl"));
        form.dpi = shown(r, QStringLiteral("DPI"));
        for (const QString &c : deviceFlags()) form.device[c] = ticked(r, c);
        // 2 shows as Android and every other number as iOS, so exactly one of the pair is set
        // after a row is read.
        form.opAndroid = device.DownloadType == 2;
        form.opIOS = !form.opAndroid;
    }

    const ConfigTables::Settings settings = ConfigTables::readSettings(shared);
    if (settings.status == ConfigTables::ReadStatus::Failed) failed("Settings");
    if (settings.hasRow()) {
        const QSqlRecord &r = settings.record;
        form.listViewCount = shown(r, QStringLiteral("ListViewCount"));
        form.catalogCount = shown(r, QStringLiteral("CatalogLisyView"));
        form.vat = shown(r, QStringLiteral("VAT"));
        // This also sets OrderSerial, true for a stored 1; the assignment after the loop has to
        // come later to replace it with true for 0.
        for (const QString &c : settingsFlags()) form.settings[c] = ticked(r, c);
        // The box is ticked for 0: a NULL column is no 0.
        form.settings[QStringLiteral("OrderSerial")] = settings.OrderSerial == 0;
    }

    const ConfigTables::SalesManGeneralSettings rights = ConfigTables::readSalesManGeneralSettings(shared);
    if (rights.status == ConfigTables::ReadStatus::Failed) failed("SalesManGeneralSettings");
    if (rights.hasRow()) {
        form.ckMod = rights.ModifyPrice == 1;
        form.ckNewCust = rights.AddNewCustomers == 1;
    }
}

QString DeviceSettings::densityRangeMessage() {
    return QStringLiteral("الكثافة يجب أن تكون بين %1 و%2، أو 0 أو فارغة للكثافة التلقائية")
        .arg(NumberText(CustomRuntimeDPIProvider::MinDensity),
             NumberText(CustomRuntimeDPIProvider::largestDensity(Device::screenResolution())));
}

std::optional<double> DeviceSettings::typedDensity(const QString &text, QString *error) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return 0.0;
    bool ok = false;
    const double dpi = t.toDouble(&ok);
    if (!ok || !std::isfinite(dpi)) {
        if (error) *error = DensityMessage;
        return std::nullopt;
    }
    if (dpi != 0 && !CustomRuntimeDPIProvider::usable(dpi, Device::screenResolution())) {
        if (error) *error = densityRangeMessage();
        return std::nullopt;
    }
    return dpi;
}

// Cuts a decimal text towards zero: "-3.9" gives -3. The bound 9.2e18 lies just below 2^63, about
// 9.22e18; converting a double beyond the range of qint64 is undefined, so such numbers give 0.
qint64 DeviceSettings::wholeNumber(const QString &text) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v) || std::fabs(v) >= 9.2e18) return 0;
    return qint64(std::trunc(v));
}

double DeviceSettings::decimalNumber(const QString &text) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0;
}

// ID goes in as a number, while the address and density stay text. The former row is deleted and
// not updated, so UseLastPrice is 0 after each save and a column not named here takes the table's
// default.
QVariantMap DeviceSettings::deviceRow(const Form &form) {
    const auto flag = [&form](const char *c) { return form.device.value(QLatin1String(c)) ? 1 : 0; };
    return {{QStringLiteral("ID"), wholeNumber(form.deviceId)},
            {QStringLiteral("USERNAME"), QString(QLatin1String(""))},
            {QStringLiteral("Password"), QString(QLatin1String(""))},
            {QStringLiteral("RegID"), QString(QLatin1String(""))},
            {QStringLiteral("WSDl"), form.wsdl},
            {QStringLiteral("DPI"), form.dpi},
            {QStringLiteral("DeleteAfterSend"), flag("DeleteAfterSend")},
            {QStringLiteral("ExportFile"), flag("ExportFile")},
            {QStringLiteral("UseLastPrice"), 0},
            {QStringLiteral("Master"), flag("Master")},
            {QStringLiteral("DownloadType"), downloadType(form)},
            {QStringLiteral("OpStatement"), flag("OpStatement")},
            {QStringLiteral("OPCounting"), flag("OPCounting")}};
}

// DPI here is a fixed text; the density typed on the screen goes to DeviceInfo instead.
QVariantMap DeviceSettings::settingsRow(const Form &form) {
    QVariantMap row{{QStringLiteral("Lang"), 0},
                    {QStringLiteral("ListViewCount"), wholeNumber(form.listViewCount)},
                    {QStringLiteral("WebService"), QString(QLatin1String(""))},
                    {QStringLiteral("SendAfter"), 0},
                    {QStringLiteral("NotificationCode"), QString(QLatin1String(""))},
                    {QStringLiteral("OS"), 1},
                    {QStringLiteral("VAT"), decimalNumber(form.vat)},
                    {QStringLiteral("CatalogLisyView"), wholeNumber(form.catalogCount)},
                    {QStringLiteral("Change"), 0},
                    {QStringLiteral("ShowInvoice"), 0},
                    {QStringLiteral("ShowPayment"), 0},
                    {QStringLiteral("DPI"), QStringLiteral("160")},
                    {QStringLiteral("ShowReturns"), 0}};
    // insert() replaces an existing key, so the loop's value for OrderSerial, 1 when ticked, gives
    // way to the 0 set after it.
    for (const QString &c : settingsFlags()) row.insert(c, form.settings.value(c) ? 1 : 0);
    // Ticked means 0: the cart keeps the order the lines were entered in.
    row.insert(QStringLiteral("OrderSerial"), form.settings.value(QStringLiteral("OrderSerial")) ? 0 : 1);
    return row;
}

bool DeviceSettings::save(const QSqlDatabase &db, const Form &form, QString *error) {
    // The text goes in as typed once it passes.
    if (!typedDensity(form.dpi, error)) return false;
    Sql::Transaction tx(db);
    if (!tx.ok()) {
        if (error) *error = db.lastError().text();
        return false;
    }
    const QVariantMap device = deviceRow(form), settings = settingsRow(form);
    // The chain stops at the first statement that fails. Delete and then insert leaves a single
    // row in DeviceInfo and in Settings; the UPDATE has no WHERE, so it sets both rights on every
    // row of its table.
    if (!Sql::exec(db, QStringLiteral("DELETE FROM DeviceInfo"), {}, error) ||
        !Sql::exec(db, insertOf(QStringLiteral("DeviceInfo"), device), paramsOf(device), error) ||
        !Sql::exec(db, QStringLiteral("DELETE FROM Settings"), {}, error) ||
        !Sql::exec(db, insertOf(QStringLiteral("Settings"), settings), paramsOf(settings), error) ||
        !Sql::exec(db,
                   QStringLiteral("UPDATE SalesManGeneralSettings SET ModifyPrice = :T1, "
                                  "AddNewCustomers = :T2"),
                   {{QStringLiteral(":T1"), form.ckMod ? 1 : 0},
                    {QStringLiteral(":T2"), form.ckNewCust ? 1 : 0}},
                   error))
        return false;  // rolled back: the former rows stay
    if (!tx.commit()) {
        if (error) *error = db.lastError().text();
        return false;
    }
    return true;
}

QList<WsItem> DeviceSettings::presets(const QString &demoHost) {
    QList<WsItem> out;
    const auto add = [&out](const QString &name, const QString &url) {
        WsItem w;
        w.Name = name;
        w.URL = url;
        out << w;
    };
    add(QStringLiteral("localhost"), QStringLiteral("http://localhost") + kLumarestPath);
    add(QStringLiteral("LocalIP"), QStringLiteral("http://192.168.1.10") + kLumarestPath);
    // demoHost has to be a bare host, as the scheme is put before it and the path after it.
    if (!demoHost.isEmpty()) add(QStringLiteral("Quox"), QStringLiteral("http://") + demoHost + kDemoPath);
    return out;
}
