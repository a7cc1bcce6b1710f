#pragma once
// Several navigators behind a tab bar; the selected index can be set by code and the bar
// hidden. Each tab's views reach the host view through View::hostView().

#include <QIcon>
#include <QVariantMap>
#include <QWidget>

class Navigator;
class QStackedWidget;
class QTabBar;
class View;

class TabbedNavigator : public QWidget {
    Q_OBJECT
public:
    explicit TabbedNavigator(View *hostView, QWidget *parent = nullptr);

    // Adds a tab whose first view is made by name when the tab is first selected.
    int addTab(const QString &viewName, const QString &caption, const QVariantMap &data = {},
               const QIcon &icon = {});
    int count() const;
    int selectedIndex() const { return m_selected; }
    void setSelectedIndex(int index);
    Navigator *navigatorAt(int index) const;
    QString viewNameAt(int index) const;
    void setTabBarVisible(bool visible);
    bool isTabBarVisible() const;
    QTabBar *tabBar() const { return m_bar; }

    // While the host is covered no tab view counts as active.
    void setShown(bool shown);

signals:
    void selectedIndexChanged(int index);

private:
    struct Tab {
        QString viewName;
        QVariantMap data;
        Navigator *navigator;
    };
    View *m_host;
    QTabBar *m_bar;
    QStackedWidget *m_stack;
    QList<Tab> m_tabs;
    int m_selected = -1;
    bool m_shown = true;
};
