#pragma once
// The home menu without its pixels: what each activation reads, the order-number base it
// makes once per database, and which screen each tile opens.

#include <QSqlDatabase>
#include <QString>
#include <QVariantMap>
#include <optional>

class HomeMenu {
public:
    enum class Tile {
        Password,  // the navigation-bar button: the access-code screen
        AllOrders,
        DashBoard,
        Download,
        CustomerView,
        Upload,
        DailyReportUpload,
        Catalog,
        MonthlyPlan,
        Aging,
    };
    struct Target {
        QString name;
        QVariantMap data;
    };

    // What the labels show and what the activation decided.
    QString deviceNumberText = QStringLiteral("0");
    QVariant deviceNumber;  // as stored; seeds the order-number base
    QString companyName;
    QString salesmanName;
    bool allowAging = false;

    // The three activation steps, each on its own so one failing leaves the others to run.
    void activate(const QSqlDatabase &db);
    bool readDevice(const QSqlDatabase &db);
    void readCompany(const QSqlDatabase &db);
    // Creates OrderSerial and seeds it, in one transaction, when the table is missing; true
    // when it was made now. Nothing is made while the device number's base does not fit.
    bool ensureOrderSerial(const QSqlDatabase &db) const;

    // The base of order numbers for a device number: the number followed by five zeros, 0 when
    // it is NULL, empty, not a whole number or too large.
    static qint64 orderSerialSeed(const QVariant &deviceNumber);

    // The screen a tile opens, or nothing.
    std::optional<Target> target(Tile tile, const QSqlDatabase &db) const;

    // A column value as a label shows it: NULL reads "null".
    static QString columnText(const QVariant &value);
};
