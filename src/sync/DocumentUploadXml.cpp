/*
 * Reads one unsent document from the database and writes it as the text of its upload message.
 * build() fetches the header rows, then for each one opens an Order, lets appendHeader() write the
 * fixed children and appendLines() the Item elements, and closes it. The text grows in a local
 * string and reaches Message::text only when all of it succeeded, so a half-written message never
 * leaves. Nothing here changes the document's status.
 */
#include "sync/DocumentUploadXml.h"

#include "core/Sql.h"
#include "sync/PayloadXml.h"

#include <QSqlRecord>

namespace DocumentUploadXml {

namespace {

const QString HeaderQuery = QStringLiteral(
    "SELECT h.Code, h.Type, h.Customer, h.CustName, h.Dat, h.Remarks, h.Tim, h.Discount,"
    " h.XGPS, h.YGPS, h.PayMethod, h.Warehouse2, h.Remarks2, h.VisitType, h.NewCurrency,"
    " h.NewRate, h.nTime, h.OutTime, c.Telephone, c.Address, c.WareHouse AS CustWareHouse"
    " FROM Header h INNER JOIN Customers c ON c.Code = h.Customer"
    " WHERE h.Status = 0 AND h.Type = :T AND h.Code = :C ORDER BY h.rowid");

// Receipt lines keep their stored order; stock lines go by line number. A stock line whose
// item (or category) a later download removed still travels, with an empty name: the server
// reads the item by its code, and a line left out would be lost to it once marked sent.
const QString ReceiptLines = QStringLiteral(
    "SELECT Code, Type, Amount, PaymentType, CheqNo, DueDate, Bank, Branch, Remarks, CRDB,"
    " BankAccountCode FROM TblTransactions WHERE Code = :C AND Type = :T ORDER BY rowid");
// The placeholders take the name column, the lookup table and its key, which appendLines() fills
// in with constants of its own; the code and type stay bound values. Testing n.rowid tells a
// missing item from one whose name is NULL: the first gives '', the second stays NULL. Lines with
// equal LiNumber fall back to their stored order.
const QString StockLines = QStringLiteral(
    "SELECT s.Code, s.Type, s.ItemCode, CASE WHEN n.rowid IS NULL THEN '' ELSE n.%1 END AS ItemName,"
    " s.QTY, s.Bonos, s.Price, s.Price2, s.Equivalance, s.Discount, s.Remarks, s.Remarks2"
    " FROM StockTransactions s LEFT JOIN %2 n ON n.%3 = s.ItemCode WHERE s.Code = :C AND s.Type = :T"
    " ORDER BY s.LiNumber, s.rowid");

// Each name is both the column to read and the element to write, and the array order is the
// element order in the message. BankAccountCode is left out here because its element has another
// name.
constexpr const char *ReceiptChildren[] = {"Code", "Type", "Amount", "PaymentType", "CheqNo", "DueDate",
                                           "Bank", "Branch", "Remarks", "CRDB"};
constexpr const char *StockChildren[] = {"Code", "Type", "ItemCode", "ItemName", "QTY", "Bonos",
                                         "Price", "Price2", "Equivalance", "Discount", "Remarks", "Remarks2"};

void element(QString &out, const char *name, const QVariant &value) {
    PayloadXml::appendElement(out, QLatin1StringView(name), value);
}

// Element names differ from the columns in places, so each pair is spelled out: CustomerCode comes
// from Customer, XLoc from XGPS, CustWareh from the query's alias CustWareHouse.
void appendHeader(QString &out, const QSqlRecord &h, qint64 device) {
    const auto v = [&h](const char *column) { return h.value(QLatin1String(column)); };
    element(out, "Code", v("Code"));
    element(out, "Type", v("Type"));
    element(out, "CustomerCode", v("Customer"));
    element(out, "CustomerName", v("CustName"));
    element(out, "Dat", v("Dat"));
    element(out, "Remarks", v("Remarks"));
    element(out, "Device", device);
    element(out, "Tim", v("Tim"));
    element(out, "Sign", QStringLiteral(""));  // the stored signature never travels; not NULL
    element(out, "WareHouse", QStringLiteral("1"));
    element(out, "Result", QStringLiteral("0"));
    element(out, "Tel", v("Telephone"));
    element(out, "Address", v("Address"));
    element(out, "CustWareh", v("CustWareHouse"));
    element(out, "Discount", v("Discount"));
    element(out, "Edit", QStringLiteral("0"));
    element(out, "XLoc", v("XGPS"));
    element(out, "YLoc", v("YGPS"));
    element(out, "PayMethod", v("PayMethod"));
    element(out, "Warehouse2", v("Warehouse2"));
    element(out, "Remarks2", v("Remarks2"));
    element(out, "VisitType", v("VisitType"));
    element(out, "NewCurrency", v("NewCurrency"));
    element(out, "NewRate", v("NewRate"));
    element(out, "nTime", v("nTime"));
    element(out, "OutTime", v("OutTime"));
}

// Appends the document's Item elements; false when a query fails (error set) or, for a
// document that must have lines, when none is left.
bool appendLines(QString &out, const QSqlDatabase &db, const QString &type, const QVariant &code,
                 Message &m) {
    if (type == QLatin1String("V")) return true;  // a visit travels without lines
    const bool receipt = type == QLatin1String("P");
    // Type A looks its names up in Categories by Code, the other stock types in Item by ItemCode.
    const QString sql = receipt ? ReceiptLines
                        : type == QLatin1String("A")
                            ? StockLines.arg(QStringLiteral("Name"), QStringLiteral("Categories"), QStringLiteral("Code"))
                            : StockLines.arg(QStringLiteral("ItemName"), QStringLiteral("Item"), QStringLiteral("ItemCode"));
    // Counted because a query that finds no rows still succeeds; only the count shows that the
    // document has no lines.
    int lines = 0;
    const bool ok = Sql::forEachRow(
        db, sql, {{QStringLiteral(":C"), code}, {QStringLiteral(":T"), type}},
        [&](const QSqlRecord &r) {
            ++lines;
            out += QLatin1String("<Item>");
            if (receipt) {
                for (const char *name : ReceiptChildren) element(out, name, r.value(QLatin1String(name)));
                element(out, "BankAccount", r.value(QStringLiteral("BankAccountCode")));
            } else {
                for (const char *name : StockChildren) element(out, name, r.value(QLatin1String(name)));
            }
            out += QLatin1String("</Item>");
        },
        &m.error);
    if (!ok) {
        m.outcome = Message::Outcome::Failed;
        return false;
    }
    if (lines == 0) {
        m.outcome = Message::Outcome::NoLines;
        return false;
    }
    return true;
}

}  // namespace

Message build(const QSqlDatabase &db, const QString &type, const QVariant &code, qint64 device) {
    Message m;
    QList<QSqlRecord> headers;
    // A failed query returns here with the outcome still at its default, Failed, and the driver's
    // text in error. The records are copied into a list, so the line queries start after this one
    // has ended.
    if (!Sql::forEachRow(db, HeaderQuery, {{QStringLiteral(":T"), type}, {QStringLiteral(":C"), code}},
                         [&headers](const QSqlRecord &r) { headers.append(r); }, &m.error))
        return m;
    if (headers.isEmpty()) {
        m.outcome = Message::Outcome::NoHeader;
        return m;
    }
    QString out = QStringLiteral(" <Header>");
    for (const QSqlRecord &h : headers) {
        out += QLatin1String("<Order>");
        appendHeader(out, h, device);
        // appendLines() has already set the outcome, and the error for a failed query; text stays
        // empty.
        if (!appendLines(out, db, type, code, m)) return m;
        out += QLatin1String("</Order>");
    }
    out += QLatin1String(" </Header>");
    m.outcome = Message::Outcome::Ready;
    m.text = out;
    return m;
}

}  // namespace DocumentUploadXml
