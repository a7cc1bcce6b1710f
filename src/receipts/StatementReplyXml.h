#pragma once
// The reply of GetStatmentShamel: one XML document whose root, of any name, holds one
// Table1 element per statement row; its children date, credit, debit, note, start_date,
// code and type are taken as the texts they hold, an absent one as the empty text.

#include "receipts/Statemnt.h"

#include <QList>
#include <QString>
#include <optional>

class StatementReplyXml {
public:
    // The rows in document order: none for a reply without Table1 rows, a plain text
    // included; nothing at all when the markup is broken.
    static std::optional<QList<Statemnt>> parse(const QString &reply);
};
