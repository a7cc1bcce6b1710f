#pragma once
// The frame around an entry screen of the current document: the customer's name (and
// external code) as title, a back button that offers the exit while the document is only in
// memory, a switch between list and grid entry, the cart and the checkout. Its content is an
// inner navigator whose first view is the entry screen; every push of the frame goes to the
// navigator that holds the frame.

#include "platform/View.h"

class QLabel;
class QPushButton;

class EntryFrame : public View {
    Q_OBJECT
public:
    struct Design {
        QString entryScreen;      // first view of the inner navigator
        QString switchTo;         // frame pushed by CmdMuliView; none: no switch key
        bool externalCode = true; // LblCustomer0
        bool hidesTabBar = false; // ShowMainTab 1 also hides the host's tab bar
    };

    explicit EntryFrame(Design design, QWidget *parent = nullptr);

    Navigator *inner() const { return m_inner; }

    // The back button (Checkback): the exit confirmation only at DocumentStatus 500.
    void Checkback();
    // Yes of ConfirmExit: a new dashboard of the header's customer.
    void confirmExit();

protected:
    void creationComplete() override;
    void viewActivate() override;
    void viewDeactivate() override;

private:
    void push(const QString &name, const QVariantMap &data = {});

    Design m_design;
    QLabel *m_customer;   // LblCustomer
    QLabel *m_external = nullptr;  // LblCustomer0
    QLabel *m_externalCaption = nullptr;
    QPushButton *m_back;  // CmdBack
    Navigator *m_inner;
};
