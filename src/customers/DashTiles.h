#pragma once
// The dashboard's tiles: one table from an enabled feature (a `Code` of UserOption) to the
// tiles it adds, each with its caption, picture and the action a tap runs.

#include <QList>
#include <QSqlDatabase>
#include <QString>

// Action codes of the dashboard tiles.
namespace DashAction {
enum : int {
    Order = 1,
    OrderGrid = 2,
    CashReceipt = 3,
    VisitClose = 4,
    Statement = 5,
    Cheques = 6,
    Count = 7,
    CompetitorCount = 8,
    Return = 9,
    BarcodeSale = 10,
    CustomerInfo = 13,
    OrderArchive = 14,
    CountArchive = 15,
    Photo = 16,
    Aging = 17,
    SuggestedOrder = 18,
    PromoPhotos = 19,
    Tasks = 20,
    Invoice = 21,
    ReceiptArchive = 22,
    FamiliesCount = 23,
    FacesCount = 24,
    CustomerTarget = 25,
    ChequeReceipt = 26,
};
}

using FeatureCode = int;

struct DashTile {
    FeatureCode feature = 0;
    QString tile;     // the tile's name, e.g. "TileOrder"
    QString caption;  // shown under the picture
    QString picture;  // resource path of the picture
    int action = 0;   // DashAction run by a tap
};

namespace DashTiles {

// Every tile in feature order; a feature with two tiles has two rows.
const QList<DashTile> &table();

// The tiles one feature adds (none for a feature without tiles).
QList<DashTile> forFeature(FeatureCode code);

// The tiles of every UserOption row, rows in ascending code order; a code listed twice adds
// its tiles twice. A failed read keeps the tiles made so far; *complete tells whether
// every row was read.
QList<DashTile> fromUserOptions(const QSqlDatabase &db, bool *complete = nullptr);

}  // namespace DashTiles
