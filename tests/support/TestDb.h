#pragma once
// A fresh Vendrolix.db in a temporary directory, set as Connection::Connection with the
// shared connection open on it.

#include <QString>
#include <QTemporaryDir>

class TestDb {
public:
    TestDb();
    ~TestDb();
    QString path() const { return m_path; }
    QString dir() const { return m_dir.path(); }
    bool exec(const QString &sql);

private:
    QTemporaryDir m_dir;
    QString m_path;
};
