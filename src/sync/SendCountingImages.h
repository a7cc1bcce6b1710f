#pragma once
// The hub's tab of the loyalty photos of saved families counts: never over a mobile network or
// none; every listed photo goes, one per request, and is deleted from the device once answered.

#include "sync/PhotoUploadView.h"

class SendCountingImages : public PhotoUploadView {
    Q_OBJECT
public:
    SendCountingImages();

    bool networkBarred() const { return m_bar; }

protected:
    void viewActivate() override;
    QStringList captions() const override;
    QList<QStandardItem *> cells(const QSqlRecord &photo) const override;
    QList<qint64> queued() const override;
    qint64 serialAt(int row) const override;
    bool stopsWhenEmpty() const override { return false; }
    void upload(Service &client, const QString &message, Service::TextHandler done,
                Service::FaultHandler fault) override;
    bool barred() const override { return m_bar; }

private:
    bool m_bar = false;
};
