/*
 * Chains two service requests and keeps the state a view shows. getItemQTY() resets that state and
 * sends the report; its reply leads to SavedQTY(), which marks the orders and asks for the stock.
 * Both end handlers clear busyShown and emit changed().
 */
#include "entry/StockCheck.h"

#include "core/Connection.h"
#include "core/service/Service.h"
#include "entry/StockReport.h"

StockCheck::StockCheck(Service *service, QObject *parent) : QObject(parent), m_service(service) {}

QSqlDatabase StockCheck::db() const { return m_db.isValid() ? m_db : Connection::sqlConnection; }

void StockCheck::getItemQTY(double code) {
    LblItemStock = QStringLiteral("0");
    busyShown = true;
    stockShown = false;
    ICODE = code;
    emit changed();
    GetUnsendtData();
}

void StockCheck::closeKey() {
    LblItemStock = QStringLiteral("0");
    emit changed();
}

void StockCheck::GetUnsendtData() {
    if (!m_service) return faultHandlerMethod();
    const StockReport::Pending report = StockReport::read(db());
    // A reply can come after this object is gone, so the callbacks hold a guarded pointer and test
    // it first.
    QPointer<StockCheck> self(this);
    const QList<double> orders = report.orders;
    m_service->SaveItemQTY(
        report.xml, [self, orders](const QString &) { if (self) self->SavedQTY(orders); },
        [self](const QString &) { if (self) self->faultHandlerMethod(); });
}

// The marks are stored before the stock is asked for, so a fault of that second request does not
// undo them.
void StockCheck::SavedQTY(const QList<double> &orders) {
    if (!StockReport::mark(db(), orders)) return faultHandlerMethod();
    if (!m_service) return faultHandlerMethod();
    QPointer<StockCheck> self(this);
    m_service->GetItemQTY(
        ICODE, [self](const QString &text) { if (self) self->resultHandlerMethod(text); },
        [self](const QString &) { if (self) self->faultHandlerMethod(); });
}

void StockCheck::resultHandlerMethod(const QString &text) {
    LblItemStock = text;
    stockShown = true;
    busyShown = false;
    emit changed();
}

void StockCheck::faultHandlerMethod() {
    busyShown = false;
    stockShown = false;
    emit changed();
}
