#pragma once
// Host of the daily-report send list, opened from the home menu.

#include "platform/View.h"

class TabbedNavigator;

class SendDailyReportTab : public View {
    Q_OBJECT
public:
    TabbedNavigator *tabs() const { return m_tabs; }

protected:
    void creationComplete() override;

private:
    TabbedNavigator *m_tabs = nullptr;
};
