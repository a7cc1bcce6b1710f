/*
 * Builds a popup anchored to a widget that shows an item's picture and, on request, the price the
 * customer last ordered it at. Opening it runs the price query at once, while the larger stored
 * picture is read only when the enlarge button is pressed. Both lookups distinguish finding
 * nothing from finding a value, so the popup can keep what its caller passed in.
 */
#include "entry/ItemPictureCallout.h"

#include "core/Connection.h"
#include "core/Text.h"
#include "core/records/Stored.h"
#include "core/Sql.h"
#include "platform/Callout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSqlRecord>
#include <QVBoxLayout>

namespace ItemPictureCallout {

// The price comes from the customer's type 'O' document with the highest code that contains the
// item. The casts compare codes as numbers, so 10 ranks above 9 even where they are stored as
// text. If that document lists the item twice, each row overwrites the last and the highest rowid
// wins.
std::optional<QString> lastOrderPrice(const QSqlDatabase &db, double customer, double itemCode) {
    std::optional<QString> price;
    const bool ok = Sql::forEachRow(
        db,
        QStringLiteral(
            "SELECT l.Price FROM StockTransactions l INNER JOIN Header h ON h.Code = l.Code AND h.Type = l.Type"
            " WHERE h.Type = 'O' AND CAST(h.Customer AS REAL) = CAST(:C AS REAL) AND l.ItemCode = :I"
            " AND CAST(h.Code AS REAL) = (SELECT max(CAST(h2.Code AS REAL)) FROM StockTransactions l2"
            " INNER JOIN Header h2 ON h2.Code = l2.Code AND h2.Type = l2.Type"
            " WHERE h2.Type = 'O' AND CAST(h2.Customer AS REAL) = CAST(:C AS REAL) AND l2.ItemCode = :I)"
            " ORDER BY l.rowid"),
        {{QStringLiteral(":C"), Stored::number(customer)}, {QStringLiteral(":I"), Stored::number(itemCode)}},
        [&](const QSqlRecord &r) { price = NumberText(r.value(0).toDouble()); });
    // A failed read yields a value, so value_or in open shows "000"; only a lookup without rows
    // falls back to lastPriceText.
    if (!ok) return QStringLiteral("000");
    return price;
}

// With several pictures for an item, the one with the highest rowid is returned.
std::optional<QByteArray> enlargedPicture(const QSqlDatabase &db, double itemCode) {
    std::optional<QByteArray> pic;
    Sql::forEachRow(db, QStringLiteral("SELECT Pic FROM ItemImages WHERE ItemCode = :I ORDER BY rowid"),
                    {{QStringLiteral(":I"), Stored::number(itemCode)}},
                    [&](const QSqlRecord &r) { pic = r.value(0).toByteArray(); });
    return pic;
}

Callout *open(QWidget *anchor, double customer, double itemCode, const QByteArray &picture,
              const QString &lastPriceText, bool withLastPrice) {
    auto *callout = new Callout(anchor);
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("AlertMe"));
    auto *layout = new QVBoxLayout(box);
    auto *price = new QLabel(box);
    price->setObjectName(QStringLiteral("TxtLastPrice"));
    if (withLastPrice)
        price->setText(lastOrderPrice(Connection::sqlConnection, customer, itemCode).value_or(lastPriceText));
    auto *img = new QLabel(box);
    img->setObjectName(QStringLiteral("img"));
    img->setAlignment(Qt::AlignCenter);
    QPixmap p;
    // Fits within 500 by 340 keeping proportions: a 1000 by 340 picture becomes 500 by 170. Empty
    // or undecodable bytes leave the label blank.
    if (!picture.isEmpty() && p.loadFromData(picture)) img->setPixmap(p.scaled(500, 340, Qt::KeepAspectRatio));
    auto *keys = new QHBoxLayout;
    auto *close = new QPushButton(QStringLiteral("إغلاق"), box);
    close->setObjectName(QStringLiteral("CmdClose"));
    auto *enlarge = new QPushButton(QStringLiteral("تكبير"), box);
    enlarge->setObjectName(QStringLiteral("CmdEnlarge"));
    keys->addWidget(close);
    keys->addWidget(enlarge);
    if (withLastPrice) {
        layout->addWidget(new QLabel(QStringLiteral("آخر سعر"), box));
        layout->addWidget(price);
    } else {
        // The label is a child of the box but in no layout, so unhidden it would be drawn over the
        // box's corner.
        price->hide();
    }
    layout->addWidget(img, 1);
    layout->addLayout(keys);
    callout->setContent(box);
    QObject::connect(close, &QPushButton::clicked, callout, [callout] { callout->closeWith(); });
    QObject::connect(enlarge, &QPushButton::clicked, callout, [callout, img, itemCode] {
        callout->setFixedSize(1350, 1000);
        callout->move(0, 0);
        img->setFixedSize(1300, 950);
        img->setScaledContents(true);
        // Without a stored or decodable picture, the small one stays, stretched to the enlarged
        // label.
        if (const auto pic = enlargedPicture(Connection::sqlConnection, itemCode)) {
            QPixmap big;
            if (big.loadFromData(*pic)) img->setPixmap(big);
        }
    });
    callout->openAnchored();
    callout->setFixedSize(550, 480);
    return callout;
}

}  // namespace ItemPictureCallout
