#pragma once
// Send list of the final daily visit reports: one card per report, each card sending its
// own report through a web-service client of its own.

#include "platform/View.h"

#include <QHash>
#include <QPointer>
#include <QSqlRecord>

class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class Service;

// The card of one report.
class DailyRepRnd : public QWidget {
    Q_OBJECT
public:
    explicit DailyRepRnd(QWidget *parent = nullptr);

    void setReport(const QSqlRecord &report);
    const QSqlRecord &report() const { return m_report; }
    QPushButton *sendButton() const { return m_send; }
    Service *service() const { return m_service; }

    void send();

signals:
    // A reply arrived and the report it carried is marked sent.
    void sent();

private:
    QSqlRecord m_report;
    Service *m_service;
    QPushButton *m_send;
    QHash<QString, QLabel *> m_fields;
};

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
