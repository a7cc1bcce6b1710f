/*
 * Turns the server's XML reply into statement rows. parse() steps into the root element, hands
 * each Table1 child to readRow() and gives either the whole list or nothing.
 */
#include "receipts/StatementReplyXml.h"

#include "core/XmlGuard.h"

#include <QXmlStreamReader>

namespace {
// Expects the reader on the Table1 start tag and uses up its children, so parse() can go on with
// the next sibling.
Statemnt readRow(QXmlStreamReader &xml) {
    Statemnt row;
    QString code;
    QString type;
    while (XmlGuard::readNextStartElement(xml)) {
        const QStringView name = xml.name();
        const QString text = XmlGuard::readElementText(xml, QXmlStreamReader::IncludeChildElements);
        // Element names and fields differ: note fills Remarks and start_date fills RunningBalance.
        if (name == u"date") row.Dat = text;
        else if (name == u"credit") row.Credit = text;
        else if (name == u"debit") row.Debit = text;
        else if (name == u"note") row.Remarks = text;
        else if (name == u"start_date") row.RunningBalance = text;
        else if (name == u"code") code = text;
        else if (name == u"type") type = text;
    }
    // Code "12" and type "INV" give "12 INV"; the space stays even when one of them is missing.
    row.TransType = code + u' ' + type;
    return row;
}
}  // namespace

std::optional<QList<Statemnt>> StatementReplyXml::parse(const QString &reply) {
    QList<Statemnt> rows;
    // A text without any markup is a reply without rows, not a broken one.
    if (!reply.contains(u'<')) return rows;
    QXmlStreamReader xml(reply);
    if (XmlGuard::readNextStartElement(xml)) {
        while (XmlGuard::readNextStartElement(xml)) {
            if (xml.name() == u"Table1")
                rows.append(readRow(xml));
            else
                XmlGuard::skipCurrentElement(xml);
        }
    }
    while (!xml.atEnd() && !xml.hasError()) XmlGuard::readNext(xml);
    // Reading on to the end first brings out errors behind the last row too; an error drops the
    // rows already read.
    if (xml.hasError()) return std::nullopt;
    return rows;
}
