#pragma once
// The download pass string agreed with the company's server, a value of the installation
// (never built in, never logged), read from the per-user settings file as the logins are:
//
//   [Download]
//   PassString=<the text agreed with the server>

#include <QString>

class DownloadSettings {
public:
    // Empty when the file or the value is missing.
    static QString passString();
    static QString passString(const QString &settingsPath);
};
