/*
 * Adds one row to a small log table for a receipt target, opening and closing a database
 * connection within the call.
 */
#include "core/print/PrintLog.h"

#include "core/Sql.h"
#include "platform/Storage.h"

#include <QDir>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcPrintLog, "vendrolix.printlog")

namespace PrintLog {

QString databasePath() { return QDir(Storage::documentsDirectory()).filePath(QStringLiteral("Printers.db")); }

bool recordPrinted(const QString &target, const QString &database) {
    const QStringList parts = target.split(QStringLiteral("##"));
    // "printer##1204##P" passes and logs 1204; a document target such as "printer##00##00" is
    // refused here, before the database is opened.
    if (parts.size() < 3 || parts.at(2) != QLatin1String("P") || parts.at(1).trimmed().isEmpty()) return false;
    QSqlDatabase db = Sql::openConnection(database);
    QString error;
    // The insert runs only if the table exists or could be created; error keeps the failing
    // statement's text.
    const bool ok =
        Sql::exec(db, QStringLiteral("CREATE TABLE IF NOT EXISTS PrintLog (Code TEXT, Type TEXT)"), {}, &error) &&
        Sql::exec(db, QStringLiteral("INSERT INTO PrintLog (Code, Type) VALUES (:T1, :T2)"),
                  {{QStringLiteral(":T1"), parts.at(1).trimmed()}, {QStringLiteral(":T2"), QStringLiteral("P")}},
                  &error);
    Sql::closeConnection(db);
    if (!ok) qCWarning(lcPrintLog) << "printed receipt not logged:" << error;
    return ok;
}

}  // namespace PrintLog
