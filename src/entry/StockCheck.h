#pragma once
// The online stock check of the entry screens: report the unreported stored lines
// (SaveItemQTY), mark the orders reported, then ask the item's stock (GetItemQTY) and show
// the reply as it came. It runs on the client its screen made, and holds what the stock
// callout shows, so the callout is only a view of it; closing the callout stops no request.
//
// Every check ends answered (LblItemStock shown, Bsy1 hidden) or failed (both hidden, no
// message): a fault of either request, a refused call while one is pending, a marking error.

#include <QObject>
#include <QPointer>
#include <QSqlDatabase>
#include <QString>

class Service;

class StockCheck : public QObject {
    Q_OBJECT
public:
    explicit StockCheck(Service *service, QObject *parent = nullptr);

    void setDatabase(const QSqlDatabase &db) { m_db = db; }
    QSqlDatabase db() const;  // the shared connection unless set

    // What the callout shows.
    QString LblItemStock = QStringLiteral("0");
    bool stockShown = true;   // LblItemStock visible
    bool busyShown = false;   // Bsy1 visible
    double ICODE = 0;         // the item of the running check, read again for GetItemQTY

    // A check for `code` (0 when no item is selected): "0", busy, the report.
    void getItemQTY(double code);
    // The close key: "0"; a request under way goes on.
    void closeKey();

signals:
    void changed();

private:
    void GetUnsendtData();
    void SavedQTY(const QList<double> &orders);
    void resultHandlerMethod(const QString &text);
    void faultHandlerMethod();

    QPointer<Service> m_service;
    QSqlDatabase m_db;
};
