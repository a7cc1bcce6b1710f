#pragma once
// Sales by item over a date range: the ordered quantities, free quantities, unit prices and
// amounts of each item name, for all items or for one branch of the category tree that the
// representative walks down (a choice), up and back to the top. Clicks is the level a choice
// filters on; the report over all categories leaves it as it is.

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

class SalesByItem {
public:
    struct Category {
        QVariant Code;
        QString Name;
    };
    struct Row {
        QString ItemName;
        double QTY = 0;
        double Bonos = 0;
        double Price = 0;
        double Total = 0;  // sum of QTY x Price, 2 decimals
    };

    explicit SalesByItem(const QSqlDatabase &db) : m_db(db) {}

    QDate from;  // both days included
    QDate to;

    int Clicks = 0;
    qint64 LastCode = 0;
    const QList<Category> &categories() const { return m_categories; }
    const QList<Row> &rows() const { return m_rows; }

    // The level column that a choice filters on at `clicks`.
    static QString levelColumn(int clicks);

    // Activation and the top button: the top-level categories, Clicks 0.
    void FillCategoies();
    void Refill() { FillCategoies(); }
    // A choice in the category list: report, one level deeper, its sub-categories.
    void choose(qint64 code);
    void up();
    // The report over all categories.
    void find() { display(0); }

    // Runs the report for `code` (0: all categories); false when the query failed.
    bool display(qint64 code);
    // The sub-categories of `code`, or the category alone; unchanged when neither is found.
    void fillSubCateg(qint64 code);

private:
    QSqlDatabase m_db;
    QList<Category> m_categories;
    QList<Row> m_rows;
};
