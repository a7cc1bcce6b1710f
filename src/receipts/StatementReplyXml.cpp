#include "receipts/StatementReplyXml.h"

#include <QXmlStreamReader>

namespace {
Statemnt readRow(QXmlStreamReader &xml) {
    Statemnt row;
    QString code;
    QString type;
    while (xml.readNextStartElement()) {
        const QStringView name = xml.name();
        const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        if (name == u"date") row.Dat = text;
        else if (name == u"credit") row.Credit = text;
        else if (name == u"debit") row.Debit = text;
        else if (name == u"note") row.Remarks = text;
        else if (name == u"start_date") row.RunningBalance = text;
        else if (name == u"code") code = text;
        else if (name == u"type") type = text;
    }
    row.TransType = code + u' ' + type;
    return row;
}
}  // namespace

std::optional<QList<Statemnt>> StatementReplyXml::parse(const QString &reply) {
    QList<Statemnt> rows;
    // A text without any markup is a reply without rows, not a broken one.
    if (!reply.contains(u'<')) return rows;
    QXmlStreamReader xml(reply);
    if (xml.readNextStartElement()) {
        while (xml.readNextStartElement()) {
            if (xml.name() == u"Table1")
                rows.append(readRow(xml));
            else
                xml.skipCurrentElement();
        }
    }
    while (!xml.atEnd() && !xml.hasError()) xml.readNext();
    if (xml.hasError()) return std::nullopt;
    return rows;
}
