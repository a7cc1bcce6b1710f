/*
 * Builds a placeholder view with one centred label and registers it as "StartView", the name
 * Vendrolix::firstViewName() falls back to.
 */
#include "core/StartView.h"

#include "platform/ViewRegistry.h"

#include <QLabel>
#include <QVBoxLayout>

StartView::StartView(QWidget *parent) : View(parent) {
    setTitle(QStringLiteral("Vendrolix"));
    auto *layout = new QVBoxLayout(content());
    auto *label = new QLabel(QStringLiteral("مرحبا"), content());
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
}

VX_REGISTER_VIEW(StartView, "StartView")
