#pragma once
// Document types (the Type letter of Header) and document statuses, with the names the
// screens show for them.

#include <QString>
#include <optional>

enum class DocumentType {
    Order,           // O
    SalesInvoice,    // S
    Return,          // X
    SuggestedOrder,  // B
    ApprovedOrder,   // L
    Count,           // C
    FamiliesCount,   // A
    Visit,           // V
    Receipt,         // P
};

QString typeLetter(DocumentType type);
std::optional<DocumentType> documentTypeOf(const QString &letter);
QString documentTypeName(DocumentType type);
// Name of a stored type letter; empty for a letter that is no document type.
QString documentTypeName(const QString &letter);
// Stock sign of a document's lines (InOut): -1 sales invoice, +1 return, 0 otherwise.
int stockSign(const QString &letter);

enum class DocumentStatus {
    NotPosted = 0,
    Posted = 1,
    ReceivedByCompany = 2,
    Issued = 3,
    ApprovedPosted = 5,
    EditingInMemory = 500,  // held in memory only, never stored
};

// Name shown for a stored Status; empty for 5, 500 and any other value.
QString documentStatusName(int status);
