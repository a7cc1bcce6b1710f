#pragma once
// Addresses of the upload screens that belong to the installation, from the [Upload] group
// of the per-user settings file; none is built in.
//
//   [Upload]
//   SupportMailbox=support@example.com   ; the mail link's addressee (empty: none)
//   ProbeAddress=https://example.com/    ; probed when the network changes (empty: no probe)

#include <QString>

struct UploadSettings {
    QString supportMailbox;
    QString probeAddress;

    static UploadSettings load();
};
