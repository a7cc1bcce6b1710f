/*
 * Shows one customer's statement as a list under matching captions, fed from two sources that meet
 * in showRows. Activation opens the screen's own database connection and loads the stored rows;
 * the refresh button or a filter box sends a request, and the parsed reply replaces them. The
 * records in m_rows and the texts in the model are set together, so the number of a tapped row
 * finds its record. A failed request or a broken reply leaves the list as it was and shows the
 * error label.
 */
#include "receipts/StatemntOfAcVelqa.h"

#include "core/Connection.h"
#include "core/Sql.h"
#include "core/Text.h"
#include "core/records/Stored.h"
#include "core/service/Service.h"
#include "platform/ActionBar.h"
#include "platform/CaptionHeaderRenderer.h"
#include "platform/Navigator.h"
#include "platform/ViewRegistry.h"
#include "receipts/StatemntOfAcVelqaInnerClass0.h"
#include "receipts/StatementReplyXml.h"
#include "receipts/StatementScreen.h"
#include "receipts/TextGridModel.h"
#include "receipts/VelqaStatementRows.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScroller>
#include <QVBoxLayout>

const QString StatemntOfAcVelqa::FetchFailed = QStringLiteral("تعذر جلب الكشف من الخادم");
const QString StatemntOfAcVelqa::Fetching = QStringLiteral("جاري جلب الكشف من الخادم…");

namespace {
// The name under which getStatmentShamel asks the service whether its earlier call is still out.
const QString Operation = QStringLiteral("GetStatmentShamel");

QCheckBox *filterBox(const QString &caption, const QString &name, QWidget *parent) {
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    box->setMinimumHeight(52);
    box->setStyleSheet(QStringLiteral("QCheckBox { font-size: 14pt; } QCheckBox::indicator { width: 32px; height: 32px; }"));
    return box;
}

QDateEdit *datePicker(const QString &name, const QDate &date, QWidget *parent) {
    auto *d = new QDateEdit(date, parent);
    d->setObjectName(name);
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setMinimumSize(170, 52);
    return d;
}
}  // namespace

StatemntOfAcVelqa::StatemntOfAcVelqa(QWidget *parent) : View(parent) {
    StatementScreen::setUpBar(this, QStringLiteral("كشف حساب"));
    CmdRefresh = actionBar()->addActionButton(QStringLiteral("تحديث"), QStringLiteral("CmdRefresh"));
    connect(CmdRefresh, &QPushButton::clicked, this, &StatemntOfAcVelqa::getStatmentShamel);

    auto *layout = new QVBoxLayout(content());
    layout->setContentsMargins(16, 10, 16, 10);
    layout->setSpacing(8);

    auto *filters = new QHBoxLayout;
    filters->setSpacing(18);
    CkCheq = filterBox(QStringLiteral("الشيكات"), QStringLiteral("CkCheq"), content());
    CkInvoice = filterBox(QStringLiteral("الفواتير"), QStringLiteral("CkInvoice"), content());
    CkNotPayCheq = filterBox(QStringLiteral("شيكات غير مصروفة"), QStringLiteral("CkNotPayCheq"), content());
    CkRetCheq = filterBox(QStringLiteral("شيكات راجعة"), QStringLiteral("CkRetCheq"), content());
    // A tap has toggled the box before the clicked signal: the request carries its new state.
    for (QCheckBox *box : {CkCheq, CkInvoice, CkNotPayCheq, CkRetCheq}) {
        filters->addWidget(box);
        connect(box, &QCheckBox::clicked, this, &StatemntOfAcVelqa::getStatmentShamel);
    }
    filters->addStretch(1);
    // One clock reading serves both ends of the period, so they cannot fall on different days.
    // Opened on 17 May, the screen offers 1 May to 17 May. Changing a date sends nothing by
    // itself; the next refresh or filter tap takes it along.
    const QDate today = QDate::currentDate();
    dt1 = datePicker(QStringLiteral("dt1"), QDate(today.year(), today.month(), 1), content());
    dt2 = datePicker(QStringLiteral("dt2"), today, content());
    filters->addWidget(new QLabel(QStringLiteral("من"), content()));
    filters->addWidget(dt1);
    filters->addWidget(new QLabel(QStringLiteral("إلى"), content()));
    filters->addWidget(dt2);
    layout->addLayout(filters);

    LblError = new QLabel(content());
    LblError->setObjectName(QStringLiteral("LblError"));
    LblError->setStyleSheet(QStringLiteral("color: #b03a2e; font-size: 14pt;"));
    // A hidden label takes no room in the layout, so the captions and the list move down only
    // while a message shows.
    LblError->hide();
    layout->addWidget(LblError);
    LblBusy = new QLabel(Fetching, content());
    LblBusy->setObjectName(QStringLiteral("LblBusy"));
    LblBusy->setStyleSheet(QStringLiteral("color: #5b6b7a; font-size: 14pt;"));
    LblBusy->hide();
    layout->addWidget(LblBusy);

    m_captions = new CaptionHeaderRenderer({QStringLiteral("التاريخ"), QStringLiteral("الحركة"), QStringLiteral("مدين"),
                                            QStringLiteral("دائن"), QStringLiteral("الرصيد"), QStringLiteral("ملاحظات")},
                                           content());
    // Fixed sections without a stretched last one keep exactly the widths that layoutCaptions
    // gives them.
    m_captions->setSectionResizeMode(QHeaderView::Fixed);
    m_captions->setStretchLastSection(false);
    layout->addWidget(m_captions);

    // The model gets one column per label of the row delegate; showRows must fill them in the
    // labels' order.
    m_model = new TextGridModel(int(StatemntOfAcVelqaInnerClass0::labels().size()), this);
    Lst = new QListView(content());
    Lst->setObjectName(QStringLiteral("Lst"));
    Lst->setModel(m_model);
    // The view does not take ownership of a delegate, so the list is made its parent to have it
    // deleted.
    Lst->setItemDelegate(new StatemntOfAcVelqaInnerClass0(Lst));
    // Holds because the delegate gives every row the same RowHeight; rows of differing heights
    // would be misplaced.
    Lst->setUniformItemSizes(true);
    Lst->setSelectionMode(QAbstractItemView::SingleSelection);
    Lst->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Lst->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    Lst->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QScroller::grabGesture(Lst->viewport(), QScroller::LeftMouseButtonGesture);
    // The captions follow the width of the viewport, where the rows are painted, and not that of
    // the screen; its resize events reach eventFilter.
    Lst->viewport()->installEventFilter(this);
    connect(Lst, &QListView::clicked, this, [this](const QModelIndex &index) { openRow(index.row()); });
    layout->addWidget(Lst, 1);
}

StatemntOfAcVelqa::~StatemntOfAcVelqa() = default;

void StatemntOfAcVelqa::creationComplete() {
    // With a name in the pushed data the title becomes caption and name; without one the title
    // from the constructor stays.
    const QString name = dataValue(QStringLiteral("Nam")).toString();
    if (!name.isEmpty()) setTitle(QStringLiteral("كشف حساب: ") + name);
}

void StatemntOfAcVelqa::viewActivate() {
    // The connection has to exist before GetData, which returns at once without it. A further
    // activation replaces the connection and reads the stored rows again.
    m_db = std::make_unique<Sql::OwnConnection>(Connection::Connection);
    GetData();
}

bool StatemntOfAcVelqa::eventFilter(QObject *watched, QEvent *event) {
    // The resize is only observed: the event still goes on to the base class, whose answer is
    // returned.
    if (watched == Lst->viewport() && event->type() == QEvent::Resize) layoutCaptions();
    return View::eventFilter(watched, event);
}

void StatemntOfAcVelqa::layoutCaptions() {
    // Taking the widths from the delegate's own spans keeps captions and cells aligned, rounding
    // included.
    const auto spans = StatemntOfAcVelqaInnerClass0::spans(Lst->viewport()->width());
    for (int i = 0; i < spans.size(); ++i) m_captions->resizeSection(i, spans.at(i).second);
}

void StatemntOfAcVelqa::GetData() {
    if (!m_db) return;
    const double code = Stored::readNumber(dataValue(QStringLiteral("Cod")), NoValue);
    // A failed read changes nothing on the screen, while a customer without stored rows gets an
    // empty list.
    if (auto rows = VelqaStatementRows::load(*m_db, code)) showRows(std::move(*rows));
}

void StatemntOfAcVelqa::showRows(QList<Statemnt> rows) {
    // The texts are made before the records are moved away, since the move may leave `rows` empty.
    // Their order is the delegate's column order, from Dat to Remarks.
    QList<QStringList> texts;
    texts.reserve(rows.size());
    for (const Statemnt &s : rows)
        texts << QStringList{s.Dat, s.TransType, s.Debit, s.Credit, s.RunningBalance, s.Remarks};
    m_rows = std::move(rows);
    m_model->setRows(std::move(texts));
}

// Filters and dates are read at the moment of the call, so the request carries what the screen
// shows then. The method returns before the outcome is known; that arrives in Dowanlod or failed.
void StatemntOfAcVelqa::getStatmentShamel() {
    // A client of the screen's own, made at the first request so that opening the screen
    // asks the server nothing; its reply dies with the screen.
    if (!m_service) m_service = new Service(this);
    // The client refuses a second call while one is out: nothing is sent and nothing shown.
    if (m_service->isPending(Operation)) return;
    // An error from an earlier request must not stand beside the busy text of the new one.
    LblError->hide();
    LblBusy->show();
    // The callbacks hold a guarded pointer that turns null when the screen is destroyed, so a late
    // answer touches nothing.
    QPointer<StatemntOfAcVelqa> self(this);
    m_service->GetStatmentShamel(
        dataValue(QStringLiteral("ExternalCode")).toString(), CkCheq->isChecked(), CkInvoice->isChecked(),
        CkNotPayCheq->isChecked(), CkRetCheq->isChecked(), DateText(dt1->date()), DateText(dt2->date()),
        [self](const QString &reply) {
            if (self) self->Dowanlod(reply);
        },
        [self](const QString &) {
            // The text handed to this callback is not shown; the user sees the fixed FetchFailed.
            if (self) self->failed();
        });
}

void StatemntOfAcVelqa::Dowanlod(const QString &reply) {
    if (!isActive()) return;  // left meanwhile: nothing shown changes
    LblBusy->hide();
    std::optional<QList<Statemnt>> rows = StatementReplyXml::parse(reply);
    // Broken markup counts as a failure and keeps the old rows. A readable reply without rows is a
    // valid result and empties the list.
    if (!rows) return failed();
    showRows(std::move(*rows));
}

void StatemntOfAcVelqa::failed() {
    // The same check as in Dowanlod: a screen that is no longer active shows no late error.
    if (!isActive()) return;
    LblBusy->hide();
    LblError->setText(FetchFailed);
    LblError->show();
}

void StatemntOfAcVelqa::openRow(int row) {
    // An invalid index has row -1 and ends here, as does any position past the last record.
    if (row < 0 || row >= m_rows.size() || !navigator()) return;
    navigator()->pushView(QStringLiteral("DetailedStatement"), VelqaStatementRows::detailData(m_rows.at(row)));
}

VX_REGISTER_VIEW(StatemntOfAcVelqa, "StatemntOfAcVelqa")
