#pragma once
// The customer photo screen: takes a picture, lets the representative pick its type and add a
// remark, and stores it for the photo upload and the gallery. Pushed with {Nam, Cod}.

#include "customers/PhotoScreen.h"

class QLineEdit;
class QListWidget;

class Attachment : public PhotoScreen {
    Q_OBJECT
public:
    explicit Attachment(QWidget *parent = nullptr);
    ~Attachment() override;

    QListWidget *typeList() const { return m_list; }
    QLineEdit *remarks() const { return m_remarks; }

    void CmdCamera_clickHandler();
    void CmdSave_clickHandler();
    void CmdClear_clickHandler();

protected:
    void viewActivate() override;

private:
    QListWidget *m_list;
    QLineEdit *m_remarks;
};
