#pragma once
// The upload message of one saved document (SaveOrdersNew): " <Header>", one Order element
// holding the header's 26 children and one Item per line, " </Header>". The server compares
// the message as text, so every piece is written exactly; values go through PayloadXml.

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

namespace DocumentUploadXml {

// The bare root: the message of no document.
inline constexpr const char *EmptyMessage = " <Header> </Header>";

struct Message {
    enum class Outcome {
        Ready,     // `text` is the message
        NoHeader,  // no unsent header of that key with a stored customer
        NoLines,   // a receipt, count or stock document without lines
        Failed,    // a query failed; `error` holds the driver's text
    };
    Outcome outcome = Outcome::Failed;
    QString text;
    QString error;
};

// The message of the unsent document (`type`, `code`), sent as device `device`.
Message build(const QSqlDatabase &db, const QString &type, const QVariant &code, qint64 device);

}  // namespace DocumentUploadXml
