#pragma once
// The upload hub's list of unsent documents. Each activation first has the server confirm
// the documents it accepted earlier (those it does not confirm go back to unsent), then lists
// every unsent document with a send cell per row, and fetches the server's warehouses. The
// documents a question asks about are on the wire until its answer is recorded, and a row
// whose document is on the wire shows as being sent.

#include "platform/View.h"
#include "sync/SendListHost.h"

#include <QHash>
#include <memory>

class DocumentListModel;
class LastingClient;
class QLabel;
class QListView;
class QNetworkAccessManager;
class QProgressBar;
class QPushButton;
class QTableView;
class SendDocRnd;
class Service;
namespace Sql { class OwnConnection; }

class SendAllOrdersView : public View, public SendListHost {
    Q_OBJECT
public:
    SendAllOrdersView();
    ~SendAllOrdersView() override;

    QTableView *partiesGrid = nullptr;
    QListView *WHL = nullptr;
    QLabel *ww2 = nullptr;
    QLabel *er = nullptr;
    QProgressBar *bsy = nullptr;
    QPushButton *Cmd = nullptr;      // mail link
    QPushButton *CmdMail = nullptr;  // the same in the action bar

    DocumentListModel *rows() const { return m_model; }
    Service *service() const { return m_service; }
    // The send cell of a listed row, made at its first press.
    SendDocRnd *cell(int row);

    void DisableAll() override;
    void RefilAll() override;
    void EnableAll() override;
    qint64 MainCode() const override { return m_mainCode; }

protected:
    void creationComplete() override;
    void viewActivate() override;

private:
    void confirm();
    void confirmed(const QString &reply, const QStringList &failures);
    void firstFill();
    void showList(bool rounded);
    void warehousesReplied(const QString &reply);
    void fault(const QString &message);
    void watchNetwork();
    void probe();
    void openMail();

    DocumentListModel *m_model = nullptr;
    Service *m_service;
    LastingClient *m_checks;  // the confirmation, whose answer must be recorded
    std::unique_ptr<Sql::OwnConnection> m_db;
    QHash<QString, SendDocRnd *> m_cells;
    qint64 m_mainCode = 0;
    bool m_watching = false;
    QNetworkAccessManager *m_probe = nullptr;
};
