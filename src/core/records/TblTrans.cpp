/*
 * Turns a receipt's money line into its stored row and rebuilds one for a reprint. The two
 * directions do not mirror each other: a rebuilt line has no Code, Type or BankAccountCode, and
 * its due date is in display form, so it is not fit to be saved again.
 */
#include "core/records/TblTrans.h"

#include "core/Text.h"
#include "core/records/Stored.h"

// The order is that of the table, as the insert goes by position; a name missing from storedValues
// would be bound as NULL.
const QStringList &TblTrans::columns() {
    static const QStringList names{
        QStringLiteral("Code"),   QStringLiteral("Type"),       QStringLiteral("Amount"),
        QStringLiteral("PaymentType"), QStringLiteral("CheqNo"), QStringLiteral("DueDate"),
        QStringLiteral("Bank"),   QStringLiteral("Branch"),     QStringLiteral("Remarks"),
        QStringLiteral("CRDB"),   QStringLiteral("Cur"),        QStringLiteral("ManualCode"),
        QStringLiteral("BankAccountCode")};
    return names;
}

// Texts go in as held, without Stored::text, so a null QString is a NULL unless the map passes
// through Stored::withoutNullTexts.
QVariantMap TblTrans::storedValues() const {
    using Stored::number;
    return {
        {QStringLiteral("Code"), number(Code)},
        {QStringLiteral("Type"), Type},
        {QStringLiteral("Amount"), number(Amount)},
        {QStringLiteral("PaymentType"), PaymentType},
        {QStringLiteral("CheqNo"), CheqNo},
        {QStringLiteral("DueDate"), DueDate},
        {QStringLiteral("Bank"), Bank},
        {QStringLiteral("Branch"), Branch},
        {QStringLiteral("Remarks"), Remarks},
        {QStringLiteral("CRDB"), -1},
        {QStringLiteral("Cur"), 1},
        {QStringLiteral("ManualCode"), ManualCode},
        {QStringLiteral("BankAccountCode"), BankAccountCode},
    };
}

TblTrans TblTrans::fromStored(const QSqlRecord &row, int position) {
    using Stored::column;
    TblTrans t;
    // A NULL amount stays NoValue here, unlike the numbers of a StockTrans, which become 0.
    t.Amount = Stored::readNumber(column(row, QStringLiteral("Amount")), NoValue);
    t.Bank = Stored::readText(column(row, QStringLiteral("Bank")));
    t.Branch = Stored::readText(column(row, QStringLiteral("Branch")));
    t.CheqNo = Stored::readInt(column(row, QStringLiteral("CheqNo")));
    // NULL reads as 0 and so falls to cash, like any value other than 2.
    if (Stored::readInt(column(row, QStringLiteral("PaymentType"))) == 2) {
        t.PaymentType = 2;
        t.DueDate = DisplayDateOf(Stored::readText(column(row, QStringLiteral("DueDate"))));
    } else {
        t.PaymentType = 1;
        t.DueDate = QStringLiteral("");
    }
    t.LinNumber = position;
    t.Remarks = QStringLiteral("");
    return t;
}
