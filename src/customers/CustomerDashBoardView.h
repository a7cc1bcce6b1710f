#pragma once
// The visit hub of one customer: who he is and what he owes, one tile per enabled feature,
// and the customer's tabs. Pushed with {Nam: name, Cod: code}.

#include "customers/CustomerDashboardStore.h"
#include "customers/DashCustomerPanel.h"
#include "customers/DashboardHost.h"
#include "customers/DocumentStart.h"
#include "platform/Callout.h"
#include "platform/View.h"

#include <QPointer>
#include <QVariantMap>
#include <memory>

class DashTileModel;
struct DashStep;
class QLabel;
class QListView;
class QPushButton;
class TabbedNavigator;
namespace Sql { class OwnConnection; }

// The customer panel's labels (LblCustomer, LblCustomerCode, TxtTel, TXtBalance, lblBalanc,
// TxtEmail, TxtX, TxtY, PicCash, PicCheq, CmdAging, LblType) come from DashCustomerControls.
class CustomerDashBoardView : public View, public DashboardHost, public DashCustomerControls {
    Q_OBJECT
public:
    explicit CustomerDashBoardView(QWidget *parent = nullptr);
    ~CustomerDashBoardView() override;

    QListView *LstItems = nullptr;
    TabbedNavigator *TbDash = nullptr;
    QPushButton *Ext = nullptr;
    QPushButton *CmdStart = nullptr;
    QPushButton *CmdDaily = nullptr;

    int Vistype = 1;
    int OrderI = 0;
    double CustomerDiscount = 0;
    bool VisiTEnabled = false;
    bool AlowUpdateName = false;

    // DashboardHost, for the tabs.
    QString customerCodeText() const override;
    QString customerName() const override;
    QString externalCode() const override;
    QString documentType() const override;
    QString latitudeText() const override;
    QString longitudeText() const override;
    QSqlDatabase database() const override;
    TabbedNavigator *tabHost() const override { return TbDash; }
    void selectTab(int index) override;
    using DashboardHost::CallMain;
    void CallMain(const QVariantMap &data) override;
    void Fire() override;
    void refreshLabels() override;
    void setCustomerCode(double code) override;

    // Runs one DashAction, as a tile tap does.
    void Execute(int action);

    // Starts a document of `type` for the dashboard's customer (see DocumentStart).
    StartOutcome InitOrder(double customerCode, const QString &type);
    // Numbers and writes the visit row, then opens the customer list. False, with the
    // error shown, when nothing could be written.
    bool CloseVisit(const QString &remark);

    // Pop-ups, reachable for tests while open.
    void openVisitTypeQuestion();
    void openRename();
    void openCloseVisit();
    Callout *ClsVistType() const { return m_visitType; }
    Callout *AlertMe() const { return m_rename; }
    Callout *ClsVisit() const { return m_closeVisit; }

    // The resource path shown by a picture label.
    static QString pictureOf(const QLabel *label) { return DashCustomerPanel::pictureOf(label); }

protected:
    void creationComplete() override;
    void viewActivate() override;
    void viewDeactivate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void useroption();
    void readCustomer();
    void readVisitMode();
    void readBalanceVisibility();
    void readDebtFlag();
    void readVisitButtons();
    void startOrder(int entryMode);
    void startDocument(const QString &type, const QString &frame, const QVariantMap &data);
    void startPlanned(const DashStep &step);
    void startFamiliesCount(const DashStep &step);
    void openStatement();
    void pushOnDashboard(const QString &name, const QVariantMap &data = {});
    bool acceptRename(const QString &name, bool storeName);
    CustomerDashboardStore store() const;
    QVariantMap nameAndCode() const;
    QVariant codeValue() const;

    mutable std::unique_ptr<Sql::OwnConnection> m_db;  // one for the whole visit
    DashCustomerPanel *m_panel = nullptr;
    DashTileModel *m_tiles = nullptr;
    QPointer<Callout> m_visitType;
    QPointer<Callout> m_rename;
    QPointer<Callout> m_closeVisit;
    QString m_reason;  // the reason box's text between openings of the close callout
};
