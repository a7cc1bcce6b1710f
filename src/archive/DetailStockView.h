#pragma once
// The archive's document detail (tab 4): the lines, customer and total of the document whose
// code and type the archive holds, read afresh at every activation; back to the list of its
// type, delete after a confirmation, un-post, edit and loading at the warehouse (the entry
// frame opens on this tab's navigator), and the picture of a line's item.

#include "archive/DocumentDetail.h"
#include "core/Sql.h"
#include "platform/View.h"

#include <QPixmap>
#include <QPointer>
#include <memory>

class Callout;
class DetailLinesModel;
class QLabel;
class QPushButton;
class QTableView;
class TapLabel;

class DetailStockView : public View {
    Q_OBJECT
public:
    explicit DetailStockView(QWidget *parent = nullptr);
    ~DetailStockView() override;

    void back();
    void CmdEdit_clickHandler();
    void CmdLoading_clickHandler();
    // Opens AlertMe; its confirm deletes the document and leaves for the orders list.
    void askDelete();
    void confirmDelete();
    void unpost();
    // OpenPic with the picture of the selected line's item.
    void openPicture();

    const QList<DetailLine> &lines() const;
    Callout *AlertMe() const { return m_alert; }
    Callout *OpenPic() const { return m_picture; }

protected:
    void viewActivate() override;
    void viewDeactivate() override;

private:
    QString code() const;
    QString type() const;
    void reopen(bool loading);
    // Tells why `change` is refused for the document on screen and shows it again; false when
    // it is allowed.
    bool refused(DocumentDetail::Change change);

    std::unique_ptr<Sql::OwnConnection> m_db;
    DetailLinesModel *m_model;
    QTableView *Lst;
    TapLabel *TxtCustomer;
    TapLabel *TxtTotal;
    QPushButton *Cmdd, *CmdEdit, *button5, *CmdLoading;
    QPointer<Callout> m_alert;
    QPointer<Callout> m_picture;
    QPixmap m_img;  // what img shows; a read that finds nothing keeps it
};
