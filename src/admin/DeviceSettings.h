#pragma once
// The device-settings screen without its pixels: the form it shows, read from the
// configuration tables, and the save that is the only writer creating the DeviceInfo and
// Settings rows. The save rewrites both whole, with the columns named (later build steps add
// columns), every value bound, in one transaction: a failure leaves the former rows.

#include "core/records/WsItem.h"

#include <QList>
#include <QMap>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

class DeviceSettings {
public:
    // Told when the density box holds a text that is no number; nothing is saved then.
    static inline const QString DensityMessage =
        QStringLiteral("الكثافة يجب أن تكون رقماً أو فارغة");
    // Told when the density lies outside what this device's screen fits; nothing is saved.
    static QString densityRangeMessage();
    // The density box as both saves take it: empty or blanks are 0 (automatic); otherwise a
    // number that is 0 or within the provider's range. No value otherwise, with the message.
    static std::optional<double> typedDensity(const QString &text, QString *error);

    struct Form {
        QString deviceId, wsdl, dpi;          // TXtDeviceId, TxtWDSl, TXtDeviceId0
        QString listViewCount, catalogCount, vat;  // TxtListViewCount, TxtCatalogCount, TxtVat
        bool opAndroid = false, opIOS = true;
        bool ckMod = false, ckNewCust = false;
        // Tick boxes of DeviceInfo and Settings by their column; OrderSerial as stored (0 ticks
        // CkOrderSerial, the view inverts it).
        QMap<QString, bool> device;
        QMap<QString, bool> settings;
    };

    // Tick-box columns in the tables' own order.
    static const QStringList &deviceFlags();    // DeleteAfterSend, ExportFile, Master, OpStatement, OPCounting
    static const QStringList &settingsFlags();  // ShowUnit2 ... ConfirmOrder, OrderSerial among them

    // Activation: DeviceInfo on the screen's connection, Settings and SalesManGeneralSettings
    // on `shared`. A failing read leaves its part of `form` as it was and adds its text to
    // *errors.
    static void read(const QSqlDatabase &own, const QSqlDatabase &shared, Form &form,
                     QStringList *errors);

    // The save. False with the driver's text, DensityMessage or densityRangeMessage() in *error.
    static bool save(const QSqlDatabase &db, const Form &form, QString *error);

    // What the save stores.
    static qint64 wholeNumber(const QString &text);  // "12.7" 12, letters 0
    static double decimalNumber(const QString &text); // letters 0
    static int downloadType(const Form &form) { return form.opAndroid ? 2 : 1; }
    static QVariantMap deviceRow(const Form &form);
    static QVariantMap settingsRow(const Form &form);

    // The server presets: this machine, a private address, the demonstration host from the
    // settings file (left out while none is set).
    static QList<WsItem> presets(const QString &demoHost);
};
