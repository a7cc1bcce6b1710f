/*
 * Serves a flat list of names, with a code behind each, to a Qt view. setRows replaces the whole
 * content, and data hands out the name or the code by role.
 */
#pragma once
// One level of the category tree (or the manufacturers) as a list: Code and Name per row.

#include <QAbstractListModel>
#include <QList>
#include <QString>

struct CategoryRow {
    double Code = 0;
    QString Name;
};

class CategoryModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Roles { CodeRole = Qt::UserRole + 1 };
    explicit CategoryModel(QObject *parent = nullptr) : QAbstractListModel(parent) {}

    void setRows(const QList<CategoryRow> &rows) {
        // The reset calls must enclose the change: views drop their indexes and read the rows
        // anew.
        beginResetModel();
        m_rows = rows;
        endResetModel();
    }
    void clear() { setRows({}); }
    const QList<CategoryRow> &rows() const { return m_rows; }
    int size() const { return int(m_rows.size()); }
    // No range check: row must be from 0 to size() - 1.
    const CategoryRow &at(int row) const { return m_rows.at(row); }

    int rowCount(const QModelIndex &parent = {}) const override {
        // A list has no children, so a valid parent has 0 rows.
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override {
        if (!index.isValid() || index.row() >= size()) return {};
        if (role == Qt::DisplayRole) return m_rows.at(index.row()).Name;
        if (role == CodeRole) return m_rows.at(index.row()).Code;
        return {};
    }

private:
    QList<CategoryRow> m_rows;
};
