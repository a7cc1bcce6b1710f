#pragma once
// The back-office statement rows that the download stored for a customer (VelqaStatement by
// Lin), carried as the same records as the live rows so that one list row shows both.

#include "receipts/Statemnt.h"

#include <QList>
#include <QSqlDatabase>
#include <optional>

class VelqaStatementRows {
public:
    // Rows of `customerCode`, fields as stored; nothing when the read fails.
    static std::optional<QList<Statemnt>> load(const QSqlDatabase &db, double customerCode);

    // What a tap on `row` hands the document lines: {Cod: TransType, Total: Debit, or Credit
    // when Debit is empty}.
    static QVariantMap detailData(const Statemnt &row);
};
