#pragma once
// A modal pop-up anchored to a control, optionally with a navigator of its own,
// closed with a result.

#include <QDialog>
#include <QPointer>
#include <QVariant>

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

    // The callouts open at this moment, newest last (tests reach them here).
    static QList<Callout *> openCallouts();

signals:
    void closedWith(const QVariant &result);

private:
    void place();
    QPointer<QWidget> m_anchor;
    View *m_hostView;
    Navigator *m_navigator = nullptr;
    QWidget *m_content = nullptr;
    QVariant m_result;
};
