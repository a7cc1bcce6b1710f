#pragma once
// A built database with the items the van-sale lookups tell apart, and a fresh order in
// memory as the dashboard's barcode tile starts it.
//
//   1  ماء معدني      ExternalCode "007", price 12.349, stock 5
//   2  عصير برتقال    ExternalCode "7", stock row with an empty QTY
//   3  حليب           BarCode "007", ExternalCode "X3"
//   4  عصير تفاح      ExternalCode "123", Box 6, OutofStock 1, Opp 1, Active -1
//   5  100% juice     ExternalCode "55"
//   6  a_b            ExternalCode "56"
//   7  O'Neil tea     ExternalCode "57"
//   8, 9  شاي أخضر / شاي أسود  ExternalCode "888" both
//   10 كيس            ExternalCode ""
//   11 علبة           ExternalCode "1e3"
//   12 pack 12        ExternalCode "+5"
//   13 axb            ExternalCode "58", Box 4, price 2.5

#include "../customers/CustomerFixture.h"
#include "core/Order.h"

struct VanSaleFixture : CustomerFixture {
    VanSaleFixture() {
        item(1, "ماء معدني", "007", 12.349);
        item(2, "عصير برتقال", "7", 3);
        item(3, "حليب", "X3", 4, "BarCode = '007'");
        item(4, "عصير تفاح", "123", 5, "Box = 6, OutofStock = 1, Opp = 1, Active = -1");
        item(5, "100% juice", "55", 6);
        item(6, "a_b", "56", 1);
        item(7, "O'Neil tea", "57", 1);
        item(8, "شاي أخضر", "888", 2);
        item(9, "شاي أسود", "888", 2);
        item(10, "كيس", "", 0.5);
        item(11, "علبة", "1e3", 1);
        item(12, "pack 12", "+5", 1);
        item(13, "axb", "58", 2.5, "Box = 4");
        run("INSERT INTO ItemQTY (Code, QTY) VALUES ('1', 5), ('2', NULL), ('13', 2.5)");
        newOrder();
    }

    static void newOrder() {
        Order::Ord = OrderClass();
        Order::Ord.Hdr.Type = QStringLiteral("O");
        Order::Ord.Hdr.Code = 300001;
        Order::Ord.Hdr.Customer = 7;
        Order::Ord.Hdr.CustName = QStringLiteral("بقالة الأمل");
        Order::Ord.Hdr.Status = 500;
    }

    void item(int code, const char *name, const QString &external, double price, const QString &more = {}) {
        run("INSERT INTO Item (ItemCode, ItemName, Price, Active, Serial, OutofStock, Opp, Box, ExternalCode) "
            "VALUES (:C, :N, :P, 1, :C, 0, 0, 0, :E)",
            {{":C", code}, {":N", QString::fromUtf8(name)}, {":P", price}, {":E", external}});
        // Column assignments written by the tests themselves.
        if (!more.isEmpty()) run(QString("UPDATE Item SET %1 WHERE ItemCode = :C").arg(more), {{":C", code}});
    }
};
