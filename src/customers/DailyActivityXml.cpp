#include "customers/DailyActivityXml.h"

#include "sync/PayloadXml.h"

namespace DailyActivityXml {

namespace {
// The server reads the elements in this order, which is not the table's.
constexpr const char *kElements[] = {"Dat",       "ModSales",     "CurrentSales",  "CurrentrTarget",
                                     "CurrentBalance", "Collection", "Remarks",    "Customer",
                                     "ModCollection",  "ToDO",       "TodaySales", "MonthlyTarget",
                                     "NextCollection", "NextToDo"};
}  // namespace

QString build(const QSqlRecord &report) {
    QString out = QStringLiteral(" <Header><Order>");
    for (const char *name : kElements)
        PayloadXml::appendElement(out, QLatin1StringView(name), report.value(QLatin1String(name)));
    out += QLatin1String(" </Order> </Header>");
    return out;
}

}  // namespace DailyActivityXml
