/*
 * Turns document rows into eight grid columns and prepares the table view that shows them.
 * setRows() rebuilds the rows and then calls showOnTheWire(), which sets each button's text and
 * enabled state from OnTheWire. The document's type and code live as roles on the button cell,
 * where typeAt() and codeAt() read them. The model does not watch OnTheWire, so a caller must run
 * showOnTheWire() again after that set changes.
 */
#include "sync/DocumentListModel.h"

#include "core/service/OnTheWire.h"
#include "platform/CaptionHeaderRenderer.h"
#include "sync/UploadDialogs.h"

#include <QHeaderView>
#include <QScroller>
#include <QTableView>

DocumentListModel::DocumentListModel(QObject *parent) : QStandardItemModel(0, 8, parent) {}

void DocumentListModel::setRows(const QList<DocumentListRow> &rows) {
    // removeRows() keeps the eight columns; clear() would drop them and any header items too.
    removeRows(0, rowCount());
    for (const DocumentListRow &r : rows) {
        QList<QStandardItem *> cells;
        auto *button = new QStandardItem;
        button->setData(r.Type, TypeRole);
        button->setData(r.Code, CodeRole);
        cells << button;
        // These seven texts fill columns 1 to 7 and must follow the order of captions(); StatusN
        // goes last although the struct holds it third.
        for (const QString &text : {r.TypeName, r.Code.toString(), r.Name, r.Dat, r.totalText(), r.Remarks, r.StatusN}) {
            auto *cell = new QStandardItem(text);
            cell->setEditable(false);
            cells << cell;
        }
        appendRow(cells);
    }
    showOnTheWire();
}

void DocumentListModel::showOnTheWire() {
    for (int row = 0; row < rowCount(); ++row) {
        QStandardItem *button = item(row, 0);
        const bool sending = OnTheWire::instance().contains(OnTheWire::document(typeAt(row), codeAt(row).toString()));
        button->setEnabled(!sending);
        button->setText(sending ? QString::fromUtf8(UploadDialogs::BeingSent) : QString());
    }
}

QString DocumentListModel::typeAt(int row) const { return index(row, 0).data(TypeRole).toString(); }

// The stored QVariant, whereas column 2 holds the code only as text.
QVariant DocumentListModel::codeAt(int row) const { return index(row, 0).data(CodeRole); }

QStringList DocumentListModel::captions(const QString &buttonCaption) {
    return {buttonCaption,           QStringLiteral("نوع المستند"), QStringLiteral("الرقم"),
            QStringLiteral("الزبون"), QStringLiteral("التاريخ"),    QStringLiteral("المجموع"),
            QStringLiteral("ملاحظات"), QStringLiteral("الحالة")};
}

void DocumentListModel::setUp(QTableView *grid, DocumentListModel *model, const QString &buttonCaption) {
    // The model goes in first, because setting the resize mode of sections 3 and 6 needs the
    // header to have them.
    grid->setModel(model);
    CaptionHeaderRenderer *header = CaptionHeaderRenderer::install(grid, captions(buttonCaption));
    header->setStretchLastSection(false);
    // Each column as wide as its caption and cells, so the status at the far end shows
    // whole; the customer's name and the remarks share the room left and elide.
    header->setMinimumSectionSize(48);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(3, QHeaderView::Stretch);
    header->setSectionResizeMode(6, QHeaderView::Stretch);
    grid->setTextElideMode(Qt::ElideRight);
    grid->setWordWrap(false);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(56);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    QScroller::grabGesture(grid->viewport(), QScroller::LeftMouseButtonGesture);
}
