/*
 * Lets the user edit a month target per customer and send the plan to the server, either as a
 * plain save or as the final version that closes it. Activation reads the device number and plan
 * header, then fill loads the rows and lays unsaved entries over them. A tap on a target cell
 * opens the keypad, whose entries go through keyed into both row lists, the list model and the
 * sum. Both ways of saving pass through writeAll, which checks the targets and stores them on the
 * device before anything is sent.
 */
#include "reports/MonthlyPlan.h"

#include "core/Connection.h"
#include "core/Sql.h"
#include "core/Text.h"
#include "core/service/LastingClient.h"
#include "core/service/Service.h"
#include "customers/CustomerDialogs.h"
#include "platform/ActionBar.h"
#include "platform/MobileServices.h"
#include "platform/Navigator.h"
#include "platform/ViewRegistry.h"
#include "reports/Monthly.h"
#include "reports/MonthlyTargetXml.h"
#include "reports/PlanKeypad.h"
#include "reports/ReportWidgets.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QScroller>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {

// The one way the screen reaches its dialogs.
MobileServices &dialogs() { return MobileServices::current(); }

void serverFault() { dialogs().alert(QStringLiteral("خطأ"), QString::fromUtf8(CustomerDialogs::ServerFault)); }

}  // namespace

MonthlyPlan::MonthlyPlan(QWidget *parent)
    : View(parent),
      Lst(new QListView(content())),
      LblCount(ReportWidgets::figure(QStringLiteral("LblCount"), content())),
      TxtMonthlyTarget(ReportWidgets::figure(QStringLiteral("TxtMonthlyTarget"), content())),
      txtSum(ReportWidgets::figure(QStringLiteral("txtSum"), content())),
      TxtName(new QLineEdit(content())),
      CmdSave(ReportWidgets::button(QStringLiteral("CmdSave"), QStringLiteral("حفظ"), content())),
      CmdSave1(ReportWidgets::button(QStringLiteral("CmdSave1"), QStringLiteral("حفظ نهائي"), content())),
      CmdSave0(ReportWidgets::button(QStringLiteral("CmdSave0"), QStringLiteral("تقرير الخطة"), content())),
      m_service(new Service(this)),
      m_finalSend(new LastingClient(this)),
      m_model(new QStandardItemModel(this)),
      m_anchor(new QWidget(Lst->viewport())) {
    setTitle(QStringLiteral("الخطة الشهرية"));
    CmdHome = actionBar()->addNavigationButton(QStringLiteral("الرئيسية"), QStringLiteral("CmdHome"),
                                               QStringLiteral(":/report-home.svg"));
    connect(CmdHome, &QPushButton::clicked, this, &MonthlyPlan::goHome);
    Lst->setObjectName(QStringLiteral("Lst"));
    Lst->setModel(m_model);
    // The view does not own its delegate, so the list is given as its parent to free it.
    Lst->setItemDelegate(new Monthly(Lst));
    Lst->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    Lst->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Finger scrolling; without a bar the rows stay under their headings.
    Lst->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QScroller::grabGesture(Lst->viewport(), QScroller::LeftMouseButtonGesture);
    // The anchor only marks a place in the viewport for the keypad; tapTarget moves it before each
    // opening.
    m_anchor->hide();
    Lst->viewport()->installEventFilter(this);
    // Both save buttons wait for a plan header that is open.
    CmdSave->hide();
    CmdSave1->hide();

    // The column headings: one row of the same renderer above the list, so they line up.
    auto *table = new QWidget(content());
    auto *heading = new QListView(table);
    heading->setObjectName(QStringLiteral("LstHeading"));
    auto *captions = new QStandardItemModel(heading);
    auto *item = new QStandardItem;
    item->setData(QStringList{QStringLiteral("الزبون"), QStringLiteral("الرمز الخارجي"), QStringLiteral("التصنيف"),
                              QStringLiteral("الهدف السابق"), QStringLiteral("التوزيع"), QStringLiteral("المحسوب"),
                              QStringLiteral("الهدف النهائي")},
                  Monthly::CellsRole);
    captions->appendRow(item);
    heading->setModel(captions);
    heading->setItemDelegate(new Monthly(heading));
    heading->setSelectionMode(QAbstractItemView::NoSelection);
    heading->setFocusPolicy(Qt::NoFocus);
    heading->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    heading->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    heading->setFixedHeight(Monthly::RowHeight + 2);
    heading->setStyleSheet(QStringLiteral("font-weight: bold;"));
    auto *column = new QVBoxLayout(table);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(heading);
    column->addWidget(Lst, 1);
    QGridLayout *grid = ReportWidgets::planGrid(content(), TxtName, LblCount, TxtMonthlyTarget, txtSum,
                                                QStringLiteral("مجموع الأهداف"), table);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(CmdSave);
    buttons->addWidget(CmdSave1);
    buttons->addWidget(CmdSave0);
    grid->addLayout(buttons, 2, 0, 1, 8);

    connect(TxtName, &QLineEdit::textChanged, this, &MonthlyPlan::fill);
    connect(Lst, &QListView::clicked, this, [this](const QModelIndex &i) {
        // A tap anywhere in the row chooses the customer; the keypad needs the tap inside the
        // target cell. The rectangle and the point are both in viewport coordinates.
        selectRow(i.row());
        const QRect row = Lst->visualRect(i);
        if (Monthly::targetRect(row, Lst->layoutDirection()).contains(m_tapAt)) tapTarget(i.row());
    });
    connect(CmdSave, &QPushButton::clicked, this, &MonthlyPlan::save);
    connect(CmdSave1, &QPushButton::clicked, this, &MonthlyPlan::saveFinal);
    connect(CmdSave0, &QPushButton::clicked, this, [this] {
        if (navigator()) navigator()->pushView(QStringLiteral("MonthlyPlanReport"));
    });
}

// Where the finger left the list: a tap opens the keypad only on a target cell.
bool MonthlyPlan::eventFilter(QObject *watched, QEvent *event) {
    // An event filter runs before the list's own handling, so the point is already up to date when
    // clicked is emitted for the same release.
    if (watched == Lst->viewport() && event->type() == QEvent::MouseButtonRelease)
        m_tapAt = static_cast<QMouseEvent *>(event)->position().toPoint();
    return View::eventFilter(watched, event);
}

void MonthlyPlan::viewActivate() {
    bool offline = false;
    // Being offline hides the save buttons but does not stop the loading, so the stored plan can
    // still be read.
    if (!dialogs().isNetworkReachable()) {
        offline = true;
        dialogs().ask(QStringLiteral("تحذير"), QStringLiteral("لا يمكن الاتصال بالانترنت"), [](bool) {});
        CmdSave->hide();
        CmdSave1->hide();
    }
    {
        const Sql::OwnConnection db;
        // The inner block closes this connection before fill opens its own. Without a device
        // number or a plan header the method returns without filling the list.
        m_device = MonthlyPlanStore::deviceNumber(db);
        if (!m_device) return;
        const std::optional<MonthlyPlanStore::PlanHeader> header = MonthlyPlanStore::header(db);
        if (!header) return;
        TxtMonthlyTarget->setText(header->monthlyTarget);
        // allowedit also guards the keypad in tapTarget, so a closed plan can be viewed but not
        // edited.
        allowedit = !header->closed;
        CmdSave->setVisible(allowedit && !offline);
        CmdSave1->setVisible(allowedit && !offline);
    }
    // The filter box keeps its text while the plan report covers the screen.
    fill(TxtName->text());
}

void MonthlyPlan::fill(const QString &filter) {
    const Sql::OwnConnection db;
    // The unfiltered rows are read even when a filter is set, because saving, the total check and
    // the number check work on m_all and must cover customers the filter hides.
    const auto all = MonthlyPlanStore::rows(db, {});
    const auto listed = filter.isEmpty() ? all : MonthlyPlanStore::rows(db, filter);
    if (!all || !listed) {
        LblCount->setText(QStringLiteral("0"));
        return;
    }
    auto withKeyed = [this](QList<MonthlyPlanStore::Row> rows) {
        // The rows come fresh from the database, so entries keyed but not saved would be lost
        // without this overlay.
        for (MonthlyPlanStore::Row &r : rows)
            if (m_keyed.contains(r.Code)) r.FinalTarget = m_keyed.value(r.Code);
        return rows;
    };
    m_all = withKeyed(*all);
    m_listed = withKeyed(*listed);
    showRows();
    LblCount->setText(QString::number(m_listed.size()));
    Calc();
}

void MonthlyPlan::showRows() {
    // Model row i must stay line i of m_listed, since the tap handlers use the model's row number
    // as an index into it.
    m_model->clear();
    for (int i = 0; i < m_listed.size(); ++i) {
        const MonthlyPlanStore::Row &r = m_listed.at(i);
        auto *item = new QStandardItem(r.Name);
        item->setData(QStringList{r.Name, r.ExternalCode, r.Ratt, MonthlyPlanStore::shown(r.OldTarget), MonthlyPlanStore::shown(r.Split),
                                  MonthlyPlanStore::shown(r.Calculated), cellText(i)},
                      Monthly::CellsRole);
        m_model->appendRow(item);
    }
}

QString MonthlyPlan::cellText(int row) const {
    if (row < 0 || row >= m_listed.size()) return {};
    const MonthlyPlanStore::Row &r = m_listed.at(row);
    // A text from the keypad takes precedence over the row's target.
    return m_cells.contains(r.Code) ? m_cells.value(r.Code) : MonthlyPlanStore::shown(r.FinalTarget);
}

// The sum covers the listed rows only: with a filter on, it is the total of the matches, while
// CheckSave totals all rows.
void MonthlyPlan::Calc() { txtSum->setText(NumberText(MonthlyPlanStore::sum(m_listed))); }

void MonthlyPlan::selectRow(int row) {
    if (row < 0 || row >= m_listed.size()) return;
    Connection::CustomerCode = QString::number(m_listed.at(row).Code);
    Connection::CustomerName = m_listed.at(row).Name;
}

void MonthlyPlan::tapTarget(int row) {
    Calc();
    if (!allowedit || row < 0 || row >= m_listed.size()) return;
    // The callbacks keep the customer's code and not the row number, because a new filter text may
    // put another customer at that row.
    const qint64 customer = m_listed.at(row).Code;
    m_anchor->setGeometry(Monthly::targetRect(Lst->visualRect(m_model->index(row, 0)), Lst->layoutDirection()));
    PlanKeypad::open(
        m_anchor, cellText(row), [this, customer](const QString &entry) { keyed(customer, entry); },
        [this, customer](const QString &cell) {
            // Only the displayed text changes here; FinalTarget, the sum and what is saved wait
            // for keyed.
            m_cells.insert(customer, cell);
            showRows();
        });
}

void MonthlyPlan::keyed(qint64 customer, const QString &entry) {
    // m_keyed carries the entry over a reload in fill, m_cells decides the cell's text, and both
    // row lists take the entry so that the sum and the saved plan agree with it. A customer the
    // filter hides is found in m_all only.
    m_keyed.insert(customer, entry);
    m_cells.insert(customer, entry);
    for (auto *rows : {&m_all, &m_listed})
        for (MonthlyPlanStore::Row &r : *rows)
            if (r.Code == customer) r.FinalTarget = entry;
    showRows();
    Calc();
}

bool MonthlyPlan::CheckSave() {
    if (!MonthlyPlanStore::belowMonthlyTarget(MonthlyPlanStore::sum(m_all), TxtMonthlyTarget->text())) return true;
    dialogs().alert(QStringLiteral("خطأ"), QStringLiteral("الاهداف المدخلة اقل من الهدف الشهري"));
    return false;
}

bool MonthlyPlan::writeAll() {
    // The order matters: entries must be numbers before they are summed, and the total must pass
    // before anything is written. A null pointer means that no bad entry was found.
    if (const MonthlyPlanStore::Row *bad = MonthlyPlanStore::firstNotANumber(m_all)) {
        dialogs().alert(QStringLiteral("خطأ"), QStringLiteral("الهدف المدخل للزبون %1 ليس رقماً صحيحاً").arg(bad->Name));
        return false;
    }
    // Callers set m_final first, since it decides whether the total check applies.
    if (m_final && !CheckSave()) return false;
    QString error;
    const Sql::OwnConnection db;
    // Storing comes before sending, so a failed write sends nothing and a failed send leaves the
    // targets on the device.
    if (!MonthlyPlanStore::writeTargets(db, m_all, &error)) {
        dialogs().alert(QStringLiteral("خطأ"), QStringLiteral("تعذر حفظ الأهداف، لم يرسل شيء: %1").arg(error));
        return false;
    }
    return true;
}

void MonthlyPlan::save() {
    m_final = false;
    if (!m_device || !writeAll()) return;
    // The reply's text is ignored: success leaves for the home view, a fault shows an alert and
    // stays here.
    m_service->SaveMonthlyTarget(MonthlyTargetXml::build(m_all), *m_device, [this](const QString &) { goHome(); },
                                 [](const QString &) { serverFault(); });
}

void MonthlyPlan::saveFinal() {
    m_final = true;
    if (!m_device || !writeAll()) return;
    const QString plan = MonthlyTargetXml::build(m_all);
    const int device = *m_device;
    m_finalSend->send(
        [&plan, device](Service &s, auto done, auto fault) { s.SaveFinalMonthlyTarget(plan, device, done, fault); },
        [](const QString &) {
            QString error;
            const Sql::OwnConnection db;
            // An empty list stands for success. The callback below shows the first message if
            // there is one and goes home in both cases.
            if (MonthlyPlanStore::close(db, &error)) return QStringList();
            // The server has the final plan; a plan left open here must not look closed.
            return QStringList{QStringLiteral("أرسلت الخطة لكن تعذر إغلاقها على الجهاز: %1").arg(error)};
        },
        [this](const QString &, const QStringList &failures) {
            if (!failures.isEmpty()) dialogs().alert(QStringLiteral("خطأ"), failures.first());
            goHome();
        },
        [](const QString &) { serverFault(); });
}

void MonthlyPlan::goHome() {
    if (Navigator *main = mainNavigator()) main->popToFirstView();
}

VX_REGISTER_VIEW(MonthlyPlan, "MonthlyPlan")
