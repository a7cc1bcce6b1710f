#pragma once
// The lists and keys of the entry screens: finger-scrolled lists of uniform rows and keys
// no smaller than a finger.

#include "core/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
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
    b->setMinimumSize(minWidth, Theme::TouchHeight);
    return b;
}

// The item's serial and external code, each after its caption: bare, the two numbers above
// the quantity read as figures of the line.
inline QHBoxLayout *itemIds(QWidget *panel, QLabel *serial, QLabel *external) {
    auto *row = new QHBoxLayout;
    row->setSpacing(6);
    const auto caption = [panel](const QString &text, const QString &name) {
        auto *l = new QLabel(text, panel);
        l->setObjectName(name);
        l->setStyleSheet(QStringLiteral("color: #5b6b7a;"));
        return l;
    };
    row->addWidget(caption(QStringLiteral("التسلسل:"), QStringLiteral("LblSerial")));
    row->addWidget(serial);
    row->addSpacing(24);
    row->addWidget(caption(QStringLiteral("الرمز:"), QStringLiteral("LblExternalCode")));
    row->addWidget(external);
    row->addStretch(1);
    return row;
}

}  // namespace EntryControls
