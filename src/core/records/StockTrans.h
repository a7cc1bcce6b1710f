#pragma once
// One line of the current document.

#include "core/NoValue.h"

#include <QByteArray>
#include <QMetaType>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

struct Header;

struct StockTrans {
    double Total = NoValue;     // line amount, as the entry screens compute it; not stored
    double ItemCode = NoValue;  // item code; category code in a families count
    QString Balance;            // local stock as shown (van sale); not stored
    QString ItemName;
    double QTY = NoValue;  // base units
    double Bonos = 0;      // free quantity
    double Price = NoValue;
    QString Remarks = QStringLiteral("");
    QString Remarks2;
    QString ExpDate;
    double Discount = 0;     // percent
    double Equivalance = 0;  // base units per second unit; 0 forbids second-unit input
    int Unit = 0;
    int LiNumber = 0;  // the save numbers lines afresh
    int Serial = 0;    // sort key: the item's Serial
    double CK = 1;     // counts in the sales report
    double QTY1 = 0;   // second-unit quantity, stored in Price2
    QString ExternalCode = QStringLiteral("");
    double Parent1 = 1;  // category path, first to sixth level
    double Parent2 = 1;
    double Parent3 = 1;
    double Parent4 = 1;
    double Parent5 = 1;
    double Parent6 = 1;

    // Declared for the line's full shape; nothing sets or reads them yet.
    QVariantList SubItem;
    QString ParentItem;
    double Code = NoValue;
    double Offer = NoValue;
    double lastPrice = 0;
    QString Type;
    int color = 0;
    QByteArray Pic;
    QByteArray Picture;
    double Category = 0;
    double Manifacturere = NoValue;
    double Price2 = 0;
    bool ShowInCart = true;
    int InOut = 0;
    QString Unit1Name = QStringLiteral("");
    QString Unit2Name = QStringLiteral("");

    // The 16 columns of table StockTransactions, in stored order.
    static const QStringList &columns();

    // The stored row of this line in document `hdr` at list position `lineNumber` (from 1):
    // Code and Type of the header, InOut from the type, Price cut to 4 decimals, QTY1 into
    // Price2, ShowInReport 1; Remarks "" when empty (never NULL), ExpDate and Remarks2 as held.
    QVariantMap storedValues(const Header &hdr, int lineNumber) const;

    // A line rebuilt from a stored row: ItemCode, QTY, Bonos, Price, Discount, Remarks,
    // Equivalance and QTY1 (from Price2), NULL numbers taken as 0; ItemName and Serial when
    // the row carries them from Item. Every other field keeps its start value.
    static StockTrans fromStored(const QSqlRecord &row);
};

// (QTY x Price + QTY1 x Equivalance x Price) less Discount percent.
double LineNetAmount(const StockTrans &line);

// The same amount over stored StockTransactions columns, for queries; NULL when a column is.
inline constexpr const char *LineNetAmountSql =
    "((QTY * Price + Price2 * Equivalance * Price) - "
    "(QTY * Price + Price2 * Equivalance * Price) * Discount / 100)";

Q_DECLARE_METATYPE(StockTrans)
