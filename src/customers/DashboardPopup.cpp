/*
 * Assembles a pop-up and hands its parts back to the caller, who fills `fields` and connects
 * `buttons`. The struct holds plain pointers, so copying or dropping it leaves the widgets alone.
 */
#include "customers/DashboardPopup.h"

#include "platform/Callout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

DashboardPopup DashboardPopup::make(QWidget *anchor, View *host, const QString &objectName,
                                    const QString &title,
                                    const QList<std::pair<QString, QString>> &buttons,
                                    int minimumWidth) {
    DashboardPopup f;
    f.callout = new Callout(anchor, host);
    f.callout->setObjectName(objectName);
    f.body = new QWidget;
    f.body->setMinimumWidth(minimumWidth);
    auto *l = new QVBoxLayout(f.body);
    auto *heading = new QLabel(title, f.body);
    heading->setStyleSheet(QStringLiteral("font-size: 16pt; font-weight: bold;"));
    l->addWidget(heading);
    // Added while still empty to reserve the place between heading and buttons; fields that the
    // caller adds later land there.
    f.fields = new QVBoxLayout;
    l->addLayout(f.fields);
    auto *row = new QHBoxLayout;
    for (const auto &[text, name] : buttons) {
        auto *b = new QPushButton(text, f.body);
        b->setObjectName(name);
        b->setMinimumSize(140, 56);
        // Same order as the pairs passed in, so buttons[0] belongs to the first pair.
        f.buttons << b;
        row->addWidget(b);
    }
    l->addLayout(row);
    f.callout->setContent(f.body);
    return f;
}

QLabel *DashboardPopup::caption(const QString &text, QWidget *parent) {
    auto *l = new QLabel(text, parent);
    l->setStyleSheet(QStringLiteral("color: #5b6b7a; font-size: 12pt;"));
    return l;
}
