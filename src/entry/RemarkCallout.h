#pragma once
// The line remark pop-up (AddRem): a text box TxtRe that starts with the remark and an OK
// that closes it and hands the text on. Modal, anchored at the remark field.

#include <QString>
#include <functional>

class Callout;
class QWidget;
class View;

namespace RemarkCallout {

Callout *open(QWidget *anchor, View *host, const QString &remark, std::function<void(const QString &)> ok);

}  // namespace RemarkCallout
