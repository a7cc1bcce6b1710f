#pragma once
// What the tabs and pages of a customer dashboard may use of it. A tab finds its dashboard
// with DashboardHost::of(this) and reads the customer from it at each activation; outside a
// dashboard it gets null and does nothing. Nothing else of the dashboard is reached: no
// object names, no calls by name.

#include <QSqlDatabase>
#include <QString>
#include <QVariantMap>

class TabbedNavigator;
class View;

class DashboardHost {
public:
    // Tab indexes of TbDash that tabs select.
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

    // The dashboard that hosts `view`: the host of its navigator or of a page between them
    // (the location page hosts the map). Null when there is none.
    static DashboardHost *of(const View *view);

    virtual ~DashboardHost() = default;

    // The customer code as its label LblCustomerCode shows it, and as a number (0 when the
    // label holds no number). Bind the number through Stored::number.
    virtual QString customerCodeText() const = 0;
    double customerCode() const;
    // The name label LblCustomer (a name typed in the rename callout included).
    virtual QString customerName() const = 0;
    // TxtTel: the customer's account code in the back-office system; empty without his row.
    virtual QString externalCode() const = 0;
    // LblType: the document type that the history tab lists.
    virtual QString documentType() const = 0;
    // TxtX, TxtY: the stored position as text, "0" without his row.
    virtual QString latitudeText() const = 0;
    virtual QString longitudeText() const = 0;

    // The connection of this dashboard visit; tabs read and write through it instead of
    // opening their own.
    virtual QSqlDatabase database() const = 0;

    // TbDash, the tab host holding the tabs.
    virtual TabbedNavigator *tabHost() const = 0;
    // Selects PassingTab and then `index`, so that the target tab activates anew.
    virtual void selectTab(int index) = 0;
    // Pushes the list entry frame ListViewTab on the dashboard's navigator with `data`.
    virtual void CallMain(const QVariantMap &data) = 0;
    // The same with {Text: text}.
    void CallMain(const QString &text);
    // Back to the home menu.
    virtual void Fire() = 0;
    // Reads the customer's row into the labels again, after a tab changed it.
    virtual void refreshLabels() = 0;
    // The customer goes on under another code (the edit tab's code change).
    virtual void setCustomerCode(double code) = 0;
};
