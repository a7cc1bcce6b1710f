/*
 * Maps a document header to and from its row in the database. storedValues() gives the save a map
 * of column names to values, and fromStored() rebuilds a smaller set of fields from a row. The two
 * are not mirror images: several stored values come from constants or from Globals instead of the
 * header, so a header written and read back is not the same header.
 */
#include "core/records/Header.h"

#include "core/Globals.h"
#include "core/records/Stored.h"

const QStringList &Header::columns() {
    // Built once on the first call, so the returned reference stays valid for the rest of the
    // program.
    static const QStringList names{
        QStringLiteral("Code"),        QStringLiteral("Type"),     QStringLiteral("Customer"),
        QStringLiteral("Dat"),         QStringLiteral("Remarks"),  QStringLiteral("Tim"),
        QStringLiteral("Status"),      QStringLiteral("Device"),   QStringLiteral("Curr"),
        QStringLiteral("Rate"),        QStringLiteral("CustName"), QStringLiteral("WareHouse"),
        QStringLiteral("VAT"),         QStringLiteral("Sign"),     QStringLiteral("Discount"),
        QStringLiteral("nTime"),       QStringLiteral("OutTime"),  QStringLiteral("XGPS"),
        QStringLiteral("YGPS"),        QStringLiteral("PayMethod"), QStringLiteral("Warehouse2"),
        QStringLiteral("Remarks2"),    QStringLiteral("VisitType"), QStringLiteral("NewCurrency"),
        QStringLiteral("NewRate"),     QStringLiteral("IdNumber")};
    return names;
}

QVariantMap Header::storedValues(bool loadingAtWarehouse) const {
    using Stored::number;
    // Type L with the flag set gives 1; L without it, or another type with it, gives 0. The Status
    // field is not consulted.
    const int stored = (loadingAtWarehouse && Type == QLatin1String("L")) ? 1 : 0;
    // Texts are stored "" when empty, never NULL: the upload would send NULL as "null".
    return Stored::withoutNullTexts({
        {QStringLiteral("PayMethod"), number(PaymentMethod)},
        {QStringLiteral("Code"), number(Code)},
        {QStringLiteral("VisitType"), VisitType},
        {QStringLiteral("Remarks2"), Remarks2},
        {QStringLiteral("Type"), Type},
        {QStringLiteral("Customer"), number(Customer)},
        {QStringLiteral("Dat"), Dat},
        {QStringLiteral("Remarks"), Remarks},
        {QStringLiteral("nTime"), Tim},
        {QStringLiteral("Status"), stored},
        {QStringLiteral("Device"), Device},
        {QStringLiteral("VAT"), number(VAT)},
        {QStringLiteral("WareHouse"), WareHouse},
        {QStringLiteral("CustName"), CustName},
        {QStringLiteral("Rate"), number(Rate)},
        {QStringLiteral("Curr"), Curr},
        {QStringLiteral("Discount"), 0},
        {QStringLiteral("XGPS"), number(Globals::GlobalX)},
        {QStringLiteral("YGPS"), number(Globals::GlobalY)},
        {QStringLiteral("Warehouse2"), number(Warehouse2)},
    });
}

Header Header::fromStored(const QSqlRecord &row) {
    using Stored::column;
    Header h;
    auto text = [&](const char *name, QString &field) {
        const QVariant v = column(row, QString::fromLatin1(name));
        // An invalid variant leaves the field at its start value, so a query that selects only
        // some of the columns can be used too.
        if (v.isValid()) field = Stored::readText(v);
    };
    auto real = [&](const char *name, double &field) {
        const QVariant v = column(row, QString::fromLatin1(name));
        // NoValue is handed over as the fallback, the same value these fields start with.
        if (v.isValid()) field = Stored::readNumber(v, NoValue);
    };
    real("Code", h.Code);
    text("Type", h.Type);
    real("Customer", h.Customer);
    text("CustName", h.CustName);
    text("Dat", h.Dat);
    text("Remarks", h.Remarks);
    text("Remarks2", h.Remarks2);
    // storedValues() puts the in-memory Tim under nTime, but this reads the Tim column, so a
    // reloaded header carries the save time and not the time the document was started.
    text("Tim", h.Tim);
    return h;
}
