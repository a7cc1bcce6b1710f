#pragma once
// Which sends are unanswered, for the whole process. An item is added when its request leaves
// and removed once its answer or fault has been recorded, so no screen sends it twice, and none
// edits, deletes or marks unsent what the server may be about to hold. Keys only, never stored.

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

class OnTheWire : public QObject {
    Q_OBJECT
public:
    static OnTheWire &instance();

    // One item's key, by what identifies it at the server.
    static QString document(const QString &type, const QString &code);
    static QString photo(const QString &table, const QString &serial);  // table: its own name
    static QString newCustomer(const QString &code);
    static QString dailyReport(const QString &serial);
    // The resend screen's bulk send: it carries no document, but its answer marks documents sent.
    static QString bulkSend();

    bool contains(const QString &key) const { return m_keys.contains(key); }
    bool containsAny(const QStringList &keys) const;
    // Adds every key, or none when one of them is already on the wire.
    bool claim(const QStringList &keys);
    void release(const QStringList &keys);
    QStringList keys() const { return QStringList(m_keys.cbegin(), m_keys.cend()); }

signals:
    // An item left or its answer or fault was recorded; screens that list items refresh.
    void changed(const QString &key, bool onTheWire);

private:
    OnTheWire() = default;
    QSet<QString> m_keys;
};
