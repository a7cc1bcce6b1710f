/*
 * Reads and writes the stored values behind the access-code screen, on a connection the caller
 * passes in. The readers turn table rows and the numbering classes' answers into label texts, and
 * give nullopt when their step fails or finds no row, so one failure need not empty the other
 * labels. The saves each run a single UPDATE with bound values and report success as a bool. No
 * state is kept between calls, so they can run in any order.
 */
#include "admin/PasswordActions.h"

#include "admin/DeviceSettings.h"
#include "core/HomeMenu.h"
#include "core/Sql.h"
#include "core/Text.h"
#include "core/database/ConfigTables.h"
#include "core/records/Stored.h"
#include "customers/Numbering.h"
#include "receipts/ReceiptNumbering.h"

#include <cmath>

QString PasswordActions::densityText(double dpi) { return NumberText(dpi); }

std::optional<PasswordActions::Company> PasswordActions::readCompany(const QSqlDatabase &db) {
    const ConfigTables::Company c = ConfigTables::readCompany(db);
    if (!c.hasRow()) return std::nullopt;
    const auto col = [&c](const char *name) {
        return HomeMenu::columnText(c.record.value(QLatin1String(name)));
    };
    return Company{col("Name"), col("VATNumber"), col("Printer")};
}

std::optional<QString> PasswordActions::nextOrderNumber(const QSqlDatabase &db) {
    const std::optional<qint64> n = OrderNumbering::next(db);
    if (!n) return std::nullopt;
    return QString::number(*n);
}

std::optional<PasswordActions::Receipts> PasswordActions::readReceipts(const QSqlDatabase &db) {
    const ReceiptNumbering::Result next = ReceiptNumbering::next(db);
    Receipts out;
    // Failed drops the whole result, range labels included, while an exhausted range still returns
    // and shows its message in place of a number.
    switch (next.kind) {
    case ReceiptNumbering::Result::Kind::Failed: return std::nullopt;
    case ReceiptNumbering::Result::Kind::Exhausted:
        out.current = ReceiptNumbering::ExhaustedMessage;
        break;
    case ReceiptNumbering::Result::Kind::Number: out.current = QString::number(next.number); break;
    }
    const ConfigTables::SalesManGeneralSettings range = ConfigTables::readSalesManGeneralSettings(db);
    out.from = HomeMenu::columnText(range.record.value(QStringLiteral("ReceiptFrm")));
    out.to = HomeMenu::columnText(range.record.value(QStringLiteral("ReceiptTo")));
    // Without a receipt or a range there is no next number to show: the label reads as the
    // range's own labels do when they hold no value.
    if (next.unnumbered) out.current = HomeMenu::columnText(QVariant());
    return out;
}

bool PasswordActions::saveDensity(const QSqlDatabase &db, const QString &typed, QString *error) {
    // A refused text ends before the UPDATE, with its message left to typedDensity; the message
    // set below is for a failed statement.
    const std::optional<double> dpi = DeviceSettings::typedDensity(typed, error);
    if (!dpi) return false;
    if (Sql::exec(db, QStringLiteral("UPDATE DeviceInfo SET DPI = :T1"),
                  {{QStringLiteral(":T1"), Stored::number(*dpi)}}))
        return true;
    if (error) *error = QStringLiteral("تعذر حفظ الكثافة");
    return false;
}

bool PasswordActions::savePrinter(const QSqlDatabase &db, const QString &typed) {
    return Sql::exec(db, QStringLiteral("UPDATE Company SET Printer = :T1"),
                     {{QStringLiteral(":T1"), typed}});
}

bool PasswordActions::saveGrid(const QSqlDatabase &db, int rows, int columns) {
    // Rows go to ListViewCount and columns to CatalogLisyView: a 3 by 4 grid stores 3 and 4. With
    // the two binds swapped the statement would still succeed and turn the layout round.
    return Sql::exec(db, QStringLiteral("UPDATE Settings SET ListViewCount = :T1, CatalogLisyView = :T2"),
                     {{QStringLiteral(":T1"), rows}, {QStringLiteral(":T2"), columns}});
}
