/*
 * Passes each line's tick to CheckoutStore under the document's code, type and item code; no lines
 * counts as success.
 */
#include "checkout/ReportLineChoice.h"

#include "checkout/CheckoutStore.h"

namespace ReportLineChoice {

bool save(const QSqlDatabase &db, const OrderClass &doc, QString *error) {
    for (const StockTrans &line : doc.Stock)
        if (!CheckoutStore::setShowInReport(db, doc.Hdr.Code, doc.Hdr.Type, line.ItemCode, line.CK == 1, error))
            return false;
    return true;
}

}  // namespace ReportLineChoice
