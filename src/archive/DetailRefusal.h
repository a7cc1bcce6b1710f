#pragma once
// The document details' answer to a delete, edit, loading or un-post of what the server may
// hold: the reason in a dialog of the main window, the details' own pop-up closed.

#include "archive/DocumentDetail.h"

class Callout;

namespace DetailRefusal {

// True when `change` is refused for (Code, Type): the reason was told and `open` closed.
bool told(const QSqlDatabase *db, const QString &code, const QString &type, DocumentDetail::Change change,
          Callout *open);

}  // namespace DetailRefusal
