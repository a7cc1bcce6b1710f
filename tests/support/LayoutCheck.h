#pragma once
// What a representative sees of a window, as faults: a button, label, box or tick box whose
// text does not show whole (a wrapped label may use its height), two visible sibling controls
// that overlap, a control that reaches past its parent or the window outside a scroll area,
// an item view whose header cuts a caption or that needs sideways scrolling, a content-sized
// column that cuts a cell, and a list a finger taps whose rows are lower than the touch height.
// Each fault names the widget by class and objectName, its text and its place in the window.

#include <QRect>
#include <QString>
#include <QStringList>

class QWidget;

class LayoutCheck {
public:
    enum class Kind { TextCut, Overlap, Outside, HeaderCut, SidewaysScroll, CellCut, LowRow };

    struct Fault {
        Kind kind;
        QString widget;  // Class#objectName, with its parent chain's first named ancestor
        QString text;
        QRect geometry;  // in the window's coordinates
        QString detail;
        QString toString() const;
    };

    explicit LayoutCheck(int touchHeight);

    // Every fault among the visible widgets of `root` (a window, or a callout's frame).
    QList<Fault> run(QWidget *root) const;
    // The same as readable lines, one per fault.
    QStringList report(QWidget *root) const;

    static QString kindName(Kind kind);
    // Class#objectName of a widget, and of its nearest named ancestor when it has no name.
    static QString describe(const QWidget *w);

private:
    void visit(QWidget *w, QWidget *root, bool inScroll, QList<Fault> &out) const;
    void checkText(QWidget *w, QWidget *root, QList<Fault> &out) const;
    void checkSiblings(QWidget *parent, QWidget *root, QList<Fault> &out) const;
    void checkItemView(QWidget *w, QWidget *root, QList<Fault> &out) const;

    int m_touchHeight;
};
