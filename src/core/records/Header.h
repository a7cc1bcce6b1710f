#pragma once
// One document header in memory (orders, invoices, returns, counts, visits, receipts).

#include "core/NoValue.h"

#include <QImage>
#include <QMetaType>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariantMap>

struct Header {
    double PaymentMethod = NoValue;  // 1, 2, 3 or 5 as chosen at checkout; 0 none
    double Code = NoValue;           // number within its type; (Code, Type) is the key
    int VisitType = 0;               // 1 or 2; 0 when the choice was cancelled
    QString Remarks2;                // receipts loaded from the archive: currency name
    QString Type;                    // document type letter
    double Customer = NoValue;       // customer code
    QString CustomerPL;              // price list; not stored
    QString Dat;                     // "DD/MM/YYYY" in memory, the stored form once saved
    QString Remarks;
    QString Tim;  // "H:NN:SS", when the document was started
    int Status = 0;
    int Device = 0;
    double VAT = NoValue;
    int WareHouse = 0;
    QString CustName;
    QString ExternalCode;  // customer's external code; not stored
    double Rate = NoValue;
    int Curr = 0;
    double Discount = NoValue;  // the customer's discount percent, checkout's default
    double XGPS = NoValue;
    double YGPS = NoValue;
    double Warehouse2 = NoValue;
    QImage Sign;
    double OrderCode = NoValue;
    QString TimOut;
    QString CurrName;

    // The 26 columns of table Header, in stored order.
    static const QStringList &columns();

    // The columns that the header's own fields fill, by column name: PayMethod, Code,
    // VisitType, Remarks2, Type, Customer, Dat, Remarks, nTime (from Tim), Status, Device,
    // VAT, WareHouse, CustName, Rate, Curr, Discount, XGPS, YGPS, Warehouse2. The save adds
    // the rest (Tim and OutTime: the save time; Sign; NewCurrency, NewRate, IdNumber) and
    // sets what differs by document kind.
    // What is stored is never the in-memory state: Status is 0, or 1 for an approved order
    // (L) loaded at the warehouse (never 500); Discount is 0 (the customer's percent only
    // seeds the checkout's cash discount); XGPS and YGPS are GlobalX and GlobalY of Globals;
    // an empty text is "", never NULL.
    QVariantMap storedValues(bool loadingAtWarehouse = false) const;

    // A header rebuilt from a stored row: Code, Type, Customer, CustName, Dat (as stored),
    // Remarks, Remarks2 and Tim (the stored Tim column), each when the row has the column;
    // every other field keeps its start value.
    static Header fromStored(const QSqlRecord &row);
};

Q_DECLARE_METATYPE(Header)
