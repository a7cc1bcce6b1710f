#pragma once
// The picture callout of the older item row (AlertMe): the customer's last order price of
// the item and a key that enlarges the picture. The two reads are plain functions the tests
// call directly.

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <optional>

class Callout;
class QWidget;

namespace ItemPictureCallout {

// The price on the customer's latest order (type O) that holds the item: the rows of the
// greatest Code, the last row read winning. No value when there is none; "000" on a failure.
std::optional<QString> lastOrderPrice(const QSqlDatabase &db, double customer, double itemCode);
// The Pic of the item's ItemImages rows, the last row read winning; no value without one.
std::optional<QByteArray> enlargedPicture(const QSqlDatabase &db, double itemCode);

// Opens AlertMe anchored at `anchor`, 550 x 480, for the item; `lastPriceText` is the text
// TxtLastPrice had before (kept when the customer has no order line of the item).
// Without `withLastPrice` (the promotion pop-ups) it shows the picture and its two keys only.
Callout *open(QWidget *anchor, double customer, double itemCode, const QByteArray &picture,
              const QString &lastPriceText = {}, bool withLastPrice = true);

}  // namespace ItemPictureCallout
