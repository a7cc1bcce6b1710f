#pragma once
// The access-code screen behind the home menu's settings button: company data and numbering
// state, the access code that opens the device settings, the printer address with its save
// and test label, the density save, the tile-layout grid, and the resend screen.

#include "admin/AdminSettings.h"
#include "platform/View.h"

#include <QHash>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
namespace Sql { class OwnConnection; }

class Password : public View {
    Q_OBJECT
public:
    Password();
    ~Password() override;

    QLabel *TxtComapnyCode, *TxtVatNumber, *OrderNumber, *RCurrent, *RFrom, *RTo, *DPI;
    QLineEdit *TXtDPI, *TXtPrinter, *TxtPass;
    QPushButton *CmdOpen, *CmdSaveDPI, *CmdSavePrinter, *CmdTest, *CmdHome, *CmdResend;
    QLabel *rr0;
    QPushButton *grid(int rows, int columns) const { return m_grid.value(rows * 10 + columns); }

    // Taken at each activation, so a changed settings file counts without a restart.
    void setAdminSettings(const AdminSettings &settings) { m_admin = settings; m_adminSet = true; }

    void openSettings();
    void saveDensity();
    void savePrinter();
    void printTestLabel();

protected:
    void viewActivate() override;

private:
    std::unique_ptr<Sql::OwnConnection> m_db;
    QHash<int, QPushButton *> m_grid;
    AdminSettings m_admin;
    bool m_adminSet = false;
};
