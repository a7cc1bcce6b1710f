/*
 * Wraps the stream reader's calls so that a DTD token ends the reading with an error. readNext()
 * makes the check and the other functions advance through it, so callers must move the reader with
 * these functions too and not with its own.
 */
#include "core/XmlGuard.h"

namespace XmlGuard {

// The text is also the mark by which refused() tells this error from another custom error.
QString refusal() {
    return QStringLiteral("A document type declaration (DOCTYPE) is refused: its entities could stand for "
                          "any amount of text or for a file.");
}

bool refused(const QXmlStreamReader &xml) {
    return xml.error() == QXmlStreamReader::CustomError && xml.errorString() == refusal();
}

bool declaresDocumentType(const QString &text) {
    QXmlStreamReader xml(text);
    // A plain syntax error ends the loop as well; refused() then gives false.
    while (readNext(xml) != QXmlStreamReader::Invalid) {
    }
    return refused(xml);
}

QXmlStreamReader::TokenType readNext(QXmlStreamReader &xml) {
    const QXmlStreamReader::TokenType token = xml.readNext();
    if (token != QXmlStreamReader::DTD) return token;
    xml.raiseError(refusal());
    return QXmlStreamReader::Invalid;
}

bool readNextStartElement(QXmlStreamReader &xml) {
    while (readNext(xml) != QXmlStreamReader::Invalid) {
        if (xml.isEndElement() || xml.isEndDocument()) return false;
        if (xml.isStartElement()) return true;
    }
    return false;
}

void skipCurrentElement(QXmlStreamReader &xml) {
    // depth starts at 1 for the element the reader stands on, whose own end tag brings it to 0.
    for (int depth = 1; depth > 0 && readNext(xml) != QXmlStreamReader::Invalid;) {
        if (xml.isEndElement())
            --depth;
        else if (xml.isStartElement())
            ++depth;
    }
}

QString readElementText(QXmlStreamReader &xml, QXmlStreamReader::ReadElementTextBehaviour behaviour) {
    QString text;
    if (!xml.isStartElement()) return text;
    for (int depth = 1;;) {
        switch (readNext(xml)) {
        case QXmlStreamReader::Characters:
        case QXmlStreamReader::EntityReference:
            if (!xml.text().isEmpty()) text += xml.text();
            break;
        case QXmlStreamReader::EndElement:
            if (--depth == 0) return text;
            break;
        case QXmlStreamReader::StartElement:
            if (behaviour == QXmlStreamReader::IncludeChildElements) {
                ++depth;
            } else if (behaviour == QXmlStreamReader::SkipChildElements) {
                // This reads past the child's end tag, so depth stays as it was.
                skipCurrentElement(xml);
            } else {
                xml.raiseError(QStringLiteral("Expected character data."));
                return text;
            }
            break;
        case QXmlStreamReader::Invalid:
        case QXmlStreamReader::EndDocument:
            return text;
        default:
            break;  // comments and processing instructions
        }
    }
}

}  // namespace XmlGuard
