#pragma once
// The grid of a report: a table of texts under plain column headers, right to left, scrolled
// with the finger, painting only the rows in view.

#include <QList>
#include <QStringList>
#include <QTableView>

class ReportGrid : public QTableView {
    Q_OBJECT
public:
    explicit ReportGrid(const QStringList &columns, QWidget *parent = nullptr);

    void setRows(const QList<QStringList> &rows);
    void clearRows() { setRows({}); }
    const QList<QStringList> &rows() const;
    int rowCount() const { return int(rows().size()); }

signals:
    void rowTapped(int row);
};
