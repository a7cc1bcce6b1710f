#pragma once
// What the two photo upload tabs of the hub share: the load (the waiting photos, the device
// number, the server's warehouses), and the pass that sends the queued photos one per request,
// the next only after the server has answered the one before. Any answer counts as delivered,
// and is recorded even when the tab was left while the photo was on the wire (the pass then
// ends there). A pass takes only the listed photos that still wait and are not on the wire
// (OnTheWire), so no photo reaches the server twice, whichever screen sent it first.

#include "platform/View.h"
#include "core/service/Service.h"
#include "sync/PhotoUploads.h"

#include <QList>
#include <QSqlRecord>

class QLabel;
class QListView;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStandardItem;
class QStandardItemModel;
class LastingClient;
class QTableView;

class PhotoUploadView : public View {
    Q_OBJECT
public:
    explicit PhotoUploadView(PhotoUploads::Kind kind);

    QTableView *partiesGrid = nullptr;
    QListView *WHL = nullptr;
    QProgressBar *bsy = nullptr;
    QPushButton *Cmd = nullptr;
    QPushButton *ww0 = nullptr;  // tappable texts that start a pass as Cmd does
    QPushButton *ww3 = nullptr;
    QLabel *ww2 = nullptr;
    QLabel *er = nullptr;
    QPlainTextEdit *sss = nullptr;

    QStandardItemModel *rows() const { return m_model; }
    Service *service() const { return m_service; }
    Service *uploads() const;  // the client of the photo messages
    bool isSending() const { return m_sending; }
    qint64 MainCode() const { return m_mainCode; }

    void startPass();

protected:
    void creationComplete() override;
    void viewActivate() override;

    // The grid's captions and one row of cells per waiting photo.
    virtual QStringList captions() const = 0;
    virtual void setUpColumns() {}
    virtual QList<QStandardItem *> cells(const QSqlRecord &photo) const = 0;
    // The serials a pass sends, in the list's order.
    virtual QList<qint64> queued() const = 0;
    // The photo a row of the grid lists.
    virtual qint64 serialAt(int row) const = 0;
    // The grid's rows were replaced by a load.
    virtual void rowsLoaded() {}
    // Whether a load with no waiting photo stops before the device number and warehouses.
    virtual bool stopsWhenEmpty() const = 0;
    // Sends one photo message on `client` with its two handlers.
    virtual void upload(Service &client, const QString &message, Service::TextHandler done,
                        Service::FaultHandler fault) = 0;
    // A pass may not start (the loyalty photos' network bar).
    virtual bool barred() const { return false; }

    void load();
    void answered(const QString &reply, const QStringList &failures);
    void faulted(const QString &message, bool upload);
    void showIdleControls();

    PhotoUploads::Kind m_kind;
    Service *m_service;         // the warehouse list
    LastingClient *m_uploads;   // the photos, whose answers must be recorded
    QStandardItemModel *m_model = nullptr;

private:
    void sendHead();
    // Puts the photo on the wire; false when it is on the wire already.
    bool sendPhoto(qint64 serial, const QString &message);
    // Removes the rows of the photos that no longer wait; false on a database failure.
    bool dropSent(const QSqlDatabase &db, QString *error);
    void endPass();
    void stopPass(const QString &error);
    void warehousesReplied(const QString &reply);

    QList<qint64> m_queue;  // the head is the photo being sent
    bool m_sending = false;
    qint64 m_mainCode = 0;
};
