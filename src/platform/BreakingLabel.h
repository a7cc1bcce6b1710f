#pragma once
// A label for a value without spaces that must show whole in a narrow column (an e-mail, an
// account code): its text breaks at any character when a line runs out, and the label asks
// for the height its lines take. Plain text only.

#include <QLabel>

class BreakingLabel : public QLabel {
    Q_OBJECT
public:
    explicit BreakingLabel(QWidget *parent = nullptr);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QMargins room() const;
};
