#pragma once
// The day lists of the document archive: one member per document type, each listing the
// stored documents of one day (the approved orders: every one sent, or all of them) with
// its customer and total. A plain reader; the list view only shows what it returns.

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

// One listed document. Total is a real, or null where the list gives none (no lines).
struct DayListRow {
    QVariant Code;
    QString Name;
    QString Dat;  // as stored
    QVariant Total;
    QString Remarks;
};

class DayLists {
public:
    enum class Kind { Orders, Receipts, Returns, Visits, Approved, Invoices };
    enum class Column { Code, Name, Dat, Total, Remarks };

    struct Member {
        Kind kind;
        QString view;       // registered view name
        int tab;            // its tab in the archive
        QString type;       // type letter listed and handed over
        bool grid;          // partiesGrid (receipts, returns) rather than Lst
        QList<Column> columns;
        int detailTab;      // tab a row touch selects; -1 for none (visits)
    };

    static const QList<Member> &members();
    static const Member &member(Kind kind);
    // The member registered under `view`; nullptr for another name.
    static const Member *member(const QString &view);

    // The documents of `kind` stored on `day` (Approved: of Status 1, any day; with
    // `allApproved` every approved order). False when the query fails; *rows is then left as
    // it was.
    static bool read(const QSqlDatabase &db, Kind kind, const QDate &day, QList<DayListRow> *rows,
                     bool allApproved = false);
};
