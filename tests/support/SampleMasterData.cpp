/*
 * Writes a made-up but consistent master-data set of a given size to a device. write() streams the
 * sections through one MasterDataPackageBuilder and works out codes, prices, balances and names
 * from loop counters, so rows in different sections agree without a lookup: customer c has the
 * code 1000 + c, and an item's category comes from Tree. Some rows carry an SQL statement as text,
 * built by chained arg() calls; others carry plain columns. Pictures are made once per leaf,
 * before the items need them.
 */
#include "SampleMasterData.h"

#include "MasterDataPackageBuilder.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPainter>

namespace {
// The copy is there because replace() changes the string in place. A quote inside is doubled, so
// it's becomes 'it''s' and does not end the literal early.
QString quoted(const QString &text) { return u'\'' + QString(text).replace(u'\'', QStringLiteral("''")) + u'\''; }

// A coloured square per leaf category with a frame, as PNG bytes in an SQL blob literal.
QString pictureLiteral(int leaf, int side) {
    QImage image(side, side, QImage::Format_RGB32);
    // Steps of 47 share no factor with 360, so the hues repeat only after 360 leaves; leaf 8 gets
    // 376 % 360 = 16.
    image.fill(QColor::fromHsv((leaf * 47) % 360, 160, 220));
    QPainter p(&image);
    // Pen and frame scale with the side: 48 gives a 2 px pen and a 36 px frame set 6 px in, 240
    // gives 10, 180 and 30. A side under 24 still gets a pen of one pixel.
    p.setPen(QPen(Qt::white, qMax(1, side / 24)));
    p.drawRect(side / 8, side / 8, side * 3 / 4, side * 3 / 4);
    p.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("X'%1'").arg(QString::fromLatin1(png.toHex()));
}

// The tree: three tops, two groups under each, the leaves spread over the groups in order.
const char *const TopWords[] = {"مواد غذائية", "مشروبات", "منظفات وعناية"};
const char *const GroupWords[] = {"حبوب وبقوليات", "زيوت ومعلبات", "مشروبات ساخنة", "مشروبات باردة", "منظفات", "ورقيات"};
const char *const LeafWords[] = {"أرز", "عدس", "زيت", "تونة", "شاي", "قهوة", "عصير", "مياه", "صابون", "مسحوق غسيل", "مناديل", "ورق مطبخ"};
const char *const ShopWords[] = {"بقالة", "سوبرماركت", "مخبز", "ميني ماركت", "دكان"};
const char *const PlaceWords[] = {"الأمل", "النور", "الريان", "السلام", "الفجر", "البركة", "الهدى"};

// Spreads the leaves over at most six groups and those over at most three tops, with no group or
// top left without a leaf; a count of 0 or less still gives one of each. The members must stay
// declared in this order, as groups reads leaves and tops reads groups while they are set.
struct Tree {
    int leaves, groups, tops;
    explicit Tree(int leafCount)
        : leaves(qMax(1, leafCount)), groups(qMin(6, leaves)), tops(qMin(3, groups)) {}
    // Whole-number scaling keeps the order and an even spread: with 12 leaves, leaf 5 goes to
    // group 5 * 6 / 12 = 2, and that to top 2 * 3 / 6 = 1.
    int groupOf(int leaf) const { return leaf * groups / leaves; }
    int topOf(int group) const { return group * tops / groups; }
    static int topCode(int top) { return top + 1; }
    static int groupCode(int group) { return 10 + group; }
    static int leafCode(int leaf) { return 100 + leaf; }
    QString leafName(int leaf) const {
        const QString word = QString::fromUtf8(LeafWords[leaf % 12]);
        // After twelve names the words repeat with a number: leaf 13 is word 1 with a 2 behind it,
        // since 13 / 12 + 1 = 2.
        return leaf < 12 ? word : QStringLiteral("%1 %2").arg(word).arg(leaf / 12 + 1);
    }
    // Parent1 .. Parent6 of a leaf and of its items: top, group, leaf, then 0.
    QList<int> leafPath(int leaf) const {
        const int g = groupOf(leaf);
        // With 12 leaves, leaf 5 gives 2, 12, 105, 0, 0, 0. There must be six numbers, one per
        // Parent column, as pathValues() puts them straight into the statement.
        return {topCode(topOf(g)), groupCode(g), leafCode(leaf), 0, 0, 0};
    }
};

QString pathValues(const QList<int> &path) {
    QStringList out;
    for (int code : path) out << QString::number(code);
    return out.join(QStringLiteral(", "));
}

void writeCategory(MasterDataPackageBuilder &b, int code, const QString &name, int parent, const QList<int> &path,
                   int serial) {
    b.insert("DtCategories", QStringLiteral("INSERT INTO Categories (Code, Name, Parent, Parent1, Parent2, Parent3, "
                                            "Parent4, Parent5, Parent6, Serial) VALUES (%1, %2, %3, %4, %5)")
                                 .arg(code)
                                 .arg(quoted(name))
                                 .arg(parent)
                                 .arg(pathValues(path))
                                 .arg(serial));
}
}  // namespace

// The DtItemQty rows carry this same number, so a caller can tell what quantity an item was given:
// item 30 has 210 % 200 = 10, item 200 has 0.
double SampleMasterData::stock(int itemCode) { return (itemCode * 7) % 200; }

void SampleMasterData::write(QIODevice *out, const Sizes &s, const QString &password) {
    MasterDataPackageBuilder b(out);
    const Tree tree(s.categories);
    // One picture per leaf in each of two sizes, shared by all its items, so the drawing cost
    // follows the categories and not the items.
    QStringList pictures, largePictures;
    if (s.pictures)
        for (int leaf = 0; leaf < tree.leaves; ++leaf) {
            pictures << pictureLiteral(leaf, 48);
            largePictures << pictureLiteral(leaf, 240);
        }

    for (int i = 1; i <= s.items; ++i) {
        // Items go round the leaves in turn; the Quox loop at the end uses the same modulo, so an
        // item's large picture matches its small one.
        const int leaf = i % tree.leaves;
        const QString name = QStringLiteral("%1 %2").arg(tree.leafName(leaf)).arg(i);
        // Runs from 0.25 to 33.85 and repeats every 97 items; item 1 costs 0.60. DtPriceList below
        // repeats this formula, so the two have to change together.
        const double price = 0.25 + (i % 97) * 0.35;
        // Each arg() fills the lowest number left, everywhere it occurs, so the order of the calls
        // matters and %1 also becomes the external code. %11 stands for six values, the Parent
        // columns.
        b.row("DTItems", {{"Code", QString::number(i)}, {"Ext", QString::number(i)}, {"Psts", "1"},
                          {"Insert", QStringLiteral("INSERT INTO Item (ItemCode, ItemName, Price, ItemDescription, Picture, "
                                                    "Category, Active, Unit, Manifacturer, Serial, CostPrice, Equiv, Balance, "
                                                    "OutofStock, BarCode, Box, Unit1, Unit2, Price2, Parent1, Parent2, "
                                                    "Parent3, Parent4, Parent5, Parent6, ExternalCode, Opp) VALUES (%1, %2, "
                                                    "%3, %4, %5, %6, 1, 1, %7, 0, %8, 12, 0, 0, '%9', 12, 'حبة', 'كرتونة', "
                                                    "%10, %11, '%1', 0)")
                                         .arg(i)
                                         .arg(quoted(name))
                                         .arg(price)
                                         .arg(quoted(name + QStringLiteral(" - عبوة")))
                                         .arg(s.pictures ? pictures.at(leaf) : QStringLiteral("NULL"))
                                         .arg(Tree::leafCode(leaf))
                                         .arg(1 + i % 5)
                                         .arg(price * 0.8)
                                         .arg(6250000000000LL + i)
                                         .arg(price * 12)
                                         .arg(pathValues(tree.leafPath(leaf)))}});
    }
    for (int i = 1; i <= s.items; ++i)
        b.insert("DtItemTargets", QStringLiteral("INSERT INTO SalesManItemTarget (SalesMan, ItemCode, TargetAmount, Sts) "
                                                 "VALUES (1, %1, %2, 1)").arg(i).arg(10 + i % 50));

    // These are column names of SalesManCustomers, and with a 1 added they name a second set.
    // Customer 1 gets Sun and Wed1, as (1 + 3) % 7 = 4. It takes seven customers to cover every
    // day in both.
    static const char *const days[] = {"Sat", "Sun", "Mon", "Tues", "Wed", "Thur", "Fri"};
    for (int c = 1; c <= s.customers; ++c) {
        const QString name = QStringLiteral("%1 %2 %3")
                                 .arg(QString::fromUtf8(ShopWords[c % 5]), QString::fromUtf8(PlaceWords[c % 7]))
                                 .arg(c);
        b.row("DtCustomer", {{"Code", QString::number(1000 + c)},
                             {"Insert", QStringLiteral("INSERT INTO Customers (Code, Name, Telephone, Balance, Active, "
                                                       "MAXBalance, Address, CheqBalance, PaymentType, Sync, Discount, "
                                                       "WareHouse, PriceList, ExternalCode, Days, Duration, DaysCheques, "
                                                       "Ratting) VALUES (%1, %2, '079%3', 0, 1, 5000, 'عمان', 0, 1, 0, %4, "
                                                       "1, %5, 'C%1', 30, 30, 60, %6)")
                                            .arg(1000 + c)
                                            .arg(quoted(name))
                                            .arg(1000000 + c)
                                            .arg(c % 4)
                                            .arg(1 + c % 3)
                                            .arg(c % 3)}});
        // Weeks 1 and 3 by one weekday, weeks 2 and 4 by another: every route day has customers.
        b.insert("DtCustomer", QStringLiteral("INSERT INTO SalesManCustomers (SalesMan, Customer, %1, %2) VALUES (1, %3, 1, 1)")
                                   .arg(QString::fromLatin1(days[c % 7]), QString::fromLatin1(days[(c + 3) % 7]) + u'1')
                                   .arg(1000 + c));
    }
    // Serials run against the codes: of 100 items, item 1 gets 100 and item 100 gets 1, so sorting
    // by serial gives the codes in reverse.
    for (int i = 1; i <= s.items; ++i)
        b.insert("ItemSerialsX", QStringLiteral("INSERT INTO SerialTemo (Code, Serial) VALUES ('%1', '%2')").arg(i).arg(s.items - i + 1));
    for (int r = 0; r < s.priceRows; ++r) {
        // Goes through all the items for list 1, then again for list 2, and so on, each list 0.05
        // cheaper. With 100 items, row 100 is item 1 in list 2, at 0.60 - 0.05 = 0.55. With no
        // items, qMax avoids a division by zero.
        const int item = 1 + r % qMax(1, s.items);
        const int list = 1 + r / qMax(1, s.items);
        b.insert("DtPriceList", QStringLiteral("INSERT INTO PriceListTransaction (PriceList, Item, Price) VALUES ('%1', '%2', %3)")
                                    .arg(list)
                                    .arg(item)
                                    .arg(0.25 + (item % 97) * 0.35 - (list - 1) * 0.05));
    }
    for (int c = 1; c <= s.customers; ++c) {
        // One balance feeds four sections, so the ageing, the statement and the account agree:
        // customer 10 has 370.5 in each.
        const double balance = (c * 37) % 900 + 0.5;
        // No column names here, so the values must match the table's columns in number and order;
        // Aging2 takes one more than Aging.
        b.insert("Aging2", QStringLiteral("INSERT INTO Aging2 VALUES (%1, '2026-11-01', '2026-12-01', 1, %2, %2, 0, 0, 0, 0)")
                               .arg(1000 + c)
                               .arg(balance));
        b.insert("Aging", QStringLiteral("INSERT INTO Aging VALUES (%1, '2026-11-01', '2026-12-01', 1, %2, %2, 0, 0, 0)")
                              .arg(1000 + c)
                              .arg(balance));
        b.insert("DtStatment", QStringLiteral("INSERT INTO CTransactions VALUES ('%1', 'S', '%2', 'فاتورة', %3, '2026-12-01', 1)")
                                   .arg(c)
                                   .arg(1000 + c)
                                   .arg(balance));
        b.insert("AccountBalances", QStringLiteral("INSERT INTO TempAccounts (Balance, Code) VALUES ('%1', '%2')").arg(balance).arg(1000 + c));
        // The cheques are the customer's own, so the cheques tab lists what the card's balance counts.
        if (c % 5 == 0) {
            // Here Insert holds the customer's code, not a statement. The CheqBalance equals the
            // Amount of the one cheque below: customer 10 has 100 in both.
            b.row("AccountCheques", {{"Insert", QString::number(1000 + c)}, {"CheqBalance", QString::number(c * 10)}});
            b.row("ChequeTrans", {{"BankCode", "1"}, {"BankAccount", QStringLiteral("ACC%1").arg(c)}, {"bankBranch", "الرئيسي"},
                                  {"CheqNo", QString::number(50000 + c)}, {"DueDate", "2027/01/15"}, {"dat", "2026-12-01"},
                                  {"Amount", QString::number(c * 10)}, {"name", QStringLiteral("زبون %1").arg(c)},
                                  {"checkSource", QString::number(1000 + c)}});
        }
    }
    // Tops have Parent -1; every category's path runs from its top down to itself.
    for (int t = 0; t < tree.tops; ++t)
        writeCategory(b, Tree::topCode(t), QString::fromUtf8(TopWords[t]), -1, {Tree::topCode(t), 0, 0, 0, 0, 0}, t + 1);
    for (int g = 0; g < tree.groups; ++g) {
        const int top = Tree::topCode(tree.topOf(g));
        writeCategory(b, Tree::groupCode(g), QString::fromUtf8(GroupWords[g]), top, {top, Tree::groupCode(g), 0, 0, 0, 0},
                      g + 1);
    }
    for (int leaf = 0; leaf < tree.leaves; ++leaf)
        writeCategory(b, Tree::leafCode(leaf), tree.leafName(leaf), Tree::groupCode(tree.groupOf(leaf)),
                      tree.leafPath(leaf), leaf + 1);
    for (int m = 1; m <= 5; ++m)
        b.row("DtManiFacturer", {{"Code", QString::number(m)}, {"Name", QStringLiteral("المصنع %1").arg(m)}, {"Logo", ""},
                                 {"Active", "1"}, {"Psts", "0"}});
    b.row("DtWareHouse", {{"Code", "1"}, {"Name", "المستودع الرئيسي"}});
    b.row("DtRemarks", {{"Code", "1"}, {"Name", "المحل مغلق"}});
    b.row("DtRemarks", {{"Code", "2"}, {"Name", "لا يوجد طلب اليوم"}});
    for (int i = 1; i <= s.items; ++i)
        b.insert("DtItemQty", QStringLiteral("INSERT INTO ItemQTY (Code, QTY) VALUES ('%1', %2)").arg(i).arg(stock(i)));
    b.row("DtPaymentMethod", {{"Code", "1"}, {"Name", "نقدا"}});
    b.row("DtPaymentMethod", {{"Code", "2"}, {"Name", "ذمم"}});
    b.row("DtCameraTypes", {{"Code", "1"}, {"Name", "واجهة المحل"}});
    b.row("DtCameraTypes", {{"Code", "2"}, {"Name", "الرف"}});
    for (int i = 1; i <= qMin(s.items, 20); ++i)
        b.row("DtBonuses", {{"ItemCode", QString::number(i)}, {"Amount", "10"}, {"Bonose", "1"}});
    // The column is written insert in lower case, a different element name from the one b.insert()
    // writes. 100 is also leafCode(0), a category that is there at any size.
    b.row("BonosFamily", {{"insert", "INSERT INTO BonosHeader (Code, Type, FromDate, ToDate, FamilyCode) VALUES ('1', '3', '2026-01-01', '2027-12-31', 100)"}});
    b.row("BonosFamily", {{"insert", "INSERT INTO BonsesCategory (BonosCode, ItemCode, Amount, Bonose) VALUES ('1', '100', 24, 2)"}});
    MasterDataPackageBuilder::Columns settings;
    for (const auto &[name, value] : QList<QPair<const char *, const char *>>{
             {"SalesMan", "1"}, {"MinOrderTotal", "0"}, {"MinItemCount", "0"}, {"QR", "0"}, {"GPS", "0"},
             {"PrintOnline", "0"}, {"Signature", "0"}, {"ModifyPrice", "1"}, {"CustomerBalance", "1"},
             {"StatementAccount", "1"}, {"CustomerRating", "1"}, {"Payments", "1"}, {"Invoice", "1"},
             {"AddNewCustomers", "1"}, {"AllowBonos", "1"}, {"AllowDiscount", "1"}, {"InvoiceFrm", "1"},
             {"InvoiceTo", "99999"}, {"ReceiptFrm", "1"}, {"ReceiptTo", "99999"}, {"SalesManType", "1"}})
        settings.append({QString::fromLatin1(name), QString::fromLatin1(value)});
    b.row("DtSalesManGeneralSettings", settings);
    b.row("DtSalesManGeneral", {{"SalesMan", "1"}, {"MainTarget", "50000"}, {"FromDate", "0"}, {"ToDate", "0"}, {"Sts", "1"}});
    for (int code = 1; code <= 20; ++code)
        b.insert("DTUserOptions", QStringLiteral("INSERT INTO UserOption (Code) VALUES (%1)").arg(code));
    b.insert("MonthDays", "INSERT INTO MonthDays VALUES ('12', '26')");
    // The month's plan: a target per customer, and the month's target their sum.
    double planned = 0;
    for (int c = 1; c <= s.customers; ++c) {
        const int target = 400 + (c * 53) % 600;
        // The header row needs the full sum, so it follows this loop. Targets lie between 400 and
        // 999: customer 10 gets 400 + 530 = 930.
        planned += target;
        b.insert("MonthlySalesTrans", QStringLiteral("INSERT INTO MonthlySalesTrans (Code, CustomerCode, OldTarget, Split, "
                                                     "Calculated, FinalTarget) VALUES (1, %1, %2, %2, %2, %2)")
                                          .arg(1000 + c)
                                          .arg(target));
    }
    b.insert("MonthlySalesHeader", QStringLiteral("INSERT INTO MonthlySalesHeader (Code, FromDate, ToDate, SalesMan, "
                                                  "MonthlyTarget, Closed) VALUES (1, '2026-12-01', '2026-12-31', 1, %1, 0)")
                                       .arg(planned));
    b.insert("DTCurrency", "INSERT INTO Currency (ID, Name, Rate) VALUES (1, 'دينار', 1)");
    if (s.loginPair) b.row("DtPassword", {{"Name", "rep"}, {"Password", password}});
    b.insert("Banks", "INSERT INTO Banks (Code, Name, ExternalCode) VALUES ('1', 'البنك العربي', '1')");
    b.insert("Company", "INSERT INTO Company (Name, VATNumber, Printer, SalesManName) VALUES ('شركة التجربة', '100200300', '', 'المندوب التجريبي')");
    b.insert("PrinterSetup", "INSERT INTO PrinterSetup (ZplImage, StartLine, CompanyInfo) VALUES ('', 320, 1)");
    b.insert("DTRattingtx", "INSERT INTO Ratting (Code, Name) VALUES (1, 'ذهبي')");
    // The enlarged pictures of the item pop-ups. Nothing empties ItemImages, so a second
    // download adds no copies.
    if (s.pictures)
        for (int i = 1; i <= s.items; ++i)
            b.insert("Quox", QStringLiteral("INSERT INTO ItemImages (ItemCode, Pic, Serial) SELECT '%1', %2, 1 "
                                            "WHERE NOT EXISTS (SELECT 1 FROM ItemImages WHERE ItemCode = '%1')")
                                 .arg(i)
                                 .arg(largePictures.at(i % tree.leaves)));
    // Closes the root element; without it the document on the device is not well formed. The
    // returned array is empty, as this builder writes to a device.
    b.xml();
}
