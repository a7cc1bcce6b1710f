/*
 * Turns a document line into its stored row and back, and works out its net amount. The column
 * list fixes the order for an insert by position, while storedValues gives the values by name. The
 * way back is partial: Unit, for one, is stored but not read again. The second-unit quantity
 * travels both ways through the Price2 column, not through the field of that name.
 */
#include "core/records/StockTrans.h"

#include "core/DocumentKinds.h"
#include "core/Text.h"
#include "core/records/Header.h"
#include "core/records/Stored.h"

// These names must equal the keys of storedValues letter for letter: Stored::inColumnOrder binds
// NULL for a name it does not find there.
const QStringList &StockTrans::columns() {
    static const QStringList names{
        QStringLiteral("Code"),     QStringLiteral("Type"),        QStringLiteral("ItemCode"),
        QStringLiteral("QTY"),      QStringLiteral("Bonos"),       QStringLiteral("Price"),
        QStringLiteral("Remarks"),  QStringLiteral("InOut"),       QStringLiteral("Price2"),
        QStringLiteral("LiNumber"), QStringLiteral("Unit"),        QStringLiteral("Equivalance"),
        QStringLiteral("Discount"), QStringLiteral("ExpDate"),     QStringLiteral("ShowInReport"),
        QStringLiteral("Remarks2")};
    return names;
}

// The line's own Code, Type, InOut and LiNumber are not read; header and caller supply these, so
// one line can be saved under another document.
QVariantMap StockTrans::storedValues(const Header &hdr, int lineNumber) const {
    using Stored::number;
    return {
        {QStringLiteral("Code"), number(hdr.Code)},
        {QStringLiteral("Type"), Stored::text(hdr.Type)},
        {QStringLiteral("ItemCode"), number(ItemCode)},
        {QStringLiteral("QTY"), number(QTY)},
        {QStringLiteral("Bonos"), number(Bonos)},
        {QStringLiteral("Price"), number(KeepDecimals(Price, 4))},
        // A line nobody wrote a remark on stores "", so its upload is <Remarks></Remarks>.
        {QStringLiteral("Remarks"), Stored::text(Remarks)},
        {QStringLiteral("InOut"), stockSign(hdr.Type)},
        {QStringLiteral("Price2"), number(QTY1)},
        {QStringLiteral("LiNumber"), lineNumber},
        {QStringLiteral("Unit"), Unit},
        {QStringLiteral("Equivalance"), number(Equivalance)},
        {QStringLiteral("Discount"), number(Discount)},
        {QStringLiteral("ExpDate"), ExpDate},  // no screen sets it or Remarks2: they stay NULL
        {QStringLiteral("ShowInReport"), 1},
        {QStringLiteral("Remarks2"), Remarks2},
    };
}

// NULL becomes 0 even where the field starts as NoValue, such as QTY and Price; a text that is no
// number becomes NaN.
StockTrans StockTrans::fromStored(const QSqlRecord &row) {
    using Stored::column;
    using Stored::readNumber;
    StockTrans t;
    t.ItemCode = readNumber(column(row, QStringLiteral("ItemCode")), 0);
    t.QTY = readNumber(column(row, QStringLiteral("QTY")), 0);
    t.Bonos = readNumber(column(row, QStringLiteral("Bonos")), 0);
    t.Price = readNumber(column(row, QStringLiteral("Price")), 0);
    t.Discount = readNumber(column(row, QStringLiteral("Discount")), 0);
    t.Remarks = Stored::readText(column(row, QStringLiteral("Remarks")));
    t.Equivalance = readNumber(column(row, QStringLiteral("Equivalance")), 0);
    t.QTY1 = readNumber(column(row, QStringLiteral("Price2")), 0);
    // A query on the stored lines alone lacks this column and Serial; column() then gives an
    // invalid value and the field keeps its start value.
    const QVariant name = column(row, QStringLiteral("ItemName"));
    if (name.isValid()) t.ItemName = Stored::readText(name);
    const QVariant serial = column(row, QStringLiteral("Serial"));
    if (serial.isValid()) t.Serial = Stored::readInt(serial);
    return t;
}

// With QTY 5, Price 2, QTY1 3, Equivalance 12 and Discount 10, the gross is 10 + 72 = 82 and the
// net 73.8.
double LineNetAmount(const StockTrans &line) {
    return LineNetAmount(line.QTY, line.Price, line.QTY1, line.Equivalance, line.Discount);
}
