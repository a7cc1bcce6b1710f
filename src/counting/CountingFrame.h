#pragma once
// What the two counting frames share: the customer and the own/competitor mark as titles, a
// back button that offers to leave while the count is only in memory, the checkout (and in
// the item count the cart), and the inner navigator Tab in which the counting screens run.
// The frame keeps nothing of the count: a covered frame is discarded and made anew, and the
// lines live in the current document.

#include "platform/View.h"

#include <memory>

class QLabel;
class QPushButton;
namespace Sql { class OwnConnection; }

class CountingFrame : public View {
    Q_OBJECT
public:
    CoverPolicy coverPolicy() const override { return CoverPolicy::Discard; }

    QPushButton *CmdBack = nullptr;
    QLabel *LblCustomer = nullptr;
    QLabel *LblOPP = nullptr;
    QPushButton *CmdCart = nullptr;  // item counts only
    QPushButton *CmdCheckout = nullptr;
    Navigator *Tab = nullptr;

    // The back button: ConfirmExit only while the document is being built (Status 500).
    void Checkback();
    // Yes of ConfirmExit: what the frame does before leaving, then a new dashboard of the
    // header's customer. False when the frame stays.
    bool leave();

    // The screen that Tab starts with.
    virtual QString firstScreen() const = 0;

protected:
    CountingFrame(bool withCart, QWidget *parent = nullptr);
    ~CountingFrame() override;
    void viewActivate() override;
    void viewDeactivate() override;
    // The frame's own connection, opened on first use.
    const Sql::OwnConnection &ownConnection();
    // Runs before the frame leaves; false keeps the frame.
    virtual bool beforeLeaving() { return true; }

private:
    void push(const QString &name, const QVariantMap &data = {});
    std::unique_ptr<Sql::OwnConnection> m_db;
};
