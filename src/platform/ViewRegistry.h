#pragma once
// Views are made by name, so a tile opens a screen that may be built later without
// knowing its class.

#include <QString>
#include <QStringList>
#include <functional>

class View;

namespace ViewRegistry {
using Factory = std::function<View *()>;

void add(const QString &name, Factory factory);
template <class T> void add(const QString &name) {
    add(name, [] { return static_cast<View *>(new T); });
}
void remove(const QString &name);
bool contains(const QString &name);
View *create(const QString &name);  // nullptr for an unknown name
QStringList names();
}  // namespace ViewRegistry

// Registers a view class under its name when the program starts.
#define VX_REGISTER_VIEW(Class, Name)                                                   \
    namespace {                                                                         \
    [[maybe_unused]] const bool vx_registered_##Class =                                 \
        (ViewRegistry::add<Class>(QStringLiteral(Name)), true);                          \
    }
