#pragma once
// A stack of views. The main window holds the main navigator; frames, tab hosts and
// callouts hold inner navigators with stacks of their own.

#include <QPointer>
#include <QVariantMap>
#include <QWidget>

class QStackedWidget;
class View;

class Navigator : public QWidget {
    Q_OBJECT
public:
    explicit Navigator(QWidget *parent = nullptr, View *hostView = nullptr);
    ~Navigator() override;

    // The process's main navigator (its first view is the home menu).
    static Navigator *main();
    static void setMain(Navigator *navigator);

    // Pushes a new view made by name; returns nullptr and changes nothing when no view is
    // registered under that name.
    View *pushView(const QString &name, const QVariantMap &data = {});
    // Pushes a view made by the caller; the navigator owns it from now on.
    View *pushView(View *view, const QVariantMap &data = {});
    void popView();
    void popToFirstView();
    // Replaces the whole stack by one view.
    View *resetTo(const QString &name, const QVariantMap &data = {});

    View *activeView() const;
    int length() const { return int(m_entries.size()); }
    QString nameAt(int index) const;
    View *viewAt(int index) const;  // nullptr while a discarded view is covered
    QStringList names() const;

    View *hostView() const;

    // Whether this navigator's active view is shown to the user: an inner navigator of a
    // covered host, or of a tab that is not selected, does not activate its views.
    void setShown(bool shown);
    bool isShownToUser() const { return m_shown; }

signals:
    void activeViewChanged(View *view);

private:
    struct Entry {
        QString name;
        QVariantMap data;
        QPointer<View> view;
    };
    View *adopt(View *view, const QString &name, const QVariantMap &data);
    void cover(Entry &entry);
    void reveal();
    void destroyEntry(Entry &entry);

    QStackedWidget *m_stack;
    QList<Entry> m_entries;
    QPointer<View> m_hostView;
    bool m_shown = true;
};
