#pragma once
// The photos waiting for upload: customer photos (CustomerImages, marked uploaded once the
// server answers) and loyalty photos of families counts (CustomerImagesLoyality, deleted once
// the server answers). The answer is not judged: whatever it says, the photo was delivered.
// Lists never read the pictures: a photo's picture is read when it is shown or sent.

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <optional>

namespace PhotoUploads {

enum class Kind { Customer, Loyalty };

// The table that holds the photos of `kind`, by its own name.
QString table(Kind kind);
// The photo's key in the record of what is on the wire.
QString wireKey(Kind kind, qint64 serial);

// Customer photos not yet uploaded whose customer is stored: Serial, CustomerCode, Remarks
// and the customer's Name, in no set order.
// Loyalty photos not yet uploaded whose families count is stored: Name (the count's
// CustName), CustomerCode, Sts, Remarks, Dat, Psts, Serial and Category, by Serial.
std::optional<QList<QSqlRecord>> waiting(const QSqlDatabase &db, Kind kind, QString *error = nullptr);

// The serials of the photos `waiting` lists.
std::optional<QSet<qint64>> waitingSerials(const QSqlDatabase &db, Kind kind, QString *error = nullptr);

// The photo of `serial` while it waits for upload, with the columns of its message; no value
// when it is gone or already uploaded, or on error (then `error` is set).
std::optional<QSqlRecord> photo(const QSqlDatabase &db, Kind kind, qint64 serial, QString *error = nullptr);

// The picture of a customer photo: its PNG bytes, decoded from the stored Base64 text; no
// value when the photo is gone or on error.
std::optional<QByteArray> picture(const QSqlDatabase &db, qint64 serial, QString *error = nullptr);

// The server answered the photo's message.
bool delivered(const QSqlDatabase &db, Kind kind, qint64 serial, QString *error = nullptr);

}  // namespace PhotoUploads
