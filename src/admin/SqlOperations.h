#pragma once
// The database maintenance screen, reached only through the access code and the device
// settings: rebuild, option reset, a typed statement, deletes, compact, picture export and
// the maintenance request. Every destructive action asks first.

#include "admin/Maintenance.h"
#include "platform/View.h"

#include <functional>
#include <memory>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class Service;
namespace Sql { class OwnConnection; }

class SqlOperations : public View {
    Q_OBJECT
public:
    SqlOperations();
    ~SqlOperations() override;

    QPlainTextEdit *TxtSQL;
    QLineEdit *TxtCode;
    QPushButton *CmdRebuild, *CmdReset, *CmdRun, *CmdCopy, *CmdExport, *CmdDeleteMaster,
        *CmdDeleteCustomers, *CmdDeleteItems, *CmdCompact, *CmdDeleteReceipts, *CmdDeleteReceipt,
        *WriteImage, *CmdHome;

    Service *service() const { return m_service; }
    qint64 deviceNumber() const { return m_deviceNumber; }

    void rebuild();
    void resetOptions();
    void runStatement();
    void copyWarehouse();
    void sendEmpltyMe();
    void deleteGroup(Maintenance::Group group);
    void deleteReceipt();
    void compact();
    void exportPictures();

protected:
    void viewActivate() override;

private:
    // Runs `action` once the representative said yes to `message`.
    void confirm(const QString &message, const std::function<void()> &action);
    void show(const Maintenance::Outcome &outcome);

    std::unique_ptr<Sql::OwnConnection> m_db;
    Service *m_service;
    qint64 m_deviceNumber = 0;
};
