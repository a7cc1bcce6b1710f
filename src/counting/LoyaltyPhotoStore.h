#pragma once
// The shelf photos of families counts (CustomerImagesLoyality), tied to their count by Sts =
// the count's document number. Leaving a families count unsaved throws its photos away;
// photos of other counts stay.

#include <QByteArray>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <optional>

class LoyaltyPhotoStore {
public:
    struct Photo {
        QVariant customer;  // the customer code as the screen was given it
        QByteArray png;     // the encoded picture
        double document = 0;  // Code of the families count
        QString remarks;
        QVariant category;  // the category code; no value stores NULL
        QDateTime at = QDateTime::currentDateTime();
    };

    struct SaveResult {
        bool saved = false;
        int serial = 0;
        QString error;  // why nothing was stored
    };

    explicit LoyaltyPhotoStore(const QSqlDatabase &db) : m_db(db) {}

    // The greatest Serial over every loyalty photo plus one, 1 for an empty table; nothing when
    // it cannot be read.
    std::optional<int> nextSerial(QString *error = nullptr) const;

    // Stores one photo, waiting for the upload, under the next serial. Reading the serial and
    // writing the row form one transaction, so two photos never share a serial.
    SaveResult save(const Photo &photo) const;

    // The photos stored under this families count; nothing when they cannot be counted.
    std::optional<int> countForDocument(double documentCode, QString *error = nullptr) const;

    // Deletes every photo whose Sts is `documentCode` (bound), but one whose send is on the
    // wire. False when the delete fails; then nothing is deleted.
    bool deleteForDocument(double documentCode, QString *error = nullptr) const;

private:
    QSqlDatabase m_db;
};
