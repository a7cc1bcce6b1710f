#pragma once
// The download screen: one button starts a MasterDataDownload, whose log, progress and busy
// state the screen shows while it is open. Leaving the screen does not stop the download.

#include "platform/View.h"

#include <QPointer>

class MasterDataDownload;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

class SyncDowanlod : public View {
    Q_OBJECT
public:
    ~SyncDowanlod() override;
    MasterDataDownload *download() const { return m_download; }

protected:
    void creationComplete() override;
    void viewActivate() override;

private:
    void showBusy(bool busy);

    QPointer<MasterDataDownload> m_download;
    QPushButton *m_sync = nullptr;
    QPlainTextEdit *m_log = nullptr;
    QLabel *m_progress = nullptr;
    QLabel *m_internetStatus = nullptr;
    QLabel *m_internetType = nullptr;
    QProgressBar *m_busy = nullptr;
};
