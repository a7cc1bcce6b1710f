/*
 * Stores, counts and deletes the loyalty photos of a families count in one table, keyed by the
 * document number in Sts. save picks the next serial and inserts the row in a single transaction.
 * deleteForDocument first asks which of the document's photos are being sent and leaves those out
 * of the delete. Failures come back as results with an error text, so callers decide what to show.
 */
#include "counting/LoyaltyPhotoStore.h"

#include "core/Sql.h"
#include "core/records/Stored.h"
#include "core/service/OnTheWire.h"
#include "customers/PhotoStore.h"
#include "sync/PhotoUploads.h"

#include <QSqlError>
#include <QSqlRecord>

namespace {
// Handed to insertByPosition together with the values, whose keys must match these names.
const QStringList Columns{QStringLiteral("CustomerCode"), QStringLiteral("Img"),
                          QStringLiteral("Sts"),          QStringLiteral("Remarks"),
                          QStringLiteral("Dat"),          QStringLiteral("Psts"),
                          QStringLiteral("Serial"),       QStringLiteral("Category")};
}

std::optional<int> LoyaltyPhotoStore::nextSerial(QString *error) const {
    // A serial becomes free again when the highest row goes: with 5, 6 and 7 stored, deleting 7
    // makes 7 the next one handed out.
    return PhotoStore::nextSerial(m_db, PhotoStore::Table::CustomerImagesLoyality, error);
}

LoyaltyPhotoStore::SaveResult LoyaltyPhotoStore::save(const Photo &photo) const {
    SaveResult result;
    Sql::Transaction transaction(m_db);
    if (!transaction.ok()) {
        result.error = m_db.lastError().text();
        // The driver may leave its error text blank, for instance on a closed connection, and the
        // user would then see a failure without a reason.
        if (result.error.trimmed().isEmpty()) result.error = QStringLiteral("قاعدة البيانات غير مفتوحة");
        return result;
    }
    QString error;
    const std::optional<int> serial = nextSerial(&error);
    // Stops here instead of falling back to a guessed serial, which could already belong to
    // another photo.
    if (!serial) {
        result.error = QStringLiteral("تعذرت قراءة آخر رقم تسلسلي للصور، لم تحفظ الصورة: %1").arg(error);
        return result;
    }
    const QVariantMap values{
        {QStringLiteral("CustomerCode"), PhotoStore::customerCodeText(photo.customer)},
        // Stored as text, as the upload reads it back.
        {QStringLiteral("Img"), QString::fromLatin1(photo.png.toBase64())},
        {QStringLiteral("Sts"), Stored::number(photo.document)},
        {QStringLiteral("Remarks"), Stored::text(photo.remarks)},
        {QStringLiteral("Dat"), PhotoStore::momentText(photo.at)},
        {QStringLiteral("Psts"), 0},
        {QStringLiteral("Serial"), *serial},
        {QStringLiteral("Category"), photo.category.isValid() && !photo.category.isNull()
                                         ? Stored::number(photo.category.toDouble())
                                         : QVariant()}};
    const bool inserted = Stored::insertByPosition(m_db, QStringLiteral("CustomerImagesLoyality"),
                                                   Columns, values, &error);
    // Two failures meet here: after a failed insert the reason is in error, after a failed commit
    // it has to be asked from the connection.
    if (!inserted || !transaction.commit()) {
        result.error = QStringLiteral("لم تحفظ الصورة: %1").arg(inserted ? m_db.lastError().text() : error);
        return result;
    }
    result.saved = true;
    result.serial = *serial;
    return result;
}

std::optional<int> LoyaltyPhotoStore::countForDocument(double documentCode, QString *error) const {
    // A document without photos gives 0; no value means the count could not be read, so the two
    // must not be treated alike.
    std::optional<int> count;
    const bool ok = Sql::forEachRow(
        m_db, QStringLiteral("SELECT count(*) FROM CustomerImagesLoyality WHERE Sts = :S"),
        {{QStringLiteral(":S"), Stored::number(documentCode)}},
        [&count](const QSqlRecord &r) { count = r.value(0).toInt(); }, error);
    return ok ? count : std::nullopt;
}

bool LoyaltyPhotoStore::deleteForDocument(double documentCode, QString *error) const {
    // A photo on the wire stays: its answer deletes it by serial, and a photo saved meanwhile
    // would take that serial and be deleted in its place.
    const Sql::Params count{{QStringLiteral(":S"), Stored::number(documentCode)}};
    QStringList kept;
    Sql::Params params = count;
    const bool read = Sql::forEachRow(
        m_db, QStringLiteral("SELECT Serial FROM CustomerImagesLoyality WHERE Sts = :S"), count,
        [&](const QSqlRecord &r) {
            const qint64 serial = r.value(0).toLongLong();
            if (!OnTheWire::instance().contains(PhotoUploads::wireKey(PhotoUploads::Kind::Loyalty, serial))) return;
            // Names follow the number already kept: the first is :W0, the second :W1, giving NOT
            // IN (:W0, :W1). The serials stay bound values and only the names enter the SQL text.
            const QString name = QStringLiteral(":W%1").arg(kept.size());
            kept << name;
            params.insert(name, serial);
        },
        error);
    // If the serials cannot be read, it is unknown which photos are on the wire, so none is
    // deleted.
    if (!read) return false;
    QString sql = QStringLiteral("DELETE FROM CustomerImagesLoyality WHERE Sts = :S");
    if (!kept.isEmpty()) sql += QStringLiteral(" AND Serial NOT IN (%1)").arg(kept.join(QStringLiteral(", ")));
    return Sql::exec(m_db, sql, params, error);
}
