#pragma once
// The rows of a document list as a grid model: the button column first, then type, number,
// customer, date, total, remarks and status. Each row keeps its document's Type and Code.

#include "sync/DocumentList.h"

#include <QStandardItemModel>

class QTableView;

class DocumentListModel : public QStandardItemModel {
    Q_OBJECT
public:
    enum Role { TypeRole = Qt::UserRole + 1, CodeRole };

    explicit DocumentListModel(QObject *parent = nullptr);

    // The rows; a row whose document is on the wire shows as being sent, its button disabled.
    void setRows(const QList<DocumentListRow> &rows);
    // Shows again which rows are on the wire.
    void showOnTheWire();
    QString typeAt(int row) const;
    QVariant codeAt(int row) const;

    // The grid's captions, `buttonCaption` over the button column.
    static QStringList captions(const QString &buttonCaption);
    // Puts the model into `grid` under a caption header, ready for finger scrolling.
    static void setUp(QTableView *grid, DocumentListModel *model, const QString &buttonCaption);
};
