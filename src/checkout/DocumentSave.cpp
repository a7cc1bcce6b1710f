/*
 * Stores a document in the database and reports the outcome, along with the alert texts for it.
 * `run` checks the lines and the header before it opens a connection, then begins a transaction,
 * updates the in-memory header and writes the rows. Each failing step returns before the commit,
 * and Saved is set only after it. `run` does not call `hasLoyaltyPhoto`, so a caller that needs
 * that condition must check it first.
 */
#include "checkout/DocumentSave.h"

#include "core/DocumentKinds.h"
#include "core/Globals.h"
#include "core/Sql.h"
#include "core/Text.h"
#include "core/records/Stored.h"

#include <QSqlError>
#include <cmath>

QString DocumentSaveResult::alertTitle() const {
    // There is no default case, so a compiler can warn when a new Outcome has no title here.
    switch (outcome) {
    case Outcome::Saved: return {};
    case Outcome::NoLines:
    case Outcome::Incomplete: return QStringLiteral("تنبيه");
    case Outcome::Failed: break;
    }
    return QStringLiteral("Error");
}

QString DocumentSaveResult::alertMessage() const {
    switch (outcome) {
    case Outcome::Saved: return {};
    case Outcome::NoLines: return DocumentSave::NoLinesMessage;
    case Outcome::Incomplete:
    case Outcome::Failed: break;
    }
    return error;
}

DocumentSave::DocumentSave(Clock clock) : m_clock(std::move(clock)) {}

bool DocumentSave::hasLoyaltyPhoto(const QSqlDatabase &db, double documentCode) {
    const QVariant n = Sql::scalar(db,
                                   QStringLiteral("SELECT count(Serial) FROM CustomerImagesLoyality "
                                                  "WHERE Sts = :T1"),
                                   {{QStringLiteral(":T1"), Stored::number(documentCode)}});
    return n.toLongLong() > 0;
}

QString DocumentSave::missing(const Header &hdr) {
    // The first gap found decides the message: a header without type and customer reports the
    // type.
    if (!documentTypeOf(hdr.Type)) return NoTypeMessage;
    // A code or customer counts as absent when it is NaN or infinite; zero passes.
    if (!std::isfinite(hdr.Code)) return NoCodeMessage;
    if (!std::isfinite(hdr.Customer)) return NoCustomerMessage;
    return {};
}

DocumentSaveResult DocumentSave::run(OrderClass &doc, const DocumentSaveInput &input) const {
    DocumentSaveResult result;
    if (doc.Stock.isEmpty()) {
        result.outcome = DocumentSaveResult::Outcome::NoLines;
        return result;
    }
    // Lines taken into a fresh document that no tile started are not stored under a NULL key.
    result.error = missing(doc.Hdr);
    if (!result.error.isEmpty()) {
        result.outcome = DocumentSaveResult::Outcome::Incomplete;
        return result;
    }
    auto fail = [&](const QString &error) {
        result.outcome = DocumentSaveResult::Outcome::Failed;
        result.error = error;
        return result;
    };

    // The connection is declared before the transaction, so it is destroyed after it and an
    // unfinished transaction still has its connection when it ends.
    Sql::OwnConnection own(input.databasePath);
    if (!own.db().isOpen()) return fail(own.db().lastError().text());
    Sql::Transaction transaction(own);
    if (!transaction.ok()) return fail(own.db().lastError().text());

    // One reading serves every row, so a save around midnight cannot pair the old date with the
    // new time.
    const QDateTime now = m_clock();
    const QString saveDate = DateText(now.date());
    const QString saveTime = TimeText(now.time());
    Header &hdr = doc.Hdr;
    const bool noPayment = hdr.Type == typeLetter(DocumentType::Count) ||
                           hdr.Type == typeLetter(DocumentType::Return);
    // `hdr` refers to the caller's document, so these values remain in memory even if a later
    // statement fails; the next attempt sets them again.
    hdr.Dat = saveDate;
    hdr.Remarks = Stored::text(input.remarks);
    hdr.XGPS = Globals::GlobalX;
    hdr.YGPS = Globals::GlobalY;
    // Counts and returns carry no payment: a payMethod of 2 is stored as 0 for them.
    hdr.PaymentMethod = noPayment ? 0 : input.payMethod;

    QString error;
    const Sql::Params key{{QStringLiteral(":T1"), Stored::number(hdr.Code)},
                          {QStringLiteral(":T2"), hdr.Type}};
    // The old rows go before the inserts and inside the same transaction, so a failure later on
    // brings them back.
    if (doc.edit) {
        if (!Sql::exec(own, QStringLiteral("DELETE FROM Header WHERE Code = :T1 AND Type = :T2"), key,
                       &error) ||
            !Sql::exec(own,
                       QStringLiteral("DELETE FROM StockTransactions WHERE Code = :T1 AND Type = :T2"),
                       key, &error))
            return fail(error);
    }

    QVariantMap row = hdr.storedValues(doc.LoadingAtWarehouse);
    // These columns are added after `storedValues`, so they replace an entry of the same name in
    // the map.
    row.insert(QStringLiteral("Tim"), saveTime);
    row.insert(QStringLiteral("OutTime"), saveTime);
    row.insert(QStringLiteral("Sign"), Stored::text(input.signature));
    row.insert(QStringLiteral("Remarks2"), QStringLiteral(""));
    row.insert(QStringLiteral("NewCurrency"), 1);
    row.insert(QStringLiteral("NewRate"), 1);
    row.insert(QStringLiteral("IdNumber"), 0);
    // Only a families count takes Warehouse2 from the input; for other types it stays as
    // `storedValues` left it.
    if (hdr.Type == typeLetter(DocumentType::FamiliesCount))
        row.insert(QStringLiteral("Warehouse2"), input.extraPointCount);
    if (!Stored::insertByPosition(own, QStringLiteral("Header"), Header::columns(), row, &error))
        return fail(error);

    // The increment comes before the use, so lines are numbered from 1 in list order, afresh on
    // each save.
    int number = 0;
    for (const StockTrans &line : doc.Stock)
        if (!Stored::insertByPosition(own, QStringLiteral("StockTransactions"), StockTrans::columns(),
                                      line.storedValues(hdr, ++number), &error))
            return fail(error);

    if (!Sql::exec(own, QStringLiteral("INSERT INTO PrintLog (Code, Type, Dat) VALUES (:T1, :T2, :T3)"),
                   {{QStringLiteral(":T1"), Stored::number(hdr.Code)},
                    {QStringLiteral(":T2"), hdr.Type},
                    {QStringLiteral(":T3"), saveDate}},
                   &error))
        return fail(error);

    if (!transaction.commit()) return fail(own.db().lastError().text());
    result.outcome = DocumentSaveResult::Outcome::Saved;
    return result;
}
