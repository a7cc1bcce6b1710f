/*
 * Checks which name and password pairs open the program and what a login does to the data, from
 * hashing and the settings file up to the login screen itself. Hashes made once in initTestCase()
 * go into the logins that settings() builds, and LoginCheck::press() is then called directly or
 * reached by a click in LogIn. Tests that seed rows first create a DbStorageFile and run BuildDB,
 * because the inserts need its tables. Connection::sqlConnection, Connection::StaticLoged and the
 * settings file are shared by the whole process, so init() and cleanup() reset the flag and remove
 * the file around each data row.
 */
#include "DbStorageFile.h"
#include "core/Connection.h"
#include "core/CustomRuntimeDPIProvider.h"
#include "core/LogIn.h"
#include "core/LoginCheck.h"
#include "core/LoginSettings.h"
#include "core/NewHome.h"
#include "core/PasswordHash.h"
#include "core/Sql.h"
#include "core/database/BuildDB.h"
#include "platform/Navigator.h"
#include "platform/Storage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using Rule = LoginCheck::Rule;
using Outcome = LoginCheck::Outcome;
// QtTest keeps test data in QVariants, so both enums must be known metatypes before
// addColumn<Rule>() and QFETCH can use them. The macro has to stand at global scope, outside the
// unnamed namespace below.
Q_DECLARE_METATYPE(LoginCheck::Rule)
Q_DECLARE_METATYPE(LoginCheck::Outcome)

namespace {
// Reads through the shared connection, so it sees the state the login code left there, not that of
// a separate connection.
QVariant value(const QString &sql) { return Sql::scalar(Connection::sqlConnection, sql); }

// Customer data that only the maintenance login clears.
void seedBalances(const DbStorageFile &file) {
    // The two balances add up to 120.5 - 3 = 117.5, the sum balancesUntouched() expects. One is
    // negative so that clearing has to reach credit and debit alike. A failing QVERIFY leaves only
    // this helper, and the calling test runs on.
    QVERIFY(file.exec("INSERT INTO Customers (Code, Balance) VALUES ('C1', 120.5)"));
    QVERIFY(file.exec("INSERT INTO Customers (Code, Balance) VALUES ('C2', -3)"));
    QVERIFY(file.exec("INSERT INTO ChequeTrans (CheqNo, Amount) VALUES ('77', 40)"));
    QVERIFY(file.exec("INSERT INTO CTransactions (Code, Amount) VALUES ('S1', 40)"));
    QVERIFY(file.exec("INSERT INTO Aging (CustomerCode, Balance) VALUES (1, 40)"));
}

// Cleared means two different things here: the three transaction tables lose their rows, while
// customers stay and only their Balance becomes 0. Customers are therefore counted by a non-zero
// balance, not by their number.
bool balancesCleared() {
    return value("SELECT count(*) FROM ChequeTrans").toInt() == 0 &&
           value("SELECT count(*) FROM CTransactions").toInt() == 0 &&
           value("SELECT count(*) FROM Aging").toInt() == 0 &&
           value("SELECT count(*) FROM Customers WHERE Balance <> 0").toInt() == 0;
}

// The exact counterpart of seedBalances(): one row in each of three tables and a balance sum of
// 117.5. That number is exact in binary, so comparing doubles with == holds. Changing a seeded row
// means changing this check too.
bool balancesUntouched() {
    return value("SELECT count(*) FROM ChequeTrans").toInt() == 1 &&
           value("SELECT count(*) FROM CTransactions").toInt() == 1 &&
           value("SELECT count(*) FROM Aging").toInt() == 1 &&
           value("SELECT sum(Balance) FROM Customers").toDouble() == 117.5;
}

void writeSettingsFile(const QString &text) {
    const QString path = LoginSettings::filePath();
    // Opening a QFile does not create missing directories, so the path is made first. Truncate
    // then drops any longer text from an earlier call in the same test.
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
}
}  // namespace

class TstLogin : public QObject {
    Q_OBJECT

    QString m_storedHash, m_openHash, m_maintHash;

    // Builds on the hashes from initTestCase(), so it is of use only once that has run. The three
    // user names differ from each other and from the stored '12', so the rule that matched can be
    // told from the name typed.
    LoginSettings settings() const {
        LoginSettings s;
        s.openLogin = {"open", m_openHash};
        s.maintenanceLogin = {"maint", m_maintHash};
        s.missingDeviceUserName = "setup";
        return s;
    }

private slots:
    // Argon2id is costly by design, so the three hashes are made once for the run. If the check
    // here fails, QtTest runs none of the tests, which would otherwise compare against empty
    // hashes.
    void initTestCase() {
        m_storedHash = PasswordHash::hash("pw 1");
        m_openHash = PasswordHash::hash("open-pw");
        m_maintHash = PasswordHash::hash("maint-pw");
        QVERIFY(!m_storedHash.isEmpty() && !m_openHash.isEmpty() && !m_maintHash.isEmpty());
    }
    void init() { Connection::StaticLoged = false; }
    // Runs after a failed test as well, so a settings file or login flag cannot reach the next
    // one. missingFileSwitchesEveryLoginOff() relies on this, as it starts from there being no
    // file.
    void cleanup() {
        QFile::remove(LoginSettings::filePath());
        Connection::StaticLoged = false;
    }

    // The room the density bound keeps for the login.
    void loginFitsItsRoom() {
        LogIn view;
        const QSize need = view.minimumSizeHint();
        // Both dimensions have to fit. On failure the message shows the size the view asks for as
        // width x height, which tells how far it is over.
        QVERIFY2(need.width() <= CustomRuntimeDPIProvider::SettingRoom.width() &&
                     need.height() <= CustomRuntimeDPIProvider::SettingRoom.height(),
                 qPrintable(QStringLiteral("%1x%2").arg(need.width()).arg(need.height())));
    }

    void hashIsSaltedAndVerifies() {
        const QString again = PasswordHash::hash("pw 1");
        QVERIFY(again.startsWith("$argon2id$"));
        QVERIFY(again != m_storedHash);  // a fresh salt each time
        QVERIFY(PasswordHash::verify("pw 1", again));
        QVERIFY(PasswordHash::verify("pw 1", m_storedHash));
        // Passwords are compared exactly: a trailing space or another case is a different
        // password, with no trimming or folding.
        QVERIFY(!PasswordHash::verify("pw 1 ", m_storedHash));
        QVERIFY(!PasswordHash::verify("PW 1", m_storedHash));
        QVERIFY(!PasswordHash::verify("", ""));
        // verify() itself refuses clear text even when both sides are equal. That a clear stored
        // password still opens, as in the clearStored row of rules_data(), is therefore the work
        // of LoginCheck.
        QVERIFY(!PasswordHash::verify("pw 1", "pw 1"));  // a clear text is no hash
        // Text outside ASCII must be encoded the same way by hash() and verify(), or such a
        // password could never match.
        const QString arabic = PasswordHash::hash("كلمة سر");
        QVERIFY(PasswordHash::verify("كلمة سر", arabic));
    }

    void rules_data() {
        // Values in each row are matched to the columns by position, while rules() fetches them by
        // name. A new column therefore needs a value at the same place in every row.
        QTest::addColumn<QStringList>("setup");
        QTest::addColumn<bool>("withSettings");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<Rule>("rule");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<bool>("cleared");

        // :H and :M are placeholders that rules() binds to the stored and the maintenance hash. A
        // statement may hold one of them at most, as only the first one found gets a value.
        const QString stored = "INSERT INTO DeviceInfo (ID, USERNAME, Password) VALUES (12, '12', :H)";
        const QString storedMaint =
            "INSERT INTO DeviceInfo (ID, USERNAME, Password) VALUES (12, 'maint', :M)";
        const QString afterSettingsSave =
            "INSERT INTO DeviceInfo (ID, USERNAME, Password) VALUES (12, '', '')";
        const QString clearStored =
            "INSERT INTO DeviceInfo (ID, USERNAME, Password) VALUES (12, '12', 'pw 1')";
        const QString nullStored =
            "INSERT INTO DeviceInfo (ID, USERNAME, Password) VALUES (12, NULL, NULL)";
        const QString older =
            "INSERT INTO DeviceInfo (ID, USERNAME, Password) VALUES (12, 'old', :H)";

        // Only two empty boxes give this rule. With one box filled the pair goes on to the
        // comparisons, as the row with user 'setup' and no password shows.
        QTest::newRow("empty boxes") << QStringList{stored} << true << "" << ""
                                     << Rule::EmptyBoxes << Outcome::Refused << false;
        QTest::newRow("stored pair") << QStringList{stored} << true << "12" << "pw 1"
                                     << Rule::StoredPair << Outcome::Success << false;
        // Both rows have ID 12 and the same hash, and are inserted in list order. 'old' with 'pw
        // 1' would match the first row, so the refusal proves that only the last one counts.
        QTest::newRow("last row wins") << QStringList{older, stored} << true << "old" << "pw 1"
                                       << Rule::NoMatch << Outcome::Refused << false;
        QTest::newRow("wrong password") << QStringList{stored} << true << "12" << "pw 2"
                                        << Rule::NoMatch << Outcome::Refused << false;
        QTest::newRow("case and spaces count") << QStringList{stored} << true << "12 " << "pw 1"
                                               << Rule::NoMatch << Outcome::Refused << false;
        // The row holds 'pw 1' itself instead of a hash and still opens as a stored pair. What
        // happens to that text afterwards is checked in clearTextPasswordBecomesItsHash().
        QTest::newRow("stored clear text of an older installation")
            << QStringList{clearStored} << true << "12" << "pw 1" << Rule::StoredPair
            << Outcome::Success << false;
        // The user box is filled to get past the empty boxes rule. An empty typed password must
        // then not count as equal to the empty stored one.
        QTest::newRow("empty stored password matches nothing")
            << QStringList{afterSettingsSave} << true << "x" << "" << Rule::NoMatch
            << Outcome::Refused << false;
        // Typing the word null must not match, which it would if a NULL column were turned into
        // that text before comparing.
        QTest::newRow("NULL stored pair") << QStringList{nullStored} << true << "null" << "null"
                                          << Rule::NoMatch << Outcome::Refused << false;
        QTest::newRow("OpenLogin") << QStringList{stored} << true << "open" << "open-pw"
                                   << Rule::OpenLogin << Outcome::Success << false;
        // The one row that expects cleared data. Its password is right for 'maint', and the next
        // row shows that the password of the other login does not open it.
        QTest::newRow("MaintenanceLogin") << QStringList{stored} << true << "maint" << "maint-pw"
                                          << Rule::MaintenanceLogin << Outcome::Success << true;
        QTest::newRow("MaintenanceLogin wrong password")
            << QStringList{stored} << true << "maint" << "open-pw" << Rule::NoMatch
            << Outcome::Refused << false;
        // The same name and password fit both the device row and the maintenance login. The stored
        // pair is tried first, so the login succeeds and the balances stay.
        QTest::newRow("stored pair equal to MaintenanceLogin")
            << QStringList{storedMaint} << true << "maint" << "maint-pw" << Rule::StoredPair
            << Outcome::Success << false;
        // Without a device row the configured name with an empty password stands in for the stored
        // pair, and is reported as StoredPair. The next row shows that any typed password spoils
        // the match.
        QTest::newRow("no device row, MissingDeviceUserName")
            << QStringList() << true << "setup" << "" << Rule::StoredPair << Outcome::Success
            << false;
        QTest::newRow("no device row, password typed")
            << QStringList() << true << "setup" << "x" << Rule::NoMatch << Outcome::Refused
            << false;
        // With default settings the configured logins do not exist, so pairs that open in the rows
        // above are refused here.
        QTest::newRow("unset settings: OpenLogin") << QStringList{stored} << false << "open"
                                                   << "open-pw" << Rule::NoMatch
                                                   << Outcome::Refused << false;
        QTest::newRow("unset settings: MaintenanceLogin")
            << QStringList{stored} << false << "maint" << "maint-pw" << Rule::NoMatch
            << Outcome::Refused << false;
        QTest::newRow("unset settings: no device row")
            << QStringList() << false << "setup" << "" << Rule::NoMatch << Outcome::Refused
            << false;
    }
    void rules() {
        QFETCH(QStringList, setup);
        QFETCH(bool, withSettings);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(Rule, rule);
        QFETCH(Outcome, outcome);
        QFETCH(bool, cleared);

        DbStorageFile file;
        BuildDB::run();
        seedBalances(file);
        // The list order decides which device row is last, so it must be kept. An empty list
        // leaves DeviceInfo without a row, the state the missing device cases need.
        for (const QString &s : setup)
            QVERIFY(Sql::exec(Connection::sqlConnection, s,
                              s.contains(":H")   ? Sql::Params{{":H", m_storedHash}}
                              : s.contains(":M") ? Sql::Params{{":M", m_maintHash}}
                                                 : Sql::Params{}));

        const LoginCheck check(withSettings ? settings() : LoginSettings());
        const LoginCheck::Result result = check.press(user, password);
        QCOMPARE(result.rule, rule);
        QCOMPARE(result.outcome, outcome);
        // Each row checks one of two full states, so a partly cleared database fails whichever is
        // expected.
        QVERIFY(cleared ? balancesCleared() : balancesUntouched());
        QVERIFY(!Connection::StaticLoged);  // the screen sets it, not the check
    }

    // A password kept in the clear opens once and is then kept as its hash, in the same row;
    // a wrong one changes nothing.
    void clearTextPasswordBecomesItsHash_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("opens");
        QTest::newRow("right password") << "pw 1" << true;
        QTest::newRow("wrong password") << "pw 2" << false;
        // 'pw' against 'pw 1' shows that the whole text must match, not just its beginning.
        QTest::newRow("a prefix of it") << "pw" << false;
        QTest::newRow("empty") << "" << false;
    }
    void clearTextPasswordBecomesItsHash() {
        QFETCH(QString, typed);
        QFETCH(bool, opens);
        DbStorageFile file;
        BuildDB::run();
        // Row 3 comes first and so is not the one compared. It is there to show that rewriting the
        // password is limited to row 12. WSDl carries a different letter in each row to show that
        // other columns survive.
        QVERIFY(file.exec("INSERT INTO DeviceInfo (ID, USERNAME, Password, WSDl) VALUES (3, 'old', 'x', 'a')"));
        QVERIFY(file.exec("INSERT INTO DeviceInfo (ID, USERNAME, Password, WSDl) VALUES (12, '12', 'pw 1', 'b')"));
        const LoginCheck check(settings());
        QCOMPARE(check.press("12", typed).outcome, opens ? Outcome::Success : Outcome::Refused);
        const QString stored = value("SELECT Password FROM DeviceInfo WHERE ID = 12").toString();
        QCOMPARE(value("SELECT Password FROM DeviceInfo WHERE ID = 3").toString(), QString("x"));
        // Still two rows: the hash replaces the text by an update, not by adding a row or by
        // deleting and inserting.
        QCOMPARE(value("SELECT count(*) FROM DeviceInfo").toInt(), 2);
        QCOMPARE(value("SELECT WSDl FROM DeviceInfo WHERE ID = 12").toString(), QString("b"));
        if (!opens) {
            QCOMPARE(stored, QString("pw 1"));
            return;
        }
        QVERIFY(PasswordHash::isHashText(stored));
        QVERIFY(PasswordHash::verify("pw 1", stored));
        // The next login goes by the hash; the clear text opens nothing any more.
        QCOMPARE(check.press("12", "pw 1").rule, Rule::StoredPair);
        // Typing the stored hash itself must fail. It would open if the stored value were still
        // compared as plain text once it has become a hash.
        QCOMPARE(check.press("12", stored).rule, Rule::NoMatch);
    }

    // OpenLogin is tried before MaintenanceLogin: the same pair in both clears nothing.
    void openLoginComesBeforeMaintenance() {
        DbStorageFile file;
        BuildDB::run();
        seedBalances(file);
        LoginSettings s = settings();
        s.maintenanceLogin = s.openLogin;
        const auto result = LoginCheck(s).press("open", "open-pw");
        QCOMPARE(result.rule, Rule::OpenLogin);
        QCOMPARE(result.outcome, Outcome::Success);
        QVERIFY(balancesUntouched());
    }

    void failedMaintenanceLeavesTheDataAsItWas() {
        DbStorageFile file;
        BuildDB::run();
        seedBalances(file);
        // Any update of a customer now fails, which breaks the clearing partway. RAISE(ABORT)
        // undoes only the failing statement and leaves an open transaction open, so rows already
        // deleted come back only if the login rolls back. The trigger fires per row and thus needs
        // the seeded customers.
        QVERIFY(file.exec("CREATE TRIGGER NoBalanceChange BEFORE UPDATE ON Customers "
                          "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        const auto result = LoginCheck(settings()).press("maint", "maint-pw");
        // Failed is not Refused: the pair was right, but its work could not be done.
        QCOMPARE(result.outcome, Outcome::Failed);
        QVERIFY(balancesUntouched());
    }

    // A file whose first page is damaged fails every statement: the login tells that the
    // file cannot be read, whatever pair is typed, and writes nothing to it.
    void damagedFileIsToldAndLeftAlone_data() {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::newRow("stored pair") << "12" << "pw 1";
        QTest::newRow("OpenLogin") << "open" << "open-pw";
        QTest::newRow("MaintenanceLogin") << "maint" << "maint-pw";
        QTest::newRow("empty boxes") << "" << "";
    }
    void damagedFileIsToldAndLeftAlone() {
        QFETCH(QString, user);
        QFETCH(QString, password);
        DbStorageFile file;
        BuildDB::run();
        seedBalances(file);
        QVERIFY(file.exec(QStringLiteral("INSERT INTO DeviceInfo (ID, USERNAME, Password) "
                                         "VALUES (12, '12', '%1')").arg(m_storedHash)));
        // LogIn takes no settings from the test, so the two configured logins have to be in the
        // file before the view is used.
        writeSettingsFile(QStringLiteral("[OpenLogin]\nUserName=open\nPassword=\"%1\"\n"
                                         "[MaintenanceLogin]\nUserName=maint\nPassword=\"%2\"\n")
                              .arg(m_openHash, m_maintHash));
        Sql::closeConnection(Connection::sqlConnection);  // the last one: the log goes into the file
        // With a log left behind, SQLite could take the good first page from there and the damage
        // would not show.
        QVERIFY(!QFile::exists(file.path() + "-wal"));
        {
            QFile f(file.path());
            QVERIFY(f.open(QIODevice::ReadWrite));
            // ReadWrite without Truncate overwrites the first 100 bytes and keeps the rest. The
            // block closes the file, so the bytes are written out before it is read again below.
            f.write(QByteArray(100, 'x'));  // the header of the first page
        }
        QFile f(file.path());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray damaged = f.readAll();
        f.close();

        LogIn view;
        view.findChild<QLineEdit *>("TxtUserName")->setText(user);
        view.findChild<QLineEdit *>("TxtPasword")->setText(password);
        view.findChild<QPushButton *>("CmdLog")->click();
        // Even empty boxes give this text, although they have a rule of their own on a readable
        // file. The state of the file thus goes before anything typed.
        QCOMPARE(view.findChild<QLabel *>("TxtError")->text(), LoginCheck::UnreadableText);
        QVERIFY(!Connection::StaticLoged);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), damaged);
        // QFileInfo::size() is 0 for a missing file too, so an absent log and an empty one both
        // pass. A rollback journal must not be there at all.
        QVERIFY(QFileInfo(file.path() + "-wal").size() == 0);
        QVERIFY(!QFile::exists(file.path() + "-journal"));
    }

    void settingsFileIsReadFromTheConfigurationLocation() {
        QTemporaryDir config;
        const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
        // filePath() has to follow the variable at the time of the call, so it is set before the
        // first use. The temporary directory goes away by itself with the file in it.
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        QCOMPARE(LoginSettings::filePath(), config.filePath("Vendrolix/Vendrolix.conf"));
        // The hash once quoted, once as it comes from the command line.
        writeSettingsFile(QStringLiteral("[General]\nMissingDeviceUserName=setup\n"
                                         "[OpenLogin]\nUserName=open\nPassword=\"%1\"\n"
                                         "[MaintenanceLogin]\nUserName=maint\nPassword=%2\n")
                              .arg(m_openHash, m_maintHash));
        const LoginSettings s = LoginSettings::load();
        // Put back before the checks that follow, because a failing QCOMPARE returns at once and
        // would leave the variable changed for later tests.
        qputenv("XDG_CONFIG_HOME", saved);
        QCOMPARE(s.missingDeviceUserName, QString("setup"));
        QCOMPARE(s.openLogin.userName, QString("open"));
        QCOMPARE(s.openLogin.passwordHash, m_openHash);
        // An Argon2id hash contains commas, at which an INI reader such as QSettings splits an
        // unquoted value into a list. The hash must come back whole in both spellings, or verify()
        // would refuse the right password.
        QCOMPARE(s.maintenanceLogin.passwordHash, m_maintHash);
        QVERIFY(PasswordHash::verify("maint-pw", s.maintenanceLogin.passwordHash));
    }

    void missingFileSwitchesEveryLoginOff() {
        const LoginSettings s = LoginSettings::load();
        QVERIFY(!s.openLogin.isSet());
        QVERIFY(!s.maintenanceLogin.isSet());
        QVERIFY(s.missingDeviceUserName.isEmpty());
        // A login counts as set only with both a name and a hash. A name alone must not open with
        // an empty password.
        writeSettingsFile("[OpenLogin]\nUserName=open\n");  // no password: still off
        QVERIFY(!LoginSettings::load().openLogin.isSet());
    }

    void newInstallationLogsInAndGoesHome() {
        // The file is removed before the shared connection opens, so the test starts from an empty
        // database and the login itself has to build the schema.
        QFile::remove(Storage::databasePath());
        Connection::Connection = Storage::databasePath();
        Sql::openShared();
        QVERIFY(Connection::sqlConnection.tables().isEmpty());
        // A key before any section belongs to [General], so this has the same meaning as the
        // fuller file written above.
        writeSettingsFile("MissingDeviceUserName=setup\n");

        Navigator nav;
        Navigator::setMain(&nav);
        nav.pushView("NewHome");
        // With StaticLoged false, showing the home menu puts the login on top of it.
        QCOMPARE(nav.names(), QStringList({"NewHome", "LogIn"}));
        auto *login = qobject_cast<LogIn *>(nav.activeView());
        QVERIFY(login);
        auto *user = login->findChild<QLineEdit *>("TxtUserName");
        auto *password = login->findChild<QLineEdit *>("TxtPasword");
        auto *button = login->findChild<QPushButton *>("CmdLog");
        auto *error = login->findChild<QLabel *>("TxtError");
        QVERIFY(user && password && button && error);
        QCOMPARE(password->echoMode(), QLineEdit::Password);

        // A wrong pair still builds the schema and keeps what was typed.
        user->setText("setup");
        password->setText("nope");
        button->click();
        QCOMPARE(error->text(), QString("خطأ في الدخول"));
        QCOMPARE(nav.length(), 2);
        QVERIFY(!Connection::StaticLoged);
        QCOMPARE(password->text(), QString("nope"));
        QVERIFY(Sql::tableExists(Connection::sqlConnection, "DeviceInfo"));

        // Only the password is emptied: the new DeviceInfo has no row, so 'setup' with no password
        // is now the right pair.
        password->clear();
        button->click();
        QVERIFY(Connection::StaticLoged);
        // Success pushes a second home menu over the login instead of going back to the first,
        // which is why the stack has three entries.
        QCOMPARE(nav.names(), QStringList({"NewHome", "LogIn", "NewHome"}));
        QCOMPARE(value("SELECT count(*) FROM OrderSerial").toInt(), 1);
        QCOMPARE(value("SELECT Code FROM OrderSerial").toInt(), 0);

        // Home from anywhere: the first home menu, activated, asks no login again.
        QVERIFY(Sql::exec(Connection::sqlConnection, "INSERT INTO DeviceInfo (ID) VALUES (12)"));
        // The row added above is newer than the first home menu, so the label can show 12 only if
        // the view reads its data again when activated. StaticLoged is now true, so no login is
        // pushed on top.
        nav.popToFirstView();
        QCOMPARE(nav.names(), QStringList({"NewHome"}));
        auto *first = qobject_cast<NewHome *>(nav.activeView());
        QVERIFY(first && first->isActive());
        QCOMPARE(first->findChild<QLabel *>("lblserver0")->text(), QString("12"));
        QCOMPARE(value("SELECT Code FROM OrderSerial").toInt(), 0);
        // nav is a local object, so the static pointer to it is cleared before it is destroyed.
        Navigator::setMain(nullptr);
        Sql::closeConnection(Connection::sqlConnection);
    }
};

// Sets up the application object that the login widgets need before a test runs. The .moc include
// after it is required because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TstLogin)
#include "tst_login.moc"
