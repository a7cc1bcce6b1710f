/*
 * Turns the one-row configuration tables into structs of optional fields. Each table's reader
 * hands readLast a table name and a lambda; readLast runs the query, remembers the last row, sets
 * the status and lets the lambda pick the fields out by column name through intField, realField
 * and textField. Those three share present(), so a NULL and a missing column look the same to
 * callers. Nothing is cached: a call queries the table again, on the connection given or on the
 * shared one.
 */
#include "core/database/ConfigTables.h"

#include "core/Connection.h"
#include "core/Sql.h"

#include <QMetaType>
#include <QSqlField>
#include <cmath>
#include <limits>

namespace ConfigTables {

namespace {

// A column missing from the row and a column holding NULL both end as no value, so the converters
// need a single test. An empty text is not NULL and passes through.
std::optional<QVariant> present(const QSqlRecord &r, const char *column) {
    const int i = r.indexOf(QLatin1String(column));
    if (i < 0) return std::nullopt;
    const QVariant v = r.value(i);
    if (v.isNull()) return std::nullopt;
    return v;
}

// Reads every row of `table`, keeping the last; `fill` takes the fields from it.
template <typename T, typename Fill>
T readLast(const QSqlDatabase &db, const char *table, Fill fill) {
    // The status starts as Failed, so the early return after a failed query needs no assignment;
    // the fields then stay without value and the error text is dropped.
    T out;
    QString error;
    std::optional<QSqlRecord> last;
    // SELECT * rather than a column list: naming a column that the file lacks would fail the whole
    // statement, while this way only that one field stays without value.
    const bool ok = Sql::forEachRow(
        db, QStringLiteral("SELECT * FROM %1").arg(QLatin1String(table)), {},
        [&last](const QSqlRecord &r) { last = r; }, &error);
    if (!ok) return out;
    if (!last) {
        out.status = ReadStatus::Empty;
        return out;
    }
    out.status = ReadStatus::Found;
    out.record = *last;
    // Runs only when there is a row, so the lambdas never have to deal with an empty result.
    fill(out, *last);
    return out;
}

// A real taken as a whole number; none when it lies outside the 64-bit range.
Int wholeNumber(double d) {
    // 2^63 is exact as a double, but the largest qint64, 2^63 - 1, is not and would round up to
    // it. Hence the upper test refuses the limit itself, while -2^63 is a valid qint64 and passes.
    constexpr double limit = 9223372036854775808.0;  // 2^63
    if (!std::isfinite(d) || d >= limit || d < -limit) return std::nullopt;
    // The cast drops the fraction towards zero, 2.9 giving 2 and -2.9 giving -2. Without the range
    // test above it would be undefined for values that do not fit.
    return qint64(d);
}

}  // namespace

Int intField(const QSqlRecord &r, const char *column) {
    const auto v = present(r, column);
    if (!v) return std::nullopt;
    if (v->typeId() == QMetaType::Double) return wholeNumber(v->toDouble());
    bool ok = false;
    // Whole-number text is parsed as an integer first, because a double holds every integer only
    // up to 2^53: 9007199254740993 would come back as 9007199254740992.
    const qint64 n = v->toString().trimmed().toLongLong(&ok);
    if (ok) return n;
    // Text with a fraction or an exponent lands here: "12.7" gives 12 and "1e3" gives 1000. An
    // empty text fails both parses and gives no value.
    const double d = v->toString().trimmed().toDouble(&ok);
    return ok ? wholeNumber(d) : std::nullopt;
}

Real realField(const QSqlRecord &r, const char *column) {
    const auto v = present(r, column);
    if (!v) return std::nullopt;
    bool ok = false;
    const double d = v->toString().trimmed().toDouble(&ok);
    if (ok) return d;
    return std::nullopt;
}

Text textField(const QSqlRecord &r, const char *column) {
    const auto v = present(r, column);
    if (!v) return std::nullopt;
    return v->toString();
}

DeviceInfo readDeviceInfo(const QSqlDatabase &db) {
    return readLast<DeviceInfo>(db, "DeviceInfo", [](DeviceInfo &o, const QSqlRecord &r) {
        o.ID = intField(r, "ID");
        o.USERNAME = textField(r, "USERNAME");
        o.Password = textField(r, "Password");
        o.RegID = textField(r, "RegID");
        o.WSDl = textField(r, "WSDl");
        o.DPI = intField(r, "DPI");
        o.DeleteAfterSend = intField(r, "DeleteAfterSend");
        o.ExportFile = intField(r, "ExportFile");
        o.UseLastPrice = intField(r, "UseLastPrice");
        o.Master = intField(r, "Master");
        o.DownloadType = intField(r, "DownloadType");
        o.OpStatement = intField(r, "OpStatement");
        o.OPCounting = intField(r, "OPCounting");
    });
}

Settings readSettings(const QSqlDatabase &db) {
    return readLast<Settings>(db, "Settings", [](Settings &o, const QSqlRecord &r) {
        o.Lang = intField(r, "Lang");
        o.ListViewCount = intField(r, "ListViewCount");
        o.ShowUnit2 = intField(r, "ShowUnit2");
        o.WebService = textField(r, "WebService");
        o.SendAfterSave = intField(r, "SendAfterSave");
        o.SendAfter = intField(r, "SendAfter");
        o.NotificationCode = textField(r, "NotificationCode");
        o.OS = intField(r, "OS");
        o.VAT = realField(r, "VAT");
        o.CatalogLisyView = intField(r, "CatalogLisyView");
        o.Change = realField(r, "Change");
        o.ShowInvoice = intField(r, "ShowInvoice");
        o.ShowPayment = intField(r, "ShowPayment");
        o.DPI = intField(r, "DPI");
        o.ShowReturns = intField(r, "ShowReturns");
        o.ChooseItemsRep = intField(r, "ChooseItemsRep");
        o.HideOutOfStock = intField(r, "HideOutOfStock");
        o.ShowCartPanel = intField(r, "ShowCartPanel");
        o.Aging2 = intField(r, "Aging2");
        o.PerctQTY = intField(r, "PerctQTY");
        o.ManualVisit = intField(r, "ManualVisit");
        o.DownloadOnSim = intField(r, "DownloadOnSim");
        o.OrderSerial = intField(r, "OrderSerial");
        o.DynamicColumn = intField(r, "DynamicColumn");
        o.HidePrices = intField(r, "HidePrices");
        o.CheqInfo = intField(r, "CheqInfo");
        o.SepartePayment = intField(r, "SepartePayment");
        o.CheckForId = intField(r, "CheckForId");
        o.OnlineStatemnt = intField(r, "OnlineStatemnt");
        o.ConfirmOrder = intField(r, "ConfirmOrder");
    });
}

SalesManGeneralSettings readSalesManGeneralSettings(const QSqlDatabase &db) {
    return readLast<SalesManGeneralSettings>(
        db, "SalesManGeneralSettings", [](SalesManGeneralSettings &o, const QSqlRecord &r) {
            o.SalesMan = intField(r, "SalesMan");
            o.MinOrderTotal = realField(r, "MinOrderTotal");
            o.MinItemCount = realField(r, "MinItemCount");
            o.QR = intField(r, "QR");
            o.GPS = intField(r, "GPS");
            o.PrintOnline = intField(r, "PrintOnline");
            o.Signature = intField(r, "Signature");
            o.ModifyPrice = intField(r, "ModifyPrice");
            o.CustomerBalance = intField(r, "CustomerBalance");
            o.StatementAccount = intField(r, "StatementAccount");
            o.CustomerRating = intField(r, "CustomerRating");
            o.Payments = intField(r, "Payments");
            o.Invoice = intField(r, "Invoice");
            o.AddNewCustomers = intField(r, "AddNewCustomers");
            o.AllowBonos = intField(r, "AllowBonos");
            o.AllowDiscount = intField(r, "AllowDiscount");
            o.InvoiceFrm = intField(r, "InvoiceFrm");
            o.InvoiceTo = intField(r, "InvoiceTo");
            o.ReceiptFrm = intField(r, "ReceiptFrm");
            o.ReceiptTo = intField(r, "ReceiptTo");
            o.SalesManType = intField(r, "SalesManType");
        });
}

Company readCompany(const QSqlDatabase &db) {
    return readLast<Company>(db, "Company", [](Company &o, const QSqlRecord &r) {
        o.Name = textField(r, "Name");
        o.VATNumber = textField(r, "VATNumber");
        o.Printer = textField(r, "Printer");
        o.SalesManName = textField(r, "SalesManName");
    });
}

PrinterSetup readPrinterSetup(const QSqlDatabase &db) {
    return readLast<PrinterSetup>(db, "PrinterSetup", [](PrinterSetup &o, const QSqlRecord &r) {
        o.ZplImage = textField(r, "ZplImage");
        o.StartLine = intField(r, "StartLine");
        o.CompanyInfo = intField(r, "CompanyInfo");
        o.InvoiceFooterText = textField(r, "InvoiceFooterText");
        o.InvoiceTotalFooter = textField(r, "InvoiceTotalFooter");
        o.PaymentFooterText = textField(r, "PaymentFooterText");
        o.PaymenTotalFooter = textField(r, "PaymenTotalFooter");
    });
}

Int deviceBase(qint64 deviceNumber) {
    constexpr qint64 factor = 100000;
    // Tested by division before multiplying, as signed overflow is undefined. The largest number
    // accepted is 92233720368547; 92233720368548 gives no value.
    if (deviceNumber > std::numeric_limits<qint64>::max() / factor ||
        deviceNumber < std::numeric_limits<qint64>::min() / factor)
        return std::nullopt;
    // Device 12 gives 1200000 and device 13 gives 1300000, so neighbouring bases lie 100000 apart.
    return deviceNumber * factor;
}

DeviceInfo readDeviceInfo() { return readDeviceInfo(Connection::sqlConnection); }
Settings readSettings() { return readSettings(Connection::sqlConnection); }
SalesManGeneralSettings readSalesManGeneralSettings() {
    return readSalesManGeneralSettings(Connection::sqlConnection);
}
Company readCompany() { return readCompany(Connection::sqlConnection); }
PrinterSetup readPrinterSetup() { return readPrinterSetup(Connection::sqlConnection); }

}  // namespace ConfigTables
