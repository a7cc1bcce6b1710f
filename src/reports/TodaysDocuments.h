#pragma once
// Today's documents: every Header row of one stored day whose customer is known, of any type
// and status, with the names of its type and status and its total before discounts.

#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace TodaysDocuments {

struct Row {
    QString Status;    // status name; empty for 5 and unknown values
    QString Type;
    QString TypeName;  // empty for an unknown letter
    int Checked = 1;
    QString Code;
    QString Name;      // CustName of the document
    QString Dat;
    QString Total;     // whole number; empty for a document without lines
    QString Remarks;
};

// The documents of the local day of `now`; nothing when the query fails.
std::optional<QList<Row>> read(const QSqlDatabase &db, const QDateTime &now);

}  // namespace TodaysDocuments
