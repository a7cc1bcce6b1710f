/*
 * Builds the controls that upload screens have in common and fills the warehouse list from a
 * server reply. The builders make their controls children of the given parent, so Qt deletes them
 * with it, and set object names by which they can be found. warehouseSide calls the single
 * builders and lays their results out in one column; showWarehouses later fills a list that
 * warehouseList has prepared.
 */
#include "sync/UploadWidgets.h"

#include "platform/MobileServices.h"
#include "sync/UploadDialogs.h"
#include "sync/WarehouseListXml.h"
#include "sync/WarehouseRnd.h"

#include <QBoxLayout>
#include <QLabel>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>

namespace UploadWidgets {

namespace {
QPushButton *flatText(const QString &objectName, const QString &text, QWidget *parent) {
    auto *b = new QPushButton(text, parent);
    b->setObjectName(objectName);
    b->setFlat(true);
    return b;
}
}  // namespace

QLabel *errorLine(QWidget *parent) {
    auto *er = new QLabel(parent);
    er->setObjectName(QStringLiteral("er"));
    er->setWordWrap(true);
    er->setStyleSheet(QStringLiteral("color: #b3261e;"));
    return er;
}

QListView *warehouseList(QWidget *parent) {
    auto *list = new QListView(parent);
    list->setObjectName(QStringLiteral("WHL"));
    WarehouseRnd::setUp(list);
    return list;
}

QLabel *noteLine(QWidget *parent) {
    auto *note = new QLabel(parent);
    note->setObjectName(QStringLiteral("ww2"));
    note->setWordWrap(true);
    return note;
}

QProgressBar *busyBar(QWidget *parent) {
    auto *bar = new QProgressBar(parent);
    bar->setObjectName(QStringLiteral("bsy"));
    // Equal minimum and maximum make a QProgressBar indeterminate: it shows activity without a
    // value ever being set.
    bar->setRange(0, 0);
    return bar;
}

WarehouseSide warehouseSide(QBoxLayout *side, QWidget *parent, const QString &hint, const QString &sendAll,
                            const QString &send) {
    QPushButton *hintText = flatText(QStringLiteral("ww0"), hint, parent);
    side->addWidget(hintText);
    QListView *list = warehouseList(parent);
    // Stretch 1 gives the list the spare height; the other controls keep their own.
    side->addWidget(list, 1);
    QLabel *note = noteLine(parent);
    side->addWidget(note);
    QProgressBar *busy = busyBar(parent);
    side->addWidget(busy);
    QPushButton *sendAllText = flatText(QStringLiteral("ww3"), sendAll, parent);
    side->addWidget(sendAllText);
    auto *button = new QPushButton(send, parent);
    button->setObjectName(QStringLiteral("Cmd"));
    side->addWidget(button);
    // The order must match the WarehouseSide tuple. Three of its entries are QPushButton pointers,
    // so exchanging two of them would still compile.
    return {hintText, list, note, busy, sendAllText, button};
}

QString networkState() {
    return QString::fromUtf8(MobileServices::current().isNetworkReachable() ? UploadDialogs::Online
                                                                            : UploadDialogs::Offline);
}

std::optional<QList<WsItem>> showWarehouses(QListView *list, const QString &reply) {
    auto warehouses = WarehouseListXml::read(reply);
    // A readable reply without warehouses still holds a value, so it empties the list.
    if (warehouses) WarehouseRnd::show(list, *warehouses);
    return warehouses;
}

}  // namespace UploadWidgets
