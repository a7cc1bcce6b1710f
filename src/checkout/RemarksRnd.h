#pragma once
// A row of the prepared remarks (Remarks: Code and Name): the code and the name side by side.

#include <QWidget>

class QLabel;

class RemarksRnd : public QWidget {
    Q_OBJECT
public:
    explicit RemarksRnd(QWidget *parent = nullptr);
    void setRecord(const QString &code, const QString &name);

    QLabel *TxtCode;
    QLabel *TxtName;
};
