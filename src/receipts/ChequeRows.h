#pragma once
// The customer's cheques as the server reports them (ChequeTrans by checkSource), in date
// order and numbered from 1; name and checkSource stay out of the rows.

#include "core/records/WsItem.h"

#include <QList>
#include <QSqlDatabase>
#include <optional>

class ChequeRows {
public:
    // Nothing when the read fails.
    static std::optional<QList<WsItem>> load(const QSqlDatabase &db, double customerCode);
};
