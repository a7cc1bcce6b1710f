/*
 * Gathers the settings and company rows into one plain value that the caller keeps as a snapshot.
 */
#include "checkout/CheckoutSettings.h"

#include "core/database/ConfigTables.h"

CheckoutSettings CheckoutSettings::read() {
    CheckoutSettings s;
    const auto settings = ConfigTables::readSettings();
    if (settings.hasRow()) {
        s.settingsRow = true;
        s.vatRate = settings.VAT.value_or(0);
        // Only a stored 1 sets a flag: a 2 or a missing value gives false, even for sort, which
        // starts true.
        s.sort = settings.OrderSerial == std::optional<qint64>(1);
        s.chooseLines = settings.ChooseItemsRep == std::optional<qint64>(1);
        s.confirmPrint = settings.ConfirmOrder == std::optional<qint64>(1);
    }
    const auto company = ConfigTables::readCompany();
    s.printer = company.printer().trimmed();
    s.companyName = company.name();
    s.vatNumber = company.vatNumber();
    s.salesManName = company.salesManName();
    return s;
}
