/*
 * Translates a tile's action into a DashStep, a plain record of what to do next, without opening
 * anything itself. plan chooses the step, and the small builders above it fill in just the fields
 * that kind of step needs, leaving the rest at their defaults. The functions after it map an entry
 * mode, a device setting or a tab index to a view name. No state is held, so the result depends on
 * the arguments alone.
 */
#include "customers/DashActions.h"

#include "core/DocumentKinds.h"
#include "customers/DashTiles.h"
#include "customers/DashboardHost.h"

namespace {
// entryMode stays 0 here; a caller that needs a mode sets it on the returned step.
DashStep start(const QString &type, const QString &frame, int opp = -1) {
    DashStep s;
    s.kind = DashStep::StartDocument;
    s.type = type;
    s.view = frame;
    s.opp = opp;
    return s;
}

DashStep kindOnly(DashStep::Kind kind) {
    DashStep s;
    s.kind = kind;
    return s;
}

DashStep tab(int index, const QString &documentType = {}) {
    DashStep s;
    s.kind = DashStep::SelectTab;
    s.tab = index;
    s.documentType = documentType;
    return s;
}

DashStep push(DashStep::Kind kind, const QString &view, bool codeOnly = false) {
    DashStep s;
    s.kind = kind;
    s.view = view;
    s.codeOnly = codeOnly;
    return s;
}
}  // namespace

namespace DashActions {

// An action without a case gives a default DashStep, whose kind is Nothing, so the caller needs no
// check of its own beforehand.
DashStep plan(int action) {
    switch (action) {
    case DashAction::Order:
    case DashAction::OrderGrid: {
        DashStep s = kindOnly(DashStep::AskVisitType);
        // The step names no frame, only the mode: orderFrame turns 4 into TestGrid and 2 into
        // gridTab.
        s.entryMode = action == DashAction::Order ? 4 : 2;
        return s;
    }
    case DashAction::CashReceipt:
    case DashAction::ChequeReceipt: {
        DashStep s = push(DashStep::Receipt, QStringLiteral("PaymentTab"));
        s.receiptKind = action == DashAction::CashReceipt ? 1 : 2;
        return s;
    }
    case DashAction::VisitClose: return kindOnly(DashStep::CloseVisit);
    case DashAction::Statement: return kindOnly(DashStep::Statement);
    case DashAction::Cheques: return tab(DashboardHost::ChequesTab);
    case DashAction::Count:
    // Both counts share the document type and the frame; only opp tells them apart, 0 for Count
    // and 1 for CompetitorCount.
    case DashAction::CompetitorCount:
        return start(typeLetter(DocumentType::Count), QStringLiteral("CountingTab"),
                     action == DashAction::Count ? 0 : 1);
    case DashAction::Return: return start(typeLetter(DocumentType::Return), QStringLiteral("gridTab"));
    case DashAction::BarcodeSale: {
        // No visit-type question: the van sale starts at once.
        DashStep s = start(typeLetter(DocumentType::Order), orderFrame(3));
        // Must agree with the mode given to orderFrame above, or the frame and the step would name
        // different modes.
        s.entryMode = 3;
        return s;
    }
    case DashAction::CustomerInfo: return kindOnly(DashStep::ShowCard);
    case DashAction::OrderArchive:
        // The only tab step here that carries a document type, because the history tab lists one
        // type at a time.
        return tab(DashboardHost::HistoryTab, typeLetter(DocumentType::Order));
    case DashAction::CountArchive: return tab(DashboardHost::CountArchiveTab);
    case DashAction::Photo: return push(DashStep::Push, QStringLiteral("Attachment"));
    case DashAction::Aging: return tab(DashboardHost::AgingTab);
    case DashAction::SuggestedOrder:
        return start(typeLetter(DocumentType::SuggestedOrder), QStringLiteral("ListViewTab"));
    case DashAction::PromoPhotos: return push(DashStep::Push, QStringLiteral("Gallery"), true);
    case DashAction::Tasks: return tab(DashboardHost::NotesTab);
    case DashAction::Invoice:
        return start(typeLetter(DocumentType::SalesInvoice), QStringLiteral("ListViewTab"));
    case DashAction::ReceiptArchive:
        return push(DashStep::PushForCustomer, QStringLiteral("PaymentHistory"));
    case DashAction::CustomerTarget:
        return push(DashStep::PushForCustomer, QStringLiteral("CustomerTarget"));
    case DashAction::FamiliesCount: {
        DashStep s = start(typeLetter(DocumentType::FamiliesCount),
                           QStringLiteral("CountingTabCategories"), 1);
        // start marks the step as StartDocument. The kind is changed afterwards so that the check
        // for an existing families count applies, while type, frame and opp 1 stay.
        s.kind = DashStep::FamiliesCount;
        return s;
    }
    default: return {};  // the faces count among them
    }
}

// Any mode other than 3 and 4, including an unset 0, ends in the grid.
QString orderFrame(int entryMode) {
    return entryMode == 4   ? QStringLiteral("TestGrid")
           : entryMode == 3 ? QStringLiteral("VanSaleTab")
                            : QStringLiteral("gridTab");
}

QString statementView(int opStatement) {
    return opStatement == 1 ? QStringLiteral("StatementOfAccount")
                            : QStringLiteral("StatemntOfAcVelqa");
}

// newerAging matters for AgingTab alone. An index outside the known ones also gets the blank page,
// so the result is never empty.
QString tabView(int index, bool newerAging) {
    switch (index) {
    case DashboardHost::CardTab: return QStringLiteral("CustomerCardView");
    case DashboardHost::HistoryTab: return QStringLiteral("CustomerHistoryMain");
    case DashboardHost::LocationTab: return QStringLiteral("LocationView");
    case DashboardHost::ChequesTab: return QStringLiteral("ChequeTrans");
    case DashboardHost::EditTab: return QStringLiteral("EditCustomersView");
    case DashboardHost::NotesTab: return QStringLiteral("CustomerNotesView");
    case DashboardHost::AgingTab: return newerAging ? QStringLiteral("AgingNew") : QStringLiteral("Agein");
    case DashboardHost::CountArchiveTab: return QStringLiteral("CountingArchive");
    default: return QStringLiteral("DashBlankTab");
    }
}

}  // namespace DashActions
