#pragma once
// A customer row of labels; no list uses it.

#include <QWidget>

class QLabel;

class Customer : public QWidget {
    Q_OBJECT
public:
    explicit Customer(QWidget *parent = nullptr);
    QLabel *TxtName, *TxtName0, *TxtName1, *PL;
};
