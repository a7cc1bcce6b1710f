#pragma once
// The access-code screen without its pixels: what each activation step shows, and the
// density, printer and tile-layout saves, each on a given connection. Every save changes all
// rows of its table with bound values and adds none.

#include <QSqlDatabase>
#include <QString>
#include <optional>

class PasswordActions {
public:
    // Texts of the screen's labels; a step that fails leaves its texts without value.
    struct Company {
        QString name, vatNumber, printer;
    };
    struct Receipts {
        QString current, from, to;
    };

    static QString densityText(double dpi);
    static std::optional<Company> readCompany(const QSqlDatabase &db);
    static std::optional<QString> nextOrderNumber(const QSqlDatabase &db);
    static std::optional<Receipts> readReceipts(const QSqlDatabase &db);

    // An empty box (or blanks) stores 0, automatic density; a text that is no number, or a
    // density the layout does not fit, stores nothing and gives false. *error: what to tell.
    static bool saveDensity(const QSqlDatabase &db, const QString &typed, QString *error = nullptr);
    // The address exactly as typed.
    static bool savePrinter(const QSqlDatabase &db, const QString &typed);
    // Tile rows of the list entry screen, tile columns of it and of the catalog.
    static bool saveGrid(const QSqlDatabase &db, int rows, int columns);
};
