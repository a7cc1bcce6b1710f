#pragma once
// The promotion rules of the item-entry screens, as the rules of the entry core's seam: the
// item bonus and item discount (schemes of Type "3" and "4"), the category discount (Type
// "2") and category bonus (Type "1") of the document's price list, and the category offer.
// A rule writes the panel's bonus and discount, the lines' Bonos and Discount, OpenBonus and
// the pop-up channel of Connection, and may open one pop-up; opening never waits.
//
// Three kinds share the sums, the tier lookup and the offer step:
//   List:  the list entry screen, before the store (all five) and after it (all but the
//          item discount).
//   Older: the older list screen and the counting screens, one pass before the store: the
//          item bonus from Bonses, the older category bonus from BonsesCategories (any
//          level, no price list, GCateg left as the last tap set it, never a take-back) and
//          the offer.
//   Grid:  the grid screen, before the store: the item bonus and item discount alone.
// Each rule is one guarded block: a failed read changes nothing, except that the category
// discount then zeroes the discounts of its lines.

#include "entry/EntryRules.h"

#include <QSqlDatabase>
#include <functional>

class PromotionRules : public EntryRules {
public:
    enum class Kind { List, Older, Grid };

    // Opens a pop-up anchored at the first argument; the second is its close listener.
    using Opener = std::function<void(QWidget *, std::function<void()>)>;
    struct Openers {
        Opener categoryBonus;  // CalloutComp
        Opener offer;          // CallOutOffer
        Opener composite;      // CalloutCompositItem
    };

    // Empty openers open the real callouts.
    explicit PromotionRules(Kind kind = Kind::List, Openers openers = {});

    Kind kind() const { return m_kind; }
    void setDatabase(const QSqlDatabase &db) { m_db = db; }  // default: the shared connection

    void firstPass(EntryRuleContext &ctx, double code, double qty) override;
    void secondPass(EntryRuleContext &ctx, double code, double qty) override;
    void openComposite(EntryRuleContext &ctx, double code) override;

    void CheckBonses(EntryRuleContext &ctx, double code, double qty);
    void CheckBonsesDiscount(EntryRuleContext &ctx, double code, double qty);
    void CheckBonsesCategDiscount(EntryRuleContext &ctx, double code, double qty);
    void CheckBonsesCateg(EntryRuleContext &ctx, double code, double qty);
    void CheckOffersCateg(EntryRuleContext &ctx, double code, double qty);

    // The close listener of a pop-up opened for `ctx`: GBons and GMaxB := 0, then the
    // screen's row refresh. closeHandler for the category-bonus and composite pop-ups,
    // closeoffHandler for the offer pop-up; they act alike.
    static std::function<void()> closeHandler(const EntryRuleContext &ctx);
    static std::function<void()> closeoffHandler(const EntryRuleContext &ctx) { return closeHandler(ctx); }

    // The rules of each kind. The list rules are the installed ones (EntryRules::installed);
    // the older screens and the grid take theirs in EntryOptions::rules.
    static PromotionRules &list();
    static PromotionRules &older();
    static PromotionRules &grid();

private:
    QSqlDatabase db() const;
    void open(const Opener &given, const Opener &real, const EntryRuleContext &ctx);
    void takeBack(EntryRuleContext &ctx, double given, double entitlement);

    Kind m_kind;
    Openers m_openers;
    QSqlDatabase m_db;
};
