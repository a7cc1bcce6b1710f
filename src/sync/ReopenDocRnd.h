#pragma once
// The re-open cell of a resend list row: the order goes back to unsent (status 0) through a
// connection of its own, so that the send list uploads it again; the resend list is refilled.

#include <QString>
#include <QVariant>

class UnPosted;

class ReopenDocRnd {
public:
    explicit ReopenDocRnd(UnPosted *screen) : m_screen(screen) {}
    void press(const QString &type, const QVariant &code);

private:
    UnPosted *m_screen;
};
