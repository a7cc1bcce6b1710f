#pragma once
// A built database with a small category tree and items, and a fresh current document,
// for the entry core and the list entry screen.
//
// Categories: 1 Drinks (top, serial 2) > 11 Juice > 111 Orange; 2 Snacks (top, serial 1)
//             > 21 Chips (no items); 3 Empty (top, serial 3, nothing under it).
// Items (all in SalesManItemTarget unless said):
//   101 Orange juice  path 1/11/111, price 2.5, Box 12, serial 3, manufacturer 7
//   102 Apple juice   path 1/11,     price 4,   Box 0,  serial 1, ExternalCode "AJ-9"
//   103 Water         path 1,        price 1,   serial 2, OutofStock 1
//   104 Old cola      path 1,        Active -1, serial 4, manufacturer 7
//   105 Null cola     path 1,        Active NULL, serial 5
//   106 Rival juice   path 1/11,     Opp 1
//   107 Hidden juice  path 1/11,     not in SalesManItemTarget
//   201 Crisps        path 2,        price 3, twice in SalesManItemTarget, manufacturer 7
// Price lists: "3" gives 101 at 2.25 and 201 at 2; "0" gives 102 at 3.5.

#include "../customers/CustomerFixture.h"
#include "core/Order.h"

// A fresh current document: an invoice in memory for customer 7 on price list "3".
struct FreshDocument {
    FreshDocument() {
        Order::Ord = OrderClass();
        Order::Ord.Hdr.Type = QStringLiteral("S");
        Order::Ord.Hdr.Customer = 7;
        Order::Ord.Hdr.CustName = QStringLiteral("متجر الأمل");
        Order::Ord.Hdr.ExternalCode = QStringLiteral("EX-7");
        Order::Ord.Hdr.Status = 500;
        Order::Ord.Hdr.CustomerPL = QStringLiteral("3");
    }
};

struct EntryFixture : CustomerFixture, FreshDocument {
    EntryFixture() {
        category(1, "مشروبات", -1, 2);
        category(11, "عصير", 1, 1);
        category(111, "برتقال", 11, 1);
        category(2, "تسالي", -1, 1);
        category(21, "رقائق", 2, 1);
        category(3, "فارغ", -1, 3);
        item(101, "Orange juice", {1, 11, 111}, 2.5, 3, "Box = 12, Manifacturer = 7");
        item(102, "Apple juice", {1, 11}, 4, 1, "ExternalCode = 'AJ-9'");
        item(103, "Water", {1}, 1, 2, "OutofStock = 1");
        item(104, "Old cola", {1}, 1, 4, "Active = -1, Manifacturer = 7");
        item(105, "Null cola", {1}, 1, 5, "Active = NULL");
        item(106, "Rival juice", {1, 11}, 1, 6, "Opp = 1");
        item(107, "Hidden juice", {1, 11}, 1, 7, "", false);
        item(201, "Crisps", {2}, 3, 8, "Manifacturer = 7");
        run("INSERT INTO SalesManItemTarget (SalesMan, ItemCode) VALUES (1, 201)");
        price("3", "101", 2.25);
        price("3", "201", 2);
        price("0", "102", 3.5);
    }

    void category(int code, const char *name, int parent, int serial) {
        run("INSERT INTO Categories (Code, Name, Parent, Serial) VALUES (:T1, :T2, :T3, :T4)",
            {{":T1", code}, {":T2", QString::fromUtf8(name)}, {":T3", parent}, {":T4", serial}});
    }

    // `more`: assignments of the test's own to the item's columns.
    void item(int code, const char *name, QList<int> path, double price, int serial,
              const QString &more = {}, bool target = true) {
        while (path.size() < 6) path.append(-1);
        run("INSERT INTO Item (ItemCode, ItemName, Price, Active, Serial, OutofStock, Opp, Box, "
            "Parent1, Parent2, Parent3, Parent4, Parent5, Parent6, ExternalCode) VALUES "
            "(:C, :N, :P, 1, :S, 0, 0, 0, :P1, :P2, :P3, :P4, :P5, :P6, '')",
            {{":C", code}, {":N", QString::fromUtf8(name)}, {":P", price}, {":S", serial},
             {":P1", path[0]}, {":P2", path[1]}, {":P3", path[2]}, {":P4", path[3]},
             {":P5", path[4]}, {":P6", path[5]}});
        if (!more.isEmpty()) run(QString("UPDATE Item SET %1 WHERE ItemCode = :C").arg(more), {{":C", code}});
        if (target) run("INSERT INTO SalesManItemTarget (SalesMan, ItemCode) VALUES (1, :C)", {{":C", code}});
    }

    void price(const QString &list, const QString &item, double price) {
        run("INSERT INTO PriceListTransaction (PriceList, Item, Price) VALUES (:L, :I, :P)",
            {{":L", list}, {":I", item}, {":P", price}});
    }
};
