#pragma once
// The photos waiting for upload: customer photos (CustomerImages, marked uploaded once the
// server answers) and loyalty photos of families counts (CustomerImagesLoyality, deleted once
// the server answers). The answer is not judged: whatever it says, the photo was delivered.

#include <QList>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <optional>

namespace PhotoUploads {

enum class Kind { Customer, Loyalty };

// Customer photos not yet uploaded whose customer is stored: Serial, CustomerCode, Img,
// Remarks and the customer's Name, in no set order.
// Loyalty photos not yet uploaded whose families count is stored: Name (the count's
// CustName), CustomerCode, Sts, Remarks, Dat, Psts, Serial and Category, by Serial.
std::optional<QList<QSqlRecord>> waiting(const QSqlDatabase &db, Kind kind, QString *error = nullptr);

// The stored photo of `serial`; no value when it is gone, or on error (then `error` is set).
std::optional<QSqlRecord> photo(const QSqlDatabase &db, Kind kind, qint64 serial, QString *error = nullptr);

// The server answered the photo's message.
bool delivered(const QSqlDatabase &db, Kind kind, qint64 serial, QString *error = nullptr);

}  // namespace PhotoUploads
