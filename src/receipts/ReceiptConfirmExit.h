#pragma once
// The receipt screen's exit confirmation ConfirmExit: a callout anchored at the back button
// with yes (CmdYes) and no (CmdNo). It asks whatever the receipt holds; nothing is saved.

#include <functional>

class Callout;
class QWidget;
class View;

namespace ReceiptConfirmExit {
// Opens the callout; `yes` runs after it has closed on yes.
Callout *open(QWidget *anchor, View *host, std::function<void()> yes);
}  // namespace ReceiptConfirmExit
