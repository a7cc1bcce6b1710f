/*
 * Keeps one navigator per tab in a stack above the tab bar and shows that of the selected tab.
 * Adding a tab makes an empty navigator; its first view is pushed when the tab is first selected,
 * by code or through the bar. Both ways meet in setSelectedIndex, which keeps bar, stack and
 * m_selected in step and then emits the change.
 */
#include "platform/TabbedNavigator.h"

#include "platform/Navigator.h"
#include "platform/View.h"

#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

TabbedNavigator::TabbedNavigator(View *hostView, QWidget *parent)
    : QWidget(parent), m_host(hostView), m_bar(new QTabBar(this)),
      m_stack(new QStackedWidget(this)) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_bar->setExpanding(true);
    m_bar->setDrawBase(false);
    layout->addWidget(m_stack, 1);
    layout->addWidget(m_bar);
    connect(m_bar, &QTabBar::currentChanged, this, [this](int i) {
        if (i != m_selected) setSelectedIndex(i);
    });
}

int TabbedNavigator::addTab(const QString &viewName, const QString &caption,
                            const QVariantMap &data, const QIcon &icon) {
    auto *nav = new Navigator(m_stack, m_host);
    nav->setShown(false);
    m_stack->addWidget(nav);
    m_tabs.append({viewName, data, nav});
    // QTabBar makes the first tab added to it current and signals that. Unblocked, the signal
    // would select the tab and build its view here, while m_selected should stay -1 until a tab is
    // chosen.
    const QSignalBlocker block(m_bar);
    m_bar->addTab(icon, caption);
    return int(m_tabs.size()) - 1;
}

int TabbedNavigator::count() const { return int(m_tabs.size()); }

void TabbedNavigator::setSelectedIndex(int index) {
    if (index < 0 || index >= m_tabs.size()) return;
    if (index == m_selected) return;
    if (m_selected >= 0) m_tabs[m_selected].navigator->setShown(false);
    m_selected = index;
    Tab &tab = m_tabs[index];
    {
        const QSignalBlocker block(m_bar);
        m_bar->setCurrentIndex(index);
    }
    m_stack->setCurrentWidget(tab.navigator);
    if (tab.navigator->length() == 0) {
        // The shown state is set before the push, so that the first view enters a navigator which
        // already knows whether the host is covered.
        tab.navigator->setShown(m_shown);
        tab.navigator->pushView(tab.viewName, tab.data);
    } else {
        tab.navigator->setShown(m_shown);
    }
    emit selectedIndexChanged(index);
}

Navigator *TabbedNavigator::navigatorAt(int index) const {
    return index >= 0 && index < m_tabs.size() ? m_tabs[index].navigator : nullptr;
}

QString TabbedNavigator::viewNameAt(int index) const {
    return index >= 0 && index < m_tabs.size() ? m_tabs[index].viewName : QString();
}

void TabbedNavigator::setTabBarVisible(bool visible) { m_bar->setVisible(visible); }

// Tells whether the bar itself was hidden, so it stays true while the whole widget is not on
// screen.
bool TabbedNavigator::isTabBarVisible() const { return !m_bar->isHidden(); }

// The state is remembered even with no tab selected, and reaches the next navigator on selection.
void TabbedNavigator::setShown(bool shown) {
    m_shown = shown;
    if (Navigator *nav = navigatorAt(m_selected)) nav->setShown(shown);
}
