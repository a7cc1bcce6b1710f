#pragma once
// The visit hub of one customer: who he is and what he owes, one tile per enabled feature,
// and the customer's tabs. Pushed with {Nam: name, Cod: code}.

#include "customers/DocumentStart.h"
#include "platform/View.h"

#include <QPointer>
#include <QVariantMap>
#include <memory>

class Callout;
class DashTileModel;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class QPushButton;
class TabbedNavigator;
namespace Sql { class OwnConnection; }

class CustomerDashBoardView : public View {
    Q_OBJECT
public:
    // Tab indexes of TbDash.
    enum Tab {
        CardTab = 0,
        HistoryTab = 1,
        LocationTab = 2,
        ChequesTab = 4,
        PassingTab = 5,  // selected in passing so that the target tab activates anew
        EditTab = 7,
        NotesTab = 8,
        AgingTab = 9,
        CountArchiveTab = 12,
        TabCount = 13,
    };

    explicit CustomerDashBoardView(QWidget *parent = nullptr);
    ~CustomerDashBoardView() override;

    // Read by the tabs through their host.
    QLabel *LblCustomer = nullptr;
    QLabel *LblCustomerCode = nullptr;  // always a plain number
    QLabel *TxtTel = nullptr;           // the customer's ExternalCode
    QLabel *TXtBalance = nullptr;
    QLabel *lblBalanc = nullptr;
    QLabel *TxtEmail = nullptr;
    QLabel *TxtX = nullptr;
    QLabel *TxtY = nullptr;
    QLabel *PicCash = nullptr;
    QLabel *PicCheq = nullptr;
    QLabel *CmdAging = nullptr;
    QLabel *LblType = nullptr;
    QListView *LstItems = nullptr;
    TabbedNavigator *TbDash = nullptr;
    QPushButton *Ext = nullptr;
    QPushButton *CmdStart = nullptr;
    QPushButton *CmdDaily = nullptr;

    int Vistype = 1;
    int OrderI = 0;
    double CustomerDiscount = 0;
    bool VisiTEnabled = false;
    bool AlowUpdateName = false;

    // The customer code as the number in LblCustomerCode.
    double customerCode() const;
    QString customerName() const;

    // Runs one DashAction, as a tile tap does.
    void Execute(int action);
    // Selects index 5 and then `index`, so that the target tab activates anew.
    void selectTab(int index);
    // Opens the list entry frame with the navigation data of an entry frame. Tabs reach
    // this and Fire by name through their host, as they do not know the dashboard's class.
    Q_INVOKABLE void CallMain(const QVariantMap &data);
    Q_INVOKABLE void CallMain(const QString &text);  // pushed as {Text: text}
    // Back to the home menu.
    Q_INVOKABLE void Fire();

    // Starts a document of `type` for the dashboard's customer (see DocumentStart).
    StartOutcome InitOrder(double customerCode, const QString &type);
    // Numbers and writes the visit row, then opens the customer list. False, with the
    // error shown, when nothing could be written.
    bool CloseVisit(const QString &remark);

    // Pop-ups, reachable for tests while open.
    void openVisitTypeQuestion();
    void openRename();
    void openCloseVisit();
    Callout *ClsVistType() const { return m_visitType; }
    Callout *AlertMe() const { return m_rename; }
    Callout *ClsVisit() const { return m_closeVisit; }

    // The resource path shown by a picture label.
    static QString pictureOf(const QLabel *label);

protected:
    void creationComplete() override;
    void viewActivate() override;
    void viewDeactivate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void useroption();
    void readCustomer();
    void readVisitMode();
    void readBalanceVisibility();
    void readDebtFlag();
    void readVisitButtons();
    void answerVisitType(int visitType);
    void startOrder(int entryMode);
    void startDocument(const QString &type, const QString &frame, const QVariantMap &data);
    void pushOnDashboard(const QString &name, const QVariantMap &data = {});
    void acceptRename(const QString &name, bool store);
    QVariantMap nameAndCode() const;
    QVariant codeValue() const;

    std::unique_ptr<Sql::OwnConnection> m_db;
    DashTileModel *m_tiles = nullptr;
    QPointer<Callout> m_visitType;
    QPointer<Callout> m_rename;
    QPointer<Callout> m_closeVisit;
    QString m_reason;  // the reason box's text between openings of the close callout
};
