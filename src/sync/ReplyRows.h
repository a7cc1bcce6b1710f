#pragma once
// The server's XML answers that name documents or warehouses: the children of the root with
// a given name, each read by the texts of its own child elements.

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace ReplyRows {

// One entry per child of the root named `row`, holding the texts of its own children named
// in `fields` (empty for a missing child). A reply without markup (empty or plain text) has
// no rows; markup that is not one well-formed element gives no value.
std::optional<QList<QStringList>> read(const QString &reply, const QString &row, const QStringList &fields);

}  // namespace ReplyRows
