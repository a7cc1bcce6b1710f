/*
 * Inserts the rows an upload test starts from and reads back the traces an upload leaves. Master
 * data, headers, stock lines and receipt lines are each written by a helper that returns whether
 * its insert succeeded, so a test can check every step. The rows belong together by Code and Type,
 * which the caller has to pass alike for a header and its lines. Afterwards status() and
 * syncChecker() read the same database back for comparison.
 */
#pragma once
// Saved documents as the checkout, the receipts and the counts leave them, for the upload
// screens: customer 7 with an address that needs escaping, items 1 and 2, category 40.

#include "BuiltDb.h"

#include <QStringList>

namespace UploadFixture {

inline bool addMasterData(BuiltDb &f) {
    // The inserts are chained with &&, so the first failure skips the rest and the caller sees
    // false.
    return f.exec("INSERT INTO Customers (Code, Name, Telephone, Address, WareHouse) "
                  "VALUES (7, 'Ali', '0790', 'Main & <Sq>', 2)") &&
           f.exec("INSERT INTO Item (ItemCode, ItemName, Price) VALUES (1, 'Soap <big>', 2.5), (2, 'Tea', 4)") &&
           f.exec("INSERT INTO Categories (Code, Name, Parent) VALUES (40, 'Dairy & Eggs', -1)");
}

// A header of customer 7 (or `customer`) at status `status`; the columns that the upload
// replaces (Device, WareHouse, Sign) hold values that must not travel.
inline bool addHeader(BuiltDb &f, int code, const QString &type, const QString &custName = QStringLiteral("Ali & Sons"),
                      int status = 0, const QString &customer = QStringLiteral("7"),
                      const QString &dat = QStringLiteral("2026-12-26")) {
    // Everything not bound is the same for each header, so tests tell headers apart by code, type,
    // customer, name, date and status.
    return f.exec("INSERT INTO Header (Code, Type, Customer, CustName, Dat, Remarks, Tim, Status, Device,"
                  " WareHouse, Sign, Discount, nTime, OutTime, XGPS, YGPS, PayMethod, Warehouse2, Remarks2,"
                  " VisitType, NewCurrency, NewRate) VALUES (:C, :T, :U, :N, :D, 'first visit', '9:05:00', :S, 4,"
                  " 3, 'iVBORsig', 2.5, '9:5', '9:30', 31.95, 35.91, 1, 0, NULL, 1, 1, 0.71)",
                  {{":C", code}, {":T", type}, {":U", customer}, {":N", custName}, {":S", status}, {":D", dat}});
}

// qty1 is stored in Price2 and equiv in Equivalance, while Bonos and InOut stay 0 and Discount is
// 10.
inline bool addLine(BuiltDb &f, int code, const QString &type, int item, int liNumber, double qty, double price,
                    double qty1 = 0, double equiv = 0, const QVariant &remarks = QStringLiteral("r")) {
    return f.exec("INSERT INTO StockTransactions (Code, Type, ItemCode, QTY, Bonos, Price, Remarks, InOut, Price2,"
                  " LiNumber, Equivalance, Discount, Remarks2) VALUES (:C, :T, :I, :Q, 0, :P, :R, 0, :Q1, :L, :E, 10, NULL)",
                  {{":C", code}, {":T", type}, {":I", item}, {":Q", qty}, {":P", price}, {":R", remarks},
                   {":Q1", qty1}, {":L", liNumber}, {":E", equiv}});
}

// Type is fixed at 'P'; only code, amount and bank account vary.
inline bool addReceiptLine(BuiltDb &f, int code, double amount, const QString &bankAccount) {
    return f.exec("INSERT INTO TblTransactions (Code, Type, Amount, PaymentType, CheqNo, DueDate, Bank, Branch,"
                  " Remarks, CRDB, Cur, ManualCode, BankAccountCode) VALUES (:C, 'P', :A, 2, 1234, '2027/01/15',"
                  " 'Arab Bank', 'Irbid', NULL, 1, 1, 0, :B)",
                  {{":C", code}, {":A", amount}, {":B", bankAccount}});
}

inline int status(BuiltDb &f, int code, const QString &type) {
    return f.scalar("SELECT Status FROM Header WHERE Code = :C AND Type = :T", {{":C", code}, {":T", type}}).toInt();
}

// Joins type and code without a separator, so type O with code 5 reads "O5". Sorting by rowid
// keeps the result in a stable order.
inline QStringList syncChecker(BuiltDb &f) {
    QStringList out;
    for (const QSqlRecord &r : f.rows("SELECT Type, Code FROM SyncChecker ORDER BY rowid"))
        out << r.value(0).toString() + r.value(1).toString();
    return out;
}

}  // namespace UploadFixture
