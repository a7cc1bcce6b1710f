#pragma once
// Column header of our data grids: every cell shows the one caption it was given for its
// column, whatever the model says. Install it on a QTableView, or stand it alone above a
// QListView whose rows lay out the same columns (it then has one section per caption).

#include <QHeaderView>
#include <QStringList>

class QStandardItemModel;
class QTableView;

class CaptionHeaderRenderer : public QHeaderView {
    Q_OBJECT
public:
    explicit CaptionHeaderRenderer(const QStringList &captions, QWidget *parent = nullptr);

    // Makes a renderer with `captions` the horizontal header of `table`; the table owns it.
    static CaptionHeaderRenderer *install(QTableView *table, const QStringList &captions);

    void setCaptions(const QStringList &captions);
    QStringList captions() const { return m_captions; }
    // The caption of a column; empty for a column past the last caption.
    QString caption(int column) const { return m_captions.value(column); }

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;

private:
    QStringList m_captions;
    QStandardItemModel *m_standalone;  // the sections while no grid's model is set
};
