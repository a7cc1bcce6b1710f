#pragma once
// The customer editor: name, telephone and balance of a stored customer. Nothing opens it.

#include "admin/CustomerEditor.h"
#include "admin/EditorView.h"

class QLineEdit;

class Customers : public EditorView {
    Q_OBJECT
public:
    Customers();

    QListView *Lst;
    QLineEdit *TxtName, *TxtTelephone, *TxtBalance, *TxtTelephone0;

    void SelectedItem(int row);
    bool save();

protected:
    void FillCategoies() override { Fill(); }

private:
    void Fill();
    CustomerEditor::Form m_record;
    QList<WsItem> m_rows;
};
