#pragma once
// The upload message of one photo (SaveImages, SaveImagesLoyality): " <Header><Order>" with
// SalesMan, Img, Customer, Sts, Remarks and Dat, then "</Order> </Header>".

#include <QSqlRecord>
#include <QString>

namespace ImageUploadXml {

// `photo` holds the columns Img, CustomerCode, Sts, Remarks and Dat as stored.
QString build(const QSqlRecord &photo, qint64 device);

}  // namespace ImageUploadXml
