#include "platform/Callout.h"

#include "platform/CalloutSkin.h"
#include "platform/Navigator.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

namespace {
QList<QPointer<Callout>> &openList() {
    static QList<QPointer<Callout>> list;
    return list;
}
}  // namespace

Callout::Callout(QWidget *anchor, View *hostView)
    : QDialog(anchor ? anchor->window() : nullptr, Qt::Dialog | Qt::FramelessWindowHint),
      m_anchor(anchor), m_hostView(hostView) {
    setObjectName(QStringLiteral("Callout"));
    setModal(true);
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    connect(this, &QDialog::finished, this, [this] {
        openList().removeAll(QPointer<Callout>(this));
        if (m_navigator) m_navigator->setShown(false);
        emit closedWith(m_result);
    });
}

void Callout::setContent(QWidget *content) {
    if (m_content) m_content->deleteLater();
    m_content = content;
    content->setParent(this);
    layout()->addWidget(content);
}

Navigator *Callout::openNavigator(const QString &firstView, const QVariantMap &data) {
    if (!m_navigator) {
        m_navigator = new Navigator(this, m_hostView);
        setContent(m_navigator);
    }
    m_navigator->pushView(firstView, data);
    return m_navigator;
}

QRect Callout::room(const QWidget *anchor) {
    if (!anchor) return {};
    // The application's window is the tablet's whole screen; a callout over a callout still
    // has that window's room, not its parent's.
    const QWidget *w = anchor->window();
    while (qobject_cast<const QDialog *>(w) && w->parentWidget()) w = w->parentWidget()->window();
    if (w && w->isVisible() && !w->geometry().isEmpty()) return w->geometry();
    if (QScreen *s = anchor->screen()) return s->availableGeometry();
    return {};
}

void Callout::place() {
    adjustSize();
    if (!m_anchor) return;
    const QRect area = room(m_anchor);
    if (area.isEmpty()) return;
    if (width() > area.width() || height() > area.height())
        resize(qMin(width(), area.width()), qMin(height(), area.height()));
    const bool fromRight = m_startEdge && m_anchor->layoutDirection() == Qt::RightToLeft;
    QPoint p = m_anchor->mapToGlobal(QPoint(fromRight ? m_anchor->width() - width() : 0, m_anchor->height()));
    const int right = area.x() + area.width(), bottom = area.y() + area.height();
    p.setX(qBound(area.left(), p.x(), qMax(area.left(), right - width())));
    // Below the anchor, else above it, else as low as the room lets its keys stay in view.
    if (p.y() + height() > bottom) p.setY(m_anchor->mapToGlobal(QPoint(0, 0)).y() - height());
    p.setY(qBound(area.top(), p.y(), qMax(area.top(), bottom - height())));
    move(p);
}

bool Callout::event(QEvent *event) {
    const bool handled = QDialog::event(event);
    // Content that grows after the opening (a reply, a pushed view) is placed again, so the
    // callout and its keys stay on the screen.
    if (event->type() == QEvent::LayoutRequest && isVisible()) place();
    return handled;
}

void Callout::openAnchored() {
    openList().append(this);
    place();
    open();
}

void Callout::closeWith(const QVariant &result) {
    m_result = result;
    done(QDialog::Accepted);
}

void Callout::setSkin(std::shared_ptr<const CalloutSkin> skin) {
    m_skin = std::move(skin);
    setAttribute(Qt::WA_TranslucentBackground, bool(m_skin));
    if (m_skin) layout()->setContentsMargins(m_skin->contentMargins());
    update();
}

void Callout::paintEvent(QPaintEvent *event) {
    if (!m_skin) {
        QDialog::paintEvent(event);
        return;
    }
    QPainter painter(this);
    // The arrow stands over the anchor's start edge, a little inside it.
    int arrowX = width() / 2;
    if (m_anchor) {
        const bool fromRight = m_anchor->layoutDirection() == Qt::RightToLeft;
        const QPoint edge = m_anchor->mapToGlobal(QPoint(fromRight ? m_anchor->width() - 40 : 40, 0));
        arrowX = qBound(40, mapFromGlobal(edge).x(), qMax(40, width() - 40));
    }
    m_skin->paint(painter, rect(), arrowX);
}

QList<Callout *> Callout::openCallouts() {
    QList<Callout *> out;
    for (const auto &c : openList())
        if (c) out << c;
    return out;
}
