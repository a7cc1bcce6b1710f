/*
 * Creates the two document tables in a test database through one inline function.
 */
#pragma once
// The document tables as the schema lays them out, for fixtures that need only these.

#include "TestDb.h"

#include <QtTest>

// SQLite refuses to create a table that exists, so call this once per database. QVERIFY returns
// from this helper only, so a caller goes on after a failure.
inline void createHeaderAndLineTables(TestDb &db) {
    // SQLite does not enforce the length in TEXT(3).
    QVERIFY(db.exec(
        "CREATE TABLE Header (Code INTEGER, Type TEXT(3), Customer TEXT, Dat TEXT, Remarks TEXT,"
        " Tim TEXT, Status INTEGER, Device INTEGER, Curr Integer, Rate Real, CustName TEXT,"
        " WareHouse Integer, VAT Real, Sign TEXT, Discount Real, nTime TEXT, OutTime Text,"
        " XGPS Real, YGPS REAL, PayMethod INTEGER, Warehouse2 INTEGER, Remarks2 TEXT,"
        " VisitType INTEGER, NewCurrency REAL, NewRate REAL, IdNumber Text)"));
    QVERIFY(db.exec(
        "CREATE TABLE StockTransactions (Code INTEGER, Type TEXT, ItemCode INTEGER, QTY REAL,"
        " Bonos REAL, Price REAL, Remarks TEXT, InOut Integer, Price2 REAL, LiNumber INTEGER,"
        " Unit INTEGER, Equivalance REAL, Discount REAL, ExpDate TEXT,"
        " ShowInReport INTEGER DEFAULT 1, Remarks2 TEXT)"));
}
