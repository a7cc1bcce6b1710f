#pragma once
// The server's warehouse list (answer of GetAllWarehouse): the root's Table children, each
// with its Code and Name, in the server's order. Read by every upload screen.

#include "core/records/WsItem.h"

#include <QList>
#include <QString>
#include <optional>

namespace WarehouseListXml {

// No value for markup that is not well-formed; an answer without markup lists none.
std::optional<QList<WsItem>> read(const QString &reply);

}  // namespace WarehouseListXml
