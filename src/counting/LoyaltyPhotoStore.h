#pragma once
// The shelf photos of families counts (CustomerImagesLoyality), tied to their count by Sts =
// the count's document number. Leaving a families count unsaved throws its photos away;
// photos of other counts stay.

#include <QSqlDatabase>
#include <QString>

class LoyaltyPhotoStore {
public:
    explicit LoyaltyPhotoStore(const QSqlDatabase &db) : m_db(db) {}

    // Deletes every photo whose Sts is `documentCode` (bound). False when the delete fails;
    // then nothing is deleted.
    bool deleteForDocument(double documentCode, QString *error = nullptr) const;

private:
    QSqlDatabase m_db;
};
