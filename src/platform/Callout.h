#pragma once
// A modal pop-up anchored to a control, optionally with a navigator of its own,
// closed with a result. It stays within the application's window, placed again whenever its
// content asks for another size.

#include <QDialog>
#include <QPointer>
#include <QVariant>
#include <memory>

class CalloutSkin;
class Navigator;
class View;

class Callout : public QDialog {
    Q_OBJECT
public:
    explicit Callout(QWidget *anchor, View *hostView = nullptr);

    // Sets the content widget (owned by the callout).
    void setContent(QWidget *content);
    // Gives the callout a navigator whose first view is made by name.
    Navigator *openNavigator(const QString &firstView, const QVariantMap &data = {});
    Navigator *navigator() const { return m_navigator; }
    QWidget *anchor() const { return m_anchor; }

    // Shows the callout next to its anchor, modal, without blocking the caller.
    void openAnchored();
    // Closes with a result; `closedWith` carries it.
    void closeWith(const QVariant &result = {});
    QVariant result() const { return m_result; }

    // The room a callout anchored at `anchor` may take, in global coordinates: the
    // application's window, or the anchor's screen while no window shows.
    static QRect room(const QWidget *anchor);

    // The callouts open at this moment, newest last (tests reach them here).
    static QList<Callout *> openCallouts();

    // A skin of our own painting (frame, border, arrow); none by default.
    void setSkin(std::shared_ptr<const CalloutSkin> skin);
    const CalloutSkin *skin() const { return m_skin.get(); }
    // Aligns the callout with the anchor's start edge (the right edge in right-to-left
    // screens) instead of its left edge.
    void setAlignToStartEdge(bool start) { m_startEdge = start; }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

signals:
    void closedWith(const QVariant &result);

private:
    void place();
    QPointer<QWidget> m_anchor;
    View *m_hostView;
    Navigator *m_navigator = nullptr;
    QWidget *m_content = nullptr;
    QVariant m_result;
    std::shared_ptr<const CalloutSkin> m_skin;
    bool m_startEdge = false;
};
