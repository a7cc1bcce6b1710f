/*
 * Turns a document already in memory into a new order for its customer. run() first restamps the
 * header as an order with a fresh number, then reads the customer's targets in one query and works
 * through them against the document's lines. Lines that match a target are topped up or removed,
 * and a target with no matching line gets a line built from the item's own record. The changes
 * stay in doc; the database is only read here.
 */
#include "checkout/SuggestedOrderConversion.h"

#include "core/DocumentKinds.h"
#include "core/Sql.h"
#include "core/Text.h"
#include "core/records/Stored.h"

#include <algorithm>
#include <cmath>

namespace SuggestedOrderConversion {

// max() over no rows gives NULL, which ends at 1 like a failed read; a greatest Code of 41 gives
// 42. The number is read, not reserved, so two calls with no save between them return the same
// one.
double nextOrderCode(const QSqlDatabase &db) {
    const QVariant greatest = Sql::scalar(db, QStringLiteral("SELECT max(Code) FROM Header WHERE Type = :T1"),
                                          {{QStringLiteral(":T1"), typeLetter(DocumentType::Order)}});
    const double code = Stored::readNumber(greatest, NoValue);
    return std::isfinite(code) ? code + 1 : 1;
}

namespace {
bool isEmptyLine(const StockTrans &line) {
    return line.QTY == 0 && line.Bonos == 0 && line.QTY1 == 0;
}
// Non-finite values become 0 as well, so the comparisons and the max() in run() work on real
// numbers.
double numberOr0(const QVariant &v) {
    const double d = Stored::readNumber(v, 0);
    return std::isfinite(d) ? d : 0;
}
}  // namespace

void run(const QSqlDatabase &db, OrderClass &doc) {
    Header &hdr = doc.Hdr;
    hdr.Type = typeLetter(DocumentType::Order);
    hdr.Code = nextOrderCode(db);

    // The price comes from the customer's price list when it has the item, else from the item
    // itself. The inner join drops targets whose item is not in Item.
    const QList<QSqlRecord> targets = Sql::select(
        db,
        QStringLiteral(
            "SELECT t.SaftyStock, i.ItemCode, i.ItemName, i.Serial, i.ExternalCode, i.Parent1,"
            " i.Parent2, i.Parent3, i.Parent4, i.Parent5, i.Parent6,"
            " ifnull((SELECT p.Price FROM PriceListTransaction p"
            " WHERE p.PriceList = :T2 AND p.Item = i.ItemCode LIMIT 1), i.Price) AS Price"
            " FROM CustomerTarget t INNER JOIN Item i ON i.ItemCode = t.ItemCode"
            " WHERE t.CustomerCode = :T1"),
        {{QStringLiteral(":T1"), Stored::number(hdr.Customer)},
         {QStringLiteral(":T2"), hdr.CustomerPL.isNull() ? QStringLiteral("") : hdr.CustomerPL}});

    for (const QSqlRecord &target : targets) {
        const double itemCode = numberOr0(target.value(QStringLiteral("ItemCode")));
        const double safety = numberOr0(target.value(QStringLiteral("SaftyStock")));
        bool counted = false;
        // The header has no increment because removeAt() moves the next line into this row;
        // advancing then would skip it.
        for (int row = 0; row < doc.Stock.size();) {
            StockTrans line = doc.Stock.at(row);
            if (line.ItemCode != itemCode) {
                ++row;
                continue;
            }
            // Set even when the line is then removed. Otherwise an item counted at 12 against a
            // safety stock of 10 would come back below as a new line of 10.
            counted = true;
            // Safety stock 10 with 4 counted orders 6; with 12 counted it orders 0.
            line.QTY = std::max(0.0, safety - line.QTY);
            if (isEmptyLine(line)) {
                doc.Stock.removeAt(row);
                continue;
            }
            row = doc.Stock.replace(row, line) + 1;
        }
        if (counted) continue;
        const double price = numberOr0(target.value(QStringLiteral("Price")));
        StockTrans line;
        line.ItemCode = itemCode;
        line.ItemName = Stored::readText(target.value(QStringLiteral("ItemName")));
        line.QTY = KeepDecimals(safety, 4);
        line.Price = KeepDecimals(price, 4);
        line.Equivalance = 1;
        line.QTY1 = 0;
        // Multiplied from the unrounded figures, not from the four-decimal QTY and Price above.
        line.Total = price * safety;
        line.Bonos = 0;
        line.Discount = 0;
        line.Serial = Stored::readInt(target.value(QStringLiteral("Serial")));
        line.ExternalCode = Stored::readText(target.value(QStringLiteral("ExternalCode")));
        line.Remarks = QStringLiteral("");
        double *parents[] = {&line.Parent1, &line.Parent2, &line.Parent3,
                             &line.Parent4, &line.Parent5, &line.Parent6};
        for (int level = 0; level < 6; ++level)
            *parents[level] = numberOr0(target.value(QStringLiteral("Parent%1").arg(level + 1)));
        // A safety stock of 0, or one that cannot be read, adds no line.
        if (!isEmptyLine(line)) doc.Stock.append(line);
    }
}

}  // namespace SuggestedOrderConversion
