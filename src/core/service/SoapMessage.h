#pragma once
// SOAP 1.1 messages of a document/literal operation: the request envelope and the reading
// of its reply. Values are written and read through the XML stream classes, so every value
// is escaped on the way out and unescaped on the way in.

#include "core/service/ServiceDescription.h"

#include <QByteArray>
#include <QString>
#include <QVariantList>

namespace SoapMessage {

inline const QString EnvelopeNs = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");

// Text of one argument as the XML Schema types write it: text as it is, integers in
// decimal, reals in the shortest digits that read back the same, in plain notation without
// exponent (whole values as plain integers; "NaN", "INF", "-INF"), booleans "true" or "false".
QString valueText(const QVariant &value);

// The request envelope: the operation's wrapper with one parameter element per argument,
// in the description's order. `arguments` must hold as many values as there are parameters.
QByteArray request(const ServiceDescription::Operation &op, const QVariantList &arguments);

struct Reply {
    enum class Kind { Result, Fault, Unreadable };
    Kind kind = Kind::Unreadable;
    QString result;       // text of the result element; a null text when it is absent or nil
    QString faultCode;    // Fault only
    QString message;      // faultstring of a Fault, reason of an unreadable reply
};

// Reads the reply to `op`. A body that is not a SOAP 1.1 envelope holding either a Fault or
// the operation's response wrapper is unreadable.
Reply read(const QByteArray &body, const ServiceDescription::Operation &op);

}  // namespace SoapMessage
