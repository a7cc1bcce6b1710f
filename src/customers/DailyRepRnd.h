#pragma once
// The card of one final daily visit report in the send list, with its own web-service client.
// The client outlives the card: a reply that comes after the list was left still marks the
// report sent. While the report is on the wire its send button does nothing.

#include <QHash>
#include <QSqlRecord>
#include <QWidget>

class LastingClient;
class QLabel;
class QPushButton;
class Service;

class DailyRepRnd : public QWidget {
    Q_OBJECT
public:
    explicit DailyRepRnd(QWidget *parent = nullptr);

    void setReport(const QSqlRecord &report);
    const QSqlRecord &report() const { return m_report; }
    QPushButton *sendButton() const { return m_send; }
    Service *service() const;

    void send();

signals:
    // A reply arrived and the report it carried is marked sent.
    void sent();

private:
    QString wireKey() const;
    // A report on the wire shows as being sent, its button disabled.
    void showOnTheWire();

    QSqlRecord m_report;
    LastingClient *m_client;
    QPushButton *m_send;
    QHash<QString, QLabel *> m_fields;
};
