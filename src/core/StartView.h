#pragma once
// Stands as the first view while the home menu is not part of the build.

#include "platform/View.h"

class StartView : public View {
    Q_OBJECT
public:
    explicit StartView(QWidget *parent = nullptr);
};
