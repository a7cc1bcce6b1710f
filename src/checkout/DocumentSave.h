#pragma once
// Saving the current document at checkout: one Header row, one StockTransactions row per
// line in list order and one PrintLog row, in one transaction on a connection of its own.
// Either all of them are stored or none is; the document stays in memory either way.
//
// A reopened document (edit) first loses its stored rows of the same Code and Type. The
// in-memory header takes the save date, the remarks, the position and the payment method
// before the insert, as the route after the save reads them.

#include "core/records/OrderClass.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <functional>

struct DocumentSaveInput {
    QString databasePath;  // the save opens a connection of its own on this file
    QString remarks;       // the checkout's remarks box
    int payMethod = 0;     // 1, 2, 3 or 5; 0 none (always 0 for C and X)
    QString signature;     // Base64 PNG of the signature pad as shown
    int extraPointCount = 0;  // Connection::ExtraPointCount, stored in Warehouse2 for A
};

struct DocumentSaveResult {
    enum class Outcome {
        Saved,
        NoLines,     // nothing to store: nothing written
        Incomplete,  // no type, code or customer: nothing written
        Failed,      // rolled back: nothing written
    };
    Outcome outcome = Outcome::Failed;
    QString error;  // the driver's text when Failed; why, in Arabic, when Incomplete
    bool saved() const { return outcome == Outcome::Saved; }
    // The dialog that tells why nothing was stored; empty texts when saved.
    QString alertTitle() const;
    QString alertMessage() const;
};

class DocumentSave {
public:
    using Clock = std::function<QDateTime()>;
    explicit DocumentSave(Clock clock = [] { return QDateTime::currentDateTime(); });

    inline static const QString NoTypeMessage = QStringLiteral("نوع المستند غير محدد، لم يتم الحفظ");
    inline static const QString NoCodeMessage = QStringLiteral("رقم المستند غير محدد، لم يتم الحفظ");
    inline static const QString NoCustomerMessage = QStringLiteral("الزبون غير محدد، لم يتم الحفظ");
    inline static const QString NoLinesMessage = QStringLiteral("لا توجد أصناف في المستند، لم يتم الحفظ");
    inline static const QString NoLoyaltyPhotoMessage = QStringLiteral("يجب عليك تصوير صورة واحد على الاقل");

    // Saves `doc` (the current document in practice). The clock is read once.
    DocumentSaveResult run(OrderClass &doc, const DocumentSaveInput &input) const;

    // Why `hdr` cannot be stored: no document type letter, no code or no customer (a
    // document that no tile started); empty when it can.
    static QString missing(const Header &hdr);

    // Whether a families count may be saved: a loyalty photo exists for its Code. A failing
    // count counts as none.
    static bool hasLoyaltyPhoto(const QSqlDatabase &db, double documentCode);

private:
    Clock m_clock;
};
