#pragma once
// Hides the tab bar of the tabbed navigator that holds a view, if one does.

class QWidget;

namespace HostTabBar {
void hide(QWidget *view);
}  // namespace HostTabBar
