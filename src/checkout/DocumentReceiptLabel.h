#pragma once
// The document receipt: the label printed for returns, approved orders and confirmed
// orders, and for the customer history's price quotation. Built from explicit values, so
// each caller feeds it from its own source; the frame is the shared ZplLabelFrame.

#include "core/database/ConfigTables.h"
#include "core/records/StockTrans.h"

#include <QList>
#include <QString>

struct DocumentReceiptValues {
    QString companyName;   // Name of Company
    QString vatNumber;     // VATNumber of Company
    QString salesManName;  // SalesManName of Company
    double number = 0;     // Code of the document
    QString customerName;
    QList<StockTrans> lines;  // Bonos, Price, QTY, QTY1, Equivalance, ItemName, in list order
    QString totalText;        // the total as shown (with the cash discount when ticked)
    QString remarks;
    QString mark;   // "أصل", "نسخة" or " "
    QString title;  // "مرتجع مبيعات ", "طلبية", "أصل", "عرض سعر "
    bool approvedOrder = false;  // type L: no VAT number, number, tax total or salesman
    QString printDate;  // "DD/MM/YYYY"
    QString printTime;  // "H:NN:SS"
    ConfigTables::PrinterSetup setup;  // logo, first row, company row, footer
};

namespace DocumentReceiptLabel {

inline constexpr int NameRowLength = 15;  // longer item names take a second row

// 1200 + 45 per line + 35 per line whose name takes two rows.
int labelLength(const QList<StockTrans> &lines);
// The whole ZPL text. With the company row or a footer the length reaches one body row past
// the last row placed, when labelLength falls short of it.
QString build(const DocumentReceiptValues &values);

}  // namespace DocumentReceiptLabel
