#pragma once
// Nine buttons in a scrolling area; no list uses it and no button acts.

#include <QWidget>

class Item : public QWidget {
    Q_OBJECT
public:
    explicit Item(QWidget *parent = nullptr);
};
