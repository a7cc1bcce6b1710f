#pragma once
// The customer's stored picture (Picture of his row: a file or a web address), shown in the
// location page.

#include "platform/View.h"

class QLabel;
class QNetworkAccessManager;

class GPSImageView : public View {
    Q_OBJECT
public:
    explicit GPSImageView(QWidget *parent = nullptr);
    QLabel *image() const { return m_image; }
    QString source() const { return m_source; }

protected:
    void viewActivate() override;

private:
    void show(const QString &source);

    QLabel *m_image;
    QString m_source;
    QNetworkAccessManager *m_network = nullptr;
};
