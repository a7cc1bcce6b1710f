#pragma once
// Typed readers of the configuration tables. Each table holds one row in use: every row is
// read and the last row wins. A field without value (std::nullopt) is a NULL column, a
// column the file does not have yet, a text where a number belongs, or no row at all;
// what a screen falls back to then is the screen's choice, except for the few fallbacks
// that every reader shares (given by the accessor functions below).

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <optional>

namespace ConfigTables {

enum class ReadStatus {
    Failed,  // the table could not be read (missing on a new installation)
    Empty,   // read, no row
    Found,   // the last row was taken
};

using Int = std::optional<qint64>;
using Real = std::optional<double>;
using Text = std::optional<QString>;

struct Common {
    ReadStatus status = ReadStatus::Failed;
    QSqlRecord record;  // the last row as read, for columns read by name elsewhere
    bool hasRow() const { return status == ReadStatus::Found; }
};

struct DeviceInfo : Common {
    Int ID;
    Text USERNAME, Password, RegID, WSDl;
    Int DPI, DeleteAfterSend, ExportFile, UseLastPrice, Master, DownloadType, OpStatement,
        OPCounting;

    int dpi() const { return int(DPI.value_or(0)); }                // 0 = automatic
    int opCounting() const { return int(OPCounting.value_or(0)); }  // 0 = first counting screen
    // The device number: ID of the last row, an empty ID counting as 0; no value without a row.
    Int deviceNumber() const { return hasRow() ? Int(ID.value_or(0)) : std::nullopt; }
};

struct Settings : Common {
    Int Lang, ListViewCount, ShowUnit2;
    Text WebService;
    Int SendAfterSave, SendAfter;
    Text NotificationCode;
    Int OS;
    Real VAT;
    Int CatalogLisyView;
    Real Change;  // declared with the type name Bonus
    Int ShowInvoice, ShowPayment, DPI, ShowReturns, ChooseItemsRep, HideOutOfStock,
        ShowCartPanel, Aging2, PerctQTY, ManualVisit, DownloadOnSim, OrderSerial,
        DynamicColumn, HidePrices, CheqInfo, SepartePayment, CheckForId, OnlineStatemnt,
        ConfirmOrder;
};

struct SalesManGeneralSettings : Common {
    Int SalesMan;
    Real MinOrderTotal, MinItemCount;
    Int QR, GPS, PrintOnline, Signature, ModifyPrice, CustomerBalance, StatementAccount,
        CustomerRating, Payments, Invoice, AddNewCustomers, AllowBonos, AllowDiscount,
        InvoiceFrm, InvoiceTo, ReceiptFrm, ReceiptTo, SalesManType;
};

struct Company : Common {
    Text Name, VATNumber, Printer, SalesManName;

    // A NULL text, or no row, counts as empty; an empty printer address prints nothing.
    QString name() const { return Name.value_or(QString()); }
    QString vatNumber() const { return VATNumber.value_or(QString()); }
    QString printer() const { return Printer.value_or(QString()); }
    QString salesManName() const { return SalesManName.value_or(QString()); }
};

struct PrinterSetup : Common {
    Text ZplImage;
    Int StartLine, CompanyInfo;
    Text InvoiceFooterText, InvoiceTotalFooter, PaymentFooterText, PaymenTotalFooter;

    static constexpr int DefaultStartLine = 320;
    // 320 without a row (or when the table cannot be read); a NULL column counts as 0.
    int startLine() const { return hasRow() ? int(StartLine.value_or(0)) : DefaultStartLine; }
    bool companyInfo() const { return CompanyInfo.value_or(0) == 1; }
    QString zplImage() const { return ZplImage.value_or(QString()); }
    QString invoiceFooterText() const { return InvoiceFooterText.value_or(QString()); }
    QString paymentFooterText() const { return PaymentFooterText.value_or(QString()); }
};

// Each reader reads on `db`; without it, on the shared connection.
DeviceInfo readDeviceInfo(const QSqlDatabase &db);

// The base of the codes a device hands out (orders, new customers): the device number followed
// by five zeros. No value when that does not fit in 64 bits.
Int deviceBase(qint64 deviceNumber);
DeviceInfo readDeviceInfo();
Settings readSettings(const QSqlDatabase &db);
Settings readSettings();
SalesManGeneralSettings readSalesManGeneralSettings(const QSqlDatabase &db);
SalesManGeneralSettings readSalesManGeneralSettings();
Company readCompany(const QSqlDatabase &db);
Company readCompany();
PrinterSetup readPrinterSetup(const QSqlDatabase &db);
PrinterSetup readPrinterSetup();

// Field conversions: NULL, a missing column or a text that is no number give no value.
Int intField(const QSqlRecord &r, const char *column);
Real realField(const QSqlRecord &r, const char *column);
Text textField(const QSqlRecord &r, const char *column);

}  // namespace ConfigTables
