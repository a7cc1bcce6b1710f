#include "core/LoginCheck.h"

#include "core/PasswordHash.h"
#include "core/Sql.h"

#include "core/database/BuildDB.h"
#include "core/database/ConfigTables.h"

#include <utility>

const QString LoginCheck::ErrorText = QStringLiteral("خطأ في الدخول");
const QString LoginCheck::UnreadableText =
    QStringLiteral("تعذرت قراءة ملف قاعدة البيانات، قد يكون الملف تالفاً");

namespace {
// The clear text goes at the first login that proves it: the same last row takes its hash.
// Should the write fail, the login still stands and the next one tries again.
void replaceClearText(const QSqlDatabase &db, const QString &stored, const QString &password) {
    const QString hash = PasswordHash::hash(password);
    if (hash.isEmpty()) return;
    Sql::exec(db,
              QStringLiteral("UPDATE DeviceInfo SET Password = :T1 WHERE Password = :T2 AND "
                             "rowid = (SELECT max(rowid) FROM DeviceInfo)"),
              {{QStringLiteral(":T1"), hash}, {QStringLiteral(":T2"), stored}});
}

bool matches(const LoginSettings::Pair &pair, const QString &userName, const QString &password) {
    return pair.isSet() && userName == pair.userName &&
           PasswordHash::verify(password, pair.passwordHash);
}
}  // namespace

LoginCheck::LoginCheck(LoginSettings settings) : m_settings(std::move(settings)) {}

LoginCheck::Rule LoginCheck::compare(const QSqlDatabase &db, const QString &userName,
                                     const QString &password) const {
    if (userName.isEmpty() && password.isEmpty()) return Rule::EmptyBoxes;

    const ConfigTables::DeviceInfo device = ConfigTables::readDeviceInfo(db);
    switch (device.status) {
    case ConfigTables::ReadStatus::Empty:
        // No device record yet: the installation's user name with an empty password.
        if (!m_settings.missingDeviceUserName.isEmpty() &&
            userName == m_settings.missingDeviceUserName && password.isEmpty())
            return Rule::StoredPair;
        break;
    case ConfigTables::ReadStatus::Found:
        // A NULL column matches nothing; so does an empty password, as the settings save
        // leaves it.
        if (!device.USERNAME || !device.Password || userName != *device.USERNAME) break;
        if (PasswordHash::isHashText(*device.Password)) {
            if (PasswordHash::verify(password, *device.Password)) return Rule::StoredPair;
        } else if (PasswordHash::equalsClearText(password, *device.Password)) {
            replaceClearText(db, *device.Password, password);
            return Rule::StoredPair;
        }
        break;
    case ConfigTables::ReadStatus::Failed:
        break;
    }
    if (matches(m_settings.openLogin, userName, password)) return Rule::OpenLogin;
    if (matches(m_settings.maintenanceLogin, userName, password)) return Rule::MaintenanceLogin;
    return Rule::NoMatch;
}

bool LoginCheck::clearBalances(const QSqlDatabase &db) {
    Sql::Transaction tx(db);
    if (!tx.ok()) return false;
    for (const char *sql : {"DELETE FROM ChequeTrans", "DELETE FROM CTransactions",
                            "DELETE FROM Aging", "UPDATE Customers SET Balance = 0"}) {
        if (!Sql::exec(db, QString::fromLatin1(sql))) return false;  // rolled back by tx
    }
    return tx.commit();
}

LoginCheck::Result LoginCheck::press(const QString &userName, const QString &password) const {
    // A damaged file fails every statement: the build would take that for work already done
    // and the comparison for a wrong pair. Told as what it is, and the file is left alone.
    {
        Sql::OwnConnection probe;
        if (!BuildDB::readable(probe)) return {Rule::Unreadable, Outcome::Unreadable};
    }
    // Fails harmlessly when the column is there already or the table is not made yet.
    BuildDB::addCustomerExternalCode();
    BuildDB::run();

    Sql::OwnConnection own;
    const Rule rule = compare(own, userName, password);
    switch (rule) {
    case Rule::StoredPair:
    case Rule::OpenLogin:
        return {rule, Outcome::Success};
    case Rule::MaintenanceLogin: {
        Sql::OwnConnection clearing;
        return {rule, clearBalances(clearing) ? Outcome::Success : Outcome::Failed};
    }
    case Rule::Unreadable:  // compare() never gives it
    case Rule::EmptyBoxes:
    case Rule::NoMatch:
        break;
    }
    return {rule, Outcome::Refused};
}
