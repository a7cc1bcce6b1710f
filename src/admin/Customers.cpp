/*
 * Lists the customers beside a form and saves changes to the one that was tapped. m_record is the
 * form as last loaded; it holds the code and the chosen flag, which the user cannot edit, while
 * the text fields hold the edits. Fill resets both, so after each successful save a customer has
 * to be tapped again before the next.
 */
#include "admin/Customers.h"

#include "core/Sql.h"
#include "platform/ViewRegistry.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

Customers::Customers() {
    setTitle(QStringLiteral("العملاء"));
    const auto edit = [this](const char *name) {
        auto *e = new QLineEdit(content());
        e->setObjectName(QLatin1String(name));
        return e;
    };
    m_form->addRow(QStringLiteral("الاسم"), TxtName = edit("TxtName"));
    m_form->addRow(QStringLiteral("الهاتف"), TxtTelephone = edit("TxtTelephone"));
    m_form->addRow(QStringLiteral("هاتف آخر"), TxtTelephone0 = edit("TxtTelephone0"));
    m_form->addRow(QStringLiteral("الرصيد"), TxtBalance = edit("TxtBalance"));
    m_form->addRow(CmdSave);
    m_form->addRow(message());
    Lst = makeList("Lst");
    // The cast is unchecked: it relies on the content widget having a horizontal layout.
    static_cast<QHBoxLayout *>(content()->layout())->addWidget(Lst, 3);
    connect(Lst, &QListView::clicked, this, [this](const QModelIndex &i) { SelectedItem(i.row()); });
    connect(CmdSave, &QPushButton::clicked, this, &Customers::save);
}

void Customers::Fill() {
    m_record = CustomerEditor::fresh(db());
    m_rows = CustomerEditor::list(db());
    setRows(Lst, m_rows);
    TxtCode->setText(m_record.code);
    TxtName->clear();
    TxtTelephone->clear();
    TxtBalance->setText(m_record.balance);
}

void Customers::SelectedItem(int row) {
    if (row < 0 || row >= m_rows.size()) return;
    // Reads the customer from the database again, since the list rows carry only code and name. If
    // the row is gone by then, the form keeps what it showed.
    const auto loaded = CustomerEditor::load(db(), m_rows.at(row).Code);
    if (!loaded) return;
    m_record = *loaded;
    TxtCode->setText(m_record.code);
    TxtName->setText(m_record.name);
    TxtTelephone->setText(m_record.telephone);
    TxtBalance->setText(m_record.balance);
}

bool Customers::save() {
    // Works on a copy, so a refused save leaves m_record as loaded and the typed text in the
    // fields, ready for another try.
    CustomerEditor::Form f = m_record;
    f.name = TxtName->text();
    f.telephone = TxtTelephone->text();
    f.balance = TxtBalance->text();
    QString error;
    if (!CustomerEditor::save(db(), f, &error)) {
        tell(error);
        return false;
    }
    tell({});
    Fill();
    return true;
}

VX_REGISTER_VIEW(Customers, "Customers")
