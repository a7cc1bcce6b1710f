/*
 * Lets the user read, add and delete the notes of the dashboard's customer. Activation and a
 * return of the application to the foreground both go through prepare, which opens a connection,
 * makes sure the table exists and calls Display. Add and DeleteCode change the table through
 * CustomerNotes and then call Display again, so the grid follows the database rather than being
 * edited in place. m_notes and the grid rows are replaced together, and the delete key depends on
 * that match.
 */
#include "archive/CustomerNotesView.h"

#include "core/Connection.h"
#include "core/Sql.h"
#include "customers/DashboardHost.h"
#include "platform/ActionBar.h"
#include "platform/ButtonCellDelegate.h"
#include "platform/CaptionHeaderRenderer.h"
#include "platform/MobileServices.h"
#include "platform/TabbedNavigator.h"
#include "platform/ViewRegistry.h"
#include "receipts/PartiesGrid.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The order must match the captions given to the grid and the texts built in Display.
enum Column { CodeColumn, DatColumn, MsgColumn, DeleteColumn };
}

CustomerNotesView::CustomerNotesView(QWidget *parent) : View(parent) {
    setLayoutDirection(Qt::RightToLeft);
    setTitle(QStringLiteral("ملاحظات الزبون"));
    actionBar()->hide();

    auto *layout = new QVBoxLayout(content());
    layout->setContentsMargins(20, 12, 20, 12);
    auto *entry = new QHBoxLayout;
    TxtNote = new QLineEdit(content());
    TxtNote->setObjectName(QStringLiteral("TxtNote"));
    TxtNote->setPlaceholderText(QStringLiteral("اكتب الملاحظة هنا"));
    TxtNote->setMinimumHeight(56);
    CmdAdd = new QPushButton(QStringLiteral("إضافة"), content());
    CmdAdd->setObjectName(QStringLiteral("CmdAdd"));
    CmdAdd->setMinimumSize(140, 56);
    entry->addWidget(TxtNote, 1);
    entry->addWidget(CmdAdd);
    layout->addLayout(entry);

    Lst = new PartiesGrid({QStringLiteral("رقم"), QStringLiteral("التاريخ"), QStringLiteral("الملاحظة"), QString()},
                          content());
    Lst->setObjectName(QStringLiteral("Lst"));
    Lst->verticalHeader()->setDefaultSectionSize(60);
    // Every reload resets the header's sections; the text column takes what the others leave.
    auto columns = [header = Lst->header()] {
        header->setStretchLastSection(false);
        // Called without a section, this sets all of them, so the stretch of the text column has
        // to come after it.
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setSectionResizeMode(MsgColumn, QHeaderView::Stretch);
        header->resizeSection(CodeColumn, 90);
        header->resizeSection(DatColumn, 180);
        header->resizeSection(DeleteColumn, 160);
    };
    // Run once for the grid as built, then after each model reset, which setRows in Display brings
    // about.
    columns();
    connect(Lst->rows(), &QAbstractItemModel::modelReset, Lst, columns);
    auto *remove = new ButtonCellDelegate(QStringLiteral("حذف"), Lst);
    Lst->setItemDelegateForColumn(DeleteColumn, remove);
    connect(remove, &ButtonCellDelegate::clicked, this, [this](const QModelIndex &index) {
        // The delegate knows only the row; the note's number is looked up in m_notes at the same
        // position.
        if (index.row() < m_notes.size()) DeleteCode(m_notes.at(index.row()).Code);
    });
    layout->addWidget(Lst, 1);

    connect(CmdAdd, &QPushButton::clicked, this, &CustomerNotesView::Add);
    // This view is the context object, so the connection ends when the view is destroyed.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive) prepare();
    });
}

CustomerNotesView::~CustomerNotesView() = default;

void CustomerNotesView::viewActivate() {
    if (DashboardHost *host = DashboardHost::of(this)) host->tabHost()->setTabBarVisible(false);
    prepare();
}

// The order matters: the table is created on the new connection before Display selects from it, so
// a database without the table shows an empty list instead of failing the read.
void CustomerNotesView::prepare() {
    m_db = std::make_unique<Sql::OwnConnection>(Connection::Connection);
    CustomerNotes::prepare(*m_db);
    Display();
}

// Gives 0 outside a dashboard; Display and Add test for the dashboard before they call it, so 0 is
// not used as a customer there.
double CustomerNotesView::customer() const {
    const DashboardHost *host = DashboardHost::of(this);
    return host ? host->customerCode() : 0;
}

void CustomerNotesView::Display() {
    if (!m_db || !DashboardHost::of(this)) return;  // outside a dashboard there is no customer
    const auto notes = CustomerNotes::read(*m_db, customer());
    // Leaving before m_notes is assigned keeps it in step with the rows still on show.
    if (!notes) return;
    m_notes = *notes;
    QList<QStringList> texts;
    texts.reserve(m_notes.size());
    // The last text is empty because the delegate draws the delete key in that column.
    for (const CustomerNote &n : m_notes) texts << QStringList{QString::number(n.Code), n.Dat, n.Msg, QString()};
    Lst->rows()->setRows(std::move(texts));
}

void CustomerNotesView::Add() {
    if (!m_db || !DashboardHost::of(this)) return;
    // A note that could not be stored stays in the box rather than being lost, and the
    // representative is told, in a dialog of the main window.
    QString error;
    if (CustomerNotes::add(*m_db, customer(), TxtNote->text(), QDate::currentDate(), &error))
        TxtNote->clear();
    else
        MobileServices::current().alert(ErrorTitle, AddFailedMessage + error);
    // Reloads after a refusal too, so the grid shows what is really stored.
    Display();
}

// Needs no customer, as a note's number is enough to find it; Display makes its own test for the
// dashboard.
void CustomerNotesView::DeleteCode(qint64 code) {
    if (!m_db) return;
    QString error;
    if (!CustomerNotes::remove(*m_db, code, &error))
        MobileServices::current().alert(ErrorTitle, DeleteFailedMessage + error);
    Display();
}

VX_REGISTER_VIEW(CustomerNotesView, "CustomerNotesView")
