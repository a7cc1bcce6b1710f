#include "platform/SplitNavigator.h"

#include "platform/Navigator.h"
#include "platform/View.h"

#include <QHBoxLayout>

SplitNavigator::SplitNavigator(View *hostView, QWidget *parent)
    : QWidget(parent), m_left(new Navigator(this, hostView)), m_right(new Navigator(this, hostView)) {
    m_left->setObjectName(QStringLiteral("leftNav"));
    m_right->setObjectName(QStringLiteral("rightNav"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Laid out in reading order: in a right-to-left window the left navigator comes first,
    // at the right edge, where reading starts.
    layout->addWidget(m_left, 1);
    layout->addWidget(m_right, 2);
}

SplitNavigator *SplitNavigator::of(const Navigator *navigator) {
    return navigator ? qobject_cast<SplitNavigator *>(navigator->parentWidget()) : nullptr;
}

void SplitNavigator::setStretch(int left, int right) {
    auto *layout = static_cast<QHBoxLayout *>(this->layout());
    layout->setStretch(0, left);
    layout->setStretch(1, right);
}
