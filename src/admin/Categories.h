#pragma once
// The category editor: category names, or a new top-level category. Nothing opens it.

#include "admin/EditorView.h"

class QLineEdit;

class Categories : public EditorView {
    Q_OBJECT
public:
    Categories();

    QListView *Lst;
    QLineEdit *TxtName;
    QPushButton *CmdBack;

    void SelectedItem(int row);
    bool save();

protected:
    void FillCategoies() override { Fill(); }

private:
    void Fill();
    QList<WsItem> m_rows;
    bool m_stored = false;
};
