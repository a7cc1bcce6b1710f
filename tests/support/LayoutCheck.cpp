/*
 * Walks a window's visible widget tree and gathers a list of layout faults. run() starts visit()
 * at the root; for a widget, visit() looks at its text and its place, then at its item view and
 * its children's overlaps, and goes down to the visible children. The checks append to one list
 * and measure with the widget's own font, style and real size, so the window must be shown and
 * laid out before the call. Sizes may miss by one pixel, except for sideways scrolling and row
 * height, which have no slack.
 */
#include "LayoutCheck.h"

#include "platform/CaptionHeaderRenderer.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QFocusFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMetaMethod>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeView>

namespace {
constexpr int Slack = 1;  // a shared border pixel is no overlap and no cut

// receivers() is protected; a test may ask it of any object.
struct SignalPeek : QObject {
    static int count(const QObject *o, const QByteArray &signal) {
        return static_cast<const SignalPeek *>(o)->receivers(signal.constData());
    }
};

// receivers() takes the form the SIGNAL macro makes, a 2 in front of the signature.
QByteArray signalName(const char *signature) { return QByteArray("2") + signature; }

// Starting at the base class's method count skips the signals the base already has, such as a
// delegate's commitData, which the view itself connects. `o` must be of a class derived from
// `base`, or the index would not line up.
bool connectedOwnSignal(const QObject *o, const QMetaObject *base) {
    const QMetaObject *mo = o->metaObject();
    for (int i = base->methodCount(); i < mo->methodCount(); ++i) {
        const QMetaMethod m = mo->method(i);
        if (m.methodType() == QMetaMethod::Signal && SignalPeek::count(o, signalName(m.methodSignature())) > 0)
            return true;
    }
    return false;
}

// A list a finger taps: its rows answer a tap (its signals, its delegates' own signals, its
// viewport's event filter or its current row read by the screen).
bool tapped(const QAbstractItemView *v) {
    for (const char *s : {"clicked(QModelIndex)", "pressed(QModelIndex)", "activated(QModelIndex)",
                          "doubleClicked(QModelIndex)"})
        if (SignalPeek::count(v, signalName(s)) > 0) return true;
    QList<const QAbstractItemDelegate *> delegates{v->itemDelegate()};
    if (v->model())
        for (int c = 0; c < v->model()->columnCount(); ++c) delegates << v->itemDelegateForColumn(c);
    for (const QAbstractItemDelegate *d : delegates)
        if (d && connectedOwnSignal(d, &QAbstractItemDelegate::staticMetaObject)) return true;
    if (const QItemSelectionModel *s = v->selectionModel()) {
        // The view itself listens once to each; a screen that reads the current row adds one.
        if (SignalPeek::count(s, signalName("currentChanged(QModelIndex,QModelIndex)")) > 1 ||
            SignalPeek::count(s, signalName("selectionChanged(QItemSelection,QItemSelection)")) > 1 ||
            SignalPeek::count(s, signalName("currentRowChanged(QModelIndex,QModelIndex)")) > 0)
            return true;
    }
    return false;
}

QString plain(QString text) {
    // A mnemonic's ampersand takes no room; a doubled one is one character.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    // Doubled ones are already parked as \x01, so this removes the single ones alone: "R&&D &list"
    // becomes "R\x01D list", then "R&D list".
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

// Widest line by the height of all lines: "Save\nall" is as wide as the wider word and two font
// heights tall. Empty text still counts as one line, since split() returns one empty part.
QSize textSize(const QFontMetrics &fm, const QString &text) {
    int width = 0;
    const QStringList lines = text.split(u'\n');
    for (const QString &line : lines) width = qMax(width, fm.horizontalAdvance(line));
    return {width, int(lines.size()) * fm.height()};
}

QRect inRoot(const QWidget *w, const QWidget *root) {
    return QRect(w->mapTo(root, QPoint(0, 0)), w->size());
}

QString shownText(const QWidget *w) {
    if (auto *l = qobject_cast<const QLabel *>(w)) return l->text();
    if (auto *b = qobject_cast<const QAbstractButton *>(w)) return b->text();
    if (auto *e = qobject_cast<const QLineEdit *>(w)) return e->text();
    return QString();
}

// isVisible() is true only while all ancestors are shown, so a window that was never shown yields
// no child to check. Child dialogs are windows of their own and are left out.
bool shown(const QWidget *w) { return w->isVisible() && !w->isWindow() && w->width() > 0 && w->height() > 0; }

// Views' own parts (viewports, scroll bar containers, corner widgets) are the toolkit's.
bool partOfScrollArea(const QWidget *w) {
    // Two levels are looked at: a viewport sits directly in the area, a scroll bar in a
    // qt_scrollarea_ container within it. A widget without a parent is neither, as qobject_cast
    // passes null through.
    const QWidget *p = w->parentWidget();
    if (qobject_cast<const QAbstractScrollArea *>(p)) return true;
    return p && qobject_cast<const QAbstractScrollArea *>(p->parentWidget()) &&
           p->objectName().startsWith(QLatin1String("qt_scrollarea_"));
}
}  // namespace

LayoutCheck::LayoutCheck(int touchHeight) : m_touchHeight(touchHeight) {}

QString LayoutCheck::kindName(Kind kind) {
    switch (kind) {
    case Kind::TextCut: return QStringLiteral("text cut");
    case Kind::Overlap: return QStringLiteral("overlap");
    case Kind::Outside: return QStringLiteral("outside its parent");
    case Kind::HeaderCut: return QStringLiteral("header caption cut");
    case Kind::SidewaysScroll: return QStringLiteral("sideways scrolling");
    case Kind::CellCut: return QStringLiteral("cell cut");
    case Kind::LowRow: return QStringLiteral("row lower than the touch height");
    }
    return {};
}

// Gives "QPushButton#CmdSave" for a named widget, "QLabel in QFrame#card" for an unnamed one under
// a named ancestor, and the bare class name when nothing up the chain has a name.
QString LayoutCheck::describe(const QWidget *w) {
    QString out = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty()) return out + u'#' + w->objectName();
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (!p->objectName().isEmpty())
            return out + QStringLiteral(" in ") + QString::fromLatin1(p->metaObject()->className()) + u'#' +
                   p->objectName();
    return out;
}

QString LayoutCheck::Fault::toString() const {
    return QStringLiteral("%1: %2 \"%3\" at %4,%5 %6x%7: %8")
        .arg(kindName(kind), widget, text)
        .arg(geometry.x())
        .arg(geometry.y())
        .arg(geometry.width())
        .arg(geometry.height())
        .arg(detail);
}

QList<LayoutCheck::Fault> LayoutCheck::run(QWidget *root) const {
    QList<Fault> out;
    if (root) visit(root, root, false, out);
    return out;
}

QStringList LayoutCheck::report(QWidget *root) const {
    QStringList lines;
    for (const Fault &f : run(root)) lines << f.toString();
    return lines;
}

// Depth first: a widget's own faults come before those of its children. The root is exempt from
// the text and place checks, but its item view and its children are still checked.
void LayoutCheck::visit(QWidget *w, QWidget *root, bool inScroll, QList<Fault> &out) const {
    if (w != root) {
        if (qobject_cast<QFocusFrame *>(w)) return;
        checkText(w, root, out);
        // Inside a scroll area a control may lie past the visible part: it scrolls into view.
        if (!inScroll && !partOfScrollArea(w)) {
            // Two limits: the parent's rect finds a child its parent clips, the root's finds one
            // that fits a parent which itself hangs out. In a parent 100 px wide, a child at x 90
            // may be 11 px wide; at 12 it is a fault.
            const QRect parentRect = w->parentWidget()->rect().adjusted(-Slack, -Slack, Slack, Slack);
            const QRect rootRect = root->rect().adjusted(-Slack, -Slack, Slack, Slack);
            if (!parentRect.contains(w->geometry()) || !rootRect.contains(inRoot(w, root)))
                out << Fault{Kind::Outside, describe(w), shownText(w), inRoot(w, root),
                             QStringLiteral("parent %1 is %2x%3")
                                 .arg(describe(w->parentWidget()))
                                 .arg(w->parentWidget()->width())
                                 .arg(w->parentWidget()->height())};
        }
    }
    checkItemView(w, root, out);
    checkSiblings(w, root, out);
    auto *area = qobject_cast<QAbstractScrollArea *>(w);
    for (QObject *o : w->children()) {
        auto *child = qobject_cast<QWidget *>(o);
        if (!child || !shown(child)) continue;
        // Turns on at the viewport and stays on for everything below it, so the place check is off
        // there while the text check goes on. The area itself is still held to its parent.
        visit(child, root, inScroll || (area && child == area->viewport()), out);
    }
}

void LayoutCheck::checkText(QWidget *w, QWidget *root, QList<Fault> &out) const {
    const auto cut = [&](const QString &text, const QString &detail) {
        out << Fault{Kind::TextCut, describe(w), text, inRoot(w, root), detail};
    };
    if (auto *label = qobject_cast<QLabel *>(w)) {
        const QString text = label->text();
        if (text.isEmpty() || label->hasScaledContents()) return;
        const QSize hint = label->sizeHint();
        if (label->wordWrap()) {
            // The height is asked for the width the label really has: text needing 48 px in a
            // label 32 px high is cut. If the height suffices, the minimum hint still tells
            // whether the longest word is wider than the label, as a word does not wrap.
            const int needed = label->heightForWidth(label->width());
            if (needed > label->height() + Slack)
                cut(text, QStringLiteral("wrapped it needs %1 px of height, has %2").arg(needed).arg(label->height()));
            else if (label->minimumSizeHint().width() > label->width() + Slack)
                cut(text, QStringLiteral("a word needs %1 px, has %2").arg(label->minimumSizeHint().width()).arg(label->width()));
        } else if (hint.width() > label->width() + Slack || hint.height() > label->height() + Slack) {
            cut(text, QStringLiteral("needs %1x%2, has %3x%4")
                          .arg(hint.width()).arg(hint.height()).arg(label->width()).arg(label->height()));
        }
        return;
    }
    if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        const QString text = plain(button->text());
        if (text.isEmpty()) return;
        QSize needed = textSize(button->fontMetrics(), text);
        QRect contents;
        if (auto *push = qobject_cast<QPushButton *>(button)) {
            // The style works out the room inside the bevel from this option. initFrom() sets the
            // size, state and font; text, icon and flatness have to be copied by hand, since the
            // button's own initStyleOption() is protected.
            QStyleOptionButton opt;
            opt.initFrom(push);
            opt.text = push->text();
            opt.icon = push->icon();
            opt.iconSize = push->iconSize();
            if (push->isFlat()) opt.features |= QStyleOptionButton::Flat;
            contents = push->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, push);
            // The icon stands beside the text, so both must fit: a 60 px text with a 24 px icon
            // needs 60 + 24 + 4 = 88 px.
            if (!push->icon().isNull()) needed.rwidth() += push->iconSize().width() + 4;
        } else if (qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button)) {
            QStyleOptionButton opt;
            opt.initFrom(button);
            opt.text = button->text();
            contents = button->style()->subElementRect(
                qobject_cast<QCheckBox *>(button) ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents,
                &opt, button);
        } else {
            // A tool button: the text, and the icon above it, within the button's frame.
            contents = button->rect().adjusted(4, 4, -4, -4);
            // An 80x60 button leaves 72x52. With a 32 px icon above it, a text 20 px high needs
            // exactly 52 and fits; one of 22 px needs 54, over the 53 the slack allows.
            if (auto *tool = qobject_cast<QToolButton *>(button);
                tool && tool->toolButtonStyle() == Qt::ToolButtonTextUnderIcon && !tool->icon().isNull())
                needed.rheight() += tool->iconSize().height();
        }
        if (needed.width() > contents.width() + Slack || needed.height() > contents.height() + Slack)
            cut(text, QStringLiteral("text needs %1x%2, room %3x%4")
                          .arg(needed.width()).arg(needed.height()).arg(contents.width()).arg(contents.height()));
        return;
    }
    if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        // With any other echo mode the characters drawn need not be those of text(), so its width
        // would say nothing.
        if (edit->echoMode() != QLineEdit::Normal) return;
        // The placeholder is on screen only while the box is empty, so then it is what has to fit.
        const QString text = edit->text().isEmpty() ? edit->placeholderText() : edit->text();
        if (text.isEmpty()) return;
        QStyleOptionFrame opt;
        opt.initFrom(edit);
        opt.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit) : 0;
        QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit);
        const QMargins m = edit->textMargins();
        room = room.marginsRemoved(m).adjusted(2, 0, -2, 0);  // the box's own side margin
        const int needed = edit->fontMetrics().horizontalAdvance(text);
        if (needed > room.width() + Slack)
            cut(text, QStringLiteral("text needs %1 px, the box shows %2").arg(needed).arg(room.width()));
    }
}

void LayoutCheck::checkSiblings(QWidget *parent, QWidget *root, QList<Fault> &out) const {
    if (qobject_cast<QAbstractScrollArea *>(parent)) return;  // viewport and bars: the toolkit's
    QList<QWidget *> kids;
    for (QObject *o : parent->children())
        if (auto *k = qobject_cast<QWidget *>(o); k && shown(k) && !qobject_cast<QFocusFrame *>(k)) kids << k;
    // Each pair is met once, so an overlap is one fault, filed under the earlier child with the
    // later one in its detail.
    for (int i = 0; i < kids.size(); ++i)
        for (int j = i + 1; j < kids.size(); ++j) {
            // Both rects are in the parent's coordinates, so they compare without mapping. An
            // overlap must be over one pixel in both directions: a strip of 1x200 passes, 2x2 does
            // not. Rects that lie apart give an empty one and pass too.
            const QRect both = kids[i]->geometry().intersected(kids[j]->geometry());
            if (both.width() <= Slack || both.height() <= Slack) continue;
            out << Fault{Kind::Overlap, describe(kids[i]), shownText(kids[i]), inRoot(kids[i], root),
                         QStringLiteral("overlaps %1 \"%2\" at %3,%4 %5x%6 by %7x%8")
                             .arg(describe(kids[j]), shownText(kids[j]))
                             .arg(inRoot(kids[j], root).x())
                             .arg(inRoot(kids[j], root).y())
                             .arg(kids[j]->width())
                             .arg(kids[j]->height())
                             .arg(both.width())
                             .arg(both.height())};
        }
}

// Horizontal headers are handled first and return, as a QHeaderView is itself a QAbstractItemView
// and would go on to the row checks. Then come sideways scrolling for any scroll area, cut cells
// for tables, and row heights for tapped views.
void LayoutCheck::checkItemView(QWidget *w, QWidget *root, QList<Fault> &out) const {
    if (auto *header = qobject_cast<QHeaderView *>(w); header && header->orientation() == Qt::Horizontal) {
        auto *captions = qobject_cast<CaptionHeaderRenderer *>(header);
        const QFontMetrics fm = header->fontMetrics();
        const int margin = captions ? 12 : 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int s = 0; s < header->count(); ++s) {
            if (header->isSectionHidden(s)) continue;
            const QString caption = captions ? captions->caption(s)
                                   : header->model() ? header->model()->headerData(s, Qt::Horizontal).toString()
                                                     : QString();
            if (caption.isEmpty()) continue;
            const int needed = fm.horizontalAdvance(caption) + margin;
            const int size = header->sectionSize(s);
            const int at = header->sectionViewportPosition(s);
            // One fault per section at most: too narrow comes first, then a section partly out of
            // sight. At 300 with a size of 80 it ends at 380, which is past a 360 px viewport.
            QString detail;
            if (needed > size + Slack) detail = QStringLiteral("column %1 needs %2 px, has %3").arg(s).arg(needed).arg(size);
            else if (at < -Slack || at + size > header->viewport()->width() + Slack)
                detail = QStringLiteral("column %1 lies at %2..%3 of %4 px").arg(s).arg(at).arg(at + size).arg(header->viewport()->width());
            if (!detail.isEmpty()) out << Fault{Kind::HeaderCut, describe(header), caption, inRoot(header, root), detail};
        }
        return;
    }
    // A page or list that scrolls up and down is fine; one a finger must move sideways is not.
    if (auto *area = qobject_cast<QAbstractScrollArea *>(w))
        if (QScrollBar *bar = area->horizontalScrollBar(); bar && bar->maximum() > 0)
            out << Fault{Kind::SidewaysScroll, describe(area), QString(), inRoot(area, root),
                         QStringLiteral("content is %1 px wider than the view").arg(bar->maximum())};
    auto *view = qobject_cast<QAbstractItemView *>(w);
    if (!view || !view->model()) return;
    QAbstractItemModel *model = view->model();
    const QModelIndex rootIndex = view->rootIndex();
    const int rows = model->rowCount(rootIndex);
    if (rows == 0) return;
    // Cells and rows wholly outside this rect are skipped; what is scrolled away is not measured.
    const QRect seen = view->viewport()->rect();
    if (auto *table = qobject_cast<QTableView *>(view)) {
        QHeaderView *h = table->horizontalHeader();
        for (int c = 0; c < model->columnCount(rootIndex); ++c) {
            // The stretched column takes the room left and may elide a long name.
            if (table->isColumnHidden(c) || h->sectionResizeMode(c) == QHeaderView::Stretch) continue;
            for (int r = 0; r < rows; ++r) {
                const QModelIndex i = model->index(r, c, rootIndex);
                const QRect rect = table->visualRect(i);
                if (!rect.intersects(seen)) continue;
                const QString text = i.data(Qt::DisplayRole).toString();
                // A widget set on a cell is a child of the viewport, so visit() checks its text
                // instead.
                if (text.isEmpty() || table->indexWidget(i)) continue;
                QFont font = table->font();
                if (const QVariant f = i.data(Qt::FontRole); f.isValid()) font = f.value<QFont>();
                // The standard styles keep this margin on each side of an item's text. With a
                // metric of 2 it is 2 * (2 + 1) = 6, so a 90 px text needs 96 and passes at 95 px,
                // but not at 94.
                const int margin = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
                const int needed = textSize(QFontMetrics(font), text).width() + margin;
                if (needed > rect.width() + Slack) {
                    out << Fault{Kind::CellCut, describe(table), text, QRect(view->viewport()->mapTo(root, rect.topLeft()), rect.size()),
                                 QStringLiteral("row %1 column %2 needs %3 px, has %4").arg(r).arg(c).arg(needed).arg(rect.width())};
                    break;  // one cut cell names its column
                }
            }
        }
    }
    if (!tapped(view)) return;
    auto *table = qobject_cast<QTableView *>(view);
    for (int r = 0; r < rows; ++r) {
        QRect rect = view->visualRect(model->index(r, 0, rootIndex));
        if (!rect.isValid() || !rect.intersects(seen)) continue;
        if (table) rect.setHeight(table->rowHeight(r));  // its grid line is part of the row
        // No slack here: with a touch height of 48, a row of 47 is a fault.
        if (rect.height() < m_touchHeight) {
            out << Fault{Kind::LowRow, describe(view), model->index(r, 0, rootIndex).data().toString(),
                         QRect(view->viewport()->mapTo(root, rect.topLeft()), rect.size()),
                         QStringLiteral("row %1 is %2 px high, a finger needs %3").arg(r).arg(rect.height()).arg(m_touchHeight)};
            // The first low row speaks for the view, so a long list gives one fault.
            return;
        }
    }
}
