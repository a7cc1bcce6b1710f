/*
 * Builds the text keys that name an item being sent and holds the claimed keys in one process-wide
 * set; claim() and release() change that set, and changed() is emitted for a key that really
 * entered or left it.
 */
#include "core/service/OnTheWire.h"

OnTheWire &OnTheWire::instance() {
    static OnTheWire wire;
    return wire;
}

// A unit separator keeps keys of different kinds and parts apart whatever the codes hold.
QString OnTheWire::document(const QString &type, const QString &code) {
    return QStringLiteral("doc\x1f") + type + QChar(0x1f) + code;
}

QString OnTheWire::photo(const QString &table, const QString &serial) {
    return QStringLiteral("photo\x1f") + table + QChar(0x1f) + serial;
}

QString OnTheWire::newCustomer(const QString &code) { return QStringLiteral("customer\x1f") + code; }

QString OnTheWire::dailyReport(const QString &serial) { return QStringLiteral("daily\x1f") + serial; }

QString OnTheWire::bulkSend() { return QStringLiteral("bulk"); }

bool OnTheWire::containsAny(const QStringList &keys) const {
    for (const QString &key : keys)
        if (m_keys.contains(key)) return true;
    return false;
}

bool OnTheWire::claim(const QStringList &keys) {
    // The whole list is checked before the first insert, so a refused claim leaves the set as it
    // was and emits nothing.
    if (containsAny(keys)) return false;
    for (const QString &key : keys)
        if (!m_keys.contains(key)) {  // a key the list names twice is told once
            m_keys.insert(key);
            emit changed(key, true);
        }
    return true;
}

void OnTheWire::release(const QStringList &keys) {
    for (const QString &key : keys)
        if (m_keys.remove(key)) emit changed(key, false);
}
