#pragma once
// The callout that carries a promotion pop-up: a navigator of its own (viewNav) whose first
// view is the pop-up, a close button of its own, the boxy skin, placed below its anchor and
// aligned with the anchor's start edge, 1000 wide and as high as the screen allows below it.
// Every opening makes a new one; the opener's close listener runs once when it closes, by
// its button or by the pop-up's closeCallout().

#include "platform/Callout.h"

#include <functional>

class QPushButton;

class PromotionCallout : public Callout {
    Q_OBJECT
public:
    static constexpr int openedWidth = 1000;

    Navigator *viewNav() const { return navigator(); }
    QPushButton *closeButton() const { return m_close; }
    void closeCallout() { closeWith(); }

    // The callout that holds `w`, if any.
    static PromotionCallout *of(const QWidget *w);

protected:
    PromotionCallout(QWidget *anchor, bool contentBackground);
    // Makes the first view, attaches `listener` and opens modally without waiting.
    void launch(const QString &firstView, std::function<void()> listener);

private:
    QPushButton *m_close;
};
