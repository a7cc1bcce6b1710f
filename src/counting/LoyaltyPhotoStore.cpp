#include "counting/LoyaltyPhotoStore.h"

#include "core/Sql.h"
#include "core/records/Stored.h"

bool LoyaltyPhotoStore::deleteForDocument(double documentCode, QString *error) const {
    return Sql::exec(m_db, QStringLiteral("DELETE FROM CustomerImagesLoyality WHERE Sts = :S"),
                     {{QStringLiteral(":S"), Stored::number(documentCode)}}, error);
}

