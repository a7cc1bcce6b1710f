/*
 * Collects the receipt's contents from the document, the settings, the shown texts and the
 * receipt's mark and title, then builds the label and sends it to the configured printer. values()
 * does the collecting and print() the sending.
 */
#include "checkout/CheckoutPrint.h"

#include "core/DocumentKinds.h"
#include "core/Text.h"
#include "core/database/ConfigTables.h"
#include "core/print/PrintOrder.h"
#include "core/print/PrintTarget.h"
#include "core/records/OrderClass.h"

namespace CheckoutPrint {

DocumentReceiptValues values(const OrderClass &doc, const CheckoutSettings &settings, const Shown &shown,
                             const CheckoutRoute::Receipt &receipt, const QDateTime &now) {
    // Designated initialisers must follow the order in which the struct declares its fields. The
    // total is the text passed in, not a new sum of the lines, so the paper agrees with that text.
    return {.companyName = settings.companyName,
            .vatNumber = settings.vatNumber,
            .salesManName = settings.salesManName,
            .number = doc.Hdr.Code,
            .customerName = doc.Hdr.CustName,
            .lines = doc.Stock.lines(),
            .totalText = shown.totalText,
            .remarks = shown.remarks,
            .mark = receipt.mark,
            .title = receipt.title,
            .approvedOrder = doc.Hdr.Type == typeLetter(DocumentType::ApprovedOrder),
            .printDate = DisplayDate(now.date()),
            .printTime = TimeText(now.time()),
            .setup = ConfigTables::readPrinterSetup()};
}

void print(const OrderClass &doc, const CheckoutSettings &settings, const Shown &shown,
           const CheckoutRoute::Receipt &receipt) {
    // Without a printer this returns before the printer setup is read or a label is built.
    if (!settings.hasPrinter()) return;
    const DocumentReceiptValues v = values(doc, settings, shown, receipt, QDateTime::currentDateTime());
    PrintOrder().Print(DocumentReceiptLabel::build(v), PrintTarget::document(settings.printer));
}

}  // namespace CheckoutPrint
