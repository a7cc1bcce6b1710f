/*
 * Turns the quantity entered for an item into a bonus, a discount or a pop-up. Each pass runs its
 * rules in a fixed order; a rule asks PromotionTiers for the tier reached, or reads the offer
 * tables, and writes its result into the entry context. The context's OpenBonus ties the rules
 * together: once one sets it, later ones open no pop-up, and nothing here clears it. Figures for a
 * pop-up travel through the static fields of Connection, so they are set before the opener is
 * called, and the close listener zeroes GBons and GMaxB again.
 */
#include "promotions/PromotionRules.h"

#include "core/Connection.h"
#include "core/Sql.h"
#include "core/Text.h"
#include "core/records/Header.h"
#include "core/records/StockList.h"
#include "core/records/Stored.h"
#include "promotions/CallOutOffer.h"
#include "promotions/CalloutComp.h"
#include "promotions/CalloutCompositItem.h"
#include "promotions/LinePaths.h"
#include "promotions/PromotionTiers.h"

#include <QSqlRecord>
#include <cmath>

using LinePaths::Relation;
using PromotionTiers::Table;

namespace {
// The list entry screen's rules are in force as soon as the program runs.
[[maybe_unused]] const bool installed = (EntryRules::install(&PromotionRules::list()), true);
// And the older checks, which the older list entry screen runs in its one pass.
[[maybe_unused]] const bool olderInstalled = (EntryRules::installOlder(&PromotionRules::older()), true);

// Line amounts as the list screens keep them.
constexpr int kLineDecimals = 4;
}  // namespace

PromotionRules::PromotionRules(Kind kind, Openers openers) : m_kind(kind), m_openers(std::move(openers)) {}

// Built on the first call, because the constants above already ask for it during static
// initialisation.
PromotionRules &PromotionRules::list() {
    static PromotionRules rules(Kind::List);
    return rules;
}
PromotionRules &PromotionRules::older() {
    static PromotionRules rules(Kind::Older);
    return rules;
}
PromotionRules &PromotionRules::grid() {
    static PromotionRules rules(Kind::Grid);
    return rules;
}

// Looked up at each query, so without a database of its own the object follows a later change of
// the shared connection.
QSqlDatabase PromotionRules::db() const { return m_db.isValid() ? m_db : Connection::sqlConnection; }

// The item rules come first because they set OpenBonus, which then holds back the category
// discount, category bonus and offer pop-up.
void PromotionRules::firstPass(EntryRuleContext &ctx, double code, double qty) {
    CheckBonses(ctx, code, qty);
    if (m_kind != Kind::Older) CheckBonsesDiscount(ctx, code, qty);
    if (m_kind == Kind::Grid) return;
    if (m_kind == Kind::List) CheckBonsesCategDiscount(ctx, code, qty);
    CheckBonsesCateg(ctx, code, qty);
    CheckOffersCateg(ctx, code, qty);
}

// The category discount must precede the category bonus: the latter may set OpenBonus, and the
// discount would then not be written.
void PromotionRules::secondPass(EntryRuleContext &ctx, double code, double qty) {
    if (m_kind != Kind::List) return;
    CheckBonses(ctx, code, qty);
    CheckBonsesCategDiscount(ctx, code, qty);
    CheckBonsesCateg(ctx, code, qty);
    CheckOffersCateg(ctx, code, qty);
}

// Leaves OpenBonus alone, but closing this pop-up still zeroes GBons and GMaxB through the common
// listener.
void PromotionRules::openComposite(EntryRuleContext &ctx, double) {
    open(m_openers.composite, [](QWidget *a, std::function<void()> l) { CalloutCompositItem::open(a, std::move(l)); },
         ctx);
}

// Copies the refresh callback instead of holding the context, since the pop-up may close after the
// context is gone. The figures are zeroed before the refresh runs.
std::function<void()> PromotionRules::closeHandler(const EntryRuleContext &ctx) {
    return [refresh = ctx.popupClosed] {
        Connection::GBons = 0;
        Connection::GMaxB = 0;
        if (refresh) refresh();
    };
}

void PromotionRules::open(const Opener &given, const Opener &real, const EntryRuleContext &ctx) {
    (given ? given : real)(ctx.TxtSearch, closeHandler(ctx));
}

// With 2 free per 10, a quantity of 25 gives 25 / 10 x 2 = 5 in the bonus field.
void PromotionRules::CheckBonses(EntryRuleContext &ctx, double code, double qty) {
    const auto tier = PromotionTiers::best(db(), m_kind == Kind::Older ? Table::OlderItemBonus : Table::ItemBonus,
                                           code, ctx.P, ctx.header.CustomerPL, qty);
    if (!tier.applies()) return;  // the field keeps what it shows
    ctx.panel.TxtBonus = QString::number(PromotionTiers::scaled(qty, tier.amount, tier.maximum));
    ctx.OpenBonus = true;
}

// The percent grows with the quantity and loses its fraction: 5 per 10 at 25 is 12.5, written as
// 12.
void PromotionRules::CheckBonsesDiscount(EntryRuleContext &ctx, double code, double qty) {
    const auto tier = PromotionTiers::best(db(), Table::ItemDiscount, code, ctx.P, ctx.header.CustomerPL, qty);
    if (!tier.applies()) return;
    // Scaled without bound (5 % per 10 at 250 would be 125), so held by the one clamp.
    const double percent = ClampDiscount(double(PromotionTiers::scaled(qty, tier.amount, tier.maximum)));
    ctx.panel.txtDiscount = NumberText(percent);
    ctx.OpenBonus = true;
}

// The tier is chosen by the quantity counted over the lines of the same path, and its maximum is
// the percent itself, not scaled by quantity. OpenBonus is read here but not set.
void PromotionRules::CheckBonsesCategDiscount(EntryRuleContext &ctx, double code, double qty) {
    StockList &lines = ctx.lines;
    const double q = LinePaths::countedQuantity(lines, Relation::SamePath, ctx.P, code, qty);
    const auto tier = PromotionTiers::best(db(), Table::CategoryDiscount, code, ctx.P, ctx.header.CustomerPL, q);
    // Gives every line of the path the same percent; the panel follows only if at least one line
    // matched.
    auto writeDiscount = [&](double percent) {
        bool any = false;
        for (int i = 0; i < lines.size(); ++i) {
            if (!LinePaths::related(Relation::SamePath, LinePaths::of(lines.at(i)), ctx.P)) continue;
            StockTrans t = lines.at(i);
            t.Discount = percent;
            // The cart shows the line's amount: it follows the discount written here.
            t.Total = KeepDecimals(LineNetAmount(t), kLineDecimals);
            lines.replace(i, t);
            any = true;
        }
        if (any) ctx.panel.txtDiscount = NumberText(percent);
    };
    if (tier.failed) {
        writeDiscount(0);
    } else {
        // Without a tier the lines keep their discounts and the total is not recalculated.
        if (!tier.found) return;
        if (tier.applies()) {
            // A maximum of 5 against 3 free units writes 5 percent; against 5 or more it writes
            // nothing. Only the whole part of the maximum is compared, but the full value is
            // written.
            const double given = LinePaths::givenBonus(lines, Relation::SamePath, ctx.P);
            // The percent is compared with the free goods given, as the scheme has it.
            if (std::trunc(tier.maximum) > given && !ctx.OpenBonus) writeDiscount(ClampDiscount(tier.maximum));
        }
    }
    // Also runs when a tier was found but no line changed.
    if (ctx.total) ctx.total();
}

// Compares the free goods earned by the lines sharing a level with those already given. At 1 per
// 10, a quantity of 24 earns 2: with 1 given the pop-up opens, with 2 nothing happens, with 3 one
// is taken back.
void PromotionRules::CheckBonsesCateg(EntryRuleContext &ctx, double code, double qty) {
    const bool older = m_kind == Kind::Older;
    if (!older && ctx.OpenBonus) return;
    const double q = LinePaths::countedQuantity(ctx.lines, Relation::SharesLevel, ctx.P, code, qty);
    const auto tier = PromotionTiers::best(db(), older ? Table::OlderCategoryBonus : Table::CategoryBonus, code,
                                           ctx.P, ctx.header.CustomerPL, q);
    if (!tier.applies()) return;  // free goods already given stay
    if (older)
        Connection::GBons = 0;
    else
        Connection::GCateg = std::isfinite(tier.family) ? int(tier.family) : 0;
    const double given = LinePaths::givenBonus(ctx.lines, Relation::SharesLevel, ctx.P);
    const double entitlement = double(PromotionTiers::scaled(q, tier.amount, tier.maximum));
    if (entitlement > given && !ctx.OpenBonus) {
        Connection::GMaxB = entitlement;
        Connection::GBons = given;
        // Set before opening, so the offer step that follows opens no second pop-up.
        ctx.OpenBonus = true;
        open(m_openers.categoryBonus, [](QWidget *a, std::function<void()> l) { CalloutComp::open(a, std::move(l)); },
             ctx);
        return;
    }
    if (!older && entitlement < given) takeBack(ctx, given, entitlement);
}

// Removes the excess from the first related line onward. With 7 given, 4 earned and lines holding
// 2 and 5, the first drops to 0, the excess shrinks from 3 to 1, and the second ends at 4.
void PromotionRules::takeBack(EntryRuleContext &ctx, double given, double entitlement) {
    StockList &lines = ctx.lines;
    for (int i = 0; i < lines.size(); ++i) {
        if (!LinePaths::related(Relation::SharesLevel, LinePaths::of(lines.at(i)), ctx.P)) continue;
        const double excess = std::trunc(CleanDecimal(given - entitlement));
        if (excess < 1) return;  // less than a unit over: nothing is taken
        StockTrans t = lines.at(i);
        // A line holding exactly the excess is emptied below, and the next related line then finds
        // nothing over.
        if (CleanDecimal(t.Bonos - excess) > 0) {
            t.Bonos = CleanDecimal(t.Bonos - excess);
            lines.replace(i, t);
            return;
        }
        // Must come before the line is zeroed, since it subtracts what the line held.
        given = CleanDecimal(given - t.Bonos);
        t.Bonos = 0;
        lines.replace(i, t);
    }
}

// Takes the offer with the highest Price that the counted quantity reaches, then opens its pop-up
// at the first row whose free goods fall short.
void PromotionRules::CheckOffersCateg(EntryRuleContext &ctx, double code, double qty) {
    const double q = LinePaths::countedQuantity(ctx.lines, Relation::SharesLevel, ctx.P, code, qty);
    Sql::Params params{{QStringLiteral(":Q"), q}};
    for (int k = 0; k < 6; ++k) params[QStringLiteral(":P%1").arg(k + 1)] = Stored::number(ctx.P[std::size_t(k)]);
    bool ok = true;
    // Offers of one threshold go by their code, so the same data opens the same offer.
    const auto offer = Sql::firstRow(
        db(),
        QStringLiteral("SELECT Code, Category, Price FROM OfferHeader WHERE Category IN (:P1, :P2, :P3, :P4, :P5, :P6)"
                       " AND Price <= :Q ORDER BY Price DESC, CAST(Code AS REAL), Code LIMIT 1"),
        params, &ok);
    if (!ok || !offer) return;
    const double category = Stored::readNumber(offer->value(QStringLiteral("Category")), 0);
    if (category == 0 || std::isnan(category)) return;  // an inert offer
    const double offerCode = Stored::readNumber(offer->value(QStringLiteral("Code")), NoValue);
    if (!std::isfinite(offerCode)) return;
    const double price = Stored::readNumber(offer->value(QStringLiteral("Price")), 0);
    struct Row {
        double category, qty;
    };
    QList<Row> rows;
    // All rows are read before OfferCode changes, so a failed read leaves the earlier code in
    // place.
    const bool read = Sql::forEachRow(
        db(), QStringLiteral("SELECT ItemCode, QTY FROM OfferTrans WHERE OfferCode = :O ORDER BY rowid"),
        {{QStringLiteral(":O"), Stored::number(offerCode)}}, [&](const QSqlRecord &r) {
            rows.append({Stored::readNumber(r.value(0), NoValue), Stored::readNumber(r.value(1), 0)});
        });
    if (!read) return;
    Connection::OfferCode = offerCode;
    // How many whole times the threshold is met: 25 at a Price of 10 is 2, so a row with QTY 3 is
    // due 6.
    const double times = double(PromotionTiers::scaled(q, price, 1));
    for (const Row &row : rows) {
        const double given = LinePaths::givenBonusUnder(ctx.lines, row.category);
        const double due = CleanDecimal(row.qty * times);
        if (due > 0 && given < due && !ctx.OpenBonus) {
            ctx.OpenBonus = true;
            // Here GBons carries the number of times, whereas the category bonus puts the goods
            // already given in it.
            Connection::GBons = times;
            open(m_openers.offer, [](QWidget *a, std::function<void()> l) { CallOutOffer::open(a, std::move(l)); },
                 ctx);
            return;
        }
    }
}
