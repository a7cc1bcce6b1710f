#pragma once
// Receipt numbers come from the representative's range: the greatest stored receipt number
// plus one, or ReceiptFrm plus one on a device without receipts, refused from ReceiptTo on.
// A number is not reserved: two activations without a save get the same one. Once the device
// holds a receipt, ReceiptFrm no longer matters, even when the range has moved.

#include <QSqlDatabase>
#include <QString>
#include <functional>

class MobileServices;

namespace ReceiptNumbering {

inline const QString ExhaustedMessage = QStringLiteral(
    "لا يمكنك اضافة سندات جديدة , لقد وصلت الي اعلى قيمة للارقام التسلسلسة");

struct Result {
    enum class Kind { Number, Exhausted, Failed };
    Kind kind = Kind::Failed;
    qint64 number = 0;  // with Kind::Number
    bool unnumbered = false;  // the 1 of a device with neither a stored receipt nor ReceiptFrm
    QString error;      // with Kind::Failed: the database's text
    bool ok() const { return kind == Kind::Number; }
};

// Reads the next number. No stored receipt and no ReceiptFrm gives 1 without consulting
// ReceiptTo; otherwise a number at or above ReceiptTo (an empty ReceiptTo counts as 0) is
// refused.
Result next(const QSqlDatabase &db);

// next(), and when it gives no number the representative is told why (the range message,
// or the database's text) and `back` runs at once. The number, or 0.
qint64 take(const QSqlDatabase &db, MobileServices *services, const std::function<void()> &back);

}  // namespace ReceiptNumbering
