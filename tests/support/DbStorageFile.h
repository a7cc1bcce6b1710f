#pragma once
// A Vendrolix.db at its real place in the (per-test) private storage directory, which the
// database build points the shared connection at when it ends. The directory is emptied
// before and after, so picture files and old files do not leak from one case to another.

#include <QSqlDatabase>
#include <QString>

class DbStorageFile {
public:
    DbStorageFile();
    ~DbStorageFile();
    DbStorageFile(const DbStorageFile &) = delete;
    DbStorageFile &operator=(const DbStorageFile &) = delete;

    QString path() const;
    QString directory() const;
    // The shared connection as it is now (the build replaces it).
    static const QSqlDatabase &db();
    bool exec(const QString &sql) const;

private:
    static void clearDirectory();
};
