#pragma once
// The item editor: name, price, category, barcode, active flag and picture of an item, or a
// new item on the salesman's item list. Nothing opens it.

#include "admin/EditorView.h"
#include "admin/ItemEditor.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class PictureSource;

class Items : public EditorView {
    Q_OBJECT
public:
    Items();

    QListView *LstItems;
    QComboBox *Lst;  // the category spinner
    QLineEdit *TxtName, *txtPrice, *TxtBarCode;
    QCheckBox *CkOn;
    QLabel *theImage, *LblPath;
    QPushButton *CmdBack, *CmdCamera, *CmdBrawse, *CmdClear, *cmdClear;

    const QVariant &picture() const { return m_record.picture; }
    void chooseItem(int row);
    bool save();
    void Cam();
    void camera();

protected:
    void FillCategoies() override;

private:
    void Fill();
    void FillItems();
    void showPicture();
    void takePicture(const QByteArray &bytes, const QString &path);

    ItemEditor::Form m_record;
    QList<WsItem> m_rows;
    PictureSource *m_camera = nullptr;
};
