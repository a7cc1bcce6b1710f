#pragma once
// The customer's receipts archive: every stored receipt of the customer held in Globals,
// with its total, highest number first; the print button reprints the selected one, marked
// first print or copy by the printer log. It writes nothing to the application database.

#include "core/Sql.h"
#include "platform/View.h"
#include "receipts/ReceiptArchive.h"

#include <memory>

class QLabel;
class QListView;
class QPushButton;
class QStandardItemModel;

class PaymentHistory : public View {
    Q_OBJECT
public:
    inline static const QString NothingSelected = QStringLiteral("اختر سندا من القائمة لإعادة طباعته");
    inline static const QString NotLoaded = QStringLiteral("تعذر تحميل السند المختار: لم تتم الطباعة");

    explicit PaymentHistory(QWidget *parent = nullptr);
    ~PaymentHistory() override;

    void Display(double customerCode);
    void reprint();  // the print button
    const QList<ReceiptArchiveRow> &rows() const { return m_rows; }

protected:
    void viewActivate() override;

private:
    std::unique_ptr<Sql::OwnConnection> m_db;
    ReceiptArchiveCompany m_company;
    QList<ReceiptArchiveRow> m_rows;
    QLabel *Code0, *Error1;
    QListView *partiesGrid;
    QStandardItemModel *m_model;
    QPushButton *CmdSave;
};
