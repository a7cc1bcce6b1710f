/*
 * Picks the one next step for a saved document, and supplies receipt marks and titles and the
 * customer data handed to other screens. It keeps no state and only reads its arguments, so
 * carrying the step out, and dropping the document afterwards, is left to the caller.
 */
#include "checkout/CheckoutRoute.h"

#include "core/DocumentKinds.h"
#include "core/records/OrderClass.h"
#include "core/records/Stored.h"

namespace CheckoutRoute {

Step after(const OrderClass &doc, const CheckoutSettings &settings) {
    const auto is = [&](DocumentType type) { return doc.Hdr.Type == typeLetter(type); };
    // The order of the tests is part of the rule: with chooseLines set, even a return with a
    // printer goes to the chooser and gets no ReturnPrints step.
    if (settings.chooseLines) return Step::ChooseLines;
    if (is(DocumentType::SuggestedOrder)) return Step::SuggestedToOrder;
    // Without a printer there is nothing to ask, so an order falls through to the upload hub.
    if (is(DocumentType::Order) && settings.confirmPrint && settings.hasPrinter()) return Step::ConfirmPrint;
    if (is(DocumentType::Return) && settings.hasPrinter()) return Step::ReturnPrints;
    // Loaded at the warehouse, it prints its copy (when it can) and goes home either way.
    if (is(DocumentType::ApprovedOrder) && (doc.LoadingAtWarehouse || settings.hasPrinter()))
        return Step::ApprovedPrint;
    return Step::UploadHub;
}

Receipt returnOriginal() { return {QStringLiteral("أصل"), QStringLiteral("مرتجع مبيعات ")}; }
Receipt returnCopy() { return {QStringLiteral("نسخة"), QStringLiteral("مرتجع مبيعات ")}; }
Receipt approvedOrder(bool loadingAtWarehouse) {
    return {loadingAtWarehouse ? QStringLiteral("نسخة") : QStringLiteral("أصل"), QStringLiteral("طلبية")};
}
Receipt confirmedOrder() { return {QStringLiteral(" "), QStringLiteral("أصل")}; }

QVariantMap nameAndCode(const Header &h) {
    return {{QStringLiteral("Nam"), h.CustName}, {QStringLiteral("Cod"), Stored::number(h.Customer)}};
}

QVariantMap countingTabData(const Header &h, double opp) {
    QVariantMap data = nameAndCode(h);
    data.insert(QStringLiteral("OPP"), Stored::number(opp));
    return data;
}

}  // namespace CheckoutRoute
