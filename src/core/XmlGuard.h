#pragma once
// The reader's own calls for what we read from outside (the dataset, the service's replies and
// its description), refusing any document type declaration. Qt takes a DTD anywhere in a
// document and expands its entities where they are referenced: a few bytes may stand for
// hundreds of megabytes, or for a file of the device. No message of ours carries one. Each call
// does what QXmlStreamReader's call of the same name does, but at a DTD token it raises the
// reader's error (refusal()) before anything declared there is used.

#include <QString>
#include <QXmlStreamReader>

namespace XmlGuard {

QString refusal();
// The reader stopped at a document type declaration.
bool refused(const QXmlStreamReader &xml);

// For a text that a document model reads whole: whether it holds a DTD, looked for token by
// token and nothing expanded (the model would expand its entities as it builds the tree).
bool declaresDocumentType(const QString &text);

QXmlStreamReader::TokenType readNext(QXmlStreamReader &xml);
bool readNextStartElement(QXmlStreamReader &xml);
void skipCurrentElement(QXmlStreamReader &xml);
QString readElementText(QXmlStreamReader &xml,
                        QXmlStreamReader::ReadElementTextBehaviour behaviour = QXmlStreamReader::ErrorOnUnexpectedElement);

}  // namespace XmlGuard
