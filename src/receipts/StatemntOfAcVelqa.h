#pragma once
// The customer's statement from the back-office accounting system: the rows the download
// stored, until the refresh button or a filter box asks the server for a live statement of
// the account ExternalCode, which then replaces them. Pushed with {Nam, Cod, ExternalCode}.
// Covered by the document lines it opens, it is made anew on the return: the stored rows and
// the first filters show again.

#include "platform/View.h"
#include "receipts/Statemnt.h"

#include <memory>

class CaptionHeaderRenderer;
class QCheckBox;
class QDateEdit;
class QLabel;
class QListView;
class QPushButton;
class Service;
class TextGridModel;
namespace Sql { class OwnConnection; }

class StatemntOfAcVelqa : public View {
    Q_OBJECT
public:
    static const QString FetchFailed;  // "تعذر جلب الكشف من الخادم"
    static const QString Fetching;     // shown while a live statement is out

    explicit StatemntOfAcVelqa(QWidget *parent = nullptr);
    ~StatemntOfAcVelqa() override;

    CoverPolicy coverPolicy() const override { return CoverPolicy::Discard; }

    QListView *Lst = nullptr;
    QCheckBox *CkCheq = nullptr;
    QCheckBox *CkInvoice = nullptr;
    QCheckBox *CkNotPayCheq = nullptr;
    QCheckBox *CkRetCheq = nullptr;
    QDateEdit *dt1 = nullptr;  // from
    QDateEdit *dt2 = nullptr;  // to
    QPushButton *CmdRefresh = nullptr;
    QLabel *LblError = nullptr;
    QLabel *LblBusy = nullptr;

    const QList<Statemnt> &rows() const { return m_rows; }
    TextGridModel *listModel() const { return m_model; }
    Service *service() const { return m_service; }  // none before the first request

    void GetData();
    void getStatmentShamel();
    // Opens the document lines of the row at `row`; nothing for no row.
    void openRow(int row);

protected:
    void creationComplete() override;
    void viewActivate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showRows(QList<Statemnt> rows);
    void Dowanlod(const QString &reply);
    void failed();
    void layoutCaptions();

    std::unique_ptr<Sql::OwnConnection> m_db;
    Service *m_service = nullptr;
    TextGridModel *m_model = nullptr;
    CaptionHeaderRenderer *m_captions = nullptr;
    QList<Statemnt> m_rows;
};
