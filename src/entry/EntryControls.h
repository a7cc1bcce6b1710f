#pragma once
// The lists and keys of the entry screens: finger-scrolled lists of uniform rows and keys
// no smaller than a finger.

#include <QListView>
#include <QPushButton>
#include <QScroller>

namespace EntryControls {

inline QListView *list(QWidget *parent, const QString &name) {
    auto *list = new QListView(parent);
    list->setObjectName(name);
    list->setUniformItemSizes(true);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    QScroller::grabGesture(list->viewport(), QScroller::LeftMouseButtonGesture);
    return list;
}

inline QPushButton *key(const QString &text, const QString &name, QWidget *parent, int minWidth = 56) {
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setMinimumSize(minWidth, 52);
    return b;
}

}  // namespace EntryControls
