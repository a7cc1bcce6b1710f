#pragma once
// The device-settings screen: the device record, the settings row and two of the
// representative's rights, the server presets, and the way to database maintenance.

#include "admin/DeviceSettings.h"
#include "platform/View.h"

#include <QHash>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QStandardItemModel;
namespace Sql { class OwnConnection; }

class DbAdmin : public View {
    Q_OBJECT
public:
    DbAdmin();
    ~DbAdmin() override;

    QLineEdit *TXtDeviceId, *TxtWDSl, *TXtDeviceId0, *TxtListViewCount, *TxtCatalogCount, *TxtVat;
    QCheckBox *OpAndriod, *OpIOS, *CkMod, *CkNewCust;
    QListView *Lst;
    QLabel *Lbl;
    QPushButton *CmdHome, *CmdMaintenance, *CmdSave;
    // Every other tick box by its name (ckDelete, CkAging2, CkOrderSerial, ...).
    QCheckBox *box(const QString &name) const { return m_boxes.value(name); }

    const QList<WsItem> &presets() const { return m_presets; }
    void choosePreset(int row);
    DeviceSettings::Form form() const;
    // The save; on success the main navigator pops to the home menu.
    bool save();

protected:
    void viewActivate() override;

private:
    void show(const DeviceSettings::Form &form);
    void appendError(const QString &text);

    std::unique_ptr<Sql::OwnConnection> m_db;
    QHash<QString, QCheckBox *> m_boxes;
    QList<WsItem> m_presets;
    QStandardItemModel *m_presetModel;
};
