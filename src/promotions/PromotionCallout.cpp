/*
 * Builds the frame around a pop-up and opens it at its anchor. The constructor puts the close
 * button in the layout's top row; launch() fixes the size and connects the listener before it
 * makes the first view and opens, and of() lets a widget inside find its callout by climbing the
 * parents.
 */
#include "promotions/PromotionCallout.h"

#include "platform/Navigator.h"
#include "promotions/BoxyCalloutSkin.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

PromotionCallout::PromotionCallout(QWidget *anchor, bool contentBackground)
    : Callout(anchor), m_close(new QPushButton(QStringLiteral("✕"), this)) {
    setLayoutDirection(Qt::RightToLeft);
    setSkin(std::make_shared<BoxyCalloutSkin>(contentBackground));
    setAlignToStartEdge(true);
    m_close->setObjectName(QStringLiteral("CmdCloseCallout"));
    m_close->setMinimumSize(64, 52);
    m_close->setToolTip(QStringLiteral("إغلاق"));
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(m_close);
    static_cast<QVBoxLayout *>(layout())->insertLayout(0, row);
    connect(m_close, &QPushButton::clicked, this, [this] { closeCallout(); });
}

PromotionCallout *PromotionCallout::of(const QWidget *w) {
    for (QObject *o = w ? w->parent() : nullptr; o; o = o->parent())
        if (auto *c = qobject_cast<PromotionCallout *>(o)) return c;
    return nullptr;
}

void PromotionCallout::launch(const QString &firstView, std::function<void()> listener) {
    // As high as the screen allows below the anchor.
    int height = 700;
    if (QWidget *a = anchor()) {
        if (const QRect area = room(a); !area.isEmpty()) {
            // The room under the anchor, at least 400 but never more than the area: in an area
            // from 0 to 900 with the anchor ending at 650, 250 is left and the height becomes 400.
            const int below = area.y() + area.height() - a->mapToGlobal(QPoint(0, a->height())).y();
            height = qMin(qMax(400, below), area.height());
        }
    }
    setFixedSize(openedWidth, height);
    if (listener) {
        // With the anchor as context, Qt drops the connection if the anchor is destroyed first.
        QObject *context = anchor() ? static_cast<QObject *>(anchor()) : this;
        connect(this, &Callout::closedWith, context, [listener] { listener(); });
    }
    openNavigator(firstView);
    openAnchored();
}
