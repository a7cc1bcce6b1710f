/*
 * Builds a constant page with one empty table cell; its text is all ASCII, so encoding adds only
 * the three mark bytes.
 */
#include "sync/OrdersHtmlExport.h"

namespace OrdersHtmlExport {

QString text() {
    return QStringLiteral("<meta charset=windows-1256>"
                          "<table width=100%   border=1 ><tr><td align=center>"
                          "</td>         </tr>     </table>");
}

QByteArray withUtf8Bom(const QString &text) { return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8(); }

QByteArray bytes() { return withUtf8Bom(text()); }

}  // namespace OrdersHtmlExport
