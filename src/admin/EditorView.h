#pragma once
// What the three stand-alone editors share: a connection of their own opened at each
// activation, a list of code and name rows on the reading side and a form beside it.

#include "core/records/WsItem.h"
#include "platform/View.h"

#include <memory>

class QFormLayout;
class QLabel;
class QListView;
class QPushButton;
class QStandardItemModel;
namespace Sql { class OwnConnection; }

class EditorView : public View {
    Q_OBJECT
public:
    EditorView();
    ~EditorView() override;

    QLabel *TxtCode;
    QPushButton *CmdSave;
    QLabel *message() const { return m_message; }

protected:
    const Sql::OwnConnection &db();
    QListView *makeList(const char *name);
    void setRows(QListView *list, const QList<WsItem> &rows);
    void tell(const QString &text);
    void viewActivate() override;
    virtual void FillCategoies() = 0;

    QFormLayout *m_form;

private:
    std::unique_ptr<Sql::OwnConnection> m_db;
    QLabel *m_message;
};
