#pragma once
// A built database for the promotion rules, and helpers that write schemes, tiers and offers
// with their codes as text, as the download stores them.

#include "../customers/CustomerFixture.h"
#include "core/records/StockTrans.h"

#include <array>

struct PromotionFixture : CustomerFixture {
    // A scheme of `type` ("1" .. "4") with its FamilyCode and, for the category schemes,
    // the price lists it is listed for.
    void scheme(const QString &code, const QString &type, qint64 family = 0, const QStringList &priceLists = {}) {
        run("INSERT INTO BonosHeader (Code, Type, FamilyCode) VALUES (:C, :T, :F)",
            {{":C", code}, {":T", type}, {":F", family}});
        for (const QString &pl : priceLists)
            run("INSERT INTO BonosePriceList (BonosCode, PriceList) VALUES (:C, :L)", {{":C", code}, {":L", pl}});
    }
    // A tier of a scheme; `itemCode` is the category of the category schemes.
    void tier(const QString &scheme, const QString &itemCode, double amount, double bonose) {
        run("INSERT INTO BonsesCategory (BonosCode, ItemCode, Amount, Bonose) VALUES (:S, :I, :A, :B)",
            {{":S", scheme}, {":I", itemCode}, {":A", amount}, {":B", bonose}});
    }
    void olderTier(const char *table, const QString &itemCode, double amount, double bonose) {
        run(QString("INSERT INTO %1 (ItemCode, Amount, Bonose) VALUES (:I, :A, :B)").arg(table),
            {{":I", itemCode}, {":A", amount}, {":B", bonose}});
    }
    void offer(const QString &code, qint64 category, double price) {
        run("INSERT INTO OfferHeader (Code, Category, Price) VALUES (:C, :K, :P)",
            {{":C", code}, {":K", category}, {":P", price}});
    }
    void offerLine(const QString &offer, const QString &category, double qty) {
        run("INSERT INTO OfferTrans (OfferCode, ItemCode, QTY) VALUES (:O, :I, :Q)",
            {{":O", offer}, {":I", category}, {":Q", qty}});
    }
};

namespace PromotionLines {
using Path = std::array<double, 6>;
// A line of the current document on the category path `p`, priced 2.
inline StockTrans line(double code, const Path &p, double qty, double bonus = 0) {
    StockTrans t;
    t.ItemCode = code;
    t.ItemName = QStringLiteral("line");
    t.QTY = qty;
    t.Price = 2;
    t.Bonos = bonus;
    t.Parent1 = p[0], t.Parent2 = p[1], t.Parent3 = p[2], t.Parent4 = p[3], t.Parent5 = p[4], t.Parent6 = p[5];
    return t;
}
}  // namespace PromotionLines
