/*
 * Builds the plan message as one string, an Order element per row that is sent.
 */
#include "reports/MonthlyTargetXml.h"

#include "sync/PayloadXml.h"

namespace MonthlyTargetXml {

QString build(const QList<MonthlyPlanStore::Row> &rows) {
    QString out = QStringLiteral(" <Header>");
    for (const MonthlyPlanStore::Row &r : rows) {
        // The same test as in writeTargets(), so the message carries the rows that the save
        // stores.
        if (MonthlyPlanStore::isZero(r.FinalTarget)) continue;
        out += QLatin1String("<Order>");
        PayloadXml::appendElement(out, QLatin1StringView("FinalTarget"), r.FinalTarget);
        PayloadXml::appendElement(out, QLatin1StringView("CustomerCode"), r.Code);
        out += QLatin1String("</Order>");
    }
    out += QLatin1String(" </Header>");
    return out;
}

}  // namespace MonthlyTargetXml
