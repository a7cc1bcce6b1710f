/*
 * Builds the customer and total row shown above a document's lines and hands its labels back,
 * leaving texts and taps to the caller.
 */
#include "archive/DetailHead.h"

#include "platform/TapLabel.h"

#include <QBoxLayout>

namespace {
TapLabel *label(const QString &text, const QString &name, const QString &style, QWidget *parent) {
    auto *l = new TapLabel(text, parent);
    l->setObjectName(name);
    l->setStyleSheet(style);
    return l;
}
}  // namespace

// The value labels start empty and are filled by the caller once a document is read. The returned
// struct is a plain copy of pointers; the labels themselves belong to the parent widget. The
// customer takes all spare width, which keeps the total at the row's far end.
DetailHead DetailHead::addTo(QBoxLayout *layout, QWidget *parent, const QString &customerCaptionName,
                             const QString &totalCaptionName) {
    const QString value = QStringLiteral("font-size: 18pt; font-weight: bold; color: #0b5e7e;");
    DetailHead h;
    h.customerCaption = label(QStringLiteral("الزبون:"), customerCaptionName, QString(), parent);
    h.customer = label(QString(), QStringLiteral("TxtCustomer"), value, parent);
    h.totalCaption = label(QStringLiteral("المجموع:"), totalCaptionName, QString(), parent);
    h.total = label(QString(), QStringLiteral("TxtTotal"), value, parent);
    auto *row = new QHBoxLayout;
    row->addWidget(h.customerCaption);
    row->addWidget(h.customer, 1);
    row->addWidget(h.totalCaption);
    row->addWidget(h.total);
    layout->addLayout(row);
    return h;
}
