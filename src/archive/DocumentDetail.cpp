/*
 * Reads and writes the Header and StockTransactions rows of one document, which its code and type
 * together identify. read() combines the lines, the header rows and the button rule into one value
 * for a screen. refusal() applies the same button rule to statuses it reads afresh, and remove()
 * and unpost() ask it before they write. Nothing is kept between calls, so the buttons a screen
 * drew earlier do not decide whether a write goes ahead.
 */
#include "archive/DocumentDetail.h"

#include "core/Sql.h"
#include "core/Text.h"
#include "core/service/OnTheWire.h"
#include "core/records/StockTrans.h"

#include <QSqlRecord>

namespace {

Sql::Params key(const QString &code, const QString &type) {
    return {{QStringLiteral(":T1"), code}, {QStringLiteral(":T2"), type}};
}

// Null stays null: a line whose quantity, price or discount is null gets a null net amount from
// SQL and shows no total, rather than 0.
QVariant cleanNumber(const QVariant &v) { return v.isNull() ? QVariant() : QVariant(CleanDecimal(v.toDouble())); }

}  // namespace

DetailShown DocumentDetail::read(const QSqlDatabase &db, const QString &code, const QString &type) {
    DetailShown shown;
    shown.lines = lines(db, code, type);
    QList<int> statuses;
    double total = 0;
    // More than one Header row may answer the key. Their statuses are all collected, the last
    // CustName wins and the totals are added. Each row's total already covers the whole document,
    // so two header rows over lines worth 50 give 100.
    forEachHead(db, code, type, [&](const QSqlRecord &r) {
        statuses << r.value(0).toInt();
        shown.customer = r.value(1).toString();
        total = AddAmounts(total, CleanDecimal(r.value(2).toDouble()));
    });
    shown.total = total;
    shown.buttons = buttons(type, statuses);
    return shown;
}

QList<DetailLine> DocumentDetail::lines(const QSqlDatabase &db, const QString &code, const QString &type) {
    QList<DetailLine> lines;
    // A line whose ItemCode has no Item row is left out by the join. The sum in forEachHead() does
    // not join Item and still counts it, so the document's total can differ from the sum of these
    // lines.
    Sql::forEachRow(
        db,
        QStringLiteral("SELECT s.Discount, s.Code, s.ItemCode, i.ExternalCode, i.ItemName, s.Remarks,"
                       " i.ItemDescription, s.QTY, s.Price, (s.QTY * s.Price - s.QTY * s.Price * s.Discount / 100),"
                       " s.Bonos, s.Price2, s.Equivalance"
                       " FROM StockTransactions s INNER JOIN Item i ON i.ItemCode = s.ItemCode"
                       " WHERE s.Code = :T1 AND s.Type = :T2 ORDER BY s.LiNumber"),
        key(code, type), [&](const QSqlRecord &r) {
            DetailLine l;
            // Columns are read by position, so these numbers must follow the order of the SELECT
            // list.
            l.Discount = r.value(0);
            l.Code = r.value(1);
            l.ItemCode = r.value(2);
            l.ExternalCode = r.value(3).toString();
            l.ItemName = r.value(4).toString();
            l.Remarks = r.value(5).toString();
            l.ItemDescription = r.value(6).toString();
            l.QTY = r.value(7);
            l.Price = r.value(8);
            // The net amount computed in the query: quantity 2 at price 10 with discount 10 gives
            // 20 - 2 = 18.
            l.Total = cleanNumber(r.value(9));
            l.Bonos = r.value(10);
            l.Price2 = r.value(11);
            l.Equivalance = r.value(12);
            lines << l;
        });
    return lines;
}

// A header whose customer is not in Customers yields no row. read() then sees no status and offers
// delete and edit, whatever is stored; refusal() reads Header without this join and still finds
// the status.
void DocumentDetail::forEachHead(const QSqlDatabase &db, const QString &code, const QString &type,
                                 const std::function<void(const QSqlRecord &)> &row) {
    // Built once, because only the constant amount expression goes in through arg(); code and type
    // stay bound parameters.
    static const QString sql =
        QStringLiteral("SELECT h.Status, h.CustName, (SELECT sum(%1) FROM StockTransactions s"
                       " WHERE s.Code = h.Code AND s.Type = h.Type)"
                       " FROM Header h INNER JOIN Customers c ON c.Code = h.Customer"
                       " WHERE h.Code = :T1 AND h.Type = :T2")
            .arg(QLatin1String(LineNetAmountSql));
    Sql::forEachRow(db, sql, key(code, type), row);
}

DetailButtons DocumentDetail::buttons(const QString &type, const QList<int> &statuses) {
    DetailButtons b;
    const bool approved = type == QLatin1String("L");
    b.CmdLoading = approved;
    // One header row of status 1 is enough: type S with statuses 0 and 1 loses both buttons, while
    // type L with status 1, or S with status 2, keeps them.
    if (!approved && statuses.contains(1)) b.Cmdd = b.CmdEdit = false;
    return b;
}

bool DocumentDetail::showUnit2(const QSqlDatabase &db) {
    return Sql::scalar(db, QStringLiteral("SELECT count(*) FROM Settings WHERE ShowUnit2 = 1")).toLongLong() > 0;
}

QString DocumentDetail::refusal(const QSqlDatabase &db, const QString &code, const QString &type, Change change) {
    // Asked before the early return below, so a document on the wire refuses all four changes.
    // Loading and un-post stop at this check; a sent status does not refuse them, as clearing that
    // status is what un-post is for.
    if (OnTheWire::instance().contains(OnTheWire::document(type, code))) return OnTheWireRefusal;
    if (change == Change::Loading || change == Change::Unpost) return {};
    // Every stored header of the key, its customer known or not.
    QList<int> statuses;
    QString error;
    // On a failed read the database's text becomes the refusal. Going on with an empty status list
    // would make buttons() allow the change.
    if (!Sql::forEachRow(db, QStringLiteral("SELECT Status FROM Header WHERE Code = :T1 AND Type = :T2"),
                         key(code, type), [&](const QSqlRecord &r) { statuses << r.value(0).toInt(); }, &error))
        return error;
    const DetailButtons shown = buttons(type, statuses);
    return (change == Change::Delete ? shown.Cmdd : shown.CmdEdit) ? QString() : SentRefusal;
}

bool DocumentDetail::remove(const QSqlDatabase &db, const QString &code, const QString &type, QString *error) {
    // The deletes count only once commit() succeeds at the end; each earlier return leaves the
    // transaction uncommitted.
    Sql::Transaction transaction(db);
    if (!transaction.ok()) {
        if (error) *error = QStringLiteral("تعذر بدء الحفظ في قاعدة البيانات");
        return false;
    }
    // Asked in the transaction that deletes, so the status cannot change in between.
    if (const QString refused = refusal(db, code, type, Change::Delete); !refused.isEmpty()) {
        if (error) *error = refused;
        return false;
    }
    // One transaction: lines left behind a deleted header would pass to the next document
    // of this type, which takes the freed code.
    if (!Sql::exec(db, QStringLiteral("DELETE FROM Header WHERE Code = :T1 AND Type = :T2"), key(code, type), error) ||
        !Sql::exec(db, QStringLiteral("DELETE FROM StockTransactions WHERE Code = :T1 AND Type = :T2"),
                   key(code, type), error))
        return false;
    return transaction.commit();
}

bool DocumentDetail::unpost(const QSqlDatabase &db, const QString &code, const QString &type, QString *error) {
    if (const QString refused = refusal(db, code, type, Change::Unpost); !refused.isEmpty()) {
        if (error) *error = refused;
        return false;
    }
    // After this buttons() finds no status 1 for the document and offers delete and edit again.
    return Sql::exec(db, QStringLiteral("UPDATE Header SET Status = 0 WHERE Code = :T1 AND Type = :T2"),
                     key(code, type), error);
}

std::optional<QByteArray> DocumentDetail::picture(const QSqlDatabase &db, const QVariant &itemCode) {
    std::optional<QByteArray> pic;
    // A row with a null Picture gives an empty array, not a missing value: openForCurrentLine()
    // then clears the picture, whereas a missing value makes it show the earlier one. The rowid
    // order settles which of several rows is the last.
    Sql::forEachRow(db, QStringLiteral("SELECT Picture FROM Item WHERE ItemCode = :T1 ORDER BY rowid"),
                    {{QStringLiteral(":T1"), itemCode}}, [&](const QSqlRecord &r) { pic = r.value(0).toByteArray(); });
    return pic;
}

int DocumentDetail::listTabOf(const QString &type) {
    if (type == QLatin1String("O")) return 0;
    if (type == QLatin1String("P")) return 1;
    if (type == QLatin1String("X")) return 3;
    if (type == QLatin1String("L")) return 7;
    if (type == QLatin1String("S")) return 8;
    return -1;
}
