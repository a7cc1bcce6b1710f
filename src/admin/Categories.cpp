/*
 * Shows the stored categories beside a small form and saves the form through CategoryEditor.
 * m_stored carries the mode between the methods: a tap on a row sets it, so the save renames that
 * category, and Fill clears it, so the save adds a new one. A successful save refills the list and
 * returns to the adding mode.
 */
#include "admin/Categories.h"

#include "admin/CategoryEditor.h"
#include "core/Sql.h"
#include "platform/Navigator.h"
#include "platform/ViewRegistry.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

Categories::Categories() {
    setTitle(QStringLiteral("Categories"));
    TxtName = new QLineEdit(content());
    TxtName->setObjectName(QStringLiteral("TxtName"));
    m_form->addRow(QStringLiteral("الاسم"), TxtName);
    m_form->addRow(CmdSave);
    CmdBack = new QPushButton(QStringLiteral("رجوع"), content());
    CmdBack->setObjectName(QStringLiteral("CmdBack"));
    CmdBack->setMinimumHeight(56);
    m_form->addRow(CmdBack);
    m_form->addRow(message());
    Lst = makeList("Lst");
    static_cast<QHBoxLayout *>(content()->layout())->addWidget(Lst, 3);
    connect(Lst, &QListView::clicked, this, [this](const QModelIndex &i) { SelectedItem(i.row()); });
    connect(CmdSave, &QPushButton::clicked, this, &Categories::save);
    connect(CmdBack, &QPushButton::clicked, this, [this] {
        if (navigator()) navigator()->pushView(QStringLiteral("VendrolixHomeView"));
    });
}

void Categories::Fill() {
    m_rows = CategoryEditor::list(db());
    setRows(Lst, m_rows);
    // The proposed code is the row count plus one: with one category it is 2, with two it is 3,
    // which CategoryEditor::save refuses because of its cap.
    TxtCode->setText(QString::number(m_rows.size() + 1));
    TxtName->clear();
    m_stored = false;
}

void Categories::SelectedItem(int row) {
    if (row < 0 || row >= m_rows.size()) return;
    TxtCode->setText(m_rows.at(row).Code);
    TxtName->setText(m_rows.at(row).Name);
    m_stored = true;
}

bool Categories::save() {
    QString error;
    if (!CategoryEditor::save(db(), TxtCode->text().toLongLong(), TxtName->text(), m_stored, &error)) {
        // After a failure the form and m_stored stay as they were, so the user can correct the
        // entry and save again.
        tell(error);
        return false;
    }
    tell({});
    Fill();
    return true;
}

VX_REGISTER_VIEW(Categories, "Categories")
