/*
 * Covers the upload of new customers from selection to clearing their mark. waiting() picks the
 * rows with Sync 1, build() turns them into the request text and collects their codes,
 * confirmedCount() reads the server's reply, and markSent() takes such a list of codes and clears
 * the mark. markSent() belongs after the server has accepted the customers, because it also
 * empties the signatures, which a later upload could then no longer carry.
 */
#include "customers/NewCustomersXml.h"

#include "core/Sql.h"
#include "core/XmlGuard.h"
#include "sync/PayloadXml.h"

#include <QXmlStreamReader>

namespace NewCustomersXml {

namespace {
// Child elements of a customer, in the order the server reads them; each names its column
// except Result (always 0), SalesMan (the device) and OldCode (Code again).
constexpr const char *kColumns[] = {"Code",    "CompanyType", "RegNo",   "IdNo",   "Managername",
                                    "City",    "Fax",         "Mobile",  "PaymentType",
                                    "Auth1",   "Auth1Id",     "Auth2",   "Auth2Id", "Sign1",
                                    "Sign2"};
}  // namespace

// Adds each row's code to p.codes in the same pass that writes its element, so the list matches
// the text exactly. With no rows the result is an empty Customers element and an empty list.
Payload build(const QList<QSqlRecord> &customers, const QVariant &salesMan) {
    Payload p;
    p.text = QStringLiteral(" <Customers>");
    for (const QSqlRecord &r : customers) {
        p.text += QLatin1String("<Customer>");
        for (const char *column : kColumns)
            PayloadXml::appendElement(p.text, QLatin1StringView(column), r.value(QLatin1String(column)));
        PayloadXml::appendElement(p.text, QLatin1StringView("Result"), 0);
        PayloadXml::appendElement(p.text, QLatin1StringView("Name"), r.value(QStringLiteral("Name")));
        PayloadXml::appendElement(p.text, QLatin1StringView("Address"), r.value(QStringLiteral("Address")));
        PayloadXml::appendElement(p.text, QLatin1StringView("Telephone"), r.value(QStringLiteral("Telephone")));
        PayloadXml::appendElement(p.text, QLatin1StringView("SalesMan"), salesMan);
        PayloadXml::appendElement(p.text, QLatin1StringView("OldCode"), r.value(QStringLiteral("Code")));
        p.text += QLatin1String("</Customer>");
        p.codes << r.value(QStringLiteral("Code"));
    }
    p.text += QLatin1String(" </Customers>");
    return p;
}

Payload build(const QSqlDatabase &db, const QVariant &salesMan) {
    // Passes false, so customers without a route row are sent as well.
    return build(waiting(db, false), salesMan);
}

QList<QSqlRecord> waiting(const QSqlDatabase &db, bool listedOnly) {
    return Sql::select(db, listedOnly
                               ? QStringLiteral("SELECT * FROM Customers WHERE Sync = 1 AND Code IN "
                                                "(SELECT Customer FROM SalesManCustomers) ORDER BY Code")
                               : QStringLiteral("SELECT * FROM Customers WHERE Sync = 1 ORDER BY Code"));
}

// Depth is 1 inside the root, so only elements that start at depth 2 count. A reply with two
// Customer elements under the root, one of them holding a further Customer, gives 2, as the inner
// one starts at depth 3.
std::optional<int> confirmedCount(const QString &reply) {
    QXmlStreamReader xml(reply);
    int depth = 0;
    int count = 0;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = XmlGuard::readNext(xml);
        if (token == QXmlStreamReader::StartElement) {
            if (++depth == 2 && xml.name() == QLatin1String("Customer")) ++count;
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    // The loop ends on a parse error as well as at the end of the text, so a count gathered before
    // the error is discarded here.
    if (xml.hasError()) return std::nullopt;
    return count;
}

// Leaving early on a failed update skips the commit, so the updates before it are not kept.
bool markSent(const QSqlDatabase &db, const QList<QVariant> &codes, QString *error) {
    Sql::Transaction t(db);
    if (!t.ok()) {
        if (error) *error = QStringLiteral("تعذر بدء الحفظ في قاعدة البيانات");
        return false;
    }
    for (const QVariant &code : codes) {
        if (!Sql::exec(db,
                       QStringLiteral("UPDATE Customers SET Sync = 0, Sign1 = '', Sign2 = '' "
                                      "WHERE Code = :T1 AND Sync = 1"),
                       {{QStringLiteral(":T1"), code}}, error))
            return false;
    }
    return t.commit();
}

}  // namespace NewCustomersXml
