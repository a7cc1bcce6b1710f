#pragma once
// The exit confirmation of the cart, the checkout and the order container: a modal callout
// anchored at the back button, with a yes and a no button. Only a document held in memory
// (status 500) asks; for any other the back button does nothing.

#include <functional>

class Callout;
class QWidget;
class View;

namespace ConfirmExit {
// Opens the callout when the current document is held in memory; `yes` runs after it closes.
Callout *open(QWidget *anchor, View *host, std::function<void()> yes);
// The back button of the cart and the checkout: on yes, the dashboard of the document's customer.
void openToDashboard(QWidget *anchor, View *host);
}  // namespace ConfirmExit
