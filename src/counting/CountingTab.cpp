/*
 * Stores the device's counting mode before the base activation runs, so from then on firstScreen
 * answers from the current setting instead of the initial 0; a change takes effect at the next
 * activation.
 */
#include "counting/CountingTab.h"

#include "core/Sql.h"
#include "core/database/ConfigTables.h"
#include "platform/ViewRegistry.h"

CountingTab::CountingTab(QWidget *parent) : CountingFrame(true, parent) {}

int CountingTab::countingMode(const QSqlDatabase &db) { return ConfigTables::readDeviceInfo(db).opCounting(); }

void CountingTab::viewActivate() {
    m_mode = countingMode(ownConnection());
    CountingFrame::viewActivate();
}

QString CountingTab::firstScreen() const {
    return m_mode == 1 ? QStringLiteral("Counting2") : QStringLiteral("Counting");
}

VX_REGISTER_VIEW(CountingTab, "CountingTab")
