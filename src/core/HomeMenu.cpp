#include "core/HomeMenu.h"

#include "core/Sql.h"
#include "core/Text.h"
#include "core/database/ConfigTables.h"

#include <QSqlField>
#include <QSqlRecord>

namespace {
// The stored device number as a whole number; no value when NULL, empty or not one.
ConfigTables::Int wholeDeviceNumber(const QVariant &value) {
    QSqlRecord r;
    r.append(QSqlField(QStringLiteral("ID")));
    r.setValue(0, value);
    return ConfigTables::intField(r, "ID");
}
}  // namespace

QString HomeMenu::columnText(const QVariant &value) { return PayloadText(value); }

qint64 HomeMenu::orderSerialSeed(const QVariant &deviceNumber) {
    const ConfigTables::Int n = wholeDeviceNumber(deviceNumber);
    return n ? ConfigTables::deviceBase(*n).value_or(0) : 0;
}

bool HomeMenu::readDevice(const QSqlDatabase &db) {
    const ConfigTables::DeviceInfo device = ConfigTables::readDeviceInfo(db);
    if (!device.hasRow()) return false;
    deviceNumber = device.record.value(QStringLiteral("ID"));
    deviceNumberText = columnText(deviceNumber);

    QString error;
    const auto options =
        Sql::select(db, QStringLiteral("SELECT Code FROM UserOption ORDER BY Code"), {}, &error);
    if (!error.isEmpty()) return false;
    allowAging = false;
    for (const QSqlRecord &r : options)
        if (columnText(r.value(0)) == QLatin1String("17")) allowAging = true;
    return true;
}

void HomeMenu::readCompany(const QSqlDatabase &db) {
    companyName.clear();
    const ConfigTables::Company company = ConfigTables::readCompany(db);
    if (!company.hasRow()) return;
    companyName = columnText(company.record.value(QStringLiteral("Name")));
    salesmanName = columnText(company.record.value(QStringLiteral("SalesManName")));
}

bool HomeMenu::ensureOrderSerial(const QSqlDatabase &db) const {
    if (Sql::tableExists(db, QStringLiteral("OrderSerial"))) return false;  // taken once per database
    // A device number whose base does not fit is not cut to 0: the table waits for a usable one.
    if (const ConfigTables::Int n = wholeDeviceNumber(deviceNumber); n && !ConfigTables::deviceBase(*n))
        return false;
    // Made and filled together: an empty table would number orders without the base for good.
    Sql::Transaction t(db);
    if (!t.ok() || !Sql::exec(db, QStringLiteral("CREATE TABLE OrderSerial (Code INTEGER)")) ||
        !Sql::exec(db, QStringLiteral("INSERT INTO OrderSerial (Code) VALUES (:T1)"),
                   {{QStringLiteral(":T1"), orderSerialSeed(deviceNumber)}}))
        return false;
    return t.commit();
}

void HomeMenu::activate(const QSqlDatabase &db) {
    readDevice(db);
    readCompany(db);
    ensureOrderSerial(db);
}

std::optional<HomeMenu::Target> HomeMenu::target(Tile tile, const QSqlDatabase &db) const {
    switch (tile) {
    case Tile::Password: return Target{QStringLiteral("Password"), {}};
    case Tile::AllOrders: return Target{QStringLiteral("AllOrders"), {}};
    case Tile::DashBoard: return Target{QStringLiteral("DashBoard"), {}};
    case Tile::Download:
        return Target{QStringLiteral("SynViewDowanlodTab"), {{QStringLiteral("URL"), QStringLiteral("")}}};
    case Tile::CustomerView: return Target{QStringLiteral("CustomerView"), {}};
    case Tile::Upload: {
        const ConfigTables::DeviceInfo device = ConfigTables::readDeviceInfo(db);
        const QVariant url = device.hasRow()
                                 ? QVariant(columnText(device.record.value(QStringLiteral("WSDl"))))
                                 : QVariant();
        return Target{QStringLiteral("SendAll"), {{QStringLiteral("URL"), url}}};
    }
    case Tile::DailyReportUpload: return Target{QStringLiteral("SendDailyReportTab"), {}};
    case Tile::Catalog: return Target{QStringLiteral("Cataloge"), {}};
    case Tile::MonthlyPlan: return Target{QStringLiteral("MonthlyPlan"), {}};
    case Tile::Aging: {
        if (!allowAging) return std::nullopt;
        // Only 1 itself chooses the newer aging (not 1.5, which a whole-number read would
        // cut to 1); no row, or a table that cannot be read, leaves the older aging.
        const ConfigTables::Settings settings = ConfigTables::readSettings(db);
        const bool newAging =
            settings.hasRow() && ConfigTables::realField(settings.record, "Aging2") == 1.0;
        return Target{newAging ? QStringLiteral("NewALLAging") : QStringLiteral("AllAging"), {}};
    }
    }
    return std::nullopt;
}
