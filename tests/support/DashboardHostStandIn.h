#pragma once
// A customer dashboard as its tabs see it: the labels it shows (set them as the test needs),
// its tab host, its connection, and a record of what the tabs asked of it.

#include "customers/DashboardHost.h"
#include "platform/View.h"

#include <QList>
#include <QVariantMap>
#include <memory>

class QLabel;
class TabbedNavigator;
namespace Sql { class OwnConnection; }

class DashboardHostStandIn : public View, public DashboardHost {
public:
    explicit DashboardHostStandIn(const QString &customerCode = QStringLiteral("0"));
    ~DashboardHostStandIn() override;

    QLabel *code;      // LblCustomerCode
    QLabel *name;      // LblCustomer
    QLabel *external;  // TxtTel
    QLabel *type;      // LblType, "O"
    QLabel *x;         // TxtX, "0"
    QLabel *y;         // TxtY, "0"
    TabbedNavigator *tabs;

    QList<QVariantMap> mainCalls;  // CallMain's data, in order
    QList<int> selections;         // selectTab's targets, in order
    int fired = 0;
    int refreshed = 0;

    QString customerCodeText() const override;
    QString customerName() const override;
    QString externalCode() const override;
    QString documentType() const override;
    QString latitudeText() const override;
    QString longitudeText() const override;
    QSqlDatabase database() const override;
    TabbedNavigator *tabHost() const override { return tabs; }
    void selectTab(int index) override;
    using DashboardHost::CallMain;
    void CallMain(const QVariantMap &data) override { mainCalls << data; }
    void Fire() override { ++fired; }
    void refreshLabels() override { ++refreshed; }
    void setCustomerCode(double value) override;

private:
    mutable std::unique_ptr<Sql::OwnConnection> m_db;
};
