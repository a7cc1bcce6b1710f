/*
 * Appends values to a caller's string as XML elements, escaping the text but writing the name as
 * given, so it must already be a valid XML name.
 */
#include "sync/PayloadXml.h"

#include "core/Text.h"

namespace PayloadXml {

// Quotes stay as they are, so the result suits element content, not attribute values.
QString escaped(const QString &text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&': out += QLatin1String("&amp;"); break;
        case u'<': out += QLatin1String("&lt;"); break;
        case u'>': out += QLatin1String("&gt;"); break;
        default:
            // XML 1.0 forbids these characters even as references, so they are dropped: U+0001
            // vanishes, a tab stays.
            if (c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') break;
            if (c.unicode() == 0xFFFE || c.unicode() == 0xFFFF) break;
            out += c;
        }
    }
    return out;
}

void appendElement(QString &out, QLatin1StringView name, const QVariant &value) {
    out += u'<';
    out += name;
    out += u'>';
    out += escaped(PayloadText(value));
    out += QLatin1String("</");
    out += name;
    out += u'>';
}

}  // namespace PayloadXml
