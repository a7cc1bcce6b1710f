#pragma once
// The gallery of one customer's photos, as tiles; the representative can delete one.
// Pushed with {Cod}; refilled on every activation.

#include "core/records/WsItem.h"
#include "customers/GalleryTile.h"
#include "platform/View.h"

#include <QList>

class QListWidget;

class Gallery : public View {
    Q_OBJECT
public:
    explicit Gallery(QWidget *parent = nullptr);

    QListWidget *list() const { return m_list; }
    const QList<WsItem> &items() const { return m_items; }

    void fill();
    void CmdBack0_clickHandler();

protected:
    void viewActivate() override { fill(); }

private:
    QListWidget *m_list;
    QList<WsItem> m_items;
    QList<bool> m_numbered;  // per item: whether its Serial identifies its row
};
