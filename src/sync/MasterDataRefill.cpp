/*
 * Refills the local database from the parsed package inside one transaction. LoadFile opens the
 * connection and begins, three middle stages follow, and SaveElse commits. Rows arrive in two
 * ways: as statements carried by the package, run through the authorizer under a policy chosen by
 * section, or as values bound into the program's own statements. A guarded step whose work fails
 * is undone alone and noted in m_failed; a failure in an unguarded step goes through stop(), which
 * rolls back all stages so far and makes the later ones return Stopped.
 */
#include "sync/MasterDataRefill.h"

#include "core/PasswordHash.h"
#include "core/Sql.h"
#include "core/records/Stored.h"
#include "sync/ServerSqlAuthorizer.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <cmath>

namespace {
// One group, because the sections BonosesCategoryException and BonosFamily may each fill any of
// the seven; SaveElse empties them together.
const QStringList BonusRuleTables = {"BonosCustomerTypes", "BonosesCategoryException", "BonosCustomersException",
                                     "BonosePriceList",    "BonsesCategory",           "BonosHeader",
                                     "BonosSalesMan"};
const QStringList LoyaltyTables = {"LoyalityCategoriesHeader", "LoyalityCategoriesTrans", "LoyalityItemsBonos",
                                   "Ratting"};

// The tables each section's statements may fill. The server decides for the others.
ServerSqlAuthorizer::Policy policyFor(const QString &section) {
    // Keyed by the section's exact name, which often differs from the table's: DTItems fills Item,
    // DTStatement2 fills VelqaStatement. A new section given to runStatements() needs its tables
    // listed here.
    static const QHash<QString, QStringList> tables = {
        {"DTItems", {"Item"}},
        {"DtItemTargets", {"SalesManItemTarget"}},
        {"DtCustomer", {"Customers", "SalesManCustomers"}},
        {"ItemSerialsX", {"SerialTemo"}},
        {"DtPriceList", {"PriceListTransaction"}},
        {"Aging2", {"Aging2"}},
        {"DtStatment", {"CTransactions"}},
        {"DTDetailedStatement", {"DetailedStatement"}},
        {"AccountBalances", {"TempAccounts"}},
        {"Aging", {"Aging"}},
        {"CustomerTarget", {"CustomerTarget"}},
        {"DTStatement2", {"VelqaStatement"}},
        {"DtCategories", {"Categories"}},
        {"DtItemQty", {"ItemQTY"}},
        {"BonosesCategoryException", BonusRuleTables},
        {"BonosFamily", BonusRuleTables},
        {"CompositItemHeader", {"CompositItemHeader"}},
        {"CompositItemTrans", {"CompositItemTrans"}},
        {"DTUserOptions", {"UserOption"}},
        {"MonthDays", {"MonthDays"}},
        {"DTCurrency", {"Currency"}},
        {"SalesManItemTargetS", {"SalesManItemTargetS"}},
        {"NewSalesManTarget", {"NewSalesManTarget"}},
        {"ComplexOfferHeader", {"ComplexOfferHeader"}},
        {"ComplexOfferLeft", {"ComplexOfferLeft"}},
        {"ComplexOfferRight", {"ComplexOfferRight"}},
        {"Banks", {"Banks"}},
        {"MonthlySalesHeader", {"MonthlySalesHeader"}},
        {"MonthlySalesTrans", {"MonthlySalesTrans"}},
        {"Company", {"Company"}},
        {"DTBlackListX", {"BlackListId"}},
        {"NewCustomerTarget", {"NewCustomerTarget"}},
        {"PrinterSetup", {"PrinterSetup"}},
        {"DTRattingtx", LoyaltyTables},
        {"DtLoyalityHeader", LoyaltyTables},
        {"DtLoyalityTrans", LoyaltyTables},
        {"DtLoyalityBonos", LoyaltyTables},
    };
    if (section == u"CustomerSettings" || section == u"DtOrders" || section == u"Quox")
        return ServerSqlAuthorizer::serverDecides();
    return ServerSqlAuthorizer::only(tables.value(section));
}

QString nl(const QString &text) { return QLatin1Char('\n') + text; }

// A code from the package bound so that it meets a numeric column's index as a number.
QVariant codeValue(const QString &text) {
    // " 12 " is converted as the number 12, while "A7" is bound as text, untrimmed.
    bool ok = false;
    const double d = text.trimmed().toDouble(&ok);
    return ok ? Stored::number(d) : QVariant(text);
}
}  // namespace

MasterDataRefill::MasterDataRefill(const MasterDataXml &data, qint64 deviceNumber, Log log, QString databasePath)
    : m_data(data), m_deviceNumber(deviceNumber), m_log(std::move(log)), m_path(std::move(databasePath)) {}

// The authorizer was made on this connection, so it goes before the rollback and the close. A
// refill left half way is rolled back here; after stop() m_begun is false, so that rollback is not
// repeated.
MasterDataRefill::~MasterDataRefill() {
    m_authorizer.reset();
    if (m_begun && !m_committed && m_db.isOpen()) m_db.rollback();
    if (m_db.isValid()) Sql::closeConnection(m_db);
}

// Tries the integer form first, so that long numbers keep all digits, which a double can lose
// above 2^53. "12.7" then gives 12, "-3.9" gives -3, and text that is no number gives 0.
qint64 MasterDataRefill::wholeNumber(const QString &text) {
    const QString t = text.trimmed();
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    if (ok) return n;
    const double d = t.toDouble(&ok);
    // The largest qint64 is about 9.22e18 and converting a larger double is undefined, so such
    // values become 0 too.
    if (!ok || !std::isfinite(d) || std::fabs(d) >= 9.2e18) return 0;
    return qint64(std::trunc(d));
}

double MasterDataRefill::realNumber(const QString &text) {
    bool ok = false;
    const double d = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(d) ? d : 0.0;
}

// Ends the whole refill: rolls back the transaction if one has begun and sets m_stopped, after
// which ready() is false and further steps do nothing. It returns false so that guarded() and
// unguarded() can pass that on; the stages use the comma form to run it and then return
// End::Stopped.
bool MasterDataRefill::stop(const QString &logLine) {
    if (!logLine.isEmpty() && m_log) m_log(logLine);
    m_authorizer.reset();
    if (m_begun && m_db.isOpen()) m_db.rollback();
    m_begun = false;
    m_stopped = true;
    return false;
}

// True only between the begin in LoadFile and the commit or a stop; steps may use m_db and
// m_authorizer only then.
bool MasterDataRefill::ready() const { return m_begun && !m_stopped && !m_committed; }

bool MasterDataRefill::exec(const QString &sql, QString *error) { return Sql::exec(m_db, sql, {}, error); }

// A table name cannot be bound, so it goes into the SQL as it is: pass only names fixed in the
// code. After a failure the tables before it are already emptied, and the caller has to undo that.
bool MasterDataRefill::emptyTables(const QStringList &tables, QString *error) {
    for (const QString &t : tables)
        if (!exec(QStringLiteral("DELETE FROM %1").arg(t), error)) return false;
    return true;
}

// Runs the SQL that each row of the section carries under the name `child`. A row without it
// counts as a failure, and the first failure ends the run, leaving the effects of earlier rows for
// the caller to undo.
bool MasterDataRefill::runStatements(const QString &section, QString *error, const QString &child) {
    bool ok = true;
    const ServerSqlAuthorizer::Policy policy = policyFor(section);
    QString readError;
    const bool read = m_data.forEachRow(
        section,
        [&](const MasterDataXml::Row &row) {
            if (!row.has(child)) {
                *error = QStringLiteral("A %1 row has no %2.").arg(section, child);
                return ok = false;
            }
            return ok = m_authorizer->run(policy, row.utf8(child), error);
        },
        &readError);
    // A row's own error is already in *error and takes precedence; the reader's message is used
    // only when no row failed.
    if (ok && !read) *error = readError;
    return ok && read;
}

// Inserts the values `map` returns for each package row, without emptying the table: the callers
// delete its rows beforehand. `map` should supply a value under each name in `columns`.
bool MasterDataRefill::insertMapped(const QString &section, const QString &table, const QStringList &columns,
                                    const std::function<QVariantMap(const MasterDataXml::Row &)> &map,
                                    QString *error) {
    // One statement for all the section's rows: tens of thousands of rows (the item targets)
    // would otherwise each be parsed anew.
    Stored::PositionalInsert insert(m_db, table, columns);
    bool ok = true;
    QString readError;
    const bool read = m_data.forEachRow(
        section, [&](const MasterDataXml::Row &row) { return ok = insert.run(map(row), error); }, &readError);
    if (ok && !read) *error = readError;
    return ok && read;
}

// There is no savepoint here, so a failure cannot be undone alone and stops the refill. Once
// stopped, further calls return at once, which lets the stages call step after step without
// checking.
bool MasterDataRefill::unguarded(const QString &table, const Work &work) {
    if (!ready()) return false;
    QString error;
    if (work(&error)) return true;
    return stop(nl(error + QStringLiteral(" In ") + table));
}

// Runs `work` in a savepoint of its own. True does not mean the work succeeded: a failed step that
// was undone also returns true, so a caller that must know compares m_failed. False means the
// refill is stopped or was not ready.
bool MasterDataRefill::guarded(const std::function<QString(const QString &)> &logLine, const Work &work,
                               const QStringList &empty) {
    if (!ready()) return false;
    // The counter gives step1, step2 and so on through all stages, so ROLLBACK TO and RELEASE
    // cannot meet another step's savepoint.
    const QString name = QStringLiteral("step%1").arg(++m_savepoint);
    QString error;
    if (!exec(QStringLiteral("SAVEPOINT ") + name, &error))
        return stop(nl(error + QStringLiteral(" In SAVEPOINT")));
    // The deletes lie inside the savepoint, so failed work also brings the old rows back. A
    // failure of these deletes stops the refill, unlike a delete made within `work`, which fails
    // only the step.
    if (!empty.isEmpty() && !emptyTables(empty, &error))
        return stop(nl(error + QStringLiteral(" In ") + empty.join(QStringLiteral(", "))));
    if (work(&error)) {
        if (!exec(QStringLiteral("RELEASE ") + name, &error)) return stop(nl(error + QStringLiteral(" In RELEASE")));
        return true;
    }
    QString undo;
    // ROLLBACK TO undoes the changes but keeps the savepoint open; RELEASE then removes it, or the
    // next steps would be nested inside it.
    if (!exec(QStringLiteral("ROLLBACK TO ") + name, &undo) || !exec(QStringLiteral("RELEASE ") + name, &undo))
        return stop(nl(undo + QStringLiteral(" In ROLLBACK")));
    const QString line = logLine(error);
    m_failed.append(line.trimmed());
    if (m_log) m_log(line);
    return true;
}

// For a fixed log line; the other overload is needed where the line should carry the error text.
bool MasterDataRefill::guarded(const QString &logText, const Work &work, const QStringList &empty) {
    return guarded([logText](const QString &) { return nl(logText); }, work, empty);
}

// Stage 1 -----------------------------------------------------------------------------------

MasterDataRefill::End MasterDataRefill::LoadFile() {
    // One object runs one refill: a second call returns Stopped and leaves the current transaction
    // alone.
    if (m_begun || m_stopped || m_committed) return End::Stopped;
    m_db = Sql::openConnection(m_path);
    if (!m_db.isOpen()) return stop(nl(m_db.lastError().text() + QStringLiteral(" In Vendrolix.db"))), End::Stopped;
    if (!m_db.transaction()) return stop(nl(m_db.lastError().text() + QStringLiteral(" In BEGIN"))), End::Stopped;
    m_begun = true;
    m_authorizer = std::make_unique<ServerSqlAuthorizer>(m_db);
    if (!m_authorizer->isInstalled())
        return stop(nl(QStringLiteral("The package's statements cannot be checked on this database.") +
                       QStringLiteral(" In Items"))),
               End::Stopped;

    QString error;
    // Replaces items one at a time: the row with the code is deleted, then the package's Insert
    // runs. Items the package does not name are not deleted. When a code comes twice, the second
    // delete removes what the first Insert wrote under it.
    auto items = [&]() -> bool {
        QSqlQuery del(m_db);
        if (!del.prepare(QStringLiteral("DELETE FROM Item WHERE ItemCode = :T1"))) {
            error = del.lastError().text();
            return false;
        }
        const ServerSqlAuthorizer::Policy policy = policyFor(QStringLiteral("DTItems"));
        bool ok = true;
        QString readError;
        const bool read = m_data.forEachRow(
            QStringLiteral("DTItems"),
            [&](const MasterDataXml::Row &row) {
                del.bindValue(QStringLiteral(":T1"), codeValue(row.value(QStringLiteral("Code"))));
                if (!del.exec()) {
                    error = del.lastError().text();
                    return ok = false;
                }
                if (!row.has(QStringLiteral("Insert"))) {
                    error = QStringLiteral("A DTItems row has no Insert.");
                    return ok = false;
                }
                return ok = m_authorizer->run(policy, row.utf8(QStringLiteral("Insert")), &error);
            },
            &readError);
        if (ok && !read) error = readError;
        if (!ok || !read) return false;
        // The targets are emptied only when the package brings new ones; with no DtItemTargets row
        // the old ones stay.
        if (m_data.rowCount(QStringLiteral("DtItemTargets")) > 0) {
            if (!exec(QStringLiteral("DELETE FROM SalesManItemTarget"), &error)) return false;
            if (!runStatements(QStringLiteral("DtItemTargets"), &error)) return false;
        }
        return true;
    };
    // One guarded step whose failure stops the refill.
    if (!items()) return stop(nl(error + QStringLiteral(" In Items"))), End::Stopped;
    return End::Completed;
}

// Stage 2 -----------------------------------------------------------------------------------

bool MasterDataRefill::keepDeviceCustomersAndRefill(QString *error, QStringList *replaced) {
    // Customers made on the device and not yet sent (Sync 1) survive the refill with their
    // route rows, unless the package brings a customer of the same code.
    struct Kept {
        // The row id tells the device's row from a package row with the same code, which the code
        // alone could not.
        qint64 rowid;
        QVariant code;
    };
    QList<Kept> kept;
    if (!Sql::forEachRow(
            m_db, QStringLiteral("SELECT rowid, Code FROM Customers WHERE Sync = 1 ORDER BY rowid"), {},
            [&](const QSqlRecord &r) { kept.append({r.value(0).toLongLong(), r.value(1)}); }, error))
        return false;
    // Read before the package's rows arrive; later, its routes for the same customers would be
    // caught as well.
    QList<qint64> keptRoutes;
    if (!Sql::forEachRow(m_db,
                         QStringLiteral("SELECT rowid FROM SalesManCustomers WHERE Customer IN "
                                        "(SELECT Code FROM Customers WHERE Sync = 1)"),
                         {}, [&](const QSqlRecord &r) { keptRoutes.append(r.value(0).toLongLong()); }, error))
        return false;
    // IS NOT also takes rows whose Sync is NULL; with <> 1 the comparison would give NULL and they
    // would stay.
    if (!exec(QStringLiteral("DELETE FROM Customers WHERE Sync IS NOT 1"), error)) return false;
    // Customer IS NULL is asked separately, because NULL NOT IN a list with rows gives NULL and
    // such routes would stay.
    if (!exec(QStringLiteral("DELETE FROM SalesManCustomers WHERE Customer IS NULL OR Customer NOT IN "
                             "(SELECT Code FROM Customers WHERE Sync = 1)"),
              error))
        return false;
    if (!runStatements(QStringLiteral("DtCustomer"), error)) return false;
    if (!runStatements(QStringLiteral("CustomerSettings"), error)) return false;

    const QString keptRowids = [&] {
        QStringList ids;
        for (const Kept &k : kept) ids << QString::number(k.rowid);
        return ids.join(QLatin1Char(','));
    }();
    const QString keptRouteRowids = [&] {
        QStringList ids;
        for (qint64 id : keptRoutes) ids << QString::number(id);
        return ids.join(QLatin1Char(','));
    }();
    for (const Kept &k : kept) {
        const Sql::Params code{{QStringLiteral(":T1"), k.code}};
        // Counts customers of this code outside the kept rows. Say rows 4 and 9 were kept and row
        // 4 has code 1001: if the package inserted row 12 with that code, the count is 1 and row 4
        // goes. Two kept rows sharing a code do not count against each other.
        const int others = Sql::scalar(m_db,
                                       QStringLiteral("SELECT count(*) FROM Customers WHERE Code = :T1 AND "
                                                      "rowid NOT IN (%1)")
                                           .arg(keptRowids),
                                       code)
                               .toInt();
        if (others == 0) continue;
        if (!Sql::exec(m_db, QStringLiteral("DELETE FROM Customers WHERE rowid = :T2"),
                       {{QStringLiteral(":T2"), k.rowid}}, error))
            return false;
        // Only the route rows noted before the refill go; those the package brought for this code
        // stay.
        if (!keptRouteRowids.isEmpty() &&
            !Sql::exec(m_db,
                       QStringLiteral("DELETE FROM SalesManCustomers WHERE Customer = :T1 AND rowid IN (%1)")
                           .arg(keptRouteRowids),
                       code, error))
            return false;
        replaced->append(k.code.toString());
    }
    return true;
}

MasterDataRefill::End MasterDataRefill::SaveCustomer() {
    if (!ready()) return End::Stopped;
    // guarded() returns true even for a failed step, so growth of m_failed is the sign that the
    // step was undone.
    const qsizetype failedBefore = m_failed.size();
    QStringList replaced;
    guarded([](const QString &error) { return nl(error + QStringLiteral(" In Customers")); },
            [this, &replaced](QString *e) {
                replaced.clear();
                return keepDeviceCustomersAndRefill(e, &replaced);
            });
    if (m_stopped) return End::Stopped;
    // Told only when the step held: after its rollback the device's customers are back and none
    // was replaced.
    if (m_failed.size() == failedBefore) {
        m_replaced += replaced;
        for (const QString &code : replaced)
            if (m_log) m_log(nl(QStringLiteral("الزبون %1 المضاف على الجهاز حل محله زبون الشركة بنفس الرقم").arg(code)));
    }
    return ended();
}

// Stage 3 -----------------------------------------------------------------------------------

bool MasterDataRefill::copyByRows(const QString &select, const QString &update, QString *error) {
    // Driven by the work table's rows (value, code), each meeting the target's index by number;
    // rows the work table does not name keep their value. The first row of a code wins.
    QSqlQuery set(m_db);
    if (!set.prepare(update)) {
        *error = set.lastError().text();
        return false;
    }
    bool ok = true;
    const bool read = Sql::forEachRow(
        m_db, select, {},
        [&](const QSqlRecord &r) {
            // The callback has no result with which to end the reading, so after a failure the
            // remaining rows are passed over.
            if (!ok) return;
            set.bindValue(QStringLiteral(":T1"), r.value(0));
            set.bindValue(QStringLiteral(":T2"), codeValue(r.value(1).toString()));
            if (!set.exec()) {
                *error = set.lastError().text();
                ok = false;
            }
        },
        error);
    return ok && read;
}

// The serials go through the work table SerialTemo: the package's statements fill it, copyByRows()
// moves the values into Item, and the last step empties it. It has to follow LoadFile, which
// writes the items that receive them.
MasterDataRefill::End MasterDataRefill::SaveSerialsAndPriceList() {
    if (!ready()) return End::Stopped;
    guarded(QStringLiteral(" In PriceList"), [this](QString *e) { return runStatements(QStringLiteral("ItemSerialsX"), e); });
    unguarded(QStringLiteral("PriceListTransaction"), [this](QString *e) {
        return exec(QStringLiteral("DELETE FROM PriceListTransaction"), e) &&
               runStatements(QStringLiteral("DtPriceList"), e);
    });
    // Rows are read from the highest rowid down, so the lowest is written last and wins: with rows
    // 1 (S1, code 7) and 2 (S2, code 7), Item gets S2 and then S1.
    unguarded(QStringLiteral("Item"), [this](QString *e) {
        return copyByRows(QStringLiteral("SELECT Serial, Code FROM SerialTemo ORDER BY rowid DESC"),
                          QStringLiteral("UPDATE Item SET Serial = :T1 WHERE ItemCode = :T2"), e);
    });
    unguarded(QStringLiteral("SerialTemo"), [this](QString *e) { return exec(QStringLiteral("DELETE FROM SerialTemo"), e); });
    return ended();
}

// Stage 4 -----------------------------------------------------------------------------------

bool MasterDataRefill::setChequeBalances(QString *error) {
    // Customers without an AccountCheques row keep the CheqBalance they have. This must follow
    // SaveCustomer, which deletes and refills customer rows.
    QSqlQuery set(m_db);
    if (!set.prepare(QStringLiteral("UPDATE Customers SET CheqBalance = :T1 WHERE Code = :T2"))) {
        *error = set.lastError().text();
        return false;
    }
    bool ok = true;
    QString readError;
    const bool read = m_data.forEachRow(
        QStringLiteral("AccountCheques"),
        [&](const MasterDataXml::Row &row) {
            set.bindValue(QStringLiteral(":T1"), row.value(QStringLiteral("CheqBalance")));
            // In this section the child named Insert is used as the customer's code, not as a
            // statement, so it is bound as a value and does not go through the authorizer.
            set.bindValue(QStringLiteral(":T2"), codeValue(row.value(QStringLiteral("Insert"))));
            if (!set.exec()) {
                *error = set.lastError().text();
                return ok = false;
            }
            return true;
        },
        &readError);
    if (ok && !read) *error = readError;
    return ok && read;
}

// The nine columns are first filled with the package's text, then CheqNo and Amount are replaced
// by numbers; a CheqNo such as "12a" is read as 0.
bool MasterDataRefill::insertChequeTrans(QString *error) {
    static const QStringList columns = {"BankCode", "BankAccount", "bankBranch", "CheqNo", "DueDate",
                                        "dat",      "Amount",      "name",       "checkSource"};
    return exec(QStringLiteral("DELETE FROM ChequeTrans"), error) &&
           insertMapped(QStringLiteral("ChequeTrans"), QStringLiteral("ChequeTrans"), columns,
                        [](const MasterDataXml::Row &r) {
                            QVariantMap v;
                            for (const QString &c : columns) v.insert(c, r.value(c));
                            v.insert(QStringLiteral("CheqNo"), Stored::number(realNumber(r.value(QStringLiteral("CheqNo")))));
                            v.insert(QStringLiteral("Amount"), realNumber(r.value(QStringLiteral("Amount"))));
                            return v;
                        },
                        error);
}

// Needs the customers of stage 2, since balances are written into their rows.
MasterDataRefill::End MasterDataRefill::SaveAginingAndStatemnt() {
    if (!ready()) return End::Stopped;
    auto run = [this](const char *section) {
        return [this, section](QString *e) { return runStatements(QString::fromLatin1(section), e); };
    };
    guarded(QStringLiteral(" In Aging"), run("Aging2"), {QStringLiteral("Aging2")});
    guarded(QStringLiteral(" In CTransactions"), run("DtStatment"), {QStringLiteral("CTransactions")});
    guarded(QStringLiteral(" In DetailedStatement"), run("DTDetailedStatement"), {QStringLiteral("DetailedStatement")});
    // TempAccounts is filled and copied into Customers in the same step; unlike SerialTemo, it is
    // not emptied afterwards. As with the serials, the row with the lowest rowid wins for a code.
    unguarded(QStringLiteral("TempAccounts"), [this](QString *e) {
        return exec(QStringLiteral("DELETE FROM TempAccounts"), e) && runStatements(QStringLiteral("AccountBalances"), e) &&
               copyByRows(QStringLiteral("SELECT Balance, Code FROM TempAccounts ORDER BY rowid DESC"),
                          QStringLiteral("UPDATE Customers SET Balance = :T1 WHERE Code = :T2"), e);
    });
    unguarded(QStringLiteral("Customers"), [this](QString *e) { return setChequeBalances(e); });
    unguarded(QStringLiteral("ChequeTrans"), [this](QString *e) { return insertChequeTrans(e); });
    guarded(QStringLiteral(" In Aging1"), run("Aging"), {QStringLiteral("Aging")});
    // No table is emptied first, and the policy leaves the choice of tables to the server. This
    // log line carries the error text, which the fixed lines around it leave out.
    guarded([](const QString &error) { return error + QStringLiteral("\n In DtOrders"); }, run("DtOrders"));
    guarded(QStringLiteral(" In CustomerTarget"), run("CustomerTarget"), {QStringLiteral("CustomerTarget")});
    guarded(QStringLiteral(" In VelqaStatement"), run("DTStatement2"), {QStringLiteral("VelqaStatement")});
    return ended();
}

// Stage 5 -----------------------------------------------------------------------------------

bool MasterDataRefill::refillManufacturers(QString *error) {
    static const QStringList columns = {"Code", "Name", "Logo", "Active"};
    bool ok = true;
    QString readError;
    const bool read = m_data.forEachRow(
        QStringLiteral("DtManiFacturer"),
        [&](const MasterDataXml::Row &r) {
            // Works by code instead of emptying the table, so manufacturers the package does not
            // name stay. A code that is no number reads as 0 and touches the row with code 0.
            const qint64 code = wholeNumber(r.value(QStringLiteral("Code")));
            if (!Sql::exec(m_db, QStringLiteral("DELETE FROM Manifacturer WHERE Code = :T1"),
                           {{QStringLiteral(":T1"), code}}, error))
                return ok = false;
            // Psts -1 marks a removal: a row with Code 5 and Psts -1 deletes manufacturer 5 and
            // inserts nothing.
            if (wholeNumber(r.value(QStringLiteral("Psts"))) == -1) return true;
            QByteArray logo = QByteArray::fromBase64(r.value(QStringLiteral("Logo")).toLatin1());
            if (logo.isNull()) logo = QByteArray("", 0);  // an empty picture, not NULL
            const QVariantMap v{{QStringLiteral("Code"), code},
                                {QStringLiteral("Name"), r.value(QStringLiteral("Name"))},
                                {QStringLiteral("Logo"), logo},
                                {QStringLiteral("Active"), r.value(QStringLiteral("Active"))}};
            return ok = Stored::insertByPosition(m_db, QStringLiteral("Manifacturer"), columns, v, error);
        },
        &readError);
    if (ok && !read) *error = readError;
    return ok && read;
}

// The user name becomes the device number and the password is stored as a hash. The UPDATE has no
// WHERE, so it sets all DeviceInfo rows, and with several DtPassword rows the last one counts.
bool MasterDataRefill::storeLoginPair(QString *error) {
    bool ok = true;
    const bool read = m_data.forEachRow(QStringLiteral("DtPassword"), [&](const MasterDataXml::Row &r) {
        const QString hash = PasswordHash::hash(r.value(QStringLiteral("Password")));
        // An empty hash is treated as a failure; otherwise it would overwrite the stored password.
        if (hash.isEmpty()) {
            *error = QStringLiteral("The password could not be hashed.");
            return ok = false;
        }
        return ok = Sql::exec(m_db, QStringLiteral("UPDATE DeviceInfo SET USERNAME = :T1, Password = :T2"),
                              {{QStringLiteral(":T1"), QString::number(m_deviceNumber)}, {QStringLiteral(":T2"), hash}},
                              error);
    });
    return ok && read;
}

// Refills the remaining tables and commits the transaction LoadFile began; after that no further
// stage can run on this object.
MasterDataRefill::End MasterDataRefill::SaveElse() {
    if (!ready()) return End::Stopped;
    auto run = [this](const char *section) {
        return [this, section](QString *e) { return runStatements(QString::fromLatin1(section), e); };
    };
    auto codeName = [](const MasterDataXml::Row &r) {
        return QVariantMap{{QStringLiteral("Code"), wholeNumber(r.value(QStringLiteral("Code")))},
                           {QStringLiteral("Name"), r.value(QStringLiteral("Name"))}};
    };
    // Builds a step that empties `table` and fills it from `section`. The delete is part of the
    // work, so under guarded() its failure fails only the step. The two names are captured as
    // pointers and must outlive the step, as string literals do.
    auto mapped = [this](const char *section, const char *table, QStringList columns,
                         std::function<QVariantMap(const MasterDataXml::Row &)> map) {
        return [=, this](QString *e) {
            return exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)), e) &&
                   insertMapped(QString::fromLatin1(section), QString::fromLatin1(table), columns, map, e);
        };
    };
    const QStringList codeAndName = {QStringLiteral("Code"), QStringLiteral("Name")};

    guarded(QStringLiteral(" In Categories"), run("DtCategories"), {QStringLiteral("Categories")});
    // This step and the two after it are unguarded: a failure in one discards the work of all
    // stages.
    unguarded(QStringLiteral("Manifacturer"), [this](QString *e) { return refillManufacturers(e); });
    unguarded(QStringLiteral("WareHouses"), mapped("DtWareHouse", "WareHouses", codeAndName, codeName));
    unguarded(QStringLiteral("Remarks"), mapped("DtRemarks", "Remarks", codeAndName, codeName));
    // Four steps the log would otherwise pass over: a failure names the table.
    guarded(QStringLiteral(" In ItemQTY"), run("DtItemQty"), {QStringLiteral("ItemQTY")});
    // DtItemTargets is used twice: LoadFile runs its statements for SalesManItemTarget, and here
    // its ItemCode and Special values fill ItemTargets, which is emptied even when the section has
    // no rows.
    guarded(QStringLiteral(" In ItemTargets"),
            mapped("DtItemTargets", "ItemTargets", {"ItemCode", "Special"}, [](const MasterDataXml::Row &r) {
                return QVariantMap{{QStringLiteral("ItemCode"), Stored::number(realNumber(r.value(QStringLiteral("ItemCode"))))},
                                   {QStringLiteral("Special"), r.value(QStringLiteral("Special"))}};
            }));
    guarded(QStringLiteral(" In PaymentTypes"), mapped("DtPaymentMethod", "PaymentTypes", codeAndName, codeName));
    guarded(QStringLiteral(" In CameraTypes"), mapped("DtCameraTypes", "CameraTypes", codeAndName, codeName));
    guarded(QStringLiteral(" In Bonses"),
            mapped("DtBonuses", "Bonses", {"ItemCode", "Amount", "Bonose"}, [](const MasterDataXml::Row &r) {
                return QVariantMap{{QStringLiteral("ItemCode"), Stored::number(realNumber(r.value(QStringLiteral("ItemCode"))))},
                                   {QStringLiteral("Amount"), r.value(QStringLiteral("Amount"))},
                                   {QStringLiteral("Bonose"), r.value(QStringLiteral("Bonose"))}};
            }));
    guarded(QStringLiteral(" In BonsesCategory"), [this](QString *e) {
        // Emptied once before both sections; emptying again in between would lose the first
        // section's rows. BonosFamily carries its statement in a child spelled "insert", in lower
        // case.
        return emptyTables(BonusRuleTables, e) && runStatements(QStringLiteral("BonosesCategoryException"), e) &&
               runStatements(QStringLiteral("BonosFamily"), e, QStringLiteral("insert"));
    });
    guarded(QStringLiteral(" In CompositItemHeader"), [this](QString *e) {
        // Both tables change together: if the second section fails, the old rows of both come
        // back.
        return emptyTables({QStringLiteral("CompositItemHeader"), QStringLiteral("CompositItemTrans")}, e) &&
               runStatements(QStringLiteral("CompositItemHeader"), e) &&
               runStatements(QStringLiteral("CompositItemTrans"), e);
    });
    static const QStringList settingsColumns = {
        "SalesMan",         "MinOrderTotal",  "MinItemCount",    "QR",         "GPS",        "PrintOnline",
        "Signature",        "ModifyPrice",    "CustomerBalance", "StatementAccount", "CustomerRating", "Payments",
        "Invoice",          "AddNewCustomers", "AllowBonos",     "AllowDiscount", "InvoiceFrm", "InvoiceTo",
        "ReceiptFrm",       "ReceiptTo",      "SalesManType"};
    guarded(QStringLiteral(" In SalesManGeneralSettings"),
            mapped("DtSalesManGeneralSettings", "SalesManGeneralSettings", settingsColumns, [](const MasterDataXml::Row &r) {
                static const QStringList reals = {"MinOrderTotal", "MinItemCount", "InvoiceFrm", "InvoiceTo",
                                                  "ReceiptFrm",    "ReceiptTo",    "SalesManType"};
                QVariantMap v;
                for (const QString &c : settingsColumns) {
                    // Columns listed in `reals` keep their fraction, the others are cut to whole
                    // numbers: "2.5" gives 2.5 for MinOrderTotal and 2 for Payments.
                    if (reals.contains(c))
                        v.insert(c, realNumber(r.value(c)));
                    else
                        v.insert(c, wholeNumber(r.value(c)));
                }
                v.insert(QStringLiteral("AllowDiscount"), 0);  // never from the package
                return v;
            }));
    guarded(QStringLiteral(" In SalesManGeneral"),
            mapped("DtSalesManGeneral", "SalesmanGeneral", {"SalesMan", "MainTarget", "FromDate", "ToDate", "Sts"},
                   [](const MasterDataXml::Row &r) {
                       QVariantMap v;
                       for (const char *c : {"SalesMan", "MainTarget", "FromDate", "ToDate", "Sts"})
                           v.insert(QLatin1String(c), wholeNumber(r.value(QLatin1String(c))));
                       return v;
                   }));
    guarded(QStringLiteral(" In UserOption"), run("DTUserOptions"), {QStringLiteral("UserOption")});
    guarded(QStringLiteral(" In MonthDays"), run("MonthDays"), {QStringLiteral("MonthDays")});
    guarded(QStringLiteral(" In Currency"), run("DTCurrency"), {QStringLiteral("Currency")});
    guarded(QStringLiteral(" In DeviceInfo"), [this](QString *e) { return storeLoginPair(e); });
    guarded(QStringLiteral(" In SalesManItemTargetS"), run("SalesManItemTargetS"), {QStringLiteral("SalesManItemTargetS")});
    guarded(QStringLiteral(" In NewSalesManTarget"), run("NewSalesManTarget"), {QStringLiteral("NewSalesManTarget")});
    guarded(QStringLiteral(" In ComplexOfferHeader"), run("ComplexOfferHeader"), {QStringLiteral("ComplexOfferHeader")});
    guarded(QStringLiteral(" In ComplexOfferLeft"), run("ComplexOfferLeft"), {QStringLiteral("ComplexOfferLeft")});
    guarded(QStringLiteral(" In ComplexOfferRight"), run("ComplexOfferRight"), {QStringLiteral("ComplexOfferRight")});
    guarded(QStringLiteral(" In Banks"), run("Banks"), {QStringLiteral("Banks")});
    // Without a header row the plan, and what the device wrote into it, stays.
    if (m_data.rowCount(QStringLiteral("MonthlySalesHeader")) > 0)
        guarded(QStringLiteral(" In MonthlySalesHeader"), [this](QString *e) {
            // Both tables are replaced in one savepoint, so a failure in either section brings the
            // old rows of both back.
            return emptyTables({QStringLiteral("MonthlySalesHeader"), QStringLiteral("MonthlySalesTrans")}, e) &&
                   runStatements(QStringLiteral("MonthlySalesHeader"), e) &&
                   runStatements(QStringLiteral("MonthlySalesTrans"), e);
        });
    guarded(QStringLiteral(" In Company"), run("Company"), {QStringLiteral("Company")});
    guarded(QStringLiteral(" In BlackLst"), run("DTBlackListX"), {QStringLiteral("BlackListId")});
    guarded(QStringLiteral(" In NewCustomerTarget"), run("NewCustomerTarget"), {QStringLiteral("NewCustomerTarget")});
    guarded(QStringLiteral(" In PrinterSetup"), run("PrinterSetup"), {QStringLiteral("PrinterSetup")});
    guarded(QStringLiteral(" In ExtraInfo"), [this](QString *e) {
        // Comes after stage 4, so that the balances copied are those it has set; customers kept by
        // SaveCustomer are included.
        return exec(QStringLiteral("DELETE FROM ExtraInfo"), e) &&
               exec(QStringLiteral("INSERT INTO ExtraInfo (Code, Balance) SELECT Code, Balance FROM Customers "
                                   "ORDER BY rowid"),
                    e);
    });
    guarded(QStringLiteral(" In LoyalityCategoriesHeader"), [this](QString *e) {
        // The four sections share these four tables, so they are emptied once up front, and a
        // failure in any section restores them all.
        return emptyTables(LoyaltyTables, e) && runStatements(QStringLiteral("DTRattingtx"), e) &&
               runStatements(QStringLiteral("DtLoyalityHeader"), e) &&
               runStatements(QStringLiteral("DtLoyalityTrans"), e) && runStatements(QStringLiteral("DtLoyalityBonos"), e);
    });
    // Runs last, over tables already refilled, and empties nothing; the server decides which
    // tables its statements touch.
    guarded(QStringLiteral(" In Quox"), run("Quox"));
    // An unguarded step above may have stopped the refill and rolled it back; nothing is then left
    // to commit.
    if (m_stopped) return End::Stopped;

    m_authorizer.reset();
    // Guarded steps that failed do not hold back the commit; they were undone one by one and stand
    // in m_failed. If the commit itself fails, m_begun is still set, so stop() rolls back.
    if (!m_db.commit()) {
        const QString error = m_db.lastError().text();
        return stop(nl(error + QStringLiteral(" In COMMIT"))), End::Stopped;
    }
    m_begun = false;
    m_committed = true;
    return End::Completed;
}
