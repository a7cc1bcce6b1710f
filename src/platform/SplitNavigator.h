#pragma once
// Two navigators shown side by side, each with a stack of its own; both count as shown while
// the host is. The views of each reach the host view through View::hostView().

#include <QWidget>

class Navigator;
class View;

class SplitNavigator : public QWidget {
    Q_OBJECT
public:
    explicit SplitNavigator(View *hostView, QWidget *parent = nullptr);

    Navigator *leftNav() const { return m_left; }
    Navigator *rightNav() const { return m_right; }
    // The split whose navigator `navigator` is, if any.
    static SplitNavigator *of(const Navigator *navigator);

    // The widths of the two panes, in parts.
    void setStretch(int left, int right);

private:
    Navigator *m_left;
    Navigator *m_right;
};
