#include "reports/ReportWidgets.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

namespace ReportWidgets {

QDateEdit *datePicker(const QString &objectName, QWidget *parent) {
    auto *d = new QDateEdit(QDate::currentDate(), parent);
    d->setObjectName(objectName);
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setMinimumHeight(56);
    return d;
}

QPushButton *button(const QString &objectName, const QString &caption, QWidget *parent) {
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(objectName);
    b->setMinimumHeight(56);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QLabel *figure(const QString &objectName, QWidget *parent) {
    auto *l = new QLabel(parent);
    l->setObjectName(objectName);
    l->setStyleSheet(QStringLiteral("font-weight: bold;"));
    return l;
}

QLabel *caption(const QString &objectName, const QString &text, QWidget *parent) {
    auto *l = new QLabel(text, parent);
    l->setObjectName(objectName);
    return l;
}

}  // namespace ReportWidgets
