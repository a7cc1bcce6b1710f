/*
 * Saves, lists and deletes customer photo rows through the connection the caller passes in. save
 * takes the next serial and inserts the picture as Base64 text; galleryItems decodes it again and
 * remove finds the row by that serial. Customer codes pass through customerCodeText on both the
 * write and the read, which is what makes the lookup match. Failures come back as result values
 * and error texts.
 */
#include "customers/PhotoStore.h"

#include "core/Sql.h"
#include "core/Text.h"
#include "core/records/Stored.h"
#include "core/service/OnTheWire.h"
#include "sync/PhotoUploads.h"

#include <QSqlError>
#include <QSqlRecord>

namespace PhotoStore {

// Numeric codes go through double, so the number 12, 12.0 and the text "12" all give one key. Text
// that is no number is kept, less its outer spaces. Changing this form would cut stored photos off
// from their customer.
QString customerCodeText(const QVariant &code) {
    bool ok = false;
    const double number = code.toDouble(&ok);
    return ok ? NumberText(number) : code.toString().trimmed();
}

// Year first and fixed width, so comparing two stored texts also compares their times.
QString momentText(const QDateTime &at) { return at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

QList<PhotoType> photoTypes(const QSqlDatabase &db) {
    QList<PhotoType> out;
    Sql::forEachRow(db, QStringLiteral("SELECT Code, Name FROM CameraTypes"), {},
                    [&out](const QSqlRecord &r) {
                        out.append({r.value(0).toInt(), r.value(1).toString()});
                    });
    return out;
}

std::optional<int> nextSerial(const QSqlDatabase &db, Table table, QString *error) {
    // The table name comes from the enum only, never from text handed in.
    const QString query = table == Table::CustomerImages
                              ? QStringLiteral("SELECT max(Serial) FROM CustomerImages")
                              : QStringLiteral("SELECT max(Serial) FROM CustomerImagesLoyality");
    // MAX gives one row even for an empty table, holding NULL. That is why NULL means serial 1,
    // while no row at all counts as a failed read.
    QVariant greatest;
    bool read = false;
    const bool ok = Sql::forEachRow(db, query, {},
                                    [&](const QSqlRecord &r) {
                                        greatest = r.value(0);
                                        read = true;
                                    },
                                    error);
    if (!ok || !read) return std::nullopt;
    if (greatest.isNull()) return 1;
    bool isNumber = false;
    const qlonglong value = greatest.toLongLong(&isNumber);
    if (!isNumber) {
        if (error) *error = QStringLiteral("الرقم التسلسلي المحفوظ ليس رقماً: %1").arg(greatest.toString());
        return std::nullopt;
    }
    // A greatest serial of 41 gives 42; gaps left by deleted photos below the greatest are not
    // filled.
    return int(value + 1);
}

SaveResult save(const QSqlDatabase &db, const Photo &photo) {
    SaveResult result;
    // Opened before the serial is read, so that the read and the insert that depends on it belong
    // to the same transaction. Each return before the commit leaves saved false.
    Sql::Transaction transaction(db);
    if (!transaction.ok()) {
        result.error = db.lastError().text();
        // The driver may have no error text to give, for instance when the connection was never
        // opened, and the user still needs a reason.
        if (result.error.trimmed().isEmpty()) result.error = QStringLiteral("قاعدة البيانات غير مفتوحة");
        return result;
    }
    QString error;
    const std::optional<int> serial = nextSerial(db, &error);
    if (!serial) {
        result.error = QStringLiteral("تعذرت قراءة آخر رقم تسلسلي للصور، لم تحفظ الصورة: %1").arg(error);
        return result;
    }
    const bool inserted = Sql::exec(
        db,
        QStringLiteral("INSERT INTO CustomerImages (CustomerCode, Img, Sts, Remarks, Dat, Psts, "
                       "Serial) VALUES (:T1, :T2, :T3, :T4, :T5, 0, :T6)"),
        {{QStringLiteral(":T1"), customerCodeText(photo.customer)},
         {QStringLiteral(":T2"), QString::fromLatin1(photo.png.toBase64())},
         {QStringLiteral(":T3"), photo.type},
         {QStringLiteral(":T4"), Stored::text(photo.remarks)},
         {QStringLiteral(":T5"), momentText(photo.at)},
         {QStringLiteral(":T6"), *serial}},
        &error);
    // The commit is tried only after a successful insert. A failed insert has filled error,
    // whereas a failed commit leaves its reason in the connection's last error.
    if (!inserted || !transaction.commit()) {
        result.error = inserted ? db.lastError().text() : error;
        return result;
    }
    result.saved = true;
    result.serial = *serial;
    return result;
}

QList<WsItem> galleryItems(const QSqlDatabase &db, const QVariant &customer, QString *error,
                           QList<bool> *numbered) {
    QList<WsItem> out;
    // Emptied first and then extended once per row, so that numbered[i] belongs to item i of the
    // returned list.
    if (numbered) numbered->clear();
    // The inner join drops photos whose Sts matches no CameraTypes row, so a photo saved with type
    // 0 is listed only if a type with code 0 exists.
    Sql::forEachRow(
        db,
        QStringLiteral("SELECT CustomerImages.Img, CameraTypes.Name, CustomerImages.Remarks, "
                       "CustomerImages.Dat, CustomerImages.Serial FROM CustomerImages "
                       "INNER JOIN CameraTypes ON CameraTypes.Code = CustomerImages.Sts "
                       "WHERE CustomerImages.CustomerCode = :T1 ORDER BY CustomerImages.Serial"),
        {{QStringLiteral(":T1"), customerCodeText(customer)}},
        [&out, numbered](const QSqlRecord &r) {
            // Has to be read from the record itself: toInt turns a NULL serial into 0, after which
            // the item alone cannot tell the two apart.
            if (numbered) numbered->append(!r.value(4).isNull());
            WsItem item;
            item.Img = QByteArray::fromBase64(r.value(0).toByteArray());
            item.Name = r.value(1).toString();
            item.Remarks = r.value(2).toString();
            item.Dat = r.value(3).toString();
            item.Serial = r.value(4).toInt();
            item.Checked = 0;
            out.append(item);
        },
        error);
    return out;
}

bool remove(const QSqlDatabase &db, int serial, QString *error) {
    // Its answer marks the photo by serial, and the next photo saved would take a freed one.
    if (OnTheWire::instance().contains(PhotoUploads::wireKey(PhotoUploads::Kind::Customer, serial))) {
        if (error) *error = OnTheWireRefusal;
        return false;
    }
    return Sql::exec(db, QStringLiteral("DELETE FROM CustomerImages WHERE Serial = :T1"),
                     {{QStringLiteral(":T1"), serial}}, error);
}

}  // namespace PhotoStore
