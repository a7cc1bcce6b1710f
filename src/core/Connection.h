#pragma once
// Shared state of the process: the database path and connection, the logged-in flag and
// the values that screens hand to each other. Members only, never instantiated, so it is a
// namespace (which also lets the path member carry the holder's own name).

#include <QSqlDatabase>
#include <QString>
#include <cmath>
#include <limits>

namespace Connection {

inline constexpr double NoValue = std::numeric_limits<double>::quiet_NaN();

inline QString Connection;          // full path of Vendrolix.db
inline QSqlDatabase sqlConnection;  // the one shared connection
inline bool StaticLoged = false;    // a login succeeded in this process

inline QString CustomerCode;  // customer of the receipt being entered
inline QString CustomerName;
inline int Paymentype = 0;    // 1 cash, 2 cheque
inline QString CustomerPL;    // price list a started document copies
inline int Ratting = 0;       // loyalty tier of the current customer
inline double OPP = NoValue;  // 0 own items, 1 competitor items
inline int ExtraPoint = 0;
inline int ExtraPointCount = 0;
inline int GCateg = 0;
inline double GMaxB = NoValue;
inline double GBons = NoValue;
inline int GClicks = 0;
inline double OfferCode = NoValue;

}  // namespace Connection
