/*
 * Runs one SQL statement directly through SQLite's C interface and turns its columns into Qt
 * values. The constructor compiles and binds, start() takes the first step, and next() walks the
 * rows from there. text() and value() read whichever row the last step reached, while m_rc keeps
 * that step's result and decides whether next() may step again.
 */
#include "entry/SqliteStatement.h"

#include <QSqlField>
#include <QVariant>
#include <sqlite3.h>

SqliteStatement::SqliteStatement(const QSqlDatabase &db, const QString &sql, const Sql::Params &params) {
    m_db = Sql::sqliteHandle(db);
    if (!m_db) return;
    const QByteArray text = sql.toUtf8();
    bool ok = sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &m_stmt, nullptr) == SQLITE_OK;
    // Names are looked up with their prefix, such as :C. The first failed bind ends the loop and
    // drops the statement.
    for (auto it = params.cbegin(); ok && it != params.cend(); ++it)
        ok = bind(sqlite3_bind_parameter_index(m_stmt, it.key().toUtf8().constData()), it.value());
    if (!ok) {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
    }
}

// Finalizing a null statement does nothing, so a failed constructor needs no check here.
SqliteStatement::~SqliteStatement() { sqlite3_finalize(m_stmt); }

QString SqliteStatement::error() const {
    return m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("database not open");
}

QString SqliteStatement::text(int i) const {
    if (sqlite3_column_type(m_stmt, i) == SQLITE_NULL) return {};
    // The text is fetched before its length, since this call converts it to UTF-16 and the next
    // one counts those bytes: 10 bytes / 2 = 5 QChars.
    const void *chars = sqlite3_column_text16(m_stmt, i);
    return QString(static_cast<const QChar *>(chars), sqlite3_column_bytes16(m_stmt, i) / qsizetype(sizeof(QChar)));
}

QVariant SqliteStatement::value(int i) const {
    if (i < 0 || i >= sqlite3_column_count(m_stmt)) return {};
    switch (sqlite3_column_type(m_stmt, i)) {
    case SQLITE_INTEGER:
        return qint64(sqlite3_column_int64(m_stmt, i));
    case SQLITE_FLOAT:
        return sqlite3_column_double(m_stmt, i);
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char *>(sqlite3_column_blob(m_stmt, i)), sqlite3_column_bytes(m_stmt, i));
    case SQLITE_NULL:
        return QVariant(QMetaType::fromType<QString>());
    default:
        return text(i);
    }
}

QSqlRecord SqliteStatement::record() const {
    QSqlRecord r;
    const int n = m_stmt ? sqlite3_column_count(m_stmt) : 0;
    for (int i = 0; i < n; ++i) {
        // Quotes go first, then everything up to the last dot: Header."Code" becomes Code. Without
        // a dot lastIndexOf gives -1, so mid(0) keeps the whole name.
        QString name = QString(static_cast<const QChar *>(sqlite3_column_name16(m_stmt, i))).remove(QLatin1Char('"'));
        r.append(QSqlField(name.mid(name.lastIndexOf(QLatin1Char('.')) + 1)));
    }
    return r;
}

bool SqliteStatement::start(QString *error) {
    m_rc = m_stmt ? sqlite3_step(m_stmt) : SQLITE_ERROR;
    m_onFirst = true;
    if (m_rc == SQLITE_ROW || m_rc == SQLITE_DONE) return true;
    if (error) *error = this->error();
    return false;
}

// After SQLITE_DONE or an error it does not step again, because another step could run the
// statement from its beginning.
bool SqliteStatement::next() {
    if (m_onFirst)
        m_onFirst = false;
    else if (m_rc == SQLITE_ROW)
        m_rc = sqlite3_step(m_stmt);
    return m_rc == SQLITE_ROW;
}

bool SqliteStatement::bind(int at, const QVariant &v) {
    if (at == 0) return true;  // a value the statement does not use
    if (v.isNull()) return sqlite3_bind_null(m_stmt, at) == SQLITE_OK;
    switch (v.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return sqlite3_bind_int64(m_stmt, at, v.toLongLong()) == SQLITE_OK;
    case QMetaType::Double:
        return sqlite3_bind_double(m_stmt, at, v.toDouble()) == SQLITE_OK;
    default: {
        const QByteArray text = v.toString().toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because text is gone when
        // bind() returns.
        return sqlite3_bind_text(m_stmt, at, text.constData(), int(text.size()), SQLITE_TRANSIENT) == SQLITE_OK;
    }
    }
}
