/*
 * Names the device's package and dataset and unpacks the archive into a work directory. unpack()
 * walks the entries in archive order, asks safeTarget() where each may go and streams it in 64 KiB
 * chunks, so memory use does not grow with the entry's size. The first read or write failure ends
 * the walk with ok false and an error; files committed before it stay on disk.
 */
#include "sync/MasterDataPackage.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

// With the number 12, an address ending in "/Service.asmx?WSDL" comes back ending in "/12.zip";
// one with neither ending comes back unchanged.
QString MasterDataPackage::address(const QString &wsdl, const QString &deviceNumber) {
    QString out = wsdl;
    const QString replacement = deviceNumber + QStringLiteral(".zip");
    for (const QString &ending : {QStringLiteral("Service.asmx?WSDL"), QStringLiteral("service.asmx?WSDL")}) {
        const qsizetype at = out.indexOf(ending, 0, Qt::CaseSensitive);
        if (at >= 0) out.replace(at, ending.size(), replacement);
    }
    return out;
}

QString MasterDataPackage::packageName(qint64 deviceNumber) {
    return QString::number(deviceNumber) + QStringLiteral(".zip");
}

QString MasterDataPackage::datasetName(qint64 deviceNumber) {
    return QStringLiteral("data%1.xml").arg(deviceNumber);
}

QString MasterDataPackage::safeTarget(const QString &directory, const QString &entryName) {
    if (entryName.isEmpty() || QDir::isAbsolutePath(entryName) || entryName.startsWith(u'\\') ||
        entryName.contains(u':'))
        return {};
    const QString root = QDir::cleanPath(QDir(directory).absolutePath());
    // Backslashes become slashes first, so that cleanPath also resolves ".." steps written with
    // them.
    const QString target = QDir::cleanPath(root + u'/' + QString(entryName).replace(u'\\', u'/'));
    // The slash after the root matters: for the root /a/work the entry "../work2/x" resolves to
    // /a/work2/x, which begins with /a/work but not with /a/work/.
    if (!target.startsWith(root + u'/')) return {};
    return target;
}

MasterDataPackage::Unpacked MasterDataPackage::unpack(const QString &zipPath, const QString &directory) {
    Unpacked result;
    QuaZip zip(zipPath);
    if (!zip.open(QuaZip::mdUnzip)) {
        result.error = QStringLiteral("The package is no readable zip archive (error %1).").arg(zip.getZipError());
        return result;
    }
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        const QString name = zip.getCurrentFileName();
        if (name.endsWith(u'/')) continue;  // a directory entry
        const QString target = safeTarget(directory, name);
        if (target.isEmpty()) {
            result.skipped << name;
            continue;
        }
        QuaZipFile in(&zip);
        if (!in.open(QIODevice::ReadOnly)) {
            result.error = QStringLiteral("The entry %1 of the package cannot be read (error %2).").arg(name).arg(in.getZipError());
            return result;
        }
        QDir().mkpath(QFileInfo(target).absolutePath());
        // QSaveFile puts the new file in place only at commit(), so an early return below leaves
        // an existing file of that name as it was.
        QSaveFile out(target);
        if (!out.open(QIODevice::WriteOnly)) {
            result.error = QStringLiteral("%1 cannot be written: %2").arg(name, out.errorString());
            return result;
        }
        QByteArray chunk(1 << 16, Qt::Uninitialized);
        for (;;) {
            const qint64 n = in.read(chunk.data(), chunk.size());
            if (n < 0) {
                result.error = QStringLiteral("The entry %1 of the package is damaged.").arg(name);
                return result;
            }
            if (n == 0) break;
            if (out.write(chunk.constData(), n) != n) {
                result.error = QStringLiteral("%1 cannot be written: %2").arg(name, out.errorString());
                return result;
            }
        }
        // The checksum is compared when the entry is closed, so the close and the check come
        // before commit().
        in.close();
        if (in.getZipError() != UNZ_OK) {  // a checksum that does not match
            result.error = QStringLiteral("The entry %1 of the package is damaged (error %2).").arg(name).arg(in.getZipError());
            return result;
        }
        if (!out.commit()) {
            result.error = QStringLiteral("%1 cannot be written: %2").arg(name, out.errorString());
            return result;
        }
        result.extracted << name;
    }
    // goToNextFile() returns false at the end of the list and on an error alike; the error code
    // tells them apart.
    if (zip.getZipError() != UNZ_OK) {
        result.error = QStringLiteral("The package is no readable zip archive (error %1).").arg(zip.getZipError());
        return result;
    }
    result.ok = true;
    return result;
}
