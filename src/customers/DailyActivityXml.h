#pragma once
// The payload that carries one daily visit report to the server.

#include <QSqlRecord>
#include <QString>

namespace DailyActivityXml {

// The payload of `report`, a DailyReport row with its columns by name. Serial and Sts
// stay on the device.
QString build(const QSqlRecord &report);

}  // namespace DailyActivityXml
