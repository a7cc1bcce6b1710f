#pragma once
// What the online stock check tells the server before it asks: the stored lines of the
// documents not reported yet (StockReportXml), and the order documents it marks as reported
// once the server has them. ItemQTY is read here only as a set of codes, compared as numbers:
// the download's item stock rows and our marker rows (an order's Code alone) alike.

#include <QList>
#include <QSqlDatabase>
#include <QString>

namespace StockReport {

struct Pending {
    // " <Header>", one <Item> per unreported line in storage order, "</Header>".
    QString xml;
    // The order codes unmarked when the lines were read: exactly these are marked on the
    // reply, so an order stored while the report is on its way waits for the next report.
    QList<double> orders;
};

// Nothing to report, or lines that cannot be read, give " <Header></Header>" and no orders.
Pending read(const QSqlDatabase &db);

// Marks the orders in one transaction (those that meanwhile got a row are left alone);
// false, with nothing written, when any insert fails.
bool mark(const QSqlDatabase &db, const QList<double> &orders, QString *error = nullptr);

}  // namespace StockReport
