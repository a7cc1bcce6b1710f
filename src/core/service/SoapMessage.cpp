/*
 * Turns an operation and its argument values into a SOAP request envelope, and the bytes of a
 * reply back into one Reply. Both directions take their element names from the
 * ServiceDescription::Operation passed in, so nothing about a particular service is fixed here.
 * read moves a single forward-only reader through Envelope and Body, then lends it to readFault or
 * readResponse, which consume the children of the element it stands on. Failures in reading end as
 * a Reply of kind Unreadable that carries the reason.
 */
#include "core/service/SoapMessage.h"

#include "core/Text.h"
#include "core/XmlGuard.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cmath>

namespace {
const QString XsiNs = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");

bool matches(const QXmlStreamReader &xml, const ServiceDescription::Element &e) {
    return xml.namespaceUri() == e.namespaceUri && xml.name() == e.name;
}

SoapMessage::Reply unreadable(const QString &why) {
    SoapMessage::Reply r;
    r.kind = SoapMessage::Reply::Kind::Unreadable;
    r.message = why;
    return r;
}

// Expects the reader on the Fault start tag and takes the children in any order. They are compared
// by local name alone, since SOAP 1.1 leaves faultcode and faultstring unqualified; others, such
// as detail, are skipped with their content.
SoapMessage::Reply readFault(QXmlStreamReader &xml) {
    SoapMessage::Reply r;
    r.kind = SoapMessage::Reply::Kind::Fault;
    while (XmlGuard::readNextStartElement(xml)) {
        if (xml.name() == u"faultcode")
            r.faultCode = XmlGuard::readElementText(xml).trimmed();
        else if (xml.name() == u"faultstring")
            r.message = XmlGuard::readElementText(xml, QXmlStreamReader::IncludeChildElements);
        else
            XmlGuard::skipCurrentElement(xml);
    }
    return r;
}

// The first matching child with a non-null text supplies the result and later ones are skipped. An
// operation without a result element, or a wrapper that lacks it, still yields kind Result, with a
// null text.
SoapMessage::Reply readResponse(QXmlStreamReader &xml, const ServiceDescription::Operation &op) {
    SoapMessage::Reply r;
    r.kind = SoapMessage::Reply::Kind::Result;
    while (XmlGuard::readNextStartElement(xml)) {
        if (op.result && matches(xml, *op.result) && r.result.isNull()) {
            // Attributes belong to the start tag, so they are read before readElementText moves
            // the reader on.
            const bool nil = xml.attributes().value(XsiNs, QStringLiteral("nil")) == u"true";
            const QString text = XmlGuard::readElementText(xml, QXmlStreamReader::IncludeChildElements);
            // Keeps two cases apart: nil gives a null text, while an element that is present but
            // empty gives "", for which isNull() is false.
            r.result = nil ? QString() : text.isNull() ? QStringLiteral("") : text;
        } else {
            XmlGuard::skipCurrentElement(xml);
        }
    }
    return r;
}
}  // namespace

QString SoapMessage::valueText(const QVariant &value) {
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Double:
    case QMetaType::Float: {
        const double v = value.toDouble();
        // XML Schema spells these values its own way, so they are handled before finite values go
        // on to PlainNumberText.
        if (std::isnan(v)) return QStringLiteral("NaN");
        if (std::isinf(v)) return v > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
        // Plain notation: a server that declares the parameter decimal or text refuses "1e+05".
        return PlainNumberText(v);
    }
    default:
        return value.toString();
    }
}

QByteArray SoapMessage::request(const ServiceDescription::Operation &op, const QVariantList &arguments) {
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    // Declared ahead of the start tag, the namespace lands on Envelope under the prefix soap
    // instead of a generated one.
    w.writeNamespace(EnvelopeNs, QStringLiteral("soap"));
    w.writeStartElement(EnvelopeNs, QStringLiteral("Envelope"));
    w.writeStartElement(EnvelopeNs, QStringLiteral("Body"));
    // The wrapper gets a prefix rather than a default namespace, so that unqualified
    // parameter elements stay in no namespace.
    if (!op.request.namespaceUri.isEmpty()) w.writeNamespace(op.request.namespaceUri, QStringLiteral("m"));
    w.writeStartElement(op.request.namespaceUri, op.request.name);
    // The shorter list decides: three parameters with two arguments write the first two elements,
    // and surplus arguments are not sent.
    const qsizetype n = std::min(op.parameters.size(), arguments.size());
    for (qsizetype i = 0; i < n; ++i) {
        const auto &p = op.parameters.at(i);
        w.writeTextElement(p.namespaceUri, p.name, valueText(arguments.at(i)));
    }
    // Also closes the elements still open: wrapper, Body and Envelope.
    w.writeEndDocument();
    return out;
}

SoapMessage::Reply SoapMessage::read(const QByteArray &body, const ServiceDescription::Operation &op) {
    QXmlStreamReader xml(body);
    if (!XmlGuard::readNextStartElement(xml) || xml.namespaceUri() != EnvelopeNs || xml.name() != u"Envelope")
        return unreadable(xml.hasError() ? xml.errorString()
                                         : QStringLiteral("The reply is not a SOAP 1.1 envelope."));
    // Passes over siblings such as Header until Body is found. inBody is tested first, so the
    // reader is not moved off the Body start tag.
    bool inBody = false;
    while (!inBody && XmlGuard::readNextStartElement(xml)) {
        if (xml.namespaceUri() == EnvelopeNs && xml.name() == u"Body")
            inBody = true;
        else
            XmlGuard::skipCurrentElement(xml);
    }
    if (!inBody) return unreadable(xml.hasError() ? xml.errorString() : QStringLiteral("The reply has no SOAP body."));
    if (!XmlGuard::readNextStartElement(xml))
        return unreadable(xml.hasError() ? xml.errorString() : QStringLiteral("The reply's SOAP body is empty."));

    Reply r;
    if (xml.namespaceUri() == EnvelopeNs && xml.name() == u"Fault")
        r = readFault(xml);
    else if (matches(xml, op.response))
        r = readResponse(xml, op);
    else
        return unreadable(QStringLiteral("The reply holds <%1> where <%2> was expected.")
                              .arg(xml.name().toString(), op.response.name));
    // Read to the end so that a truncated or malformed rest is noticed too.
    while (!xml.atEnd()) XmlGuard::readNext(xml);
    // An error here discards the r already filled, so a result or fault from a broken document is
    // not handed out.
    if (xml.hasError()) return unreadable(xml.errorString());
    return r;
}
