#pragma once
// The zip archive the server prepares for one device: where it lies beside the service,
// what it is called in storage, and its unpacking, entry by entry and streamed, into a work
// directory of its own, never the storage directory: the database and the printer log live
// there, and an entry may be named like them. An entry whose name would lead outside the
// work directory is skipped.

#include <QString>
#include <QStringList>

class MasterDataPackage {
public:
    // The service address with its file part replaced: the first "Service.asmx?WSDL", then
    // in the result the first "service.asmx?WSDL", each by the device number and ".zip".
    // The comparison is exact: no other spelling of that ending is recognised.
    static QString address(const QString &wsdl, const QString &deviceNumber);

    static QString packageName(qint64 deviceNumber);  // "<N>.zip"
    static QString datasetName(qint64 deviceNumber);  // "data<N>.xml"

    struct Unpacked {
        bool ok = false;
        QString error;          // why the archive could not be unpacked
        QStringList extracted;  // entry names written, in archive order
        QStringList skipped;    // entry names refused (leading outside the directory)
    };
    // Every entry that is not a directory goes into `directory` (the package's own work
    // directory) under its own name, replacing a file of that name.
    static Unpacked unpack(const QString &zipPath, const QString &directory);

    // The entry's file inside `directory`, or empty when the name would leave it.
    static QString safeTarget(const QString &directory, const QString &entryName);
};
