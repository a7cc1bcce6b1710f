#pragma once
// A screen of the application: created once, activated each time it becomes the active view
// of its navigator, deactivated when covered or removed.

#include <QPointer>
#include <QVariantMap>
#include <QWidget>

class ActionBar;
class Navigator;

class View : public QWidget {
    Q_OBJECT
public:
    // Keep: the instance stays while covered; activation runs again on return.
    // Discard: the instance is destroyed when covered and made anew from its class and data
    // object when shown again.
    enum class CoverPolicy { Keep, Discard };

    explicit View(QWidget *parent = nullptr);

    const QVariantMap &data() const { return m_data; }
    void setData(const QVariantMap &data) { m_data = data; }
    QVariant dataValue(const QString &key) const { return m_data.value(key); }

    virtual CoverPolicy coverPolicy() const { return CoverPolicy::Keep; }

    // The navigator holding this view, and the view that hosts that navigator
    // (a frame, tab host or callout), if any.
    Navigator *navigator() const;
    // The application's main navigator, or this view's own where there is none (a view
    // shown on its own); where home and the full-screen pushes go.
    Navigator *mainNavigator() const;
    View *hostView() const;
    template <class T> T *host() const { return qobject_cast<T *>(hostView()); }

    QString viewName() const { return m_viewName; }
    bool isCreated() const { return m_created; }
    bool isActive() const { return m_active; }

    ActionBar *actionBar() const { return m_actionBar; }
    void setTitle(const QString &title);
    QString title() const;

    // The area under the action bar where the subclass lays out its controls.
    QWidget *content() const { return m_content; }

signals:
    void activated();
    void deactivated();

protected:
    virtual void creationComplete() {}
    virtual void viewActivate() {}
    virtual void viewDeactivate() {}

private:
    friend class Navigator;
    void runCreation();
    void runActivation();
    void runDeactivation();

    QVariantMap m_data;
    QPointer<Navigator> m_navigator;
    QString m_viewName;
    ActionBar *m_actionBar = nullptr;
    QWidget *m_content = nullptr;
    bool m_created = false;
    bool m_active = false;
};
