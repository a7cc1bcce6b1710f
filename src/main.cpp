/*
 * Starts the application, or, when the sole argument asks for it, only hashes a password and
 * exits. The hashing path returns before a Qt application object or settings name exists. Its
 * prompt and errors go to standard error, so standard output carries just the hash and can be
 * redirected.
 */
#include "core/AppLocale.h"
#include "core/PasswordHash.h"
#include "core/Theme.h"
#include "core/Vendrolix.h"

#include <QApplication>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace {
// `vendrolix --hash-password`: reads one password line from standard input and prints its hash
// text for the login settings file. Nothing else is started.
int hashPassword() {
    const bool terminal = isatty(STDIN_FILENO);
    termios saved{};
    if (terminal) {
        std::fputs("Password: ", stderr);
        tcgetattr(STDIN_FILENO, &saved);
        termios quiet = saved;
        quiet.c_lflag &= tcflag_t(~ECHO);
        // Only the echo bit changes, so line editing such as backspace still works. The saved
        // settings must be restored before any return, or the shell is left without echo.
        tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    std::string line;
    const bool read = bool(std::getline(std::cin, line));
    if (terminal) {
        tcsetattr(STDIN_FILENO, TCSANOW, &saved);
        std::fputs("\n", stderr);
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A last line without a newline still counts as read; end of input or an empty line gives exit
    // code 2.
    if (!read || line.empty()) {
        std::fputs("vendrolix: no password given on standard input\n", stderr);
        return 2;
    }
    const QString hash = PasswordHash::hash(QString::fromStdString(line));
    std::fill(line.begin(), line.end(), '\0');
    if (hash.isEmpty()) {
        std::fputs("vendrolix: the password could not be hashed\n", stderr);
        return 1;
    }
    std::printf("%s\n", hash.toLatin1().constData());
    return 0;
}
}  // namespace

int main(int argc, char **argv) {
    if (argc == 2 && std::strcmp(argv[1], "--hash-password") == 0) return hashPassword();
    QCoreApplication::setOrganizationName(QStringLiteral("Vendrolix"));
    QCoreApplication::setApplicationName(QStringLiteral("Vendrolix"));
    Vendrolix::prepareDensity(argc, argv);
    QApplication app(argc, argv);
    AppLocale::apply();
    Theme::apply(app);
    Vendrolix vendrolix;
    vendrolix.start();
    return app.exec();
}
