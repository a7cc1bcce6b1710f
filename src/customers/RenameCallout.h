#pragma once
// AlertMe: the rename callout opened by a tap on the customer's name. Its box TxtChangeName
// starts with the name, focused and selected; CmdOkName0 empties it, CmdCancelName closes the
// callout, and CmdOkName hands on a non-empty name with the check box ck (store it too).

#include <functional>

class Callout;
class QString;
class QWidget;
class View;

class RenameCallout {
public:
    // `accepted` decides whether the callout closes (it returns true to close it).
    static Callout *open(QWidget *anchor, View *host, const QString &name,
                         std::function<bool(const QString &name, bool store)> accepted);
};
