/*
 * Shows one visit report as a grid of captions and values and sends it to the server. setReport
 * fills the labels and sets the button from the shared OnTheWire registry; send builds the
 * payload, hands it to the client and has the stored report marked when the reply comes. The
 * registry key derives from the report's Serial, so the state belongs to the report, not to the
 * card.
 */
#include "customers/DailyRepRnd.h"

#include "core/Sql.h"
#include "core/database/ConfigTables.h"
#include "core/service/LastingClient.h"
#include "core/service/OnTheWire.h"
#include "customers/CustomerDialogs.h"
#include "customers/DailyActivityXml.h"
#include "customers/DailyReportStore.h"
#include "platform/MobileServices.h"
#include "sync/UploadDialogs.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// The column name serves three times: to read the record, as the label's object name and as its
// key in m_fields.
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

// The two activity columns hold a position in the activity names; null or a position outside that
// list shows as "-". Other columns show their plain text.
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
    : QWidget(parent), m_client(new LastingClient(this)), m_send(new QPushButton(QStringLiteral("إرسال"), this)) {
    setObjectName(QStringLiteral("DailyRepRnd"));
    setMinimumSize(1159, 660);
    auto *grid = new QGridLayout(this);
    int i = 0;
    for (const Field &f : kFields) {
        auto *value = new QLabel(this);
        value->setObjectName(QLatin1String(f.column));
        value->setWordWrap(true);
        // Two fields share a grid row, each with caption and value: field 3 lands in row 1,
        // columns 2 and 3. After 15 fields the button goes to row 15 / 2 + 1 = 8.
        grid->addWidget(new QLabel(QString::fromUtf8(f.caption), this), i / 2, (i % 2) * 2);
        grid->addWidget(value, i / 2, (i % 2) * 2 + 1);
        m_fields.insert(QLatin1String(f.column), value);
        ++i;
    }
    m_send->setObjectName(QStringLiteral("CmdSend"));
    grid->addWidget(m_send, i / 2 + 1, 0, 1, 4);
    connect(m_send, &QPushButton::clicked, this, &DailyRepRnd::send);
    // The registry reports changes for every key, so the card reacts to its own report's only.
    connect(&OnTheWire::instance(), &OnTheWire::changed, this, [this](const QString &key) {
        if (key == wireKey()) showOnTheWire();
    });
}

QString DailyRepRnd::wireKey() const {
    return OnTheWire::dailyReport(m_report.value(QStringLiteral("Serial")).toString());
}

void DailyRepRnd::showOnTheWire() {
    // The report carries no serial to the server: a second copy could not be told apart.
    const bool sending = OnTheWire::instance().contains(wireKey());
    m_send->setEnabled(!sending);
    m_send->setText(sending ? QString::fromUtf8(UploadDialogs::BeingSent) : QStringLiteral("إرسال"));
}

Service *DailyRepRnd::service() const { return m_client->service(); }

void DailyRepRnd::setReport(const QSqlRecord &report) {
    // Stored first, because showOnTheWire below takes the key from it.
    m_report = report;
    for (const Field &f : kFields) m_fields.value(QLatin1String(f.column))->setText(shown(report, f.column));
    showOnTheWire();
}

void DailyRepRnd::send() {
    // Repeated here because send() is public and can be called without the button.
    if (OnTheWire::instance().contains(wireKey())) return;
    QVariant device;
    QString payload;
    {
        const Sql::OwnConnection db;
        // Without a device number the variant stays empty and toInt() sends 0.
        if (const std::optional<qint64> id = ConfigTables::readDeviceInfo(db).deviceNumber()) device = int(*id);
        payload = DailyActivityXml::build(m_report);
    }
    // The reply marks the report that was sent, whatever the card shows by then.
    const QVariant serial = m_report.value(QStringLiteral("Serial"));
    const QVariant customer = m_report.value(QStringLiteral("Customer"));
    m_client->send(
        {wireKey()},
        [&payload, &device](Service &s, auto done, auto fault) {
            s.SaveDailyActivity(payload, device.toInt(), done, fault);
        },
        [serial, customer](const QString &) {
            QString error;
            const Sql::OwnConnection db;
            if (DailyReportStore::markSent(db, serial, customer, &error)) return QStringList();
            // The report stays in the list; the representative is told it went but is not marked.
            return QStringList{QStringLiteral("وصل التقرير إلى الخادم لكن تعذر تسجيله مرسلاً: ") + error};
        },
        [this](const QString &, const QStringList &failures) {
            if (!failures.isEmpty()) MobileServices::current().alert(QStringLiteral("خطأ"), failures.first());
            emit sent();
        },
        [](const QString &) {
            MobileServices::current().alert(QStringLiteral("خطأ"), QString::fromUtf8(CustomerDialogs::ServerFault));
        });
}
