/*
 * Builds one row of three parts: navigation buttons, title and action controls. Each part has its
 * own place in the row and grows in the order of the calls. Both kinds of button come from one
 * helper and differ only in the inner layout they join. Adding a button or widget also shows the
 * bar, while setting the title or adding spacing does not.
 */
#include "platform/ActionBar.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

ActionBar::ActionBar(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ActionBar"));
    setAttribute(Qt::WA_StyledBackground);
    setMinimumHeight(64);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 2, 12, 2);  // the theme's keys are 60 high: they fit the bar whole
    m_navigation = new QHBoxLayout;
    m_actions = new QHBoxLayout;
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("ActionBarTitle"));
    m_title->setAlignment(Qt::AlignCenter);
    row->addLayout(m_navigation);
    // The title alone has a stretch factor, so it takes the width the two groups leave and is
    // centred in that space, not in the whole bar.
    row->addWidget(m_title, 1);
    row->addLayout(m_actions);
}

void ActionBar::setTitle(const QString &title) { m_title->setText(title); }

QString ActionBar::title() const { return m_title->text(); }

QPushButton *ActionBar::makeButton(const QString &text, const QString &objectName,
                                   const QString &iconPath) {
    auto *b = new QPushButton(text, this);
    b->setObjectName(objectName);
    b->setMinimumSize(56, 48);
    // A tap does not take the keyboard focus, so the field being edited keeps it.
    b->setFocusPolicy(Qt::NoFocus);
    if (!iconPath.isEmpty()) {
        b->setIcon(QIcon(iconPath));
        b->setIconSize(QSize(32, 32));
    }
    show();
    return b;
}

QPushButton *ActionBar::addNavigationButton(const QString &text, const QString &objectName,
                                            const QString &iconPath) {
    auto *b = makeButton(text, objectName, iconPath);
    m_navigation->addWidget(b);
    return b;
}

void ActionBar::addNavigationSpacing(int width) { m_navigation->addSpacing(width); }

QPushButton *ActionBar::addActionButton(const QString &text, const QString &objectName,
                                        const QString &iconPath) {
    auto *b = makeButton(text, objectName, iconPath);
    m_actions->addWidget(b);
    return b;
}

void ActionBar::addActionWidget(QWidget *widget) {
    widget->setParent(this);
    m_actions->addWidget(widget);
    show();
}
