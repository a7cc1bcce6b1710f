#pragma once
// The dataset of a master-data package: one XML document whose root's children are rows,
// each named after its section, each child of a row one column with its text. One streaming
// pass checks the document and writes the rows of the known sections to a spool file beside
// it, noting where each section's rows lie; the refill then reads sections in its own order
// whatever the file's order, with no DOM and never the whole text in memory. The spool is
// removed with this object; the login section never reaches it and stays in memory.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>
#include <functional>
#include <memory>

class MasterDataXml {
public:
    struct Row {
        QList<QPair<QString, QByteArray>> columns;  // in document order, texts in UTF-8
        bool has(const QString &name) const;
        // The first column of that name (exact case); an empty text when there is none.
        QString value(const QString &name) const;
        QByteArray utf8(const QString &name) const;  // the same, as UTF-8 bytes
    };

    // Section names that the refill reads; others are passed over.
    static const QStringList &sections();

    // Reads and checks the file at `path`. Nothing and *error set when it cannot be opened
    // or is no well-formed XML document.
    static std::unique_ptr<MasterDataXml> read(const QString &path, QString *error = nullptr);

    qint64 rowCount(const QString &section) const;
    // Hands the section's rows to `row` in document order until it answers false. False when
    // the spool cannot be read back (and *error set) or when `row` stopped.
    bool forEachRow(const QString &section, const std::function<bool(const Row &)> &row,
                    QString *error = nullptr) const;
    QList<Row> rows(const QString &section) const;  // for the small sections

    MasterDataXml(const MasterDataXml &) = delete;
    MasterDataXml &operator=(const MasterDataXml &) = delete;
    ~MasterDataXml();

private:
    MasterDataXml() = default;
    struct Run {
        qint64 offset = 0;
        qint64 count = 0;
    };
    std::unique_ptr<QTemporaryFile> m_spool;
    QHash<QString, QList<Run>> m_runs;
    QHash<QString, qint64> m_counts;
    QHash<QString, QList<Row>> m_held;
    QStringList m_names;  // column names by their number in the spool
};
