#pragma once
// The notes tab of the customer dashboard: the customer's notes, a box to add one, a delete
// key on each note. Read anew at each activation and when the application comes back to the
// foreground, on a connection of its own.

#include "archive/CustomerNotes.h"
#include "platform/View.h"

#include <memory>

class PartiesGrid;
class QLineEdit;
class QPushButton;
namespace Sql { class OwnConnection; }

class CustomerNotesView : public View {
    Q_OBJECT
public:
    explicit CustomerNotesView(QWidget *parent = nullptr);
    ~CustomerNotesView() override;

    inline static const QString ErrorTitle = QStringLiteral("خطأ");
    inline static const QString AddFailedMessage = QStringLiteral("تعذر حفظ الملاحظة: ");
    inline static const QString DeleteFailedMessage = QStringLiteral("تعذر حذف الملاحظة: ");

    QLineEdit *TxtNote = nullptr;
    QPushButton *CmdAdd = nullptr;
    PartiesGrid *Lst = nullptr;  // code, date, text and a delete key per note

    // Reloads the customer's notes; a failed read keeps the rows on show.
    void Display();
    // Stores the text of TxtNote as a note, empties the box and reloads. A refused note is
    // told in a dialog and stays in the box.
    void Add();
    // Deletes the note `code` at once and reloads; a refused delete is told in a dialog.
    void DeleteCode(qint64 code);

    const QList<CustomerNote> &notes() const { return m_notes; }

protected:
    void viewActivate() override;

private:
    void prepare();
    double customer() const;

    std::unique_ptr<Sql::OwnConnection> m_db;
    QList<CustomerNote> m_notes;
};
