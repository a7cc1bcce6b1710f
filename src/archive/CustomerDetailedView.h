#pragma once
// The detail tab of the customer history: the lines, customer and total of the order whose
// code and type the history host holds, read afresh at every activation. Back to the list;
// delete after a confirmation while the order is not sent; edit it or copy it into a new
// sales invoice (the entry frame opens on the main navigator through the dashboard); print
// it as a price quotation; the picture of a line's item.

#include "archive/DocumentDetail.h"
#include "core/Sql.h"
#include "platform/View.h"

#include <QDateTime>
#include <QPixmap>
#include <QPointer>
#include <functional>
#include <memory>

class Callout;
class DetailLinesModel;
class QLabel;
class QPushButton;
class QTableView;
class TapLabel;

class CustomerDetailedView : public View {
    Q_OBJECT
public:
    explicit CustomerDetailedView(QWidget *parent = nullptr);
    ~CustomerDetailedView() override;

    QTableView *Lst = nullptr;
    TapLabel *LblCustomer0 = nullptr;
    TapLabel *LblCustomer1 = nullptr;
    QLabel *TxtCode = nullptr;  // the title of the bar
    TapLabel *TxtCustomer = nullptr;
    QLabel *TxtTotal = nullptr;
    QPushButton *CmdEdit = nullptr;
    QPushButton *Cmdd = nullptr;
    QPushButton *CmdCopy0 = nullptr;
    QPushButton *CmdPrint = nullptr;

    // Read at each activation for the quotation; empty when the company read fails.
    QString Printer, CompanyName, VatNumber, SalesManName;

    // Back to the history list.
    void back();
    // Reopens the order for editing, or copies it into a new sales invoice; both open the
    // list entry frame through the host.
    void InitOrder();
    void InitInvoice();
    // Opens AlertMe; its confirm deletes the order and goes back to the list.
    void askDelete();
    void confirmDelete();
    // Loads the order into the current document and prints it as a price quotation.
    void CmdPrint_clickHandler();
    void PrintInvoice(const QString &mark, const QString &title);
    // OpenPic with the picture of the selected line's item.
    void openPicture();

    const QList<DetailLine> &lines() const;
    Callout *AlertMe() const { return m_alert; }
    Callout *OpenPic() const { return m_picture; }

    // The moment a quotation carries; the wall clock unless a test sets one.
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

protected:
    void viewActivate() override;
    void viewDeactivate() override;

private:
    QString code() const;
    QString type() const;
    void reopen(bool copy);
    // Tells why `change` is refused for the order on screen and shows it again; false when
    // it is allowed.
    bool refused(DocumentDetail::Change change);

    std::unique_ptr<Sql::OwnConnection> m_db;
    DetailLinesModel *m_model;
    QPointer<Callout> m_alert;
    QPointer<Callout> m_picture;
    QPixmap m_img;  // what img shows; a read that finds nothing keeps it
    std::function<QDateTime()> m_clock;
};
