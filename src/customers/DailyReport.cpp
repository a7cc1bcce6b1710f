/*
 * Takes one customer's visit report for the day: figures loaded from the store, expected sales and
 * collection typed in, and the current and next activity picked from lists. creationComplete
 * builds the widgets, and viewActivate fills them each time the view opens, restores an unfinished
 * report if there is one and then derives the two computed figures. The labels hold the working
 * values: Calac and save read them back as text. save passes on the unfinished flag that
 * showUnfinished last set.
 */
#include "customers/DailyReport.h"

#include "core/Sql.h"
#include "core/Text.h"
#include "customers/DailyReportStore.h"
#include "platform/ActionBar.h"
#include "platform/Navigator.h"
#include "platform/ViewRegistry.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace {
// The current item alone is not enough: clearSelection leaves it in place, so it must also be
// selected. -1 means no choice.
int selectedRow(const QListWidget *list) {
    const QListWidgetItem *item = list->currentItem();
    return item && item->isSelected() ? list->row(item) : -1;
}

// Any row outside the list, such as -1, clears the selection, which selectedRow then reads back as
// -1.
void select(QListWidget *list, int row) {
    if (row >= 0 && row < list->count()) list->setCurrentRow(row);
    else list->clearSelection();
}
}  // namespace

void DailyReport::creationComplete() {
    setTitle(QStringLiteral("تقرير الزيارة"));
    auto *back = actionBar()->addNavigationButton(QStringLiteral("رجوع"), QStringLiteral("CmdBack"));
    connect(back, &QPushButton::clicked, this, [this] {
        if (navigator()) navigator()->popView();
    });
    auto *grid = new QGridLayout(content());
    int row = 0;
    // Both helpers add a caption and a field on the current row and step the shared row counter,
    // so the order of the calls below is the order on screen.
    auto label = [&](const char *name, const QString &caption) {
        auto *l = new QLabel(content());
        l->setObjectName(QLatin1String(name));
        grid->addWidget(new QLabel(caption, content()), row, 0);
        grid->addWidget(l, row++, 1);
        return l;
    };
    auto box = [&](const char *name, const QString &caption) {
        auto *e = new QLineEdit(content());
        e->setObjectName(QLatin1String(name));
        grid->addWidget(new QLabel(caption, content()), row, 0);
        grid->addWidget(e, row++, 1);
        return e;
    };
    txtMonthlyTarget = label("txtMonthlyTarget", QStringLiteral("الهدف الشهري"));
    txtMonthlyTarget->setText(QStringLiteral("0"));
    TXtCurrentrTarget = label("TXtCurrentrTarget", QStringLiteral("الهدف الحالي"));
    TxtTodaySales = label("TxtTodaySales", QStringLiteral("مبيعات اليوم"));
    TxtCurrentSales = label("TxtCurrentSales", QStringLiteral("المتبقي من الهدف"));
    TxtModSales = box("TxtModSales", QStringLiteral("المبيعات المتوقعة"));
    TXtCurrentBalance = label("TXtCurrentBalance", QStringLiteral("الرصيد الحالي"));
    TxtCollection = label("TxtCollection", QStringLiteral("تحصيل اليوم"));
    TxtNextCollection = label("TxtNextCollection", QStringLiteral("التحصيل القادم"));
    TxtModCollection = box("TxtModCollection", QStringLiteral("التحصيل المتوقع"));
    TxtRemarks = box("TxtRemarks", QStringLiteral("ملاحظات"));
    LstCurrent = new QListWidget(content());
    LstCurrent->setObjectName(QStringLiteral("LstCurrent"));
    LstNext = new QListWidget(content());
    LstNext->setObjectName(QStringLiteral("LstNext"));
    grid->addWidget(new QLabel(QStringLiteral("النشاط الحالي"), content()), row, 0);
    grid->addWidget(new QLabel(QStringLiteral("النشاط القادم"), content()), row++, 1);
    grid->addWidget(LstCurrent, row, 0);
    grid->addWidget(LstNext, row++, 1);
    LblError = new QLabel(content());
    LblError->setObjectName(QStringLiteral("LblError"));
    LblError->setWordWrap(true);
    grid->addWidget(LblError, row++, 0, 1, 2);
    CmdSave = new QPushButton(QStringLiteral("حفظ"), content());
    CmdSave->setObjectName(QStringLiteral("CmdSave"));
    grid->addWidget(CmdSave, row, 0, 1, 2);
    connect(CmdSave, &QPushButton::clicked, this, &DailyReport::save);
    // Only the two amount boxes are watched; the remarks keep the cursor where the user puts it.
    TxtModSales->installEventFilter(this);
    TxtModCollection->installEventFilter(this);
}

bool DailyReport::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::FocusIn)
        if (auto *e = qobject_cast<QLineEdit *>(watched))
            QTimer::singleShot(0, e, &QLineEdit::selectAll);  // after the click placed the cursor
    return View::eventFilter(watched, event);
}

void DailyReport::viewActivate() {
    m_code = dataValue(QStringLiteral("Cod"));
    LblError->clear();
    const Sql::OwnConnection db;
    const DailyReportStore::Screen s = DailyReportStore::load(db, m_code, DateText());
    txtMonthlyTarget->setText(s.monthlyTarget);
    TXtCurrentrTarget->setText(s.currentTarget);
    TxtTodaySales->setText(s.todaySales);
    TxtCollection->setText(s.collection);
    TXtCurrentBalance->setText(s.balance);
    // Refilled on each activation; without the clear the names would be added a second time when
    // the view opens again.
    for (QListWidget *list : {LstCurrent, LstNext}) {
        list->clear();
        list->addItems(DailyReportStore::activityNames());
        list->clearSelection();
    }
    // Undoes the locks that an unfinished report set on an earlier activation. It must stay ahead
    // of showUnfinished, which may lock the fields again.
    TxtModSales->setEnabled(true);
    TxtModCollection->setEnabled(true);
    LstCurrent->setEnabled(true);
    select(LstCurrent, s.currentActivity);
    showUnfinished(s);
    // Needs the balance, collection, target and sales labels already filled, as it computes from
    // their texts.
    Calac();
    TxtModSales->setFocus();
    TxtModSales->selectAll();
}

// Reads the store again and applies only the unfinished report; the figures in the labels and the
// derived ones stay as they are.
bool DailyReport::CheckIfFound() {
    const Sql::OwnConnection db;
    return showUnfinished(DailyReportStore::load(db, m_code, DateText()));
}

// Returns whether there is an unfinished report and keeps that answer for save. Without one the
// fields are left untouched. With one the expected amounts and current activity are restored and
// locked, while remarks and next activity stay open.
bool DailyReport::showUnfinished(const DailyReportStore::Screen &s) {
    m_unfinished = s.unfinished;
    if (!s.unfinished) return false;
    TxtModSales->setText(s.modSales);
    TxtModCollection->setText(s.modCollection);
    TxtRemarks->setText(s.remarks);
    select(LstCurrent, s.currentActivity);
    TxtModSales->setEnabled(false);
    TxtModCollection->setEnabled(false);
    LstCurrent->setEnabled(false);
    return true;
}

void DailyReport::Calac() {
    const DailyReportStore::Derived d = DailyReportStore::derive(
        TXtCurrentBalance->text(), TxtCollection->text(), TXtCurrentrTarget->text(), TxtTodaySales->text());
    TxtNextCollection->setText(d.nextCollection);
    TxtCurrentSales->setText(d.currentSales);
}

void DailyReport::save() {
    DailyReportStore::Report r;
    r.customer = m_code;
    // The day of saving, not the day the view was opened.
    r.date = DateText();
    r.modSales = TxtModSales->text();
    r.modCollection = TxtModCollection->text();
    r.remarks = TxtRemarks->text();
    r.currentSales = TxtCurrentSales->text();
    r.currentTarget = TXtCurrentrTarget->text();
    r.balance = TXtCurrentBalance->text();
    r.collection = TxtCollection->text();
    r.monthlyTarget = txtMonthlyTarget->text();
    r.nextCollection = TxtNextCollection->text();
    r.todaySales = TxtTodaySales->text();
    // Positions in the activity names, or -1 when nothing is selected. A locked list still gives
    // its selection.
    r.toDo = selectedRow(LstCurrent);
    r.nextToDo = selectedRow(LstNext);
    QString error;
    bool saved = false;
    {
        // The block ends the connection before the view is popped.
        const Sql::OwnConnection db;
        saved = DailyReportStore::save(db, r, m_unfinished, &error);
    }
    // On failure the view stays open with the entries intact, so the user can try again.
    if (!saved) {
        LblError->setText(QStringLiteral("تعذر حفظ التقرير: ") + error);
        return;
    }
    if (navigator()) navigator()->popView();
}

VX_REGISTER_VIEW(DailyReport, "DailyReport")
