#pragma once
// The file the resend screen offers to save as "Orders.HTML": a byte-order mark and a one-cell
// table, 113 bytes whatever the list holds (the file has always carried no order).

#include <QByteArray>
#include <QString>

namespace OrdersHtmlExport {

inline constexpr const char *SuggestedName = "Orders.HTML";

QString text();
// The UTF-8 byte-order mark, then the UTF-8 bytes of `text`.
QByteArray withUtf8Bom(const QString &text);
QByteArray bytes();

}  // namespace OrdersHtmlExport
