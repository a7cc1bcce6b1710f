#pragma once
// The resend screen: lists the orders the device holds as sent while the server reports it
// lacks them; a row's re-open cell puts the order back to unsent for the send list. It also
// has a bulk send (which carries no document) and the orders file export. The bulk send's
// answer is recorded even when the screen was left while it travelled, and no other bulk
// send starts until it is.

#include "platform/View.h"

#include <QStringList>
#include <memory>

class DocumentListModel;
class LastingClient;
class QLabel;
class QListView;
class QProgressBar;
class QPushButton;
class QTableView;
class Service;
namespace Sql { class OwnConnection; }

class UnPosted : public View {
    Q_OBJECT
public:
    UnPosted();
    ~UnPosted() override;

    QTableView *partiesGrid = nullptr;
    QListView *WHL = nullptr;
    QPushButton *Cmd = nullptr;
    QPushButton *ww0 = nullptr;  // tappable texts that start a bulk send
    QPushButton *ww3 = nullptr;
    QLabel *ww2 = nullptr;
    QLabel *er = nullptr;
    QProgressBar *bsy = nullptr;
    QPushButton *CmdExport = nullptr;
    QPushButton *CmdHome = nullptr;

    DocumentListModel *rows() const { return m_model; }
    Service *service() const { return m_service; }
    bool isSending() const { return m_sending; }

    void DisableAll();
    void EnableAll();
    // Runs the kept list of the server's missing orders again and enables the list.
    void RefilAll();
    void showError(const QString &text);
    void startSend();
    void ExportFile();

protected:
    void creationComplete() override;
    void viewActivate() override;

private:
    void warehousesReplied(const QString &reply);
    void missingReplied(const QString &reply);
    void continueSend();
    // Marks what the answer names as sent; the messages that tell what went wrong.
    static QStringList recordBulk(const QString &reply);
    void bulkReplied(const QStringList &failures);
    void endSend();
    void showBulkOnTheWire();
    void fault(const QString &message);

    DocumentListModel *m_model = nullptr;
    Service *m_service;
    LastingClient *m_bulk;
    std::unique_ptr<Sql::OwnConnection> m_db;
    QStringList m_missing;  // the codes of the server's last answer, bound again by each refill
    bool m_sending = false;
    qint64 m_device = 0;
    qint64 m_export = 0;
};
