/*
 * Holds the expected tables as short text and reads the actual ones from SQLite, both as a
 * DbLayout, so that the two can be compared column by column. The expected lines are parsed once,
 * on the first call; the actual ones are queried afresh on each call. Both sides have to express a
 * missing type, a missing default and the key flags in the same way, or equal tables would look
 * different. schemaText is the coarser view, the whole schema as one string, which suits a check
 * that nothing changed.
 */
#include "DbSchemaFixture.h"

#include "core/Sql.h"

#include <QSqlRecord>

namespace {

// One line per table: "Table: Column TYPE, ..."; a column may end in "=v" (default v),
// "PK" (primary key) or "NN" (NOT NULL); "-" stands for no declared type.
const char *const kLayout[] = {
    // Documents
    "Header: Code INTEGER, Type TEXT(3), Customer TEXT, Dat TEXT, Remarks TEXT, Tim TEXT, "
    "Status INTEGER, Device INTEGER, Curr INTEGER, Rate REAL, CustName TEXT, WareHouse INTEGER, "
    "VAT REAL, Sign TEXT, Discount REAL, nTime TEXT, OutTime TEXT, XGPS REAL, YGPS REAL, "
    "PayMethod INTEGER, Warehouse2 INTEGER, Remarks2 TEXT, VisitType INTEGER, NewCurrency REAL, "
    "NewRate REAL, IdNumber TEXT",
    "StockTransactions: Code INTEGER, Type TEXT, ItemCode INTEGER, QTY REAL, Bonos REAL, "
    "Price REAL, Remarks TEXT, InOut INTEGER, Price2 REAL, LiNumber INTEGER, Unit INTEGER, "
    "Equivalance REAL, Discount REAL, ExpDate TEXT, ShowInReport INTEGER =1, Remarks2 TEXT",
    "TblTransactions: Code INTEGER, Type TEXT, Amount REAL, PaymentType INTEGER, CheqNo INTEGER, "
    "DueDate TEXT, Bank TEXT, Branch TEXT, Remarks TEXT, CRDB INTEGER, Cur INTEGER, "
    "ManualCode INTEGER, BankAccountCode TEXT",
    "SyncChecker: Code TEXT, Type TEXT",
    "PrintLog: Code TEXT, Type TEXT, Dat TEXT",
    // Customers and routes
    "Customers: Code INTEGER, Name TEXT, Telephone TEXT, Balance REAL, Email TEXT, X REAL, "
    "Y REAL, Cash INTEGER, Cheque INTEGER, Picture TEXT, Active INTEGER, MAXBalance REAL, "
    "Remarks TEXT, Sts INTEGER, Address TEXT, CheqBalance REAL, CompanyType TEXT, RegNo TEXT, "
    "IdNo TEXT, Managername TEXT, City TEXT, Fax TEXT, Mobile TEXT, PaymentType INTEGER, "
    "Auth1 TEXT, Auth1Id TEXT, Auth2 TEXT, Auth2Id TEXT, Sign1 TEXT, Sign2 TEXT, Sync INTEGER, "
    "Discount REAL, WareHouse INTEGER, PriceList TEXT =0, ExternalCode TEXT, Days INTEGER, "
    "Duration INTEGER, DaysCheques INTEGER, Ratting INTEGER",
    "_Customers_old_20150930: Code INTEGER, Name TEXT, Telephone TEXT, Balance REAL, "
    "Email TEXT, X REAL, Y REAL, Cash INTEGER, Cheque INTEGER, Picture TEXT, Active INTEGER, "
    "MAXBalance REAL, Remarks TEXT, Sts INTEGER, Address TEXT, CheqBalance REAL, "
    "CompanyType TEXT, RegNo TEXT, IdNo TEXT, Managername TEXT, City TEXT, Fax TEXT, "
    "Mobile TEXT, PaymentType INTEGER, Auth1 TEXT, Auth1Id TEXT, Auth2 TEXT, Auth2Id TEXT, "
    "Sign1 TEXT, Sign2 TEXT, Sync INTEGER, Discount REAL, WareHouse INTEGER, "
    "PriceList INTEGER =0, ExternalCode TEXT",
    "SalesManCustomers: SalesMan INTEGER, Customer INTEGER, Sat INTEGER, Sun INTEGER, "
    "Mon INTEGER, Tues INTEGER, Wed INTEGER, Thur INTEGER, Fri INTEGER, Sat1 INTEGER, "
    "Sun1 INTEGER, Mon1 INTEGER, Tues1 INTEGER, Wed1 INTEGER, Thur1 INTEGER, Fri1 INTEGER, "
    "Age INTEGER",
    "ExtraInfo: Code TEXT, Balance REAL",
    // Device and representative settings
    "DeviceInfo: ID INTEGER, USERNAME TEXT, Password TEXT, RegID TEXT, WSDl TEXT, DPI INTEGER, "
    "DeleteAfterSend INTEGER, ExportFile INTEGER, UseLastPrice INTEGER, Master INTEGER, "
    "DownloadType INTEGER, OpStatement INTEGER, OPCounting INTEGER",
    "Settings: Lang INTEGER, ListViewCount INTEGER, ShowUnit2 INTEGER, WebService TEXT, "
    "SendAfterSave INTEGER, SendAfter INTEGER, NotificationCode TEXT, OS INTEGER, VAT REAL, "
    "CatalogLisyView INTEGER, Change Bonus, ShowInvoice INTEGER, ShowPayment INTEGER, "
    "DPI INTEGER, ShowReturns INTEGER, ChooseItemsRep INTEGER =0, HideOutOfStock INTEGER =0, "
    "ShowCartPanel INTEGER, Aging2 INTEGER, PerctQTY INTEGER, ManualVisit INTEGER, "
    "DownloadOnSim INTEGER, OrderSerial INTEGER, DynamicColumn INTEGER, HidePrices -, "
    "CheqInfo INTEGER, SepartePayment INTEGER, CheckForId INTEGER, OnlineStatemnt INTEGER, "
    "ConfirmOrder INTEGER",
    "SalesManGeneralSettings: SalesMan INTEGER, MinOrderTotal REAL, MinItemCount REAL, "
    "QR INTEGER, GPS INTEGER, PrintOnline INTEGER, Signature INTEGER, ModifyPrice INTEGER, "
    "CustomerBalance INTEGER, StatementAccount INTEGER, CustomerRating INTEGER, "
    "Payments INTEGER, Invoice INTEGER, AddNewCustomers INTEGER, AllowBonos INTEGER, "
    "AllowDiscount INTEGER, InvoiceFrm INTEGER, InvoiceTo INTEGER, ReceiptFrm INTEGER, "
    "ReceiptTo INTEGER, SalesManType INTEGER",
    "SalesmanGeneral: SalesMan INTEGER, MainTarget REAL, FromDate TEXT, ToDate TEXT, Sts INTEGER",
    "Company: Name TEXT, VATNumber TEXT, Printer TEXT, SalesManName TEXT",
    "PrinterSetup: ZplImage TEXT, StartLine INTEGER, CompanyInfo INTEGER, "
    "InvoiceFooterText TEXT, InvoiceTotalFooter TEXT, PaymentFooterText TEXT, "
    "PaymenTotalFooter TEXT",
    "UserOption: Code INTEGER",
    // Photos
    "CustomerImages: CustomerCode TEXT, Img BLOB, Sts INTEGER, Remarks TEXT, Dat TEXT, "
    "Psts INTEGER, Serial INTEGER",
    "CustomerImagesLoyality: CustomerCode TEXT, Img BLOB, Sts INTEGER, Remarks TEXT, Dat TEXT, "
    "Psts INTEGER, Serial INTEGER, Category INTEGER",
    // Visit reports and notes
    "DailyReport: Serial INTEGER, Dat TEXT, ModSales REAL, CurrentSales TEXT, "
    "CurrentrTarget TEXT, CurrentBalance REAL, Collection REAL, Sts INTEGER, Remarks TEXT, "
    "Customer TEXT, ModCollection REAL, ToDO INTEGER, MonthlyTarget REAL, NextCollection REAL, "
    "TodaySales REAL, NextToDo INTEGER",
    "MyCustomerNotes: Code INTEGER, Msg TEXT, Dat TEXT, Customer TEXT",
    "MyNotes: Code INTEGER, Msg TEXT, Dat TEXT",
    "TaskList: Serial INTEGER, Task TEXT, Dat TEXT, Sts TEXT, LinNumber INTEGER, FromUser TEXT",
    "SyncLog: Log TEXT, Dat TEXT",
    // Work and marker tables
    "SerialTemo: Code TEXT, Serial TEXT",
    "TempAccounts: Balance TEXT, Code TEXT",
    "TestD2: Serial INTEGER",
    "TempImagesTest: Code TEXT, Name TEXT",
    // Items, prices and stock
    "Item: ItemCode INTEGER NN, ItemName TEXT, Price REAL, ItemDescription TEXT, Picture TEXT, "
    "Category INTEGER, Active INTEGER, Unit INTEGER, Manifacturer INTEGER, Serial INTEGER, "
    "CostPrice REAL, Equiv INTEGER, ParentItem TEXT, Balance REAL, MaxPrice REAL, "
    "MINPrice REAL, OutofStock INTEGER, BarCode TEXT, Pallet REAL, Box REAL, "
    "ConsumerPrice REAL, Unit1 TEXT, Unit2 TEXT, Price2 REAL, Parent1 INTEGER, "
    "Parent2 INTEGER, Parent3 INTEGER, Parent4 INTEGER, Parent5 INTEGER, Parent6 INTEGER, "
    "SPrice1 REAL =0, SPrice2 REAL =0, SPrice3 REAL =0, SPrice4 REAL =0, SPrice5 REAL =0, "
    "ExternalCode TEXT, Opp INTEGER =0, Vat REAL, VatType INTEGER, Discount REAL",
    "ItemImages: ItemCode TEXT, Pic BLOB, Serial INTEGER",
    "ItemQTY: Code TEXT PK, QTY REAL, QTY2 REAL",
    "ItemTargets: ItemCode TEXT, Special INTEGER",
    "Categories: Code INTEGER, Name TEXT, Parent INTEGER, Parent1 INTEGER, Parent2 INTEGER, "
    "Parent3 INTEGER, Parent4 INTEGER, Parent5 INTEGER, Parent6 INTEGER, Serial INTEGER",
    "Manifacturer: Code INTEGER, Name TEXT, Logo TEXT, Active INTEGER",
    "PriceListTransaction: PriceList TEXT, Item TEXT, Price REAL",
    "SalesManItemTarget: SalesMan INTEGER, ItemCode INTEGER, TargetAmount REAL, FromDate TEXT, "
    "ToDate TEXT, Sts INTEGER, Unit INTEGER, Vat INTEGER, SpecialPrice REAL, MinQTY INTEGER",
    "MerchantItems: Serial INTEGER, ItemCode TEXT, Dat TEXT, Size TEXT, QTYInBox TEXT, "
    "Cost1 REAL, Cost2 REAL, CustomerPrice REAL, SellingAVG TEXT, ShowWay TEXT, "
    "ComercialMaterial TEXT, Remarks TEXT",
    // Reference lists
    "WareHouses: Code TEXT, Name TEXT",
    "CameraTypes: Code INTEGER, Name TEXT",
    "Remarks: Code TEXT, Name TEXT",
    "PaymentTypes: Code INTEGER, Name TEXT",
    "Banks: Code TEXT, Name TEXT, ExternalCode TEXT",
    "Currency: ID INTEGER, Name TEXT, Rate REAL",
    "BlackListId: Code TEXT, Name TEXT, Remarks TEXT",
    "PaymentIdLog: Code TEXT, Dat TEXT, Tim TEXT, CustomerCode TEXT",
    // Promotions
    "Bonses: ItemCode TEXT, Amount REAL, Bonose REAL",
    "BonsesCategories: ItemCode TEXT, Amount REAL, Bonose REAL",
    "BonsesCategoriesDiscount: ItemCode TEXT, Amount REAL, Discount REAL",
    "BonosesCategoryExceptionDiscount: ItemCode TEXT, category INTEGER",
    "BonosesCategoryException: ItemCode TEXT, category INTEGER",
    "BonosHeader: Code TEXT, Type TEXT, FromDate TEXT, ToDate TEXT, FamilyCode INTEGER",
    "BonsesCategory: BonosCode TEXT, ItemCode TEXT, Amount REAL, Bonose REAL",
    "BonosePriceList: BonosCode TEXT, PriceList TEXT",
    "BonosSalesMan: BonosCode TEXT, SalesManCode INTEGER",
    "BonosCustomersException: BonosCode TEXT, CustomerCode TEXT",
    "BonosCustomerTypes: BonosCode TEXT, CustomerType TEXT",
    "OfferHeader: Code TEXT, Name TEXT, FromDate TEXT, ToDate TEXT, Usr INTEGER, "
    "Options INTEGER, Sts INTEGER, Price REAL, Category INTEGER, Type INTEGER",
    "_OfferHeader_old_20150802: Code TEXT, Name TEXT, FromDate TEXT, ToDate TEXT, Usr INTEGER, "
    "Options INTEGER, Pic TEXT, Sts INTEGER, Ext TEXT, Price REAL",
    "OfferTrans: OfferCode TEXT, ItemCode TEXT, QTY REAL, Price REAL, Discount REAL, "
    "LinNo INTEGER, Bons INTEGER",
    "OfferTransExceptions: OfferCode INTEGER, ItemCode TEXT, CategoryCode INTEGER",
    "CompositItemHeader: Code TEXT PK, Name TEXT, Sts INTEGER, EditQTY INTEGER, "
    "EditPrice INTEGER, EditDiscount INTEGER, EditBonus INTEGER",
    "CompositItemTrans: Code TEXT, ItemCode TEXT, Serial INTEGER, QTY REAL, Price REAL, "
    "Discount REAL, Bonus REAL",
    "ComplexOfferHeader: Code TEXT, Name TEXT, Type INTEGER, Sts INTEGER",
    "ComplexOfferLeft: Code TEXT, Serial TEXT, ItemCode TEXT, QTY REAL, Price REAL",
    "ComplexOfferRight: Code TEXT, Serial TEXT, ItemCode TEXT, QTY REAL, Price REAL",
    // Loyalty tiers
    "Ratting: Code INTEGER, Name TEXT",
    "LoyalityCategoriesHeader: Code INTEGER, Typ INTEGER, ExtraPoint INTEGER",
    "LoyalityCategoriesTrans: Code INTEGER, CategoryCode INTEGER, Qty INTEGER, Face INTEGER, "
    "PicCount INTEGER, Serial INTEGER",
    "LoyalityItemsBonos: Code INTEGER, ItemCode INTEGER, Qty INTEGER",
    // Statements and aging
    "Aging: CustomerCode INTEGER, LastPayment TEXT, LastSell TEXT, Currency INTEGER, "
    "Balance REAL, Balance130 REAL, Balance3160 REAL, Balance6190 REAL, Balance91 REAL",
    "Aging2: CustomerCode INTEGER, LastPayment TEXT, LastSell TEXT, Currency INTEGER, "
    "Balance REAL, Balance114 REAL, Balance1528 REAL, Balance2942 REAL, Balance4356 REAL, "
    "Balance57 REAL",
    "CTransactions: Code TEXT, Type TEXT, Account TEXT, AccountName TEXT, Amount REAL, "
    "Dat TEXT, CRDB INTEGER",
    "VelqaStatement: Curr TEXT, Account TEXT, Dat TEXT, TransType TEXT, subAct TEXT, "
    "Branch TEXT, Debit TEXT, Credit TEXT, RunningBalance TEXT, Remarks TEXT, Ref TEXT, "
    "Lin INTEGER",
    "DetailedStatement: Parent TEXT, approval TEXT, contact TEXT, name TEXT, dat TEXT, "
    "item TEXT, unit TEXT, QTY TEXT, bonos TEXT, bonoPer TEXT, price TEXT, total TEXT",
    "ChequeTrans: BankCode TEXT, BankAccount TEXT, bankBranch TEXT, CheqNo TEXT, DueDate TEXT, "
    "dat TEXT, Amount REAL, name TEXT, checkSource TEXT",
    // Plans and targets
    "CustomerTarget: CustomerCode TEXT, TargetAmount REAL, TargetQTY REAL, ItemCode REAL, "
    "SaftyStock TEXT",
    "NewCustomerTarget: CustomerCode TEXT, ItemCode TEXT, QTY REAL, MNTH INTEGER",
    "SalesManItemTargetS: ItemCode TEXT, TargetAmount REAL, Mnth INTEGER",
    "NewSalesManTarget: ItemCode TEXT, QTY TEXT, Mnth INTEGER",
    "MonthDays: Mnth TEXT, Days TEXT",
    "MonthlyPlan: Customer INTEGER, Mnth INTEGER, Yr INTEGER, Expected REAL, Last REAL, "
    "Split REAL, Final REAL",
    "MonthlySalesHeader: Code INTEGER, FromDate TEXT, ToDate TEXT, SalesMan INTEGER, "
    "MonthlyTarget REAL, Closed INTEGER",
    "MonthlySalesTrans: Code INTEGER, CustomerCode INTEGER, OldTarget REAL, Split REAL, "
    "Calculated REAL, FinalTarget REAL",
};

// Splits at spaces: the first word is the name, the second the type, and the rest are marks in any
// order. ShowInReport INTEGER =1 gives the type INTEGER and the default 1; Code TEXT PK gives a
// key column of type TEXT. TEXT(3) stays whole as a type, but a type or default with a space in it
// cannot be written in this form. A word that is none of the three marks changes nothing.
DbColumn parseColumn(const QString &text) {
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    DbColumn c;
    // value() returns an empty string for a missing part, so a bare name parses as a column
    // without a type and does not stop the test.
    c.name = parts.value(0);
    // The dash turns into an empty type because that is how SQLite reports an untyped column;
    // HidePrices is the one that uses it. Other words are kept as they stand, even when they are
    // not usual SQL types: Change Bonus is a column Change of type Bonus.
    c.type = parts.value(1) == QLatin1String("-") ? QString() : parts.value(1);
    // What follows the equals sign is kept word for word, to match the default as SQLite hands it
    // back. That is the SQL text of the default, so a string default would need its quotes here
    // too: ='x', not =x.
    for (const QString &p : parts.mid(2)) {
        if (p == QLatin1String("PK")) c.primaryKey = true;
        else if (p == QLatin1String("NN")) c.notNull = true;
        else if (p.startsWith(QLatin1Char('='))) c.defaultValue = p.mid(1);
    }
    return c;
}

}  // namespace

// Puts a column into words and leaves out what is not set: PriceList TEXT DEFAULT 0, ItemCode
// INTEGER NOT NULL, HidePrices (untyped). Each optional part brings its own leading space, so an
// absent one leaves no gap.
QString DbColumn::describe() const {
    // A single arg call fills all five places in one pass. Chained calls would search the text
    // already inserted, and a percent sign followed by a digit in a default would then be taken
    // for another place.
    return QStringLiteral("%1 %2%3%4%5")
        .arg(name, type.isEmpty() ? QStringLiteral("(untyped)") : type,
             defaultValue.isEmpty() ? QString() : QStringLiteral(" DEFAULT ") + defaultValue,
             primaryKey ? QStringLiteral(" PRIMARY KEY") : QString(),
             notNull ? QStringLiteral(" NOT NULL") : QString());
}

const DbLayout &DbSchemaFixture::expectedLayout() {
    // The lambda runs on the first call only, and the result lives until the program ends, so the
    // returned reference stays valid for callers that keep it.
    static const DbLayout layout = [] {
        DbLayout l;
        // Neighbouring string literals join into one, so a table ends only where a comma stands
        // after the closing quote. Without the comma after the TestD2 entry, the next entry would
        // run into it: TestD2 would get a column Serial of type INTEGERTempImagesTest: and a
        // column Name, and TempImagesTest would be gone from the layout.
        for (const char *line : kLayout) {
            const QString s = QString::fromLatin1(line);
            // The first colon ends the table name; everything after it is columns.
            const qsizetype colon = s.indexOf(QLatin1Char(':'));
            QList<DbColumn> columns;
            // Every comma splits, so one inside a type, as in DECIMAL(10,2), would cut the column
            // in two. Trimming takes off the blank after the comma. The list keeps the written
            // order, which therefore has to be the order of the columns in the table.
            for (const QString &c : s.mid(colon + 1).split(QLatin1Char(',')))
                columns << parseColumn(c.trimmed());
            l.insert(s.left(colon), columns);
        }
        return l;
    }();
    return layout;
}

// Reads from a live database the same facts that parseColumn reads from text: name, type, default,
// key and NOT NULL. One query lists the tables and one more per table lists its columns. Indexes,
// views and triggers are left out, so a difference in those does not show here; schemaText covers
// them. A database without tables gives an empty layout.
DbLayout DbSchemaFixture::actualLayout(const QSqlDatabase &db) {
    DbLayout l;
    // Leaves out SQLite's own tables, such as sqlite_sequence, which are not part of the expected
    // layout. In LIKE an underscore stands for any one character, so it is escaped; otherwise a
    // table named sqlite2x would be skipped as well. The doubled backslashes are C++ spelling for
    // single ones in the SQL.
    const auto tables = Sql::select(db, QStringLiteral("SELECT name FROM sqlite_master WHERE "
                                                       "type = 'table' AND name NOT LIKE "
                                                       "'sqlite\\_%' ESCAPE '\\'"));
    for (const auto &t : tables) {
        const QString table = t.value(0).toString();
        QList<DbColumn> columns;
        const auto info = Sql::select(db, QStringLiteral("SELECT * FROM pragma_table_info(:T1) "
                                                         "ORDER BY cid"),
                                      {{QStringLiteral(":T1"), table}});
        for (const auto &r : info) {
            DbColumn c;
            c.name = r.value(QStringLiteral("name")).toString();
            // Empty for a column declared without a type, which is also what parseColumn makes of
            // the dash.
            c.type = r.value(QStringLiteral("type")).toString();
            // A column without a default reports NULL here, which toString turns into an empty
            // string. A default of empty text still differs from that, since it comes back as its
            // two quotes.
            c.defaultValue = r.value(QStringLiteral("dflt_value")).toString();
            // pk is 0 for a column outside the primary key and otherwise its place in the key,
            // counted from 1. The second column of a two-column key has 2, so a test for 1 would
            // miss it. The place itself is not kept.
            c.primaryKey = r.value(QStringLiteral("pk")).toInt() != 0;
            // SQLite does not set this flag just because a column is a key. Code in ItemQTY,
            // declared TEXT PRIMARY KEY, reports 0, which is why its expected entry has PK without
            // NN.
            c.notNull = r.value(QStringLiteral("notnull")).toInt() != 0;
            columns << c;
        }
        l.insert(table, columns);
    }
    return l;
}

// Writes type, name and SQL of every entry in sqlite_master, including indexes, views, triggers
// and the sqlite_ entries that actualLayout skips. It compares the stored CREATE text, so it also
// notices a change in spacing or wording that leaves the columns as they were. Two texts are
// therefore best taken from the same database, before and after a step, rather than held against a
// layout.
QString DbSchemaFixture::schemaText(const QSqlDatabase &db) {
    QStringList parts;
    // Sorting by type and name keeps the order of creation out of the text. The sql column is NULL
    // for indexes SQLite makes itself, as for the text key of ItemQTY; such an entry has just its
    // type and name, followed by a space.
    for (const auto &r : Sql::select(db, QStringLiteral("SELECT type, name, sql FROM "
                                                        "sqlite_master ORDER BY type, name")))
        parts << r.value(0).toString() + QLatin1Char(' ') + r.value(1).toString() +
                     QLatin1Char(' ') + r.value(2).toString();
    // A CREATE statement keeps its own line breaks, so one entry can cover several lines of the
    // result.
    return parts.join(QLatin1Char('\n'));
}
