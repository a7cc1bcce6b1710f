#pragma once
// Customer photos in CustomerImages: the save of the photo screen and the reads and deletes
// of the gallery. Every photo carries a Serial unique over the whole table.

#include "core/records/WsItem.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <optional>

namespace PhotoStore {

struct PhotoType {
    int code = 0;
    QString name;
};

struct Photo {
    QVariant customer;  // the customer code as the screen was given it
    QByteArray png;     // the encoded picture
    int type = 0;       // Code of the photo type, 0 when none was chosen
    QString remarks;
    QDateTime at = QDateTime::currentDateTime();
};

struct SaveResult {
    bool saved = false;
    int serial = 0;
    QString error;  // why nothing was stored
};

// The text a customer code is stored and looked up under: a number without a decimal point
// when it is integral, whatever form the caller holds it in.
QString customerCodeText(const QVariant &code);

// Text form of the moment a photo was taken, as stored in Dat.
QString momentText(const QDateTime &at);

// The photo types in the order the database returns them; none when the table is empty
// or unreadable.
QList<PhotoType> photoTypes(const QSqlDatabase &db);

// The photo tables that number their rows by Serial over the whole table.
enum class Table { CustomerImages, CustomerImagesLoyality };

// The greatest Serial of the table plus one, 1 for an empty table; nothing when the greatest
// serial cannot be read, since guessing could give two photos one serial.
std::optional<int> nextSerial(const QSqlDatabase &db, Table table, QString *error = nullptr);
inline std::optional<int> nextSerial(const QSqlDatabase &db, QString *error = nullptr) {
    return nextSerial(db, Table::CustomerImages, error);
}

// Stores one photo, not yet uploaded, under the next serial. Reading the serial and writing
// the row form one transaction.
SaveResult save(const QSqlDatabase &db, const Photo &photo);

// The customer's photos that have a known type, in the order they were stored. Photos kept
// from before serials were recorded have none (their Serial field reads 0); `numbered`, when
// given, tells for each item whether its Serial identifies a row.
QList<WsItem> galleryItems(const QSqlDatabase &db, const QVariant &customer,
                           QString *error = nullptr, QList<bool> *numbered = nullptr);

// Deletes the photo with this serial, uploaded or not; refused (OnTheWireRefusal) while it
// is on the wire.
bool remove(const QSqlDatabase &db, int serial, QString *error = nullptr);
inline const QString OnTheWireRefusal = QStringLiteral("الصورة قيد الإرسال إلى الخادم، انتظر جوابه ثم أعد المحاولة");

}  // namespace PhotoStore
