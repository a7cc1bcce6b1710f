#pragma once
// The report dashboard: the report menu beside the report pane. Its home button puts a new
// home menu above it instead of going back.

#include "platform/View.h"

class QPushButton;
class SplitNavigator;

class DashBoard : public View {
    Q_OBJECT
public:
    explicit DashBoard(QWidget *parent = nullptr);

    SplitNavigator *Src;
    QPushButton *CmdHome;

protected:
    void creationComplete() override;
    void viewActivate() override;
    void viewDeactivate() override;
};
