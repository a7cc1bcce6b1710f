/*
 * Maps enabled feature codes to dashboard tiles. fromUserOptions reads the codes from the database
 * and passes each whole number to forFeature, which picks the matching rows of the fixed table.
 * Tiles therefore appear in code order first and in table order within one feature.
 */
#include "customers/DashTiles.h"

#include "core/Sql.h"


namespace DashTiles {

const QList<DashTile> &table() {
    using namespace DashAction;
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. Feature and action are separate numbers: feature 3 has two rows with actions 3
    // and 26, and feature 27 runs action 21. A tap must go by `action`, not by `feature`.
    static const QList<DashTile> tiles = {
        {1, "TileOrder", "طلبية", ":/dash-note3.svg", Order},
        {2, "TileOrderGrid", "جدول طلبية", ":/dash-note3.svg", OrderGrid},
        // The trailing blank belongs to the caption.
        {3, "TileCashReceipt", "سند قبض ", ":/dash-money.svg", CashReceipt},
        {3, "TileChequeReceipt", "سند قبض شيك", ":/dash-money.svg", ChequeReceipt},
        {4, "TileVisitClose", "زيارة", ":/dash-clock.svg", VisitClose},
        {5, "TileStatement", "كشف حساب", ":/dash-statement.svg", Statement},
        {6, "TileCheques", "كشف شيكات", ":/dash-cheques.svg", Cheques},
        {7, "TileCount", "تعداد", ":/dash-counting.svg", Count},
        {8, "TileCompetitorCount", "اصناف منافسة", ":/dash-competitor.svg", CompetitorCount},
        {9, "TileReturn", "مرتجع", ":/dash-return.svg", Return},
        {10, "TileBarcodeSale", "بيع باركود", ":/dash-vansale.svg", BarcodeSale},
        {13, "TileCustomerInfo", "معلومات الزبون", ":/dash-user.svg", CustomerInfo},
        {14, "TileOrderArchive", "أرشيف الطلبيات", ":/dash-book-green.svg", OrderArchive},
        {15, "TileCountArchive", "أرشيف التعداد", ":/dash-address-book.svg", CountArchive},
        {16, "TilePhoto", "تصوير", ":/dash-camera.svg", Photo},
        {17, "TileAging", "رصيد التعمير", ":/dash-form-blue.svg", Aging},
        {18, "TileSuggestedOrder", "طلبية مقترحة", ":/dash-target.svg", SuggestedOrder},
        {19, "TilePromoPhotos", "صور الترويج", ":/dash-gallery.svg", PromoPhotos},
        {20, "TileTasks", "مهام", ":/dash-tasks.svg", Tasks},
        {21, "TileInvoice", "فاتورة", ":/dash-form-red.svg", Invoice},
        {22, "TileReceiptArchive", "أرشيف السندات", ":/dash-form-red.svg", ReceiptArchive},
        {23, "TileFamiliesCount", "تعداد عائلات", ":/dash-form-red.svg", FamiliesCount},
        {24, "TileFacesCount", "تعداد وجوه", ":/dash-form-red.svg", FacesCount},
        {25, "TileCustomerTarget", "هدف الزبون", ":/dash-form-red.svg", CustomerTarget},
        // A credit note is entered as a sales invoice.
        {27, "TileCreditNote", "أشعار خصم", ":/dash-form-red.svg", Invoice},
    };
    return tiles;
}

// Scans the whole table instead of stopping at the first match, because a feature may own several
// rows: 3 gives two tiles, 11 gives an empty list.
QList<DashTile> forFeature(FeatureCode code) {
    QList<DashTile> out;
    for (const DashTile &t : table())
        if (t.feature == code) out << t;
    return out;
}

QList<DashTile> fromUserOptions(const QSqlDatabase &db, bool *complete) {
    QList<DashTile> tiles;
    // Tiles are appended while rows arrive, which is why a read that breaks off still leaves the
    // earlier ones in the result.
    const bool ok = Sql::forEachRow(
        db, QStringLiteral("SELECT Code FROM UserOption ORDER BY Code ASC"), {},
        [&tiles](const QSqlRecord &row) {
            bool isNumber = false;
            // The value is read as a double so that fractions can be told apart: 3.0 equals its
            // truncation and passes, while 12.5 truncates to 12, differs and is skipped. Text that
            // is no number is skipped as well, without making the read count as incomplete.
            const double code = row.value(0).toDouble(&isNumber);
            if (!isNumber || code != double(int(code))) return;
            tiles << forFeature(int(code));
        });
    if (complete) *complete = ok;
    return tiles;
}

}  // namespace DashTiles
