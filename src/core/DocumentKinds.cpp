/*
 * Keeps document types, their stored letters and their Arabic names in one table, which the
 * lookups in both directions scan. Going from a type always yields a row, while going from a
 * letter can yield nothing, and the callers turn that into an empty name or a sign of 0.
 */
#include "core/DocumentKinds.h"

#include <array>

namespace {

struct TypeEntry {
    DocumentType type;
    char letter;
    const char *name;  // UTF-8
};

// Order must stay first, since entry() falls back to the front row. The array size is written out,
// so a new type needs both a row and a larger count.
constexpr std::array<TypeEntry, 9> Types{{
    {DocumentType::Order, 'O', "طلبية"},
    {DocumentType::SalesInvoice, 'S', "فاتورة مبيعات"},
    {DocumentType::Return, 'X', "مرتجع"},
    {DocumentType::SuggestedOrder, 'B', "طلبية مقترحة"},
    {DocumentType::ApprovedOrder, 'L', "طلبية مصدقة"},
    {DocumentType::Count, 'C', "تعداد"},
    {DocumentType::FamiliesCount, 'A', "تعداد وجوه"},
    {DocumentType::Visit, 'V', "زيارة"},
    {DocumentType::Receipt, 'P', "سند قبض"},
}};

const TypeEntry &entry(DocumentType type) {
    for (const auto &e : Types)
        if (e.type == type) return e;
    return Types.front();
}

}  // namespace

QString typeLetter(DocumentType type) { return QString(QLatin1Char(entry(type).letter)); }

std::optional<DocumentType> documentTypeOf(const QString &letter) {
    // Also guards at(0) against an empty string. The match is exact, so "o" is not an order.
    if (letter.size() != 1) return std::nullopt;
    for (const auto &e : Types)
        if (letter.at(0) == QLatin1Char(e.letter)) return e.type;
    return std::nullopt;
}

QString documentTypeName(DocumentType type) { return QString::fromUtf8(entry(type).name); }

QString documentTypeName(const QString &letter) {
    const auto type = documentTypeOf(letter);
    return type ? documentTypeName(*type) : QString();
}

int stockSign(const QString &letter) {
    const auto type = documentTypeOf(letter);
    // An empty optional equals neither type, so an unknown letter falls through to 0.
    if (type == DocumentType::SalesInvoice) return -1;
    if (type == DocumentType::Return) return 1;
    return 0;
}

QString documentStatusName(int status) {
    switch (status) {
    case int(DocumentStatus::NotPosted): return QStringLiteral("غير مرحل");
    case int(DocumentStatus::Posted): return QStringLiteral("مرحل ");
    case int(DocumentStatus::ReceivedByCompany): return QStringLiteral("مستقبل في الشركة");
    case int(DocumentStatus::Issued): return QStringLiteral("صدر");
    default: return {};
    }
}
