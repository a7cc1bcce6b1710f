#pragma once
// What the administration screens take from the installation's settings file, the same file
// the logins come from; nothing of it is built into the program.
//
//   [Admin]
//   AccessCode="<hash text made by: vendrolix --hash-password>"   ; opens the device settings
//   DemoHost=demo.example.com                                     ; host of the demonstration preset
//
// While AccessCode is missing or empty no typed code opens the device settings.

#include <QString>

struct AdminSettings {
    QString accessCodeHash;
    QString demoHost;

    static AdminSettings load();
    static AdminSettings load(const QString &path);

    // The typed text exactly as typed (a trailing blank is another code) against the stored hash.
    bool accessCodeMatches(const QString &typed) const;
};
