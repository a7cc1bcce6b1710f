/*
 * Writes a dataset as one XML stream and packs finished datasets into zip archives. A builder
 * opens the document and its root when constructed, row() and insert() append one element each,
 * and xml() must come last to close it; given a device, the rows go out as they are written and
 * are not collected here. The static functions take bytes or a file and copy them entry by entry
 * through writeZip().
 */
#include "MasterDataPackageBuilder.h"

#include <QFile>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

// The buffer has to be open before begin() writes the first bytes through it.
MasterDataPackageBuilder::MasterDataPackageBuilder() : m_buffer(std::make_unique<QBuffer>()) {
    m_buffer->open(QIODevice::WriteOnly);
    m_writer.setDevice(m_buffer.get());
    begin();
}

// The device must already be open for writing. m_buffer stays null, which makes xml() return an
// empty array.
MasterDataPackageBuilder::MasterDataPackageBuilder(QIODevice *device) : m_writer(device) { begin(); }

void MasterDataPackageBuilder::begin() {
    m_writer.setAutoFormatting(true);
    m_writer.writeStartDocument();
    m_writer.writeStartElement(QStringLiteral("NewDataSet"));
}

MasterDataPackageBuilder &MasterDataPackageBuilder::row(const QString &section, const Columns &columns) {
    m_writer.writeStartElement(section);
    for (const auto &[name, value] : columns) m_writer.writeTextElement(name, value);
    m_writer.writeEndElement();
    return *this;
}

MasterDataPackageBuilder &MasterDataPackageBuilder::insert(const QString &section, const QString &sql) {
    return row(section, {{QStringLiteral("Insert"), sql}});
}

QByteArray MasterDataPackageBuilder::xml() {
    // The flag lets xml() be called again without ending the document twice.
    if (!m_ended) {
        m_writer.writeEndDocument();
        m_ended = true;
    }
    return m_buffer ? m_buffer->data() : QByteArray();
}

namespace {
bool addEntry(QuaZip &zip, const QString &name, QIODevice &source) {
    QuaZipFile out(&zip);
    if (!out.open(QIODevice::WriteOnly, QuaZipNewInfo(name))) return false;
    if (!name.endsWith(u'/')) {
        while (!source.atEnd()) {
            const QByteArray chunk = source.read(1 << 16);
            // An empty chunk before the end means the read failed; giving up here keeps the loop
            // from spinning.
            if (chunk.isEmpty() || out.write(chunk) != chunk.size()) return false;
        }
    }
    // Closing finishes the entry, so the error is read only afterwards.
    out.close();
    return out.getZipError() == 0;
}

using Buffers = QList<std::shared_ptr<QBuffer>>;
// Readable devices over the entries' bytes, kept alive in `keep`.
QList<QPair<QString, QIODevice *>> devices(const QList<QPair<QString, QByteArray>> &entries, Buffers &keep) {
    QList<QPair<QString, QIODevice *>> list;
    for (const auto &[name, bytes] : entries) {
        auto b = std::make_shared<QBuffer>();
        b->setData(bytes);
        b->open(QIODevice::ReadOnly);
        keep << b;
        list.append({name, b.get()});
    }
    return list;
}

bool writeZip(QuaZip &zip, const QList<QPair<QString, QIODevice *>> &entries) {
    if (!zip.open(QuaZip::mdCreate)) return false;
    bool ok = true;
    // After the first failure ok stays false and the rest are skipped, yet the archive is still
    // closed.
    for (const auto &[name, device] : entries) ok = ok && addEntry(zip, name, *device);
    zip.close();
    return ok && zip.getZipError() == 0;
}
}  // namespace

QByteArray MasterDataPackageBuilder::zip(const QList<QPair<QString, QByteArray>> &entries) {
    QBuffer archive;
    // Owns the buffers that the entry list only points to, so it must outlive writeZip().
    Buffers keep;
    QuaZip zip(&archive);
    writeZip(zip, devices(entries, keep));
    return archive.data();
}

QByteArray MasterDataPackageBuilder::package(int deviceNumber, const QByteArray &dataset,
                                             const QList<QPair<QString, QByteArray>> &others) {
    QList<QPair<QString, QByteArray>> entries{{QStringLiteral("data%1.xml").arg(deviceNumber), dataset}};
    entries += others;
    return zip(entries);
}

bool MasterDataPackageBuilder::packageFile(const QString &zipPath, int deviceNumber, const QString &datasetPath,
                                           const QList<QPair<QString, QByteArray>> &others) {
    QFile dataset(datasetPath);
    if (!dataset.open(QIODevice::ReadOnly)) return false;
    Buffers keep;
    QList<QPair<QString, QIODevice *>> list{{QStringLiteral("data%1.xml").arg(deviceNumber), &dataset}};
    list += devices(others, keep);
    QuaZip zip(zipPath);
    return writeZip(zip, list);
}
