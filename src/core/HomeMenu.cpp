#include "core/HomeMenu.h"

#include "core/Sql.h"
#include "core/Text.h"
#include "core/database/ConfigTables.h"

#include <QSqlField>
#include <QSqlRecord>
#include <limits>

QString HomeMenu::columnText(const QVariant &value) { return PayloadText(value); }

qint64 HomeMenu::orderSerialSeed(const QVariant &deviceNumber) {
    QSqlRecord r;
    r.append(QSqlField(QStringLiteral("ID")));
    r.setValue(0, deviceNumber);
    const ConfigTables::Int n = ConfigTables::intField(r, "ID");
    constexpr qint64 factor = 100000;
    if (!n || *n > std::numeric_limits<qint64>::max() / factor ||
        *n < std::numeric_limits<qint64>::min() / factor)
        return 0;
    return *n * factor;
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
    // The creation fails when the table exists: the base is taken once per database.
    if (!Sql::exec(db, QStringLiteral("CREATE TABLE OrderSerial (Code INTEGER)"))) return false;
    Sql::exec(db, QStringLiteral("INSERT INTO OrderSerial (Code) VALUES (:T1)"),
              {{QStringLiteral(":T1"), orderSerialSeed(deviceNumber)}});
    return true;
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
