#pragma once
// Database maintenance without its pixels, on the screen's own connection. Every group of
// writes runs in one transaction: a failure rolls it back and gives the driver's text, and
// "Done" is only said after the commit. The rebuild runs the schema build's own statements.

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

class Maintenance {
public:
    static inline const QString Done = QStringLiteral("Done");
    static inline const QString StatementDone = QStringLiteral("-----Done");
    static inline const QString RebuildDone = QStringLiteral("---------Done New \n");
    static inline const QString DefaultWarehouseName = QStringLiteral("المخزن الرئيسي");
    static constexpr int FeatureCodes = 54;

    struct Outcome {
        bool ok = false;
        QString text;  // what TxtSQL shows; empty where the action shows nothing
    };

    // ID of the last DeviceInfo row; 0 without one, or when it cannot be read.
    static qint64 deviceNumber(const QSqlDatabase &db);

    // The base tables, the warehouse list reset to the default warehouse, ManualCode,
    // BonsesCategories and ExternalCode. Every block runs; the outcome is the first failed
    // block's text, and RebuildDone only when every block succeeded.
    static Outcome rebuild(const QSqlDatabase &db);
    // UserOption holds the codes 1 to 54 again.
    static Outcome resetOptions(const QSqlDatabase &db);
    // The typed text, unchanged, as one statement: typing SQL is the feature.
    static Outcome runStatement(const QSqlDatabase &db, const QString &typed);
    // One more default warehouse row.
    static Outcome copyWarehouse(const QSqlDatabase &db);

    enum class Group { MasterData, Customers, Items, AllReceipts };
    static Outcome deleteGroup(const QSqlDatabase &db, Group group);
    // The receipt whose code is the typed number, bound.
    static Outcome deleteReceipt(const QSqlDatabase &db, const QString &typedCode);
    static Outcome compact(const QSqlDatabase &db);

    // Each item's picture bytes to "<ItemCode>.jpg" in `directory`, made a safe single name;
    // items without bytes are passed over. Done only when every picture was written.
    static Outcome exportPictures(const QSqlDatabase &db, const QString &directory);
};
