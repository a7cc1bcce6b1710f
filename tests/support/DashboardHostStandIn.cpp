/*
 * Plays the customer dashboard for tabs under test. The labels are its state: the text getters
 * read them back, so once a test sets a label the tabs see the new value. Tab choices go both to a
 * record and to the real tab host.
 */
#include "DashboardHostStandIn.h"

#include "core/Connection.h"
#include "core/Sql.h"
#include "core/Text.h"
#include "platform/TabbedNavigator.h"

#include <QLabel>
#include <QVBoxLayout>

DashboardHostStandIn::DashboardHostStandIn(const QString &customerCode)
    : code(new QLabel(customerCode, content())), name(new QLabel(content())),
      external(new QLabel(content())), type(new QLabel(QStringLiteral("O"), content())),
      x(new QLabel(QStringLiteral("0"), content())), y(new QLabel(QStringLiteral("0"), content())),
      tabs(new TabbedNavigator(this, content())) {
    auto *layout = new QVBoxLayout(content());
    for (QLabel *l : {code, name, external, type, x, y}) {
        l->hide();
        layout->addWidget(l);
    }
    layout->addWidget(tabs, 1);
}

// Defined here, where Sql::OwnConnection is complete, because the unique_ptr has to delete it.
DashboardHostStandIn::~DashboardHostStandIn() = default;

QString DashboardHostStandIn::customerCodeText() const { return code->text(); }
QString DashboardHostStandIn::customerName() const { return name->text(); }
QString DashboardHostStandIn::externalCode() const { return external->text(); }
QString DashboardHostStandIn::documentType() const { return type->text(); }
QString DashboardHostStandIn::latitudeText() const { return x->text(); }
QString DashboardHostStandIn::longitudeText() const { return y->text(); }

QSqlDatabase DashboardHostStandIn::database() const {
    // Opened on first use, then shared by later calls.
    if (!m_db) m_db = std::make_unique<Sql::OwnConnection>(Connection::Connection);
    return m_db->db();
}

void DashboardHostStandIn::selectTab(int index) {
    selections << index;
    // The host passes through PassingTab first, while selections records just the target.
    tabs->setSelectedIndex(PassingTab);
    tabs->setSelectedIndex(index);
}

void DashboardHostStandIn::setCustomerCode(double value) { code->setText(NumberText(value)); }
