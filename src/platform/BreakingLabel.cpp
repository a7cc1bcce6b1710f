/*
 * Measures and paints plain text that may break between any two characters. The height for a
 * width, the size hints and the painting share the same margins, and the wrapped height uses the
 * same break flag as the painting, so the measured lines match the drawn ones. Changing one side
 * alone would cut text off.
 */
#include "platform/BreakingLabel.h"

#include <QPainter>
#include <QStyle>

namespace {
constexpr int Breaks = Qt::TextWrapAnywhere;
}

BreakingLabel::BreakingLabel(QWidget *parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

QMargins BreakingLabel::room() const {
    const int m = margin();
    return contentsMargins() + QMargins(m, m, m, m);
}

int BreakingLabel::heightForWidth(int width) const {
    const QMargins r = room();
    // With a margin of 4 and no contents margins, a width of 100 leaves 92 for text; the floor of
    // 1 keeps the rectangle valid in very narrow columns.
    const int inner = qMax(1, width - r.left() - r.right());
    const QRect lines = fontMetrics().boundingRect(QRect(0, 0, inner, QWIDGETSIZE_MAX), Breaks, text());
    // Empty text still takes the height of one line.
    return qMax(lines.height(), fontMetrics().height()) + r.top() + r.bottom();
}

QSize BreakingLabel::sizeHint() const {
    const QMargins r = room();
    const int width = fontMetrics().horizontalAdvance(text()) + r.left() + r.right();
    return {width, heightForWidth(width)};
}

QSize BreakingLabel::minimumSizeHint() const {
    // The widest single character: a line never needs more.
    int widest = 0;
    for (const QChar c : text()) widest = qMax(widest, fontMetrics().horizontalAdvance(c));
    const QMargins r = room();
    return {widest + r.left() + r.right(), fontMetrics().height() + r.top() + r.bottom()};
}

void BreakingLabel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QRect area = contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin()));
    const int flags = int(QStyle::visualAlignment(layoutDirection(), alignment())) | Breaks;
    style()->drawItemText(&painter, area, flags, palette(), isEnabled(), text(), foregroundRole());
}
