#pragma once
// The customer location page of the dashboard: the customer's coordinates, and an inner
// navigator showing either the street map around the stored position (GPSView) or the
// customer's stored picture (GPSImageView). The page and its views read the customer from
// the dashboard hosting the page, through DashboardHost; outside a dashboard they show nothing.

#include "platform/View.h"

class Navigator;
class QLabel;

class LocationView : public View {
    Q_OBJECT
public:
    explicit LocationView(QWidget *parent = nullptr);
    Navigator *gpsImage() const { return m_inner; }

protected:
    void creationComplete() override;
    void viewActivate() override;
    void viewDeactivate() override;

private:
    QLabel *m_x;
    QLabel *m_y;
    Navigator *m_inner;
    bool m_hidTabBar = false;
};
