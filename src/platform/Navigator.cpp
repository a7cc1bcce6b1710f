/*
 * Keeps a stack of named views, the last entry being the top one. A push goes through adopt, which
 * covers the old top before it installs the new view. A pop destroys the top entry and calls
 * reveal, which shows the one below and makes it anew from its stored name and data if it was
 * discarded. A view is activated only when it is on top and m_shown is true. Handlers of a view
 * may push or pop, so the active view is looked up again after creation.
 */
#include "platform/Navigator.h"

#include "platform/View.h"
#include "platform/ViewRegistry.h"

#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
// A QPointer, so main() gives nullptr once the main navigator has been destroyed.
QPointer<Navigator> g_main;
}

Navigator::Navigator(QWidget *parent, View *hostView)
    : QWidget(parent), m_stack(new QStackedWidget(this)), m_hostView(hostView) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_stack);
}

Navigator::~Navigator() {
    // Views are children of the stack and go with it; deactivate them first so that their
    // handlers see a consistent navigator.
    for (auto &e : m_entries)
        if (e.view) e.view->runDeactivation();
}

View *Navigator::hostView() const { return m_hostView; }

Navigator *Navigator::main() { return g_main; }
void Navigator::setMain(Navigator *navigator) { g_main = navigator; }

View *Navigator::pushView(const QString &name, const QVariantMap &data) {
    View *view = ViewRegistry::create(name);
    if (!view) return nullptr;
    return adopt(view, name, data);
}

View *Navigator::pushView(View *view, const QVariantMap &data) {
    if (!view) return nullptr;
    QString name = view->objectName();
    // The name matters beyond display: if the view is discarded while covered, reveal asks
    // ViewRegistry for a new one under this name.
    if (name.isEmpty()) name = QString::fromLatin1(view->metaObject()->className());
    return adopt(view, name, data);
}

View *Navigator::adopt(View *view, const QString &name, const QVariantMap &data) {
    if (!m_entries.isEmpty()) cover(m_entries.last());
    view->setData(data);
    // Data, name and navigator are set before runCreation, so the view's creation code can already
    // use them.
    view->m_viewName = name;
    view->m_navigator = this;
    m_entries.append({name, data, view});
    m_stack->addWidget(view);
    m_stack->setCurrentWidget(view);
    view->runCreation();
    // The view may have pushed or popped during its creation.
    if (activeView() == view && m_shown) view->runActivation();
    emit activeViewChanged(activeView());
    return view;
}

void Navigator::cover(Entry &entry) {
    if (!entry.view) return;
    entry.view->runDeactivation();
    // A discarded view gets runDeactivation twice, above and again in destroyEntry.
    if (entry.view->coverPolicy() == View::CoverPolicy::Discard) destroyEntry(entry);
}

void Navigator::destroyEntry(Entry &entry) {
    if (!entry.view) return;
    View *v = entry.view;
    v->runDeactivation();
    m_stack->removeWidget(v);
    v->hide();
    // Deletion is deferred because the call may come from one of the view's own handlers.
    v->deleteLater();
    // The QPointer would stay set until the deferred deletion, so it is cleared by hand; null
    // marks the entry as one to be made anew.
    entry.view = nullptr;
}

void Navigator::reveal() {
    if (m_entries.isEmpty()) {
        emit activeViewChanged(nullptr);
        return;
    }
    Entry &top = m_entries.last();
    if (!top.view) {
        View *v = ViewRegistry::create(top.name);
        if (!v) {
            // An entry whose view cannot be made is dropped and the next one down is tried, ending
            // with an empty stack at worst.
            m_entries.removeLast();
            reveal();
            return;
        }
        v->setData(top.data);
        v->m_viewName = top.name;
        v->m_navigator = this;
        top.view = v;
        m_stack->addWidget(v);
        m_stack->setCurrentWidget(v);
        v->runCreation();
    }
    m_stack->setCurrentWidget(top.view);
    if (m_shown && activeView() == top.view) top.view->runActivation();
    emit activeViewChanged(activeView());
}

void Navigator::popView() {
    if (m_entries.isEmpty()) return;
    Entry e = m_entries.takeLast();
    destroyEntry(e);
    reveal();
}

void Navigator::popToFirstView() {
    if (m_entries.size() <= 1) return;
    // The views in between are never revealed, so none of them is remade or activated on the way
    // down.
    while (m_entries.size() > 1) {
        Entry e = m_entries.takeLast();
        destroyEntry(e);
    }
    reveal();
}

View *Navigator::resetTo(const QString &name, const QVariantMap &data) {
    // Made before the stack is emptied, so an unknown name leaves the stack as it was.
    View *view = ViewRegistry::create(name);
    if (!view) return nullptr;
    while (!m_entries.isEmpty()) {
        Entry e = m_entries.takeLast();
        destroyEntry(e);
    }
    return adopt(view, name, data);
}

View *Navigator::activeView() const {
    return m_entries.isEmpty() ? nullptr : m_entries.last().view.data();
}

QString Navigator::nameAt(int index) const {
    return index >= 0 && index < m_entries.size() ? m_entries[index].name : QString();
}

View *Navigator::viewAt(int index) const {
    return index >= 0 && index < m_entries.size() ? m_entries[index].view.data() : nullptr;
}

QStringList Navigator::names() const {
    QStringList out;
    for (const auto &e : m_entries) out << e.name;
    return out;
}

void Navigator::setShown(bool shown) {
    if (m_shown == shown) return;
    // Set before the handlers run, so a view they push is activated or held back by the new state.
    m_shown = shown;
    if (View *v = activeView()) {
        if (shown)
            v->runActivation();
        else
            v->runDeactivation();
    }
}
