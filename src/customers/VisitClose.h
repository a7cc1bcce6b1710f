#pragma once
// Closing a visit: the visit becomes the current document and one visit row (Header of
// type V, no lines) is written in a single transaction.

#include <QDateTime>
#include <QString>
#include <QVariantList>

struct VisitCloseRequest {
    QString databasePath;  // the dashboard opens a connection of its own for the close
    double customerCode = 0;
    QString customerName;  // the dashboard's name label
    QString remark;        // the typed reason, empty from the exit button
    QString startTime;     // Startime of Globals
    QDateTime now = QDateTime::currentDateTime();
};

struct VisitCloseResult {
    bool ok = false;
    qint64 number = 0;
    // Where a failure stopped: 0 opening the database or reading the number, 1 to 4
    // replacing the current document and building the row, 6 inserting it.
    int step = 0;
    QString error;
    // The driver's text, a blank and the step.
    QString message() const { return error + QLatin1Char(' ') + QString::number(step); }
};

namespace VisitClose {

// The 26 values of the visit row in the stored column order of Header.
QVariantList rowValues(const VisitCloseRequest &request, qint64 number);

// Numbers the visit by TypeNumbering, replaces Ord of Order by the visit header, sets
// CustomerPL of Connection to "0" and inserts the row. Nothing is written when it fails;
// the visit state of Globals is the caller's.
VisitCloseResult run(const VisitCloseRequest &request);

}  // namespace VisitClose
