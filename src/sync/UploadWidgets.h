#pragma once
// The controls the upload screens share, made alike: the red line for a failure's reason, the
// warehouse side (hint, list, note line, busy bar, send-all text, send button) and the note
// line's network state.

#include "core/records/WsItem.h"

#include <QList>
#include <QString>
#include <optional>
#include <tuple>

class QBoxLayout;
class QLabel;
class QListView;
class QProgressBar;
class QPushButton;
class QWidget;

namespace UploadWidgets {

// `er`: the reason of the last failure, in red, under the list.
QLabel *errorLine(QWidget *parent);

// `WHL` with its renderer, and `ww2` under it: the note line for the network and the warehouse.
QListView *warehouseList(QWidget *parent);
QLabel *noteLine(QWidget *parent);
// `bsy`: the busy bar, running, shown.
QProgressBar *busyBar(QWidget *parent);

// The side of a screen that sends to a chosen warehouse, added to `side` in this order: `ww0`
// (a tappable hint), `WHL`, `ww2`, `bsy`, `ww3` (a tappable send-all text) and `Cmd`.
using WarehouseSide = std::tuple<QPushButton *, QListView *, QLabel *, QProgressBar *, QPushButton *, QPushButton *>;
WarehouseSide warehouseSide(QBoxLayout *side, QWidget *parent, const QString &hint, const QString &sendAll,
                            const QString &send);

// What the note line says of the network when a screen is shown.
QString networkState();

// Shows the warehouses of a GetAllWarehouse reply in `list`; no value, and the list unchanged,
// for markup that cannot be read.
std::optional<QList<WsItem>> showWarehouses(QListView *list, const QString &reply);

}  // namespace UploadWidgets
