#pragma once
// A dashboard tile or a pick-list entry: icon, caption and code.

#include <QMetaType>
#include <QString>

struct DashCust {
    QString IMG;  // path of the icon asset
    QString TXT;  // caption
    int Code = 0;
};

Q_DECLARE_METATYPE(DashCust)
