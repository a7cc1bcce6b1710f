#pragma once
// Two bold labels with no background of its own; no list uses it.

#include <QWidget>

class QLabel;

class Item2 : public QWidget {
    Q_OBJECT
public:
    explicit Item2(QWidget *parent = nullptr);
    QLabel *TxtName, *TxtCode;
};
