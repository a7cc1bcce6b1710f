#pragma once
// The tier lookup of the promotion rules and of the older checks: the tiers that apply to an
// item at a quantity, grouped, each group's greatest Bonose its maximum, the greatest
// maximum taken; and the scaled value of the taken tier. Every code is bound (whole numbers
// as integers, so the TEXT code columns match the text "7" they are stored under).
//
// Ties between groups of one maximum go to the smaller Amount (the lower threshold), then to
// the smaller FamilyCode, so the same data always gives the same tier.

#include <QSqlDatabase>
#include <QString>
#include <QtGlobal>
#include <array>

namespace PromotionTiers {

enum class Table {
    ItemBonus,           // schemes of Type "3" whose FamilyCode is the item, any price list
    ItemDiscount,        // schemes of Type "4", the same
    CategoryDiscount,    // schemes of Type "2" of the price list, a tier on a level of the path
    CategoryBonus,       // schemes of Type "1" of the price list, grouped by FamilyCode too
    OlderItemBonus,      // Bonses, by ItemCode
    OlderCategoryBonus,  // BonsesCategories, a tier on a level of the path, no price list
};

struct Lookup {
    bool failed = false;  // the query failed
    bool found = false;   // a row came back
    double amount = 0;
    double maximum = 0;
    double family = 0;    // FamilyCode of the taken scheme (CategoryBonus)
    // A maximum of 0 or empty counts as no tier.
    bool applies() const { return found && !failed && maximum != 0 && maximum == maximum; }
};

Lookup best(const QSqlDatabase &db, Table table, double itemCode, const std::array<double, 6> &path,
            const QString &priceList, double qty);

// (q / Amount) x maximum, cut toward zero to a whole number; binary noise never moves the
// cut (0.6 / 0.2 x 1 is 3), and a value that is not finite (an Amount of 0) or beyond 64 bits
// is 0.
qint64 scaled(double qty, double amount, double maximum);

}  // namespace PromotionTiers
