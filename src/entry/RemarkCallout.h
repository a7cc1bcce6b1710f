#pragma once
// The remark callout AddRem of the entry screens: its text box TxtRe starts from the
// remark field's text; OK closes it and hands the text on.

#include <QString>
#include <functional>

class Callout;
class QWidget;
class View;

namespace RemarkCallout {
Callout *open(QWidget *anchor, View *host, const QString &text, std::function<void(const QString &)> ok);
}
