/*
 * Writes one photo record as the text of its upload message, with the elements in a fixed order.
 */
#include "sync/ImageUploadXml.h"

#include "sync/PayloadXml.h"

namespace ImageUploadXml {

QString build(const QSqlRecord &photo, qint64 device) {
    QString out = QStringLiteral(" <Header><Order>");
    PayloadXml::appendElement(out, QLatin1StringView("SalesMan"), device);
    PayloadXml::appendElement(out, QLatin1StringView("Img"), photo.value(QStringLiteral("Img")));
    // The column is CustomerCode but the element is Customer; a column the record lacks gives an
    // invalid QVariant, so the caller's query must select it.
    PayloadXml::appendElement(out, QLatin1StringView("Customer"), photo.value(QStringLiteral("CustomerCode")));
    PayloadXml::appendElement(out, QLatin1StringView("Sts"), photo.value(QStringLiteral("Sts")));
    PayloadXml::appendElement(out, QLatin1StringView("Remarks"), photo.value(QStringLiteral("Remarks")));
    PayloadXml::appendElement(out, QLatin1StringView("Dat"), photo.value(QStringLiteral("Dat")));
    out += QLatin1String("</Order> </Header>");
    return out;
}

}  // namespace ImageUploadXml
