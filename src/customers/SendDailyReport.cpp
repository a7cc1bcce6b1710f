/*
 * Keeps a column of report cards in step with the reports waiting in the database. Each activation
 * and each sent signal runs Fill, which reads the reports, reuses the cards already shown for
 * them, creates the others and retires cards whose report is gone. m_cards carries the cards from
 * one Fill to the next.
 */
#include "customers/SendDailyReport.h"

#include "core/Sql.h"
#include "customers/DailyReportStore.h"
#include "platform/ActionBar.h"
#include "platform/TabbedNavigator.h"
#include "platform/ViewRegistry.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Identifies a report across refills. The pair has to be unique among the waiting reports, because
// the map holds one card per key.
QString keyOf(const QSqlRecord &r) {
    return r.value(QStringLiteral("Serial")).toString() + QLatin1Char('/') +
           r.value(QStringLiteral("Customer")).toString();
}

}  // namespace

void SendDailyReport::creationComplete() {
    actionBar()->hide();
    Lst = new QScrollArea(content());
    Lst->setObjectName(QStringLiteral("Lst"));
    Lst->setWidgetResizable(true);
    auto *rows = new QWidget(Lst);
    m_rows = new QVBoxLayout(rows);
    m_rows->addStretch(1);
    Lst->setWidget(rows);
    auto *layout = new QVBoxLayout(content());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Lst);
}

void SendDailyReport::viewActivate() {
    actionBar()->hide();
    // Hides the tab bar of the nearest enclosing navigator; outer ones, if any, are left alone.
    for (QWidget *w = parentWidget(); w; w = w->parentWidget())
        if (auto *tabs = qobject_cast<TabbedNavigator *>(w)) {
            tabs->setTabBarVisible(false);
            break;
        }
    Fill();
}

void SendDailyReport::Fill() {
    QList<QSqlRecord> reports;
    {
        const Sql::OwnConnection db;
        reports = DailyReportStore::waiting(db);
    }
    QHash<QString, QPointer<DailyRepRnd>> kept;
    QList<DailyRepRnd *> order;
    for (const QSqlRecord &r : reports) {
        const QString key = keyOf(r);
        // Taking the card out of m_cards leaves behind just those whose report is no longer
        // listed. A missing key and a card destroyed meanwhile both give null, and a new card is
        // made.
        DailyRepRnd *card = m_cards.take(key);
        if (!card) {
            card = new DailyRepRnd(m_rows->parentWidget());
            // Refilled later: the card that got the reply may be the one leaving the list.
            connect(card, &DailyRepRnd::sent, this, &SendDailyReport::Fill, Qt::QueuedConnection);
        }
        card->setReport(r);
        kept.insert(key, card);
        order << card;
    }
    for (const QPointer<DailyRepRnd> &gone : std::as_const(m_cards))
        if (gone) {
            // Hidden at once because deleteLater waits for the event loop, and the card would stay
            // visible until then.
            gone->hide();
            gone->deleteLater();
        }
    m_cards = kept;
    // Reinserting from index 0 puts kept and new cards in report order and pushes the stretch
    // behind them, which holds the cards at the top.
    for (int i = 0; i < order.size(); ++i) {
        m_rows->removeWidget(order[i]);
        m_rows->insertWidget(i, order[i]);
        order[i]->show();
    }
}

QList<DailyRepRnd *> SendDailyReport::cards() const {
    QList<DailyRepRnd *> out;
    // The stretch item has no widget, so the cast gives null and it is skipped.
    for (int i = 0; i < m_rows->count(); ++i)
        if (auto *card = qobject_cast<DailyRepRnd *>(m_rows->itemAt(i)->widget())) out << card;
    return out;
}

VX_REGISTER_VIEW(SendDailyReport, "SendDailyReport")
