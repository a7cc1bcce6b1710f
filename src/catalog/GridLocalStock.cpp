#include "catalog/GridLocalStock.h"

#include "core/Sql.h"
#include "core/Text.h"
#include "core/records/Stored.h"
#include "entry/StockCheck.h"

namespace GridLocalStock {

QString read(const QSqlDatabase &db, double itemCode) {
    if (itemCode == 0) return QStringLiteral("0");  // no item selected
    // ItemQTY.Code is TEXT: the code is bound as the text a whole number is stored under.
    const QVariant qty = Sql::scalar(db, QStringLiteral("SELECT QTY FROM ItemQTY WHERE Code = :C"),
                                     {{QStringLiteral(":C"), Stored::number(itemCode)}});
    if (!qty.isValid() || qty.isNull()) return QStringLiteral("0");
    bool ok = false;
    const double v = qty.toDouble(&ok);
    return ok ? NumberText(v) : QStringLiteral("0");
}

void show(StockCheck &check, const QSqlDatabase &db, double itemCode) {
    check.LblItemStock = QStringLiteral("0");
    check.busyShown = true;
    check.stockShown = false;
    check.ICODE = itemCode;
    emit check.changed();
    check.LblItemStock = read(db, itemCode);
    check.stockShown = true;
    check.busyShown = false;
    emit check.changed();
}

}  // namespace GridLocalStock
