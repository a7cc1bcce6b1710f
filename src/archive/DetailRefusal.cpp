/*
 * Asks DocumentDetail whether a change is refused and, if so, tells the user why.
 */
#include "archive/DetailRefusal.h"

#include "platform/Callout.h"
#include "platform/MobileServices.h"

namespace DetailRefusal {

bool told(const QSqlDatabase *db, const QString &code, const QString &type, DocumentDetail::Change change,
          Callout *open) {
    // Without a connection nothing counts as refused, so callers must check their connection
    // themselves.
    const QString why = db ? DocumentDetail::refusal(*db, code, type, change) : QString();
    if (why.isEmpty()) return false;
    if (open) open->closeWith();
    MobileServices::current().alert(DocumentDetail::RefusedTitle, why);
    return true;
}

}  // namespace DetailRefusal
