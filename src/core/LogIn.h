#pragma once
// The login view: asked for once per process by the home menu. Its button brings the schema up
// to date and checks the typed pair; success opens a new home menu over it.

#include "core/LoginCheck.h"
#include "platform/View.h"

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
namespace Sql { class OwnConnection; }

class LogIn : public View {
    Q_OBJECT
public:
    explicit LogIn(QWidget *parent = nullptr);
    ~LogIn() override;

    // The login button's work; returns what the check decided.
    LoginCheck::Result login();

protected:
    void viewActivate() override;

private:
    QLabel *m_rec;
    QLineEdit *m_txtUserName;
    QLineEdit *m_txtPasword;
    QPushButton *m_cmdLog;
    QLabel *m_txtError;
    std::unique_ptr<Sql::OwnConnection> m_own;
};
