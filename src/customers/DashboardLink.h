#pragma once
// What a tab of the customer dashboard reads of its host: the customer code label
// `LblCustomerCode` and the tab host `TbDash`, found by their object names so that a tab
// needs no more of the dashboard than those two controls.

#include <QString>

class TabbedNavigator;
class View;

namespace DashboardLink {
// Text of the host dashboard's code label; empty when the tab has no such host.
QString customerCodeText(const View *tab);
// The host's tab host, else the tab host that holds the tab.
TabbedNavigator *tabs(const View *tab);
}  // namespace DashboardLink
