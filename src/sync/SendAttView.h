#pragma once
// The hub's tab of customer photos: every waiting photo is ticked at each load; the ticked
// ones go to the server one per request, and each is marked uploaded once answered. A row's
// picture is read when the row is first painted.

#include "sync/PhotoUploadView.h"

#include <memory>

class PhotoThumbRnd;
namespace Sql {
class OwnConnection;
}

class SendAttView : public PhotoUploadView {
    Q_OBJECT
public:
    SendAttView();
    ~SendAttView() override;

    PhotoThumbRnd *pictures() const { return m_pictures; }

protected:
    QStringList captions() const override;
    void setUpColumns() override;
    QList<QStandardItem *> cells(const QSqlRecord &photo) const override;
    QList<qint64> queued() const override;
    qint64 serialAt(int row) const override;
    void rowsLoaded() override;
    bool stopsWhenEmpty() const override { return true; }
    void upload(Service &client, const QString &message, Service::TextHandler done,
                Service::FaultHandler fault) override;

private:
    PhotoThumbRnd *m_pictures = nullptr;
    // The pictures' own connection, opened at the first picture after each load.
    std::unique_ptr<Sql::OwnConnection> m_picturesDb;
};
