/*
 * Keeps the caption as given apart from the text the button shows, and derives the second from the
 * first whenever the caption, size or font changes.
 */
#include "core/HomeTile.h"

#include <QEvent>
#include <QFontMetrics>

namespace {
constexpr int kSideRoom = 10;  // the padding of the tile's style on each side
}

HomeTile::HomeTile(QWidget *parent) : QToolButton(parent) {}

void HomeTile::setCaption(const QString &caption) {
    m_caption = caption;
    rewrap();
}

QString HomeTile::wrapped(const QString &caption, const QFontMetrics &metrics, int width) {
    if (metrics.horizontalAdvance(caption) <= width) return caption;
    int best = -1;
    int bestWidth = 0;
    // Tries each blank as the break. If every character were equally wide, "Daily Report Upload"
    // would give 13 at the first blank and 12 at the second, so the second wins; on a tie the
    // earlier blank stays.
    for (int i = caption.indexOf(u' '); i > 0; i = caption.indexOf(u' ', i + 1)) {
        const int wider = std::max(metrics.horizontalAdvance(caption.left(i)),
                                   metrics.horizontalAdvance(caption.mid(i + 1)));
        if (best < 0 || wider < bestWidth) {
            best = i;
            bestWidth = wider;
        }
    }
    if (best < 0) return caption;
    return caption.left(best) + u'\n' + caption.mid(best + 1);
}

int HomeTile::captionWidth() const { return width() - 2 * kSideRoom; }

// Starts from m_caption, not text(), so a break made for an older width does not linger.
void HomeTile::rewrap() { setText(wrapped(m_caption, fontMetrics(), captionWidth())); }

void HomeTile::resizeEvent(QResizeEvent *event) {
    QToolButton::resizeEvent(event);
    rewrap();
}

void HomeTile::changeEvent(QEvent *event) {
    QToolButton::changeEvent(event);
    // The style sheet's font arrives after the caption was set.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) rewrap();
}
