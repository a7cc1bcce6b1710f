#pragma once
// A fresh Vendrolix.db in a temporary directory (or at `path`, removed again at the end),
// set as Connection::Connection with the shared connection open on it.

#include <QString>
#include <QTemporaryDir>

class TestDb {
public:
    explicit TestDb(const QString &path = {});
    ~TestDb();
    QString path() const { return m_path; }
    QString dir() const { return m_dir.path(); }
    bool exec(const QString &sql);

private:
    QTemporaryDir m_dir;
    QString m_path;
    bool m_own = false;  // at a path of the caller's
};
