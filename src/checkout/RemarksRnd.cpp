/*
 * Shows two labels in a right-to-left row; `setRecord` replaces both texts, so one widget can
 * serve several records in turn.
 */
#include "checkout/RemarksRnd.h"

#include <QHBoxLayout>
#include <QLabel>

RemarksRnd::RemarksRnd(QWidget *parent) : QWidget(parent) {
    setLayoutDirection(Qt::RightToLeft);
    auto *l = new QHBoxLayout(this);
    TxtCode = new QLabel(this);
    TxtCode->setObjectName(QStringLiteral("TxtCode"));
    TxtName = new QLabel(this);
    TxtName->setObjectName(QStringLiteral("TxtName"));
    l->addWidget(TxtCode);
    // The stretch gives the spare width to the name.
    l->addWidget(TxtName, 1);
    setMinimumHeight(56);
}

void RemarksRnd::setRecord(const QString &code, const QString &name) {
    TxtCode->setText(code);
    TxtName->setText(name);
}
