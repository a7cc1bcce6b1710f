#pragma once
// The hub's tab of customer photos: every waiting photo is ticked at each load; the ticked
// ones go to the server one per request, and each is marked uploaded once answered.

#include "sync/PhotoUploadView.h"

class SendAttView : public PhotoUploadView {
    Q_OBJECT
public:
    SendAttView();

protected:
    QStringList captions() const override;
    void setUpColumns() override;
    QList<QStandardItem *> cells(const QSqlRecord &photo) const override;
    QList<qint64> queued() const override;
    bool stopsWhenEmpty() const override { return true; }
    void upload(Service &client, const QString &message, Service::TextHandler done,
                Service::FaultHandler fault) override;
};
