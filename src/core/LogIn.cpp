/*
 * Builds the login form and runs the check behind its button. A press hands the typed name and
 * password to LoginCheck, and the outcome either opens the home screen or puts a message under the
 * button. Activation works separately: it probes the device table over a connection of its own
 * and, if that can be read, makes the form ready for typing.
 */
#include "core/LogIn.h"

#include "core/Connection.h"
#include "core/Sql.h"
#include "platform/Navigator.h"
#include "platform/ViewRegistry.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

LogIn::LogIn(QWidget *parent) : View(parent) {
    setTitle(QStringLiteral("تسجيل الدخول"));
    // The selectors match the object names set below, so renaming a widget there silently drops
    // its style.
    content()->setStyleSheet(QStringLiteral(R"(
        #LoginCard { background: white; border: 1px solid #d5dde4; border-radius: 18px; }
        #LoginBadge { background: #0b5e7e; border-radius: 48px; }
        #LoginTitle { font-size: 22pt; font-weight: bold; color: #0b5e7e; }
        #Rec, #PasswordCaption { font-size: 15pt; color: #3b4a5a; }
        #TxtUserName, #TxtPasword { min-height: 56px; font-size: 18pt; }
        #CmdLog { min-height: 64px; font-size: 19pt; font-weight: bold; color: white;
                  background: #0b5e7e; border: none; border-radius: 12px; }
        #CmdLog:pressed { background: #094b65; }
        #TxtError { font-size: 16pt; font-weight: bold; color: #c0392b; }
    )"));

    auto *outer = new QVBoxLayout(content());
    outer->setContentsMargins(24, 24, 24, 24);
    auto *card = new QWidget(content());
    card->setObjectName(QStringLiteral("LoginCard"));
    card->setAttribute(Qt::WA_StyledBackground);
    card->setFixedWidth(560);
    // The stretches share the spare height 1 to 2, so with 300 pixels to spare the card sits 100
    // from the top, above the middle.
    outer->addStretch(1);
    outer->addWidget(card, 0, Qt::AlignHCenter);
    outer->addStretch(2);

    auto *form = new QVBoxLayout(card);
    form->setContentsMargins(40, 28, 40, 28);
    form->setSpacing(10);

    auto *badge = new QLabel(card);
    badge->setObjectName(QStringLiteral("LoginBadge"));
    // The 48px radius in the style sheet is half of this size, which makes the badge a circle;
    // change both together.
    badge->setFixedSize(96, 96);
    badge->setAlignment(Qt::AlignCenter);
    badge->setPixmap(QIcon(QStringLiteral(":/home-user.svg")).pixmap(56, 56));
    form->addWidget(badge, 0, Qt::AlignHCenter);
    auto *title = new QLabel(QStringLiteral("مرحبا بك في Vendrolix"), card);
    title->setObjectName(QStringLiteral("LoginTitle"));
    title->setAlignment(Qt::AlignCenter);
    form->addWidget(title);
    form->addSpacing(8);

    m_rec = new QLabel(QStringLiteral("اسم المستخدم"), card);
    m_rec->setObjectName(QStringLiteral("Rec"));
    m_txtUserName = new QLineEdit(card);
    m_txtUserName->setObjectName(QStringLiteral("TxtUserName"));
    m_txtUserName->setInputMethodHints(Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);
    auto *passwordCaption = new QLabel(QStringLiteral("كلمة المرور"), card);
    passwordCaption->setObjectName(QStringLiteral("PasswordCaption"));
    m_txtPasword = new QLineEdit(card);
    m_txtPasword->setObjectName(QStringLiteral("TxtPasword"));
    m_txtPasword->setEchoMode(QLineEdit::Password);
    // This call replaces the whole set of hints, so ImhHiddenText has to be repeated beside the
    // others for the password to stay hidden from input methods.
    m_txtPasword->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData |
                                      Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);
    m_cmdLog = new QPushButton(QStringLiteral("دخول"), card);
    m_cmdLog->setObjectName(QStringLiteral("CmdLog"));
    m_txtError = new QLabel(card);
    m_txtError->setObjectName(QStringLiteral("TxtError"));
    m_txtError->setAlignment(Qt::AlignCenter);

    form->addWidget(m_rec);
    form->addWidget(m_txtUserName);
    form->addWidget(passwordCaption);
    form->addWidget(m_txtPasword);
    form->addSpacing(12);
    form->addWidget(m_cmdLog);
    form->addWidget(m_txtError);

    // Usable before any activation: on a new installation the device table cannot be read
    // until the first press has built the schema.
    connect(m_cmdLog, &QPushButton::clicked, this, [this] { login(); });
}

// Defined here, where Sql.h has made OwnConnection a complete type, as the unique_ptr needs in
// order to delete it.
LogIn::~LogIn() = default;

void LogIn::viewActivate() {
    // Held in a member, so the connection outlives this call; the next activation replaces it with
    // a new one.
    m_own = std::make_unique<Sql::OwnConnection>();
    QString error;
    Sql::select(*m_own, QStringLiteral("SELECT * FROM DeviceInfo"), {}, &error);
    // Only a failed query stops here. A table with no rows gives no error and goes on.
    if (!error.isEmpty()) return;
    m_rec->setVisible(true);
    m_txtUserName->setVisible(true);
    m_cmdLog->setVisible(true);
    m_txtUserName->setFocus();
    // With the old name selected, typing replaces it.
    m_txtUserName->selectAll();
}

LoginCheck::Result LogIn::login() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const LoginCheck::Result result =
        LoginCheck().press(m_txtUserName->text(), m_txtPasword->text());
    // Override cursors stack, so each set needs its own restore. It comes before the switch so
    // that the next screen does not open under the wait cursor.
    QApplication::restoreOverrideCursor();
    switch (result.outcome) {
    case LoginCheck::Outcome::Success:
        // Set before the push, so the home screen already finds the flag true while it is being
        // opened.
        Connection::StaticLoged = true;
        // Without a navigator the login still counts, but no screen is opened.
        if (Navigator *nav = mainNavigator())
            nav->pushView(QStringLiteral("NewHome"));
        break;
    case LoginCheck::Outcome::Refused:
        m_txtError->setText(LoginCheck::ErrorText);
        break;
    case LoginCheck::Outcome::Unreadable:
        m_txtError->setText(LoginCheck::UnreadableText);
        break;
    case LoginCheck::Outcome::Failed:
        break;
    }
    return result;
}

VX_REGISTER_VIEW(LogIn, "LogIn")
