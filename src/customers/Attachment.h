#pragma once
// The customer photo screen: takes a picture, lets the representative pick its type and add a
// remark, and stores it for the photo upload and the gallery. Pushed with {Nam, Cod}.

#include "platform/View.h"

#include <QByteArray>
#include <memory>

class PhotoPreview;
class PictureSource;
class QLineEdit;
class QListWidget;
class QPushButton;
namespace Sql {
class OwnConnection;
}

class Attachment : public View {
    Q_OBJECT
public:
    explicit Attachment(QWidget *parent = nullptr);
    ~Attachment() override;

    PhotoPreview *preview() const { return m_preview; }
    QListWidget *typeList() const { return m_list; }
    QLineEdit *remarks() const { return m_remarks; }
    PictureSource *source() const { return m_source; }

    void CmdCamera_clickHandler();
    void CmdSave_clickHandler();
    void CmdClear_clickHandler();

protected:
    void viewActivate() override;
    void viewDeactivate() override;

private:
    void openCamera();
    void pictureTaken(const QByteArray &bytes);

    PhotoPreview *m_preview;
    QListWidget *m_list;
    QLineEdit *m_remarks;
    PictureSource *m_source;
    std::unique_ptr<Sql::OwnConnection> m_db;
    QByteArray m_bytes;  // the picture last taken
};
