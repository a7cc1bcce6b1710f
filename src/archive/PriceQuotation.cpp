/*
 * Gathers the document in memory and the values a screen has read into a receipt label and sends
 * it as one print job. values() only copies and formats; print() marks the header, reads the
 * printer setup, builds the label and hands it over.
 */
#include "archive/PriceQuotation.h"

#include "core/DocumentKinds.h"
#include "core/Text.h"
#include "core/print/PrintOrder.h"
#include "core/print/PrintTarget.h"

DocumentReceiptValues PriceQuotation::values(const OrderClass &doc, const Screen &screen, const QString &mark,
                                             const QString &title, const ConfigTables::PrinterSetup &setup,
                                             const QDateTime &now) {
    DocumentReceiptValues v;
    v.companyName = screen.companyName;
    v.vatNumber = screen.vatNumber;
    v.salesManName = screen.salesManName;
    v.number = doc.Hdr.Code;
    v.customerName = doc.Hdr.CustName;
    v.lines = doc.Stock.lines();
    v.totalText = screen.totalText;
    v.remarks = doc.Hdr.Remarks;
    v.mark = mark;
    v.title = title;
    v.approvedOrder = doc.Hdr.Type == typeLetter(DocumentType::ApprovedOrder);
    // Date and time come from the same `now`, so a print around midnight cannot pair one day's
    // date with the next day's time.
    v.printDate = DisplayDate(now.date());
    v.printTime = TimeText(now.time());
    v.setup = setup;
    return v;
}

bool PriceQuotation::print(OrderClass &doc, const Screen &screen, const QString &mark, const QString &title,
                           const QDateTime &now) {
    if (screen.printer.isEmpty()) return false;
    const ConfigTables::PrinterSetup setup = ConfigTables::readPrinterSetup();
    // Changes the caller's own document, and the marks stay after printing, whether or not the
    // print succeeds.
    doc.Hdr.Device = 1;
    doc.Hdr.Status = int(DocumentStatus::EditingInMemory);
    const QString zpl = DocumentReceiptLabel::build(values(doc, screen, mark, title, setup, now));
    try {
        PrintOrder().Print(zpl, PrintTarget::document(screen.printer));
    } catch (...) {
        // A failed print is not reported: the quotation shows no message.
    }
    return true;
}
