#include "customers/SendDailyReport.h"

#include "core/Sql.h"
#include "core/service/Service.h"
#include "customers/CustomerDialogs.h"
#include "core/database/ConfigTables.h"
#include "customers/DailyActivityXml.h"
#include "customers/DailyReportStore.h"
#include "platform/ActionBar.h"
#include "platform/MobileServices.h"
#include "platform/TabbedNavigator.h"
#include "platform/ViewRegistry.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QString keyOf(const QSqlRecord &r) {
    return r.value(QStringLiteral("Serial")).toString() + QLatin1Char('/') +
           r.value(QStringLiteral("Customer")).toString();
}

struct Field {
    const char *column;
    const char *caption;
};
constexpr Field kFields[] = {
    {"Name", "الزبون"},           {"Customer", "رمز الزبون"},     {"Dat", "التاريخ"},
    {"MonthlyTarget", "الهدف الشهري"}, {"CurrentrTarget", "الهدف الحالي"}, {"TodaySales", "مبيعات اليوم"},
    {"CurrentSales", "المتبقي من الهدف"}, {"ModSales", "المبيعات المتوقعة"}, {"CurrentBalance", "الرصيد"},
    {"Collection", "تحصيل اليوم"},  {"NextCollection", "التحصيل القادم"}, {"ModCollection", "التحصيل المتوقع"},
    {"ToDO", "النشاط الحالي"},      {"NextToDo", "النشاط القادم"},   {"Remarks", "ملاحظات"},
};

QString shown(const QSqlRecord &r, const char *column) {
    const QVariant v = r.value(QLatin1String(column));
    if (qstrcmp(column, "ToDO") == 0 || qstrcmp(column, "NextToDo") == 0) {
        const QStringList names = DailyReportStore::activityNames();
        const int p = v.isNull() ? -1 : v.toInt();
        return p >= 0 && p < names.size() ? names.at(p) : QStringLiteral("-");
    }
    return v.toString();
}

}  // namespace

DailyRepRnd::DailyRepRnd(QWidget *parent)
    : QWidget(parent), m_service(new Service(this)), m_send(new QPushButton(QStringLiteral("إرسال"), this)) {
    setObjectName(QStringLiteral("DailyRepRnd"));
    setMinimumSize(1159, 660);
    auto *grid = new QGridLayout(this);
    int i = 0;
    for (const Field &f : kFields) {
        auto *value = new QLabel(this);
        value->setObjectName(QLatin1String(f.column));
        value->setWordWrap(true);
        grid->addWidget(new QLabel(QString::fromUtf8(f.caption), this), i / 2, (i % 2) * 2);
        grid->addWidget(value, i / 2, (i % 2) * 2 + 1);
        m_fields.insert(QLatin1String(f.column), value);
        ++i;
    }
    m_send->setObjectName(QStringLiteral("CmdSend"));
    grid->addWidget(m_send, i / 2 + 1, 0, 1, 4);
    connect(m_send, &QPushButton::clicked, this, &DailyRepRnd::send);
}

void DailyRepRnd::setReport(const QSqlRecord &report) {
    m_report = report;
    for (const Field &f : kFields) m_fields.value(QLatin1String(f.column))->setText(shown(report, f.column));
}

void DailyRepRnd::send() {
    QVariant device;
    QString payload;
    {
        const Sql::OwnConnection db;
        if (const std::optional<qint64> id = ConfigTables::readDeviceInfo(db).deviceNumber()) device = int(*id);
        payload = DailyActivityXml::build(m_report);
    }
    // The reply marks the report that was sent, whatever the card shows by then.
    const QVariant serial = m_report.value(QStringLiteral("Serial"));
    const QVariant customer = m_report.value(QStringLiteral("Customer"));
    m_service->SaveDailyActivity(
        payload, device.toInt(),
        [this, serial, customer](const QString &) {
            QString error;
            {
                const Sql::OwnConnection db;
                DailyReportStore::markSent(db, serial, customer, &error);
            }
            emit sent();
        },
        [](const QString &) {
            MobileServices::current().alert(QStringLiteral("خطأ"),
                                              QString::fromUtf8(CustomerDialogs::ServerFault));
        });
}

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
            gone->hide();
            gone->deleteLater();
        }
    m_cards = kept;
    for (int i = 0; i < order.size(); ++i) {
        m_rows->removeWidget(order[i]);
        m_rows->insertWidget(i, order[i]);
        order[i]->show();
    }
}

QList<DailyRepRnd *> SendDailyReport::cards() const {
    QList<DailyRepRnd *> out;
    for (int i = 0; i < m_rows->count(); ++i)
        if (auto *card = qobject_cast<DailyRepRnd *>(m_rows->itemAt(i)->widget())) out << card;
    return out;
}

VX_REGISTER_VIEW(SendDailyReport, "SendDailyReport")
