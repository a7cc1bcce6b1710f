#pragma once
// A label that answers a tap, for the fields that open a keypad or act like a button.

#include <QLabel>

class TapLabel : public QLabel {
    Q_OBJECT
public:
    explicit TapLabel(const QString &text = {}, QWidget *parent = nullptr);

signals:
    void tapped();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
