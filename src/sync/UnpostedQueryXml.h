#pragma once
// The question of the resend screen (GetUnPostedOrders): the device's orders dated from
// 2017-10-01 on, as "<Header>" Order elements (Code, Type, Device) "</Header>", and the
// answer's Order rows, the codes of the orders the server lacks.

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

namespace UnpostedQueryXml {

// No value when the orders cannot be read.
std::optional<QString> build(const QSqlDatabase &db, qint64 device, QString *error = nullptr);

// The codes the answer names; no value for an answer that is not XML.
std::optional<QStringList> missingCodes(const QString &reply);

}  // namespace UnpostedQueryXml
