#include "entry/ItemView.h"

#include "platform/ViewRegistry.h"

namespace {
// The one place the older checks plug in: each pass goes to the checks installed at that
// moment; a composite tap opens the composite pop-up as on the list entry screen.
struct OlderChecks final : EntryRules {
    void firstPass(EntryRuleContext &ctx, double itemCode, double qty) override {
        EntryRules::older().firstPass(ctx, itemCode, qty);
    }
    void openComposite(EntryRuleContext &ctx, double itemCode) override {
        EntryRules::installed().openComposite(ctx, itemCode);
    }
};

TestListView::Design olderDesign() {
    static OlderChecks checks;
    TestListView::Design d;
    d.olderRows = true;
    d.entry.decimals = 4;
    d.entry.secondPass = false;
    d.entry.rules = &checks;
    return d;
}
}  // namespace

ItemView::ItemView(QWidget *parent) : TestListView(olderDesign(), parent) {}

VX_REGISTER_VIEW(ItemView, "ItemView")
