#pragma once
// Writes master-data datasets and packages for tests, the benchmark and the demo server: rows
// of sections as the company's server writes them (one element per row under the root, one
// child per column), streamed to a device or kept in memory, and zip archives of them.

#include <QByteArray>
#include <QBuffer>
#include <QList>
#include <QPair>
#include <QString>
#include <QXmlStreamWriter>
#include <memory>

class MasterDataPackageBuilder {
public:
    using Columns = QList<QPair<QString, QString>>;

    MasterDataPackageBuilder();                           // kept in memory, see xml()
    explicit MasterDataPackageBuilder(QIODevice *device);  // streamed to `device`

    MasterDataPackageBuilder &row(const QString &section, const Columns &columns);
    // A row whose only column is its statement.
    MasterDataPackageBuilder &insert(const QString &section, const QString &sql);

    // Ends the document; in memory, its text.
    QByteArray xml();

    // A zip archive of the entries, in order (a name ending in "/" is a directory entry).
    static QByteArray zip(const QList<QPair<QString, QByteArray>> &entries);
    // The package of `deviceNumber`: the dataset "data<N>.xml", then `others`.
    static QByteArray package(int deviceNumber, const QByteArray &dataset,
                              const QList<QPair<QString, QByteArray>> &others = {});
    // The same as a file, the dataset streamed from the file at `datasetPath`.
    static bool packageFile(const QString &zipPath, int deviceNumber, const QString &datasetPath,
                            const QList<QPair<QString, QByteArray>> &others = {});

private:
    void begin();
    std::unique_ptr<QBuffer> m_buffer;
    QXmlStreamWriter m_writer;
    bool m_ended = false;
};
