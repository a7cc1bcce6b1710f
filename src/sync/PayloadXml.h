#pragma once
// The writer of our upload payloads. The server compares them as plain text, so they are
// built piece by piece: fixed pieces as given, each value escaped and between its tags.

#include <QString>
#include <QVariant>

namespace PayloadXml {

// `text` with "&", "<" and ">" as entity references, and without the control characters
// that XML 1.0 cannot carry (they would make the whole payload unreadable).
QString escaped(const QString &text);

// Appends <name>value</name>; the value is written as PayloadText writes it ("null" for
// NULL, numbers in their shortest form), then escaped.
void appendElement(QString &out, QLatin1StringView name, const QVariant &value);

}  // namespace PayloadXml
