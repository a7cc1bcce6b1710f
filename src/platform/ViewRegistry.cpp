/*
 * Maps view names to factories and makes views from them. Adding a name again replaces its
 * factory.
 */
#include "platform/ViewRegistry.h"

#include "platform/View.h"

#include <QHash>

namespace {
QHash<QString, ViewRegistry::Factory> &factories() {
    // Built on first use, because VX_REGISTER_VIEW adds entries during static initialisation,
    // whose order across source files is not fixed.
    static QHash<QString, ViewRegistry::Factory> f;
    return f;
}
}  // namespace

void ViewRegistry::add(const QString &name, Factory factory) {
    factories().insert(name, std::move(factory));
}

void ViewRegistry::remove(const QString &name) { factories().remove(name); }

bool ViewRegistry::contains(const QString &name) { return factories().contains(name); }

View *ViewRegistry::create(const QString &name) {
    const auto it = factories().constFind(name);
    if (it == factories().cend()) return nullptr;
    View *v = (*it)();
    // A name the factory gave the view itself is kept.
    if (v && v->objectName().isEmpty()) v->setObjectName(name);
    return v;
}

QStringList ViewRegistry::names() { return factories().keys(); }
