#pragma once
// Builds the local database on an empty file and brings a file of any older layout up to
// date. There is no schema version: a fixed list of steps runs in order, each step's first
// statement failing when its work is already in the file. Each step runs in a transaction
// of its own, so a step that fails half-way leaves nothing behind and runs again next time.

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

class BuildDB {
public:
    enum class Outcome {
        Done,     // every statement of the step ran and was committed
        Skipped,  // the guard failed: normally, the step's work is already in the file
        Failed,   // a later statement failed; the step was rolled back
    };

    struct StepResult {
        int number = 0;
        Outcome outcome = Outcome::Skipped;
        QString error;  // the driver's text of the failing statement, if any
    };

    struct Report {
        bool opened = false;  // false: the file could not be opened or read and no step ran
        QList<StepResult> steps;
        int count(Outcome outcome) const;
        const StepResult *step(int number) const;
    };

    // Work of a step beyond plain SQL (bound values, files); runs after the step's SQL.
    using Action = std::function<bool(const QSqlDatabase &db, QString *error)>;

    struct Step {
        int number = 0;
        QStringList sql;  // sql.first() is the guard
        Action action;
    };

    // The login's routine: runs every step on a connection of its own to
    // Connection::Connection, then points Connection::Connection at the database file
    // in the private storage directory and replaces the shared connection.
    static Report run();

    // The number of the last step; steps after 75 only add indexes.
    static constexpr int lastStep = 93;
    static constexpr int lastLayoutStep = 75;

    // Runs steps first..last (by number) on `db`, leaving the connections alone.
    static Report runSteps(const QSqlDatabase &db, int first = 1, int last = lastStep);

    // Whether `db` can be read at all: a damaged first page fails every statement, which the
    // steps would take for work already done. Reads only.
    static bool readable(const QSqlDatabase &db, QString *error = nullptr);

    // The login's own attempt, before run(), to add ExternalCode to Customers on a
    // connection of its own. False when the column exists or the table does not.
    static bool addCustomerExternalCode();

    static const QList<Step> &steps();

    // Picture files of the item export: the item code followed by its description, made
    // safe as a single file name in the storage directory. Empty: no safe name, no file.
    static QString pictureFileName(const QVariant &itemCode, const QVariant &description);

    // Writes the picture bytes of every item of `db` into `directory`, in table order.
    // Items without picture bytes, or without a safe name, are passed over.
    static bool exportItemPictures(const QSqlDatabase &db, const QString &directory,
                                   QString *error = nullptr);
};
