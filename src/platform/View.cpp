/*
 * Lays out a screen as an action bar, hidden until a title is set, above a content area that takes
 * the remaining height. The run methods guard the life-cycle hooks: creation happens once, and
 * activation and deactivation must alternate.
 */
#include "platform/View.h"

#include "platform/ActionBar.h"
#include "platform/Navigator.h"

#include <QVBoxLayout>

View::View(QWidget *parent) : QWidget(parent) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_actionBar = new ActionBar(this);
    m_actionBar->hide();
    m_content = new QWidget(this);
    layout->addWidget(m_actionBar);
    layout->addWidget(m_content, 1);
}

Navigator *View::navigator() const { return m_navigator; }

// Looked up at each call, so the answer follows the main navigator as it comes and goes.
Navigator *View::mainNavigator() const { return Navigator::main() ? Navigator::main() : navigator(); }

View *View::hostView() const { return m_navigator ? m_navigator->hostView() : nullptr; }

void View::setTitle(const QString &title) {
    m_actionBar->setTitle(title);
    m_actionBar->show();
}

QString View::title() const { return m_actionBar->title(); }

void View::runCreation() {
    if (m_created) return;
    m_created = true;
    creationComplete();
}

void View::runActivation() {
    if (m_active) return;
    // The flag changes before the hook, so isActive() is already true inside it and a nested call
    // does nothing; the signal follows the hook.
    m_active = true;
    viewActivate();
    emit activated();
}

void View::runDeactivation() {
    if (!m_active) return;
    m_active = false;
    viewDeactivate();
    emit deactivated();
}
