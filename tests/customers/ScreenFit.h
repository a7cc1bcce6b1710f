#pragma once
// Checks of a screen as the representative sees it: every caption shown whole, no two
// controls on top of each other, nothing outside the window but what a scroll area holds.
// Each check answers a list of what is wrong, empty when all is well, so that a failure
// names the controls.

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

namespace ScreenFit {

inline QString nameOf(const QWidget *w) {
    QString text;
    if (const auto *l = qobject_cast<const QLabel *>(w)) text = l->text();
    if (const auto *b = qobject_cast<const QAbstractButton *>(w)) text = b->text();
    const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                   : w->objectName();
    return QStringLiteral("%1 \"%2\"").arg(name, text);
}

inline bool insideScrollArea(const QWidget *w, const QWidget *root) {
    for (const QWidget *p = w->parentWidget(); p && p != root; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea *>(p)) return true;
    return false;
}

// Visible buttons and labels under `root` whose text is cut: wider than the control, or
// wrapped into more height than it has.
inline QStringList cutTexts(const QWidget *root) {
    QStringList cut;
    for (const QWidget *w : root->findChildren<QWidget *>()) {
        if (!w->isVisible()) continue;
        if (const auto *b = qobject_cast<const QPushButton *>(w)) {
            if (!b->text().isEmpty() && b->width() < b->sizeHint().width())
                cut << nameOf(b) + QStringLiteral(": %1 px wide for %2").arg(b->width()).arg(b->sizeHint().width());
            continue;
        }
        const auto *l = qobject_cast<const QLabel *>(w);
        if (!l || l->text().isEmpty()) continue;
        const QRect area = l->contentsRect();
        if (l->wordWrap()) {
            const int needed = l->heightForWidth(l->width());
            if (area.height() < needed)
                cut << nameOf(l) + QStringLiteral(": %1 px high for %2").arg(area.height()).arg(needed);
            continue;
        }
        const QStringList lines = l->text().split(QLatin1Char('\n'));
        int widest = 0;
        for (const QString &line : lines) widest = qMax(widest, l->fontMetrics().horizontalAdvance(line));
        const int high = int(lines.size()) * l->fontMetrics().height();
        if (area.width() < widest || area.height() < high)
            cut << nameOf(l) + QStringLiteral(": %1x%2 for %3x%4").arg(area.width()).arg(area.height()).arg(widest).arg(high);
    }
    return cut;
}

// Pairs of visible sibling controls under `root` (root's own children included) that overlap.
inline QStringList overlaps(const QWidget *root) {
    QStringList found;
    QList<const QWidget *> parents{root};
    for (const QWidget *w : root->findChildren<QWidget *>()) parents << w;
    for (const QWidget *parent : parents) {
        QList<const QWidget *> shown;
        for (const QWidget *c : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (c->isVisible() && !c->isWindow()) shown << c;
        for (int i = 0; i < shown.size(); ++i)
            for (int j = i + 1; j < shown.size(); ++j)
                if (shown[i]->geometry().intersects(shown[j]->geometry()))
                    found << nameOf(shown[i]) + QStringLiteral(" / ") + nameOf(shown[j]);
    }
    return found;
}

// Visible widgets under `root` that reach outside its window, scroll areas' contents aside.
inline QStringList outsideWindow(const QWidget *root) {
    QStringList found;
    const QWidget *window = root->window();
    for (const QWidget *w : root->findChildren<QWidget *>()) {
        if (!w->isVisible() || w->isWindow() || insideScrollArea(w, window)) continue;
        const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
        if (!window->rect().contains(r))
            found << nameOf(w) + QStringLiteral(" at %1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }
    return found;
}

}  // namespace ScreenFit
