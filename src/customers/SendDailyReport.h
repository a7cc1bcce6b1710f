#pragma once
// Send list of the final daily visit reports: one card per report, each card sending its
// own report through a web-service client of its own.

#include "customers/DailyRepRnd.h"
#include "platform/View.h"

#include <QHash>
#include <QPointer>

class QScrollArea;
class QVBoxLayout;

class SendDailyReport : public View {
    Q_OBJECT
public:
    // Shows every final report whose customer is known. Cards of reports still listed are
    // kept, so a call in flight keeps its client and its reply.
    Q_INVOKABLE void Fill();
    QList<DailyRepRnd *> cards() const;

protected:
    void creationComplete() override;
    void viewActivate() override;

private:
    QScrollArea *Lst = nullptr;
    QVBoxLayout *m_rows = nullptr;
    QHash<QString, QPointer<DailyRepRnd>> m_cards;  // by Serial and Customer
};
