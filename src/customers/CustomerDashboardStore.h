#pragma once
// What the customer dashboard reads and writes, without the window: the customer's row as its
// labels show it, the debt flag from his aging rows, the state of his latest visit report,
// the settings that shape the dashboard, and the stored rename. Every read says when it failed,
// so the dashboard keeps what it showed.

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <optional>

// The customer's row as the dashboard's labels show it.
struct DashboardCustomer {
    QString name;          // LblCustomer
    QString externalCode;  // TxtTel
    QString email;         // TxtEmail
    std::optional<QString> balance, x, y;  // TXtBalance, TxtX, TxtY; no value for NULL
    bool cash = false, cheque = false;     // PicCash, PicCheq: the flag is 1
    double discount = 0;                   // CustomerDiscount, 0 when empty
};

class CustomerDashboardStore {
public:
    enum class DebtFlag { Unchanged, Yellow, Red };
    // The latest visit report of the customer, by which CmdStart and CmdDaily show.
    enum class VisitReport { None, Final, Sent, Unfinished };  // Sts 0, 1, anything else

    explicit CustomerDashboardStore(const QSqlDatabase &db) : m_db(db) {}

    // No value when the row is missing or cannot be read.
    std::optional<DashboardCustomer> customer(double code) const;
    // Rows in table order; the last row that sets a colour decides.
    DebtFlag debtFlag(double code) const;
    // None also when the reports cannot be read.
    VisitReport latestVisitReport(double code) const;
    // CmdStart shows only with visits started by hand and no report waiting to be finished
    // or sent; CmdDaily shows only for an unfinished report.
    static bool startsVisit(VisitReport latest, bool byHand) {
        return byHand && (latest == VisitReport::None || latest == VisitReport::Sent);
    }
    // ManualVisit of Settings is 1; no value when the table cannot be read.
    std::optional<bool> manualVisits() const;
    // CustomerBalance of SalesManGeneralSettings reads "0"; no value without a row.
    std::optional<bool> showsBalance() const;
    // Picture of the customer's row (a file or a web address); empty without one.
    QString picture(double code) const;
    // OpStatement of DeviceInfo, 0 when empty: which statement screen opens; no value
    // without a row.
    std::optional<int> statementChoice() const;
    // Aging2 of Settings is 1: the aging tab shows the newer aging.
    bool newerAging() const;
    // Stores the typed name in the customer's row; false with the driver's text in *error.
    bool rename(double code, const QString &name, QString *error) const;

private:
    QSqlDatabase m_db;
};
