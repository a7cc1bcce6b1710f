/*
 * Folds the header rows that DocumentDetail passes on into one CustomerOrderHead.
 */
#include "archive/CustomerOrderDetail.h"

#include "archive/DocumentDetail.h"
#include "core/DocumentKinds.h"
#include "core/Text.h"
#include "core/records/Stored.h"

#include <QSqlRecord>

CustomerOrderHead CustomerOrderDetail::readHead(const QSqlDatabase &db, const QString &code, const QString &type) {
    CustomerOrderHead head;
    DocumentDetail::forEachHead(db, code, type, [&](const QSqlRecord &r) {
        head.found = true;
        // Once set, posted stays set, while name and total are overwritten: Status 1 followed by
        // Status 0 gives posted with the second row's name and total.
        if (Stored::readInt(r.value(0)) == int(DocumentStatus::Posted)) head.posted = true;
        head.name = Stored::readText(r.value(1));
        const QVariant total = r.value(2);
        head.total = total.isNull() ? QVariant() : QVariant(CleanDecimal(total.toDouble()));
    });
    return head;
}
