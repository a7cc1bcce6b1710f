#pragma once
// Where the dashboard's tiles and tabs lead, without the window: what each DashAction does,
// the entry frame of each entry mode, the statement screen by the device's choice, and the
// screen each tab index of TbDash holds. The dashboard carries the steps out.

#include <QString>

struct DashStep {
    enum Kind {
        Nothing,
        AskVisitType,    // entryMode waits for the visit-type answer, which starts an order
        StartDocument,   // a document of `type` in the entry frame `view`
        FamiliesCount,   // as StartDocument, refused when the customer has a families count
        Receipt,         // PaymentTab for `receiptKind`: 1 cash, 2 cheque
        CloseVisit,      // the close-visit callout
        Statement,       // the statement screen chosen by the device settings
        SelectTab,       // `tab` by the passing rule; `documentType` first goes to LblType
        ShowCard,        // the card, selected directly
        Push,            // `view` with {Nam, Cod}, or {Cod} alone with codeOnly
        PushForCustomer, // Globals takes the customer, then `view` without data
    };
    Kind kind = Nothing;
    QString type;          // StartDocument, FamiliesCount: a DocumentType letter
    QString view;          // the entry frame or the screen pushed
    QString documentType;  // SelectTab: the type the history tab lists
    int entryMode = 0;     // AskVisitType, and the van sale's own mode
    int opp = -1;          // counts: Connection::OPP and the frame's OPP; -1 none
    int receiptKind = 0;
    int tab = -1;
    bool codeOnly = false;
};

namespace DashActions {

// The step a tile's action runs; Nothing for an action without effect (the faces count too).
DashStep plan(int action);

// The entry frame an order opens in: 4 the list entry, 3 the van sale, else the grid.
QString orderFrame(int entryMode);

// OpStatement of DeviceInfo: 1 the local statement, anything else the back-office one.
QString statementView(int opStatement);

// The screen registered at a tab index of TbDash; indexes that no tile selects hold a blank page.
QString tabView(int index, bool newerAging);

}  // namespace DashActions
