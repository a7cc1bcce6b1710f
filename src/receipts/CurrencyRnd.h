#pragma once
// A row of three texts, 216 wide and of touch height, for the currency list (code, name, rate) and the bank
// list (external code, name, external code again). The list's items carry the three texts
// in the roles below; the row only draws them.

#include <QList>
#include <QStyledItemDelegate>
#include <array>

class QListView;

class CurrencyRnd : public QStyledItemDelegate {
    Q_OBJECT
public:
    enum Role { CodeRole = Qt::UserRole + 1, NameRole, RateRole };

    using QStyledItemDelegate::QStyledItemDelegate;

    // A single-selection list of these rows with a model of its own, scrolled by finger.
    static QListView *makeList(const QString &objectName, QWidget *parent);
    // Fills a list made above with `rows` and selects the first row.
    static void fill(QListView *list, const QList<std::array<QString, 3>> &rows);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
