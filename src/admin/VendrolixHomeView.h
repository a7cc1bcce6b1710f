#pragma once
// An empty view: the category editor's back key pushes it.

#include "platform/View.h"

class VendrolixHomeView : public View {
    Q_OBJECT
public:
    VendrolixHomeView();
};
