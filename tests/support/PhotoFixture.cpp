/*
 * Draws two-coloured test pictures, and sets up and reads photo data through the shared
 * connection. buildSchema() has to run before photoRows(), which selects from its tables.
 */
#include "PhotoFixture.h"

#include "core/Connection.h"
#include "core/Sql.h"
#include "core/database/BuildDB.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

namespace PhotoFixture {

QByteArray png(const QSize &size, const QColor &left, const QColor &right) {
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(0, 0, size.width() / 2, size.height(), left);
    // The right half takes the odd pixel: at width 5 the left is 2 and the right 3.
    p.fillRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height(), right);
    // Painting has to end before the image is saved.
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

bool buildSchema(const QList<QPair<int, QString>> &types) {
    const BuildDB::Report report = BuildDB::runSteps(Connection::sqlConnection);
    if (report.count(BuildDB::Outcome::Failed) > 0) return false;
    // Stops at the first failed insert; nothing here takes back the earlier ones.
    for (const auto &t : types)
        if (!Sql::exec(Connection::sqlConnection,
                       QStringLiteral("INSERT INTO CameraTypes (Code, Name) VALUES (:T1, :T2)"),
                       {{QStringLiteral(":T1"), t.first}, {QStringLiteral(":T2"), t.second}}))
            return false;
    return true;
}

QList<QSqlRecord> photoRows() {
    return Sql::select(Connection::sqlConnection,
                       QStringLiteral("SELECT * FROM CustomerImages ORDER BY Serial"));
}

}  // namespace PhotoFixture
