/*
 * Brings a database file to the current layout by running a numbered list of steps, each in a
 * transaction of its own. The list may run again on a file of any age: a step whose first
 * statement fails, as when its table or column is already there, is skipped with nothing changed.
 * run() works on a connection of its own, closes it, then sets Connection::Connection to the
 * storage path and reopens the shared connection. A few steps go on to an action in code, one of
 * which writes the item pictures out as files.
 */
#include "core/database/BuildDB.h"

#include "core/Connection.h"
#include "core/Sql.h"
#include "core/records/StockTrans.h"
#include "platform/Device.h"
#include "platform/Storage.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlRecord>

namespace {

// Columns of Customers up to ExternalCode, as every layout since the second holds them.
const QString kCustomerColumns = QStringLiteral(
    "Code, Name, Telephone, Balance, Email, X, Y, Cash, Cheque, Picture, Active, MAXBalance, "
    "Remarks, Sts, Address, CheqBalance, CompanyType, RegNo, IdNo, Managername, City, Fax, "
    "Mobile, PaymentType, Auth1, Auth1Id, Auth2, Auth2Id, Sign1, Sign2, Sync, Discount, "
    "WareHouse, PriceList, ExternalCode");

// Serves two layouts: step 1 creates Customers with an INTEGER PriceList and no ExternalCode, step
// 11 rebuilds it with a TEXT PriceList and ExternalCode at the end. A column changed here changes
// both, and kCustomerColumns, which step 11 copies by, has to follow.
QString customersTable(const QString &name, const QString &priceListType, bool externalCode) {
    return QStringLiteral(
               "CREATE TABLE %1 (Code INTEGER, Name TEXT, Telephone TEXT, Balance REAL, "
               "Email TEXT, X REAL, Y REAL, Cash INTEGER, Cheque INTEGER, Picture TEXT, "
               "Active INTEGER, MAXBalance REAL, Remarks TEXT, Sts INTEGER, Address TEXT, "
               "CheqBalance REAL, CompanyType TEXT, RegNo TEXT, IdNo TEXT, Managername TEXT, "
               "City TEXT, Fax TEXT, Mobile TEXT, PaymentType INTEGER, Auth1 TEXT, "
               "Auth1Id TEXT, Auth2 TEXT, Auth2Id TEXT, Sign1 TEXT, Sign2 TEXT, Sync INTEGER, "
               "Discount REAL, WareHouse INTEGER, PriceList %2 DEFAULT 0%3)")
        .arg(name, priceListType,
             externalCode ? QStringLiteral(", ExternalCode TEXT") : QString());
}

// SQLite has no "if not exists" for a column: adding one that is there is an error, and runStep()
// relies on that error to skip a step already done. Rows already in the table hold NULL in the new
// column, which is why many steps follow with setAll().
QString addColumn(const char *table, const char *columnAndType) {
    return QStringLiteral("ALTER TABLE %1 ADD COLUMN %2")
        .arg(QLatin1String(table), QLatin1String(columnAndType));
}

// Has no WHERE and so overwrites every row. That is harmless only behind an addColumn() in the
// same step: on a later run the column exists, the step stops at its first statement and values
// changed since then are kept.
QString setAll(const char *table, const char *assignments) {
    return QStringLiteral("UPDATE %1 SET %2")
        .arg(QLatin1String(table), QLatin1String(assignments));
}

// Speed only: an index never changes what a query returns, so these steps may run again.
QString index(const char *table, const char *columns) {
    // The name is built from the table and its columns, so "PriceList, Item" on
    // PriceListTransaction gives ix_PriceListTransaction_PriceList_Item. IF NOT EXISTS looks at
    // the name alone; since the columns are part of it, a changed column list makes a new index
    // beside the old one.
    QString name = QStringLiteral("ix_%1_%2").arg(QLatin1String(table), QLatin1String(columns));
    name.remove(QLatin1Char(' '));
    name.replace(QLatin1Char(','), QLatin1Char('_'));
    return QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
        .arg(name, QLatin1String(table), QLatin1String(columns));
}

// A quote inside the identifier is doubled, as SQL asks: a"b becomes "a""b".
QString quoted(const QString &identifier) {
    return QLatin1Char('"') + QString(identifier).replace(QLatin1Char('"'), QLatin1String("\"\""))
           + QLatin1Char('"');
}

// Old files whose first DailyReport layout is replaced keep their visit reports: the
// columns shared by the old table and the new layout are carried over.
bool replaceDailyReport(const QSqlDatabase &db, QString *error) {
    // Renaming frees the name DailyReport for the new layout while the rows stay readable under
    // the old table's new name. A failure further down returns false, and the step's transaction
    // then brings the original table back.
    const QString old = QStringLiteral("_DailyReport_first_layout");
    if (!Sql::exec(db, QStringLiteral("ALTER TABLE DailyReport RENAME TO %1").arg(old), {}, error))
        return false;
    if (!Sql::exec(db,
                   QStringLiteral("CREATE TABLE DailyReport (Serial INTEGER, Dat TEXT, "
                                  "ModSales REAL, CurrentSales TEXT, CurrentrTarget TEXT, "
                                  "CurrentBalance REAL, Collection REAL, Sts INTEGER, "
                                  "Remarks TEXT)"),
                   {}, error))
        return false;
    // The columns are read from the file itself, one row of table_info for each, instead of being
    // taken from the layout of step 45, because an old file may differ from it.
    QStringList oldColumns;
    if (!Sql::forEachRow(
            db, QStringLiteral("PRAGMA table_info(%1)").arg(old), {},
            [&](const QSqlRecord &r) { oldColumns << r.value(QStringLiteral("name")).toString(); },
            error))
        return false;
    QStringList shared;
    for (const char *c : {"Serial", "Dat", "ModSales", "CurrentSales", "CurrentrTarget",
                          "CurrentBalance", "Collection", "Sts", "Remarks"}) {
        const QString column = QLatin1String(c);
        // SQLite takes column names without regard to case, so "serial" in an old file is the same
        // column as Serial.
        if (oldColumns.contains(column, Qt::CaseInsensitive)) shared << quoted(column);
    }
    // Without a shared column the INSERT would have an empty column list, which is a syntax error;
    // the rows are then given up with the old table.
    if (!shared.isEmpty()) {
        const QString list = shared.join(QStringLiteral(", "));
        if (!Sql::exec(db,
                       QStringLiteral("INSERT INTO DailyReport (%1) SELECT %1 FROM %2 "
                                      "ORDER BY rowid")
                           .arg(list, old),
                       {}, error))
            return false;
    }
    // The old table has to go within this step. Left behind, it would hold the name that the
    // rename at the top needs.
    return Sql::exec(db, QStringLiteral("DROP TABLE %1").arg(old), {}, error);
}

// Updates the rows DeviceInfo has at this moment: 1 on iOS, 2 elsewhere. With no row in the table
// it succeeds and changes nothing, and a row inserted later gets its DownloadType from whoever
// writes it.
bool setDownloadType(const QSqlDatabase &db, QString *error) {
    return Sql::exec(db, QStringLiteral("UPDATE DeviceInfo SET DownloadType = :T1"),
                     {{QStringLiteral(":T1"), Device::isIOS() ? 1 : 2}}, error);
}

// Inserts the codes 1 to 20. UserOption has no key that would refuse duplicates, so this may run
// only right after the table is created, as step 28 arranges. A failed insert ends the loop, and
// the step's rollback takes the earlier ones with it.
bool seedUserOptions(const QSqlDatabase &db, QString *error) {
    for (int code = 1; code <= 20; ++code) {
        if (!Sql::exec(db, QStringLiteral("INSERT INTO UserOption (Code) VALUES (:T1)"),
                       {{QStringLiteral(":T1"), code}}, error))
            return false;
    }
    return true;
}

// The files written here are not covered by the step's transaction: if the step fails afterwards
// they stay on disk, and the next run replaces them under the same names.
bool exportPicturesToStorage(const QSqlDatabase &db, QString *error) {
    return BuildDB::exportItemPictures(db, Storage::privateDirectory(), error);
}

// Steps run in the order of this list, and later ones build on earlier ones: step 11 copies the
// ExternalCode that step 5 adds. In each step the first statement must be the one that fails on a
// file already past it, since only that failure counts as a skip. Files in use have passed the
// existing steps, so a change of layout belongs in a new step at the end; editing an old one does
// not reach them.
QList<BuildDB::Step> makeSteps() {
    using S = BuildDB::Step;
    QList<S> steps;
    // All or nothing: if Aging exists the whole step is skipped, and if Aging is missing while
    // another of these tables exists, the step fails and Aging is rolled back too. Only ItemQTY
    // declares a primary key here, so in the other tables the layout itself keeps no duplicate
    // out.
    steps << S{1,
               {QStringLiteral("CREATE TABLE Aging (CustomerCode INTEGER, LastPayment TEXT, "
                               "LastSell TEXT, Currency INTEGER, Balance REAL, Balance130 REAL, "
                               "Balance3160 REAL, Balance6190 REAL, Balance91 REAL)"),
                QStringLiteral("CREATE TABLE Bonses (ItemCode TEXT, Amount REAL, Bonose REAL)"),
                QStringLiteral("CREATE TABLE CameraTypes (Code INTEGER, Name TEXT)"),
                QStringLiteral("CREATE TABLE Categories (Code INTEGER, Name TEXT, Parent INTEGER, "
                               "Parent1 INTEGER, Parent2 INTEGER, Parent3 INTEGER, "
                               "Parent4 INTEGER, Parent5 INTEGER, Parent6 INTEGER)"),
                QStringLiteral("CREATE TABLE ChequeTrans (BankCode TEXT, BankAccount TEXT, "
                               "bankBranch TEXT, CheqNo TEXT, DueDate TEXT, dat TEXT, "
                               "Amount REAL, name TEXT, checkSource TEXT)"),
                QStringLiteral("CREATE TABLE CTransactions (Code TEXT, Type TEXT, Account TEXT, "
                               "AccountName TEXT, Amount REAL, Dat TEXT, CRDB INTEGER)"),
                QStringLiteral("CREATE TABLE Currency (ID INTEGER, Name TEXT)"),
                QStringLiteral("CREATE TABLE CustomerImages (CustomerCode TEXT, Img BLOB, "
                               "Sts INTEGER)"),
                customersTable(QStringLiteral("Customers"), QStringLiteral("INTEGER"), false),
                QStringLiteral("CREATE TABLE DeviceInfo (ID INTEGER, USERNAME TEXT, "
                               "Password TEXT, RegID TEXT, WSDl TEXT, DPI INTEGER, "
                               "DeleteAfterSend INTEGER, ExportFile INTEGER, "
                               "UseLastPrice INTEGER, Master INTEGER)"),
                QStringLiteral("CREATE TABLE Header (Code INTEGER, Type TEXT(3), Customer TEXT, "
                               "Dat TEXT, Remarks TEXT, Tim TEXT, Status INTEGER, "
                               "Device INTEGER, Curr INTEGER, Rate REAL, CustName TEXT, "
                               "WareHouse INTEGER, VAT REAL, Sign TEXT, Discount REAL, "
                               "nTime TEXT, OutTime TEXT, XGPS REAL, YGPS REAL, "
                               "PayMethod INTEGER, Warehouse2 INTEGER, Remarks2 TEXT, "
                               "VisitType INTEGER)"),
                QStringLiteral("CREATE TABLE Item (ItemCode INTEGER NOT NULL, ItemName TEXT, "
                               "Price REAL, ItemDescription TEXT, Picture TEXT, "
                               "Category INTEGER, Active INTEGER, Unit INTEGER, "
                               "Manifacturer INTEGER, Serial INTEGER, CostPrice REAL, "
                               "Equiv INTEGER, ParentItem TEXT, Balance REAL, MaxPrice REAL, "
                               "MINPrice REAL, OutofStock INTEGER, BarCode TEXT, Pallet REAL, "
                               "Box REAL, ConsumerPrice REAL, Unit1 TEXT, Unit2 TEXT, "
                               "Price2 REAL, Parent1 INTEGER, Parent2 INTEGER, "
                               "Parent3 INTEGER, Parent4 INTEGER, Parent5 INTEGER, "
                               "Parent6 INTEGER, SPrice1 REAL DEFAULT 0, "
                               "SPrice2 REAL DEFAULT 0, SPrice3 REAL DEFAULT 0, "
                               "SPrice4 REAL DEFAULT 0, SPrice5 REAL DEFAULT 0, "
                               "ExternalCode TEXT, Opp INTEGER DEFAULT 0)"),
                QStringLiteral("CREATE TABLE ItemImages (ItemCode TEXT, Pic BLOB, "
                               "Serial INTEGER)"),
                QStringLiteral("CREATE TABLE ItemQTY (Code TEXT PRIMARY KEY, QTY REAL)"),
                QStringLiteral("CREATE TABLE ItemTargets (ItemCode TEXT, Special INTEGER)"),
                QStringLiteral("CREATE TABLE Manifacturer (Code INTEGER, Name TEXT, Logo TEXT, "
                               "Active INTEGER)"),
                QStringLiteral("CREATE TABLE MyCustomerNotes (Code INTEGER, Msg TEXT, Dat TEXT, "
                               "Customer TEXT)"),
                QStringLiteral("CREATE TABLE MyNotes (Code INTEGER, Msg TEXT, Dat TEXT)"),
                QStringLiteral("CREATE TABLE OfferHeader (Code TEXT, Name TEXT, FromDate TEXT, "
                               "ToDate TEXT, Usr INTEGER, Options INTEGER, Pic TEXT, "
                               "Sts INTEGER, Ext TEXT, Price REAL)"),
                QStringLiteral("CREATE TABLE OfferTrans (OfferCode TEXT, ItemCode TEXT, "
                               "QTY REAL, Price REAL, Discount REAL, LinNo INTEGER, "
                               "Bons INTEGER)"),
                QStringLiteral("CREATE TABLE PaymentTypes (Code INTEGER, Name TEXT)"),
                QStringLiteral("CREATE TABLE Remarks (Code TEXT, Name TEXT)"),
                QStringLiteral("CREATE TABLE SalesManCustomers (SalesMan INTEGER, "
                               "Customer INTEGER, Sat INTEGER, Sun INTEGER, Mon INTEGER, "
                               "Tues INTEGER, Wed INTEGER, Thur INTEGER, Fri INTEGER, "
                               "Sat1 INTEGER, Sun1 INTEGER, Mon1 INTEGER, Tues1 INTEGER, "
                               "Wed1 INTEGER, Thur1 INTEGER, Fri1 INTEGER)"),
                QStringLiteral("CREATE TABLE SalesmanGeneral (SalesMan INTEGER, "
                               "MainTarget REAL, FromDate TEXT, ToDate TEXT, Sts INTEGER)"),
                QStringLiteral("CREATE TABLE SalesManGeneralSettings (SalesMan INTEGER, "
                               "MinOrderTotal REAL, MinItemCount REAL, QR INTEGER, "
                               "GPS INTEGER, PrintOnline INTEGER, Signature INTEGER, "
                               "ModifyPrice INTEGER, CustomerBalance INTEGER, "
                               "StatementAccount INTEGER, CustomerRating INTEGER, "
                               "Payments INTEGER, Invoice INTEGER, AddNewCustomers INTEGER)"),
                QStringLiteral("CREATE TABLE SalesManItemTarget (SalesMan INTEGER, "
                               "ItemCode INTEGER, TargetAmount REAL, FromDate TEXT, "
                               "ToDate TEXT, Sts INTEGER, Unit INTEGER, Vat INTEGER, "
                               "SpecialPrice REAL, MinQTY INTEGER)"),
                QStringLiteral("CREATE TABLE Settings (Lang INTEGER, ListViewCount INTEGER, "
                               "ShowUnit2 INTEGER, WebService TEXT, SendAfterSave INTEGER, "
                               "SendAfter INTEGER, NotificationCode TEXT, OS INTEGER, "
                               "VAT REAL, CatalogLisyView INTEGER, Change Bonus, "
                               "ShowInvoice INTEGER, ShowPayment INTEGER, DPI INTEGER, "
                               "ShowReturns INTEGER, ChooseItemsRep INTEGER DEFAULT 0, "
                               "HideOutOfStock INTEGER DEFAULT 0)"),
                QStringLiteral("CREATE TABLE StockTransactions (Code INTEGER, Type TEXT, "
                               "ItemCode INTEGER, QTY REAL, Bonos REAL, Price REAL, "
                               "Remarks TEXT, InOut INTEGER, Price2 REAL, LiNumber INTEGER, "
                               "Unit INTEGER, Equivalance REAL, Discount REAL, ExpDate TEXT, "
                               "ShowInReport INTEGER DEFAULT 1, Remarks2 TEXT)"),
                QStringLiteral("CREATE TABLE SyncLog (Log TEXT, Dat TEXT)"),
                QStringLiteral("CREATE TABLE TaskList (Serial INTEGER, Task TEXT, Dat TEXT, "
                               "Sts TEXT, LinNumber INTEGER, FromUser TEXT)"),
                QStringLiteral("CREATE TABLE TblTransactions (Code INTEGER, Type TEXT, "
                               "Amount REAL, PaymentType INTEGER, CheqNo INTEGER, "
                               "DueDate TEXT, Bank TEXT, Branch TEXT, Remarks TEXT, "
                               "CRDB INTEGER, Cur INTEGER)"),
                QStringLiteral("CREATE TABLE WareHouses (Code TEXT, Name TEXT)")}};
    steps << S{2, {addColumn("TblTransactions", "ManualCode INTEGER")}};
    steps << S{3,
               {QStringLiteral("CREATE TABLE BonsesCategories (ItemCode TEXT, Amount REAL, "
                               "Bonose REAL)")}};
    steps << S{4,
               {QStringLiteral("CREATE TABLE BonsesCategoriesDiscount (ItemCode TEXT, "
                               "Amount REAL, Discount REAL)"),
                QStringLiteral("CREATE TABLE BonosesCategoryExceptionDiscount (ItemCode TEXT, "
                               "category INTEGER)")}};
    steps << S{5, {addColumn("Customers", "ExternalCode TEXT")}};
    // Rebuilds OfferHeader without Pic and Ext and with Category. The renamed old table is kept,
    // and its presence is what makes the rename fail, and the step skip, on later runs. Dropping
    // it would let the step run again and copy only the columns listed, losing Category and the
    // Type that step 25 adds.
    steps << S{6,
               {QStringLiteral("ALTER TABLE OfferHeader RENAME TO _OfferHeader_old_20150802"),
                QStringLiteral("CREATE TABLE OfferHeader (Code TEXT, Name TEXT, FromDate TEXT, "
                               "ToDate TEXT, Usr INTEGER, Options INTEGER, Sts INTEGER, "
                               "Price REAL, Category INTEGER)"),
                QStringLiteral("INSERT INTO OfferHeader (Code, Name, FromDate, ToDate, Usr, "
                               "Options, Sts, Price) SELECT Code, Name, FromDate, ToDate, Usr, "
                               "Options, Sts, Price FROM _OfferHeader_old_20150802 "
                               "ORDER BY rowid")}};
    steps << S{7,
               {QStringLiteral("CREATE TABLE PriceListTransaction (PriceList TEXT, Item TEXT, "
                               "Price REAL)")}};
    steps << S{8,
               {QStringLiteral("CREATE TABLE OfferTransExceptions (OfferCode INTEGER, "
                               "ItemCode TEXT, CategoryCode INTEGER)"),
                QStringLiteral("CREATE TABLE BonosesCategoryException (ItemCode TEXT, "
                               "category INTEGER)")}};
    // Code is the key of CompositItemHeader, so a second header with the same code is refused. The
    // lines in CompositItemTrans have no key and may repeat an item.
    steps << S{9,
               {QStringLiteral("CREATE TABLE CompositItemHeader (Code TEXT PRIMARY KEY, "
                               "Name TEXT, Sts INTEGER, EditQTY INTEGER, EditPrice INTEGER, "
                               "EditDiscount INTEGER, EditBonus INTEGER)"),
                QStringLiteral("CREATE TABLE CompositItemTrans (Code TEXT, ItemCode TEXT, "
                               "Serial INTEGER, QTY REAL, Price REAL, Discount REAL, "
                               "Bonus REAL)")}};
    steps << S{10, {addColumn("SalesManCustomers", "Age INTEGER")}};
    // SQLite cannot change a column's type in place, so PriceList becomes TEXT by a rebuild: a
    // stored 3 is copied as '3'. The copy names ExternalCode, so step 5 must have run before. The
    // old table stays as the mark that the step is done; without it a further run would lose the
    // columns later steps add to Customers, such as Days and Ratting.
    steps << S{11,
               {QStringLiteral("ALTER TABLE Customers RENAME TO _Customers_old_20150930"),
                customersTable(QStringLiteral("Customers"), QStringLiteral("TEXT"), true),
                QStringLiteral("INSERT INTO Customers (%1) SELECT %1 FROM "
                               "_Customers_old_20150930 ORDER BY rowid")
                    .arg(kCustomerColumns)}};
    // The usual form of a new setting: add the column, then give the existing rows a value. The
    // column has no DEFAULT, so a row inserted later without naming it holds NULL and not 0.
    steps << S{12, {addColumn("Settings", "ShowCartPanel INTEGER"),
                    setAll("Settings", "ShowCartPanel = 0")}};
    // Aging2 is both a column of Settings and a table. The column comes first and decides the
    // skip; a file that had the table but not the column would fail at the third statement and
    // lose the new column again in the rollback.
    steps << S{13,
               {addColumn("Settings", "Aging2 INTEGER"), setAll("Settings", "Aging2 = 0"),
                QStringLiteral("CREATE TABLE Aging2 (CustomerCode INTEGER, LastPayment TEXT, "
                               "LastSell TEXT, Currency INTEGER, Balance REAL, "
                               "Balance114 REAL, Balance1528 REAL, Balance2942 REAL, "
                               "Balance4356 REAL, Balance57 REAL)")}};
    steps << S{14, {addColumn("Settings", "PerctQTY INTEGER"), setAll("Settings", "PerctQTY = 0")}};
    steps << S{15, {addColumn("CustomerImages", "Remarks TEXT"),
                    addColumn("CustomerImages", "Dat TEXT")}};
    steps << S{16, {addColumn("Categories", "Serial INTEGER"), setAll("Categories", "Serial = 0")}};
    steps << S{17,
               {QStringLiteral("CREATE TABLE CustomerTarget (CustomerCode TEXT, "
                               "TargetAmount REAL, TargetQTY REAL, ItemCode REAL, "
                               "SaftyStock TEXT)")}};
    // The action is tied to the new column: once DownloadType exists, the step stops before
    // setDownloadType(), so a value changed later is not set back.
    steps << S{18, {addColumn("DeviceInfo", "DownloadType INTEGER")}, setDownloadType};
    steps << S{19, {addColumn("SalesManGeneralSettings", "AllowBonos INTEGER"),
                    setAll("SalesManGeneralSettings", "AllowBonos = 1")}};
    steps << S{20, {addColumn("SalesManGeneralSettings", "AllowDiscount INTEGER"),
                    setAll("SalesManGeneralSettings", "AllowDiscount = 0")}};
    // SalesManItemTargetS differs from the SalesManItemTarget of step 1 by its last letter alone.
    // QTY is TEXT in NewSalesManTarget but REAL in NewCustomerTarget, so in the former values
    // compare as text, '9' after '10', unless a query casts them.
    steps << S{21,
               {QStringLiteral("CREATE TABLE NewCustomerTarget (CustomerCode TEXT, "
                               "ItemCode TEXT, QTY REAL)"),
                QStringLiteral("CREATE TABLE SalesManItemTargetS (ItemCode TEXT, "
                               "TargetAmount REAL, Mnth INTEGER)"),
                QStringLiteral("CREATE TABLE NewSalesManTarget (ItemCode TEXT, QTY TEXT, "
                               "Mnth INTEGER)")}};
    // Photos already stored get Psts 1; the column has no DEFAULT, so code that stores a photo
    // later has to write its own value.
    steps << S{22, {addColumn("CustomerImages", "Psts INTEGER"),
                    setAll("CustomerImages", "Psts = 1")}};
    // Photos stored before the column get distinct serials in stored order, so that the
    // gallery, which finds a photo by its serial, can still tell them apart.
    steps << S{23, {addColumn("CustomerImages", "Serial INTEGER"),
                    setAll("CustomerImages", "Serial = rowid")}};
    steps << S{24,
               {QStringLiteral("CREATE TABLE ComplexOfferHeader (Code TEXT, Name TEXT, "
                               "Type INTEGER, Sts INTEGER)"),
                QStringLiteral("CREATE TABLE ComplexOfferLeft (Code TEXT, Serial TEXT, "
                               "ItemCode TEXT, QTY REAL, Price REAL)"),
                QStringLiteral("CREATE TABLE ComplexOfferRight (Code TEXT, Serial TEXT, "
                               "ItemCode TEXT, QTY REAL, Price REAL)")}};
    steps << S{25, {addColumn("OfferHeader", "Type INTEGER")}};
    steps << S{26, {addColumn("ItemQTY", "QTY2 REAL")}};
    steps << S{27, {addColumn("Settings", "ManualVisit INTEGER"),
                    setAll("Settings", "ManualVisit = 0")}};
    // Creating UserOption is also the guard for seedUserOptions(): when the table exists the step
    // ends there and the twenty codes are not inserted a second time.
    steps << S{28, {QStringLiteral("CREATE TABLE UserOption (Code INTEGER)")}, seedUserOptions};
    // Existing headers are given currency 1 at rate 1, while Currency.Rate is left NULL for the
    // rows already there.
    steps << S{29, {addColumn("Currency", "Rate REAL"), addColumn("Header", "NewCurrency REAL"),
                    addColumn("Header", "NewRate REAL"),
                    setAll("Header", "NewCurrency = 1, NewRate = 1")}};
    steps << S{30,
               {QStringLiteral("CREATE TABLE VelqaStatement (Curr TEXT, Account TEXT, Dat TEXT, "
                               "TransType TEXT, subAct TEXT, Branch TEXT, Debit TEXT, "
                               "Credit TEXT, RunningBalance TEXT, Remarks TEXT, Ref TEXT)")}};
    steps << S{31, {addColumn("DeviceInfo", "OpStatement INTEGER"),
                    setAll("DeviceInfo", "OpStatement = 0")}};
    steps << S{32, {addColumn("VelqaStatement", "Lin INTEGER")}};
    steps << S{33,
               {QStringLiteral("CREATE TABLE DetailedStatement (Parent TEXT, approval TEXT, "
                               "contact TEXT, name TEXT, dat TEXT, item TEXT, unit TEXT, "
                               "QTY TEXT, bonos TEXT, bonoPer TEXT, price TEXT, total TEXT)")}};
    steps << S{34, {QStringLiteral("CREATE TABLE Banks (Code TEXT, Name TEXT, "
                                   "ExternalCode TEXT)")}};
    // InvoiceFrm alone decides the skip: if it exists, the other three are not looked at. If it is
    // missing but one of the others exists, the step fails and none of the added columns stays.
    // The four start as NULL in existing rows.
    steps << S{35, {addColumn("SalesManGeneralSettings", "InvoiceFrm INTEGER"),
                    addColumn("SalesManGeneralSettings", "InvoiceTo INTEGER"),
                    addColumn("SalesManGeneralSettings", "ReceiptFrm INTEGER"),
                    addColumn("SalesManGeneralSettings", "ReceiptTo INTEGER")}};
    steps << S{36, {addColumn("DeviceInfo", "OPCounting INTEGER"),
                    setAll("DeviceInfo", "OPCounting = 0")}};
    steps << S{37, {QStringLiteral("CREATE TABLE Company (Name TEXT, VATNumber TEXT, "
                                   "Printer TEXT)")}};
    steps << S{38, {addColumn("Company", "SalesManName TEXT")}};
    steps << S{39,
               {QStringLiteral("CREATE TABLE MerchantItems (Serial INTEGER, ItemCode TEXT, "
                               "Dat TEXT, Size TEXT, QTYInBox TEXT, Cost1 REAL, Cost2 REAL, "
                               "CustomerPrice REAL, SellingAVG TEXT, ShowWay TEXT, "
                               "ComercialMaterial TEXT, Remarks TEXT)")}};
    steps << S{40,
               {QStringLiteral("CREATE TABLE PrinterSetup (ZplImage TEXT, StartLine INTEGER, "
                               "CompanyInfo INTEGER, InvoiceFooterText TEXT, "
                               "InvoiceTotalFooter TEXT, PaymentFooterText TEXT, "
                               "PaymenTotalFooter TEXT)")}};
    // The zeros matter to sums: in SQL, arithmetic with a NULL gives NULL, so an item without a
    // value here would blank out a whole computed amount.
    steps << S{41, {addColumn("Item", "Vat REAL"), addColumn("Item", "VatType INTEGER"),
                    addColumn("Item", "Discount REAL"),
                    setAll("Item", "Vat = 0, VatType = 0, Discount = 0")}};
    steps << S{42, {addColumn("Customers", "Days INTEGER"),
                    addColumn("Customers", "Duration INTEGER"),
                    setAll("Customers", "Days = 0, Duration = 0")}};
    steps << S{43, {addColumn("Customers", "DaysCheques INTEGER"),
                    setAll("Customers", "DaysCheques = 0")}};
    steps << S{44, {QStringLiteral("CREATE TABLE PrintLog (Code TEXT, Type TEXT, Dat TEXT)")}};
    // This layout is replaced by step 65, yet it must stay: on a new file that step renames the
    // DailyReport created here and would fail without it.
    steps << S{45,
               {QStringLiteral("CREATE TABLE DailyReport (Serial INTEGER, Dat TEXT, "
                               "Amount REAL, CustomerCode TEXT, Remarks TEXT, ToDO INTEGER)")}};
    steps << S{46, {addColumn("Settings", "DownloadOnSim INTEGER"),
                    setAll("Settings", "DownloadOnSim = 0")}};
    // Documents of old versions were dated DD/MM/YYYY; only that exact form is rewritten,
    // so that other forms (D/M/YYYY, DD/M/YYYY) are never cut into a wrong date.
    steps << S{47, {addColumn("Settings", "OrderSerial INTEGER"),
                    setAll("Settings", "OrderSerial = 1"),
                    QStringLiteral("UPDATE Header SET Dat = substr(Dat, 7, 4) || '-' || "
                                   "substr(Dat, 4, 2) || '-' || substr(Dat, 1, 2) "
                                   "WHERE length(Dat) = 10 AND substr(Dat, 3, 1) = '/' "
                                   "AND substr(Dat, 6, 1) = '/'")}};
    // BonsesCategory, whose rows belong to a BonosCode, is not the BonsesCategories of step 3,
    // which has no such column. Only the ending tells the names apart, so a slip in a query can
    // hit an existing table and give no error until a column is missed.
    steps << S{48,
               {QStringLiteral("CREATE TABLE BonosHeader (Code TEXT, Type TEXT, FromDate TEXT, "
                               "ToDate TEXT, FamilyCode INTEGER)"),
                QStringLiteral("CREATE TABLE BonosSalesMan (BonosCode TEXT, "
                               "SalesManCode INTEGER)"),
                QStringLiteral("CREATE TABLE BonsesCategory (BonosCode TEXT, ItemCode TEXT, "
                               "Amount REAL, Bonose REAL)"),
                QStringLiteral("CREATE TABLE BonosCustomersException (BonosCode TEXT, "
                               "CustomerCode TEXT)"),
                QStringLiteral("CREATE TABLE BonosCustomerTypes (BonosCode TEXT, "
                               "CustomerType TEXT)"),
                QStringLiteral("CREATE TABLE BonosePriceList (BonosCode TEXT, "
                               "PriceList TEXT)")}};
    steps << S{49, {QStringLiteral("CREATE TABLE ExtraInfo (Code TEXT, Balance REAL)")}};
    steps << S{50, {addColumn("SalesManGeneralSettings", "SalesManType INTEGER"),
                    setAll("SalesManGeneralSettings", "SalesManType = 1")}};
    steps << S{51, {addColumn("Settings", "DynamicColumn INTEGER"),
                    setAll("Settings", "DynamicColumn = 0")}};
    steps << S{52, {QStringLiteral("CREATE TABLE MonthDays (Mnth TEXT, Days TEXT)")}};
    steps << S{53, {addColumn("NewCustomerTarget", "MNTH INTEGER")}};
    steps << S{54,
               {QStringLiteral("CREATE TABLE LoyalityCategoriesHeader (Code INTEGER, "
                               "Typ INTEGER, ExtraPoint INTEGER)"),
                QStringLiteral("CREATE TABLE LoyalityCategoriesTrans (Code INTEGER, "
                               "CategoryCode INTEGER, Qty INTEGER, Face INTEGER, "
                               "PicCount INTEGER)"),
                QStringLiteral("CREATE TABLE LoyalityItemsBonos (Code INTEGER, "
                               "ItemCode INTEGER, Qty INTEGER)"),
                QStringLiteral("CREATE TABLE Ratting (Code INTEGER, Name TEXT)"),
                addColumn("Customers", "Ratting INTEGER"), setAll("Customers", "Ratting = 0")}};
    // Starts with the columns CustomerImages has reached by step 23, in the same order; Category,
    // added by step 56, exists only in this table.
    steps << S{55,
               {QStringLiteral("CREATE TABLE CustomerImagesLoyality (CustomerCode TEXT, "
                               "Img BLOB, Sts INTEGER, Remarks TEXT, Dat TEXT, Psts INTEGER, "
                               "Serial INTEGER)")}};
    steps << S{56, {addColumn("CustomerImagesLoyality", "Category INTEGER")}};
    steps << S{57, {addColumn("LoyalityCategoriesTrans", "Serial INTEGER")}};
    // The column has no declared type, so SQLite stores a value as it is given: the number 0 stays
    // a number and the text '0' stays a text, and the two do not compare equal.
    steps << S{58, {addColumn("Settings", "HidePrices"), setAll("Settings", "HidePrices = 0")}};
    steps << S{59, {QStringLiteral("CREATE TABLE SyncChecker (Code TEXT, Type TEXT)")}};
    steps << S{60,
               {QStringLiteral("CREATE TABLE MonthlyPlan (Customer INTEGER, Mnth INTEGER, "
                               "Yr INTEGER, Expected REAL, Last REAL, Split REAL, "
                               "Final REAL)")}};
    steps << S{61,
               {QStringLiteral("CREATE TABLE MonthlySalesHeader (Code INTEGER, FromDate TEXT, "
                               "ToDate TEXT, SalesMan INTEGER, MonthlyTarget REAL)"),
                QStringLiteral("CREATE TABLE MonthlySalesTrans (Code INTEGER, "
                               "CustomerCode INTEGER, OldTarget REAL, Split REAL, "
                               "Calculated REAL, FinalTarget REAL)")}};
    steps << S{62, {addColumn("MonthlySalesHeader", "Closed INTEGER"),
                    setAll("MonthlySalesHeader", "Closed = 0")}};
    // The column is TEXT, so the 0 assigned here is stored as the text '0'.
    steps << S{63, {addColumn("TblTransactions", "BankAccountCode TEXT"),
                    setAll("TblTransactions", "BankAccountCode = 0")}};
    steps << S{64, {addColumn("Settings", "CheqInfo INTEGER"), setAll("Settings", "CheqInfo = 0")}};
    // TestD2 serves as the mark that the replacement has been done: when it exists, its CREATE
    // fails and replaceDailyReport() is not reached. Were the table dropped, the next run would
    // rebuild DailyReport from the nine columns listed there and lose those that steps 66 to 69
    // add.
    steps << S{65, {QStringLiteral("CREATE TABLE TestD2 (Serial INTEGER)")}, replaceDailyReport};
    steps << S{66, {addColumn("DailyReport", "Customer TEXT"),
                    addColumn("DailyReport", "ModCollection REAL"),
                    addColumn("DailyReport", "ToDO INTEGER"),
                    addColumn("DailyReport", "MonthlyTarget REAL")}};
    steps << S{67, {addColumn("DailyReport", "NextCollection REAL")}};
    steps << S{68, {addColumn("DailyReport", "TodaySales REAL")}};
    steps << S{69, {addColumn("DailyReport", "NextToDo INTEGER")}};
    steps << S{70,
               {QStringLiteral("CREATE TABLE BlackListId (Code TEXT, Name TEXT)"),
                QStringLiteral("CREATE TABLE PaymentIdLog (Code TEXT, Dat TEXT, Tim TEXT, "
                               "CustomerCode TEXT)"),
                addColumn("Settings", "SepartePayment INTEGER"),
                addColumn("Settings", "CheckForId INTEGER"),
                setAll("Settings", "SepartePayment = 0, CheckForId = 0")}};
    steps << S{71, {addColumn("BlackListId", "Remarks TEXT"), addColumn("Header", "IdNumber TEXT"),
                    setAll("Header", "IdNumber = ''")}};
    // TempImagesTest marks the export as done, so the pictures are written once and not at each
    // run. The export reports failure only when reading Item fails; a picture that cannot be
    // written does not hold the step back.
    steps << S{72, {QStringLiteral("CREATE TABLE TempImagesTest (Code TEXT, Name TEXT)")},
               exportPicturesToStorage};
    steps << S{73, {addColumn("Settings", "OnlineStatemnt INTEGER"),
                    setAll("Settings", "OnlineStatemnt = 0")}};
    steps << S{74, {QStringLiteral("CREATE TABLE SerialTemo (Code TEXT, Serial TEXT)"),
                    QStringLiteral("CREATE TABLE TempAccounts (Balance TEXT, Code TEXT)")}};
    steps << S{75, {addColumn("Settings", "ConfirmOrder INTEGER"),
                    setAll("Settings", "ConfirmOrder = 0")}};
    // Indexes of the lookups that would otherwise scan whole tables per row.
    steps << S{76, {index("PriceListTransaction", "PriceList, Item")}};
    // Unlike the steps above, the index steps succeed again on each run because of IF NOT EXISTS,
    // so they are reported as Done rather than Skipped. A missing table or column makes the first
    // statement fail and therefore counts as a skip.
    steps << S{77, {index("Item", "ItemCode")}};
    steps << S{78, {index("Customers", "Code")}};
    steps << S{79, {index("StockTransactions", "Code, Type")}};
    steps << S{80, {index("StockTransactions", "ItemCode")}};
    // Dat is text, but year first since step 47 for the dates it rewrites, so for dates in that
    // form the order of the index is the order of the days.
    steps << S{81, {index("Header", "Type, Dat")}};
    steps << S{82, {index("Header", "Customer, Type")}};
    // An index is searched from its first column on. Dat stands second in the index of step 81, so
    // a lookup by date without a type needs one that begins with it.
    steps << S{83, {index("Header", "Dat")}};
    steps << S{84, {index("TblTransactions", "Code, Type")}};
    // The entry screens' item lists: own items by their target row, a category level by its
    // path column.
    steps << S{85, {index("SalesManItemTarget", "ItemCode")}};
    // One index for each level, because a query on a single level filters one of these columns; a
    // joint index over all six would help only the first.
    steps << S{86, {index("Item", "Parent1"), index("Item", "Parent2"), index("Item", "Parent3"),
                    index("Item", "Parent4"), index("Item", "Parent5"), index("Item", "Parent6")}};
    // The van sale's scan: an item by its external code.
    steps << S{87, {index("Item", "ExternalCode")}};
    // The catalog's last price: a line's header by its code and type.
    steps << S{88, {index("Header", "Code, Type")}};
    // The approved orders: a type's documents of one status, newest first.
    steps << S{89, {index("Header", "Type, Status, Dat")}};
    // A document's total from its lines: every column of the line amount in the index, the
    // lines of one type side by side. Only the lines that add to a total are in it, so that
    // the reads of a document's lines, which want them in their stored order, never take it.
    steps << S{90, {QStringLiteral("CREATE INDEX IF NOT EXISTS ix_StockTransactions_Type_Code_amount"
                                   " ON StockTransactions (Type, Code, QTY, Price, Price2, Equivalance, Discount)"
                                   " WHERE QTY IS NOT NULL AND Price IS NOT NULL AND Price2 IS NOT NULL"
                                   " AND Equivalance IS NOT NULL AND Discount IS NOT NULL")}};
    // The counting lists: an item's stock from the lines that move it, and the item master in
    // display order without a sort of every listed row.
    steps << S{91, {QStringLiteral("CREATE INDEX IF NOT EXISTS ix_StockTransactions_ItemCode_QTY_InOut_moving"
                                   " ON StockTransactions (ItemCode, QTY, InOut) WHERE InOut <> 0"),
                    index("Item", "Serial")}};
    // The approved-orders list, read in full at each opening: its headers with every column it
    // shows, newest first, and each line's net amount worked out once when the line is stored.
    // The amount's columns lead, in the order of the totals index, so that a document's lines
    // add up in the same order and to the same figure.
    steps << S{92, {QStringLiteral("CREATE INDEX IF NOT EXISTS ix_Header_approved_list"
                                   " ON Header (Status, Dat, Code, CustName, Remarks, Customer) WHERE Type = 'L'"),
                    QStringLiteral("CREATE INDEX IF NOT EXISTS ix_StockTransactions_approved_net"
                                   " ON StockTransactions (Code, QTY, Price, Price2, Equivalance, Discount, %1)"
                                   " WHERE Type = 'L' AND QTY IS NOT NULL AND Price IS NOT NULL AND Price2 IS NOT NULL"
                                   " AND Equivalance IS NOT NULL AND Discount IS NOT NULL")
                        .arg(QLatin1String(LineNetAmountSql))}};
    // The photos: their pictures fill the rows, and every column after Img lies behind them,
    // so a read of a photo by its serial, the waiting lists (every column they show in the
    // index) and the counts of a families count's photos go through indexes that hold no
    // picture.
    steps << S{93, {index("CustomerImages", "Serial"), index("CustomerImages", "Psts, Serial, CustomerCode, Remarks"),
                    index("CustomerImagesLoyality", "Serial"), index("CustomerImagesLoyality", "Sts"),
                    index("CustomerImagesLoyality", "Psts, Serial, Sts, CustomerCode, Remarks, Dat, Category")}};
    return steps;
}

// Runs one step whole or not at all. The early returns leave the transaction uncommitted, so its
// destructor undoes what the step had done, created tables and added columns included, since
// SQLite keeps layout changes in transactions too.
BuildDB::StepResult runStep(const QSqlDatabase &db, const BuildDB::Step &step) {
    BuildDB::StepResult result;
    result.number = step.number;
    Sql::Transaction transaction(db);
    if (!transaction.ok()) {
        result.outcome = BuildDB::Outcome::Failed;
        result.error = QStringLiteral("could not begin a transaction");
        return result;
    }
    for (qsizetype i = 0; i < step.sql.size(); ++i) {
        if (!Sql::exec(db, step.sql.at(i), {}, &result.error)) {
            // On a file that already has ShowCartPanel, step 12 fails at i = 0 and is Skipped, its
            // UPDATE unreached. A failure at a later statement means the step had begun to apply,
            // so it is Failed. Any error of the first statement counts as a skip, not just
            // "already exists"; the driver's text stays in result.error to tell them apart.
            result.outcome = i == 0 ? BuildDB::Outcome::Skipped : BuildDB::Outcome::Failed;
            return result;  // the transaction rolls back
        }
    }
    // The action works on the same connection and inside the same transaction, after all
    // statements, so it sees the step's new tables and columns and its database changes are undone
    // together with them.
    if (step.action && !step.action(db, &result.error)) {
        result.outcome = BuildDB::Outcome::Failed;
        return result;
    }
    if (!transaction.commit()) {
        result.outcome = BuildDB::Outcome::Failed;
        result.error = QStringLiteral("commit failed");
        return result;
    }
    result.outcome = BuildDB::Outcome::Done;
    // Text in error belongs to Skipped and Failed results only.
    result.error.clear();
    return result;
}

// Keeps a picture from being written over the database, which may lie in the same directory. For a
// database named data.db it refuses "DATA.DB" and "data.db-wal", the form of SQLite's companion
// files, but lets "data.db2" pass. Case is ignored because some file systems ignore it. Both paths
// are checked since Connection::Connection may differ from the storage path until run() has
// finished.
bool reservedFileName(const QString &name) {
    for (const QString &path : {Storage::databasePath(), Connection::Connection}) {
        const QString db = QFileInfo(path).fileName();
        // With an empty name the prefix below would be "-" alone and would refuse every picture
        // name that starts with a dash.
        if (db.isEmpty()) continue;
        if (name.compare(db, Qt::CaseInsensitive) == 0 ||
            name.startsWith(db + QLatin1Char('-'), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

}  // namespace

int BuildDB::Report::count(Outcome outcome) const {
    int n = 0;
    for (const auto &s : steps)
        if (s.outcome == outcome) ++n;
    return n;
}

// The pointer leads into this report's own list, so it is valid only while the report lives and
// its list is unchanged. Null means that no step of that number was run, for instance because it
// lay outside the range given to runSteps().
const BuildDB::StepResult *BuildDB::Report::step(int number) const {
    for (const auto &s : steps)
        if (s.number == number) return &s;
    return nullptr;
}

// The list is built at the first call and then shared, so the reference stays valid until the
// program ends. The first call must not come from the initialiser of a global in another source
// file, as kCustomerColumns may not be constructed by then.
const QList<BuildDB::Step> &BuildDB::steps() {
    static const QList<Step> all = makeSteps();
    return all;
}

// Runs the steps numbered first to last, both included, in list order. A failed step does not stop
// the ones after it: each leaves its own result in the report, and a later step that depended on
// the failed one fails or is skipped by itself.
BuildDB::Report BuildDB::runSteps(const QSqlDatabase &db, int first, int last) {
    Report report;
    // An open connection proves little, because SQLite reads the file only when it is first
    // queried. Without this test a file that is no database would yield a long list of skipped
    // steps instead of a report that says it was not opened.
    report.opened = db.isOpen() && readable(db);
    if (!report.opened) return report;
    for (const Step &step : steps()) {
        if (step.number < first || step.number > last) continue;
        report.steps << runStep(db, step);
    }
    return report;
}

BuildDB::Report BuildDB::run() {
    Report report;
    if (Connection::Connection.isEmpty()) return report;
    {
        // The inner block ends the steps' connection before the shared one is opened below, so the
        // two do not hold the file at the same time here.
        Sql::OwnConnection own(Connection::Connection);
        report = runSteps(own.db());
    }
    // When the file could not be read, the path and the shared connection are left as they were.
    if (!report.opened) return report;
    // The path has to be set before openShared(), which opens whatever Connection::Connection
    // names. This happens even when some steps failed; the report tells the caller about those.
    Connection::Connection = Storage::databasePath();
    Sql::openShared();
    return report;
}

// sqlite_master exists in every SQLite database, a new and empty one included, where the count is
// 0. The count itself is therefore ignored, and only whether the query ran is returned.
bool BuildDB::readable(const QSqlDatabase &db, QString *error) {
    bool ok = false;
    Sql::scalar(db, QStringLiteral("SELECT count(*) FROM sqlite_master"), {}, &ok, error);
    return ok;
}

// Does the work of step 5 by itself, on a connection of its own. It returns false when the column
// is already there too, so false does not mean that ExternalCode is missing.
bool BuildDB::addCustomerExternalCode() {
    if (Connection::Connection.isEmpty()) return false;
    Sql::OwnConnection own(Connection::Connection);
    return Sql::exec(own.db(), addColumn("Customers", "ExternalCode TEXT"));
}

// Joins code and description and makes one plain file name of them: 12 and "a/b.png" give
// "12a_b.png". Separators and control characters become underscores, so the result cannot name
// another directory. An empty result means that no file may be written for this item.
QString BuildDB::pictureFileName(const QVariant &itemCode, const QVariant &description) {
    QString name = itemCode.toString();
    if (!description.isNull()) name += description.toString();
    for (QChar &c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 ||
            c.unicode() == 0x7f)
            c = QLatin1Char('_');
    }
    // A name of dots alone would stand for the directory itself or its parent.
    if (name.isEmpty() || name.count(QLatin1Char('.')) == name.size()) return {};
    // File systems allow 255 bytes for a name.
    while (name.toUtf8().size() > 255) {
        // The limit counts UTF-8 bytes while chop() removes UTF-16 units, so the size is measured
        // anew each time. A name of 200 Arabic letters, two bytes each, is cut to 127 letters, 254
        // bytes. The cut is at the end, so an extension goes first.
        name.chop(1);
        if (!name.isEmpty() && name.back().isHighSurrogate()) name.chop(1);  // no half character
    }
    // Tested last, on the name exactly as it will be written, after characters have been replaced
    // and the end cut off.
    if (name.isEmpty() || reservedFileName(name)) return {};
    return name;
}

// Returns false only when the query fails; a row without a usable picture, name or file is passed
// over. Rows come one at a time, so a single picture is in memory at once. They come in rowid
// order, and where two items give the same file name the later one's picture stays.
bool BuildDB::exportItemPictures(const QSqlDatabase &db, const QString &directory,
                                 QString *error) {
    const QDir dir(directory);
    return Sql::forEachRow(
        db,
        QStringLiteral("SELECT ItemCode, ItemDescription, typeof(Picture) AS PictureType, "
                       "Picture FROM Item ORDER BY rowid"),
        {},
        [&dir](const QSqlRecord &r) {
            // SQLite gives each value its own type, so the Picture column, declared TEXT, can hold
            // text in one row and bytes in another. Only the bytes are written to a file.
            if (r.value(QStringLiteral("PictureType")).toString() != QLatin1String("blob")) return;
            const QByteArray bytes = r.value(QStringLiteral("Picture")).toByteArray();
            if (bytes.isEmpty()) return;
            const QString name = pictureFileName(r.value(QStringLiteral("ItemCode")),
                                                 r.value(QStringLiteral("ItemDescription")));
            if (name.isEmpty()) return;
            const QString path = dir.filePath(name);
            if (QFileInfo(path).isDir()) return;
            // QSaveFile writes beside the target and replaces it at commit(), so a failed write
            // leaves an existing picture as it was and never a half-written one.
            QSaveFile file(path);
            if (!file.open(QIODevice::WriteOnly)) return;
            file.write(bytes);
            file.commit();  // a file that cannot be written is passed over like a missing picture
        },
        error);
}
