// The device-settings screen: what its save stores is what every reader of the configuration
// takes, all of it in one transaction, and the former login pair no longer opens.
#include "DbStorageFile.h"
#include "RowsText.h"
#include "admin/DbAdmin.h"
#include "admin/DeviceSettings.h"
#include "core/Connection.h"
#include "core/CustomRuntimeDPIProvider.h"
#include "core/LoginCheck.h"
#include "core/PasswordHash.h"
#include "core/Sql.h"
#include "core/database/BuildDB.h"
#include "core/database/ConfigTables.h"
#include "core/service/Service.h"
#include "platform/Navigator.h"
#include "platform/Storage.h"
#include "platform/ViewRegistry.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSettings>
#include "platform/Device.h"

#include <QtTest>

// Tests saving, reading and showing the device settings against a storage file and schema set up
// anew for each test. Tests seed rows with sql, then either pass a form from filled straight to
// DeviceSettings or drive the DbAdmin screen that open puts on the navigator. Afterwards they
// compare the stored rows as text through rows, or ask the classes that read the configuration.
// init and cleanup run around each test, so triggers, dropped tables and the settings file of one
// do not reach the next.
class TstDeviceSettings : public QObject {
    Q_OBJECT

    std::unique_ptr<DbStorageFile> m_file;
    std::unique_ptr<Navigator> m_nav;

    // Hands back whether the statement ran, so that callers can wrap it in QVERIFY and a failed
    // seed stops the test.
    bool sql(const char *statement) { return m_file->exec(QString::fromUtf8(statement)); }
    // Columns come out joined by a bar and rows by a semicolon: two rows of 1 and 0 read as
    // 1|0;1|0. A NULL and an empty string look alike in this text.
    QString rows(const char *select) {
        return rowsText(Connection::sqlConnection, QString::fromUtf8(select), QLatin1Char(';'));
    }
    DbAdmin *open() {
        m_nav->pushView(QStringLiteral("HomeStandIn"));
        m_nav->pushView(QStringLiteral("PasswordStandIn"));
        auto *v = qobject_cast<DbAdmin *>(m_nav->pushView(QStringLiteral("DbAdmin")));
        Q_ASSERT(v);
        return v;
    }
    // A form that save accepts as it is. Tests change just the fields they examine, so a refusal
    // can be put down to that change.
    static DeviceSettings::Form filled() {
        DeviceSettings::Form f;
        f.deviceId = "7";
        f.wsdl = "http://127.0.0.1:8080/VendrolixWS/Service.asmx?WSDL";
        f.dpi = "240";
        f.listViewCount = "2";
        f.catalogCount = "3";
        f.vat = "16";
        return f;
    }

private slots:
    void initTestCase() {
        // A fixed resolution keeps results that depend on the screen the same on every machine.
        Device::overrideScreenResolution(QSize(2560, 1600));
        ViewRegistry::add(QStringLiteral("HomeStandIn"), [] { return new View; });
        ViewRegistry::add(QStringLiteral("PasswordStandIn"), [] { return new View; });
        // A plain View stands in for the maintenance screen, so the test of its button checks the
        // navigation and nothing behind it.
        ViewRegistry::add(QStringLiteral("SqlOperations"), [] { return new View; });
    }
    void init() {
        m_file = std::make_unique<DbStorageFile>();
        BuildDB::run();
        m_nav = std::make_unique<Navigator>();
        // setMain gets a plain pointer; m_nav stays the owner and cleanup ends its life.
        Navigator::setMain(m_nav.get());
    }
    void cleanup() {
        // The navigator goes first, so whatever it still holds is destroyed before the storage
        // file under it.
        m_nav.reset();
        m_file.reset();
        // Qt Test calls cleanup after a failed test too, so a settings file written by the presets
        // test cannot remain for the next one.
        QFile::remove(Storage::settingsFile());
    }

    // Saves once over existing rows and then asks each reader of the configuration, rather than
    // just the tables, for the new values. It also covers what happens to surplus rows and to the
    // login that was stored before.
    void saveIsWhatTheReadersTake() {
        const QString hash = PasswordHash::hash("secret");
        QVERIFY(Sql::exec(Connection::sqlConnection,
                          "INSERT INTO DeviceInfo (ID, USERNAME, Password, WSDl) VALUES (3, '3', :T1, 'old')",
                          {{":T1", hash}}));
        // Two rows on purpose: after the save Settings holds one row, so its old rows are
        // replaced, while both rows of SalesManGeneralSettings remain and are updated.
        QVERIFY(sql("INSERT INTO Settings (Aging2) VALUES (0), (0)"));
        QVERIFY(sql("INSERT INTO SalesManGeneralSettings (ModifyPrice, AddNewCustomers) VALUES (0, 0), (0, 0)"));
        const LoginCheck login{LoginSettings{}};
        // The pair has to open before the save; without this check the NoMatch further down would
        // prove nothing.
        QCOMPARE(login.compare(Connection::sqlConnection, "3", "secret"), LoginCheck::Rule::StoredPair);

        DeviceSettings::Form f = filled();
        f.device["OpStatement"] = true;
        f.settings["Aging2"] = true;
        f.settings["ShowUnit2"] = true;
        f.ckMod = true;
        QString error;
        QVERIFY2(DeviceSettings::save(Connection::sqlConnection, f, &error), qPrintable(error));

        const auto device = ConfigTables::readDeviceInfo(Connection::sqlConnection);
        QCOMPARE(device.deviceNumber(), ConfigTables::Int(7));
        QCOMPARE(device.dpi(), 240);
        QCOMPARE(device.OpStatement, ConfigTables::Int(1));
        QCOMPARE(Service::getWSDLURL(), f.wsdl);
        // This reader gets the path of the database instead of the open connection, so it shows
        // that the density can also be found that way.
        QCOMPARE(CustomRuntimeDPIProvider::storedDensity(Storage::databasePath()), 240.0);
        const auto settings = ConfigTables::readSettings(Connection::sqlConnection);
        QCOMPARE(settings.Aging2, ConfigTables::Int(1));
        QCOMPARE(settings.ShowUnit2, ConfigTables::Int(1));
        QCOMPARE(settings.VAT, ConfigTables::Real(16));
        QCOMPARE(settings.ListViewCount, ConfigTables::Int(2));
        QCOMPARE(settings.CatalogLisyView, ConfigTables::Int(3));
        // ckMod was ticked and the right to add customers was not, so both rows go from 0|0 to
        // 1|0.
        QCOMPARE(rows("SELECT ModifyPrice, AddNewCustomers FROM SalesManGeneralSettings"), QString("1|0;1|0"));
        QCOMPARE(rows("SELECT count(*) FROM DeviceInfo"), QString("1"));
        QCOMPARE(rows("SELECT count(*) FROM Settings"), QString("1"));
        // The saved row has an empty user name and password. The former pair 3 and secret fails,
        // empty boxes still give their own rule, and the new device number with an empty password
        // does not match either.
        QCOMPARE(login.compare(Connection::sqlConnection, "3", "secret"), LoginCheck::Rule::NoMatch);
        QCOMPARE(login.compare(Connection::sqlConnection, "", ""), LoginCheck::Rule::EmptyBoxes);
        QCOMPARE(login.compare(Connection::sqlConnection, "7", ""), LoginCheck::Rule::NoMatch);

        // Read back on the screen: the same form.
        DeviceSettings::Form back;
        QStringList errors;
        DeviceSettings::read(Connection::sqlConnection, Connection::sqlConnection, back, &errors);
        QVERIFY(errors.isEmpty());
        QCOMPARE(back.deviceId, QString("7"));
        QCOMPARE(back.wsdl, f.wsdl);
        QVERIFY(back.device.value("OpStatement"));
        // Master was not ticked in the saved form, so a true here would mean that boxes are mixed
        // up on the way.
        QVERIFY(!back.device.value("Master"));
        QVERIFY(back.settings.value("Aging2"));
        QVERIFY(back.ckMod && !back.ckNewCust);
    }

    // The two expected texts list the columns in the order the queries of storedValues select
    // them. Rows vary the typed device number, the density and the two system ticks, and show what
    // is stored for input that is not a plain number.
    void storedValues_data() {
        QTest::addColumn<QString>("deviceId");
        QTest::addColumn<QString>("dpi");
        QTest::addColumn<bool>("android");
        QTest::addColumn<bool>("ios");
        QTest::addColumn<bool>("orderSerialTicked");
        QTest::addColumn<QString>("device");    // ID|USERNAME|Password|RegID|DPI|UseLastPrice|DownloadType
        QTest::addColumn<QString>("settings");  // Lang|WebService|SendAfter|NotificationCode|OS|Change|ShowInvoice|ShowPayment|DPI|ShowReturns|OrderSerial
        // The first ten Settings columns, the same for all rows here; the text ends in a bar so
        // that OrderSerial can be appended. It holds the opposite of its box: ticked gives 0,
        // unticked gives 1.
        const QString fixed = QStringLiteral("0||0||1|0|0|0|160|0|");
        // 12.7 is stored as 12. The last device column is DownloadType: 1 for iOS alone.
        QTest::newRow("a fraction is dropped, only iOS") << "12.7" << "240" << false << true << false
                                                         << "12||||240|0|1" << fixed + "1";
        // With neither system ticked DownloadType is 1 as well. An empty density stays empty in
        // DeviceInfo instead of turning into 0.
        QTest::newRow("letters give 0, neither ticked") << "abc" << "" << false << false << true
                                                        << "0|||||0|1" << fixed + "0";
        QTest::newRow("empty device number, only Android") << "" << "160" << true << false << false
                                                           << "0||||160|0|2" << fixed + "1";
        // Blanks are trimmed, so 42 is stored. With both systems ticked Android decides, and
        // DownloadType is 2.
        QTest::newRow("blanks around, both ticked") << " 42 " << "0" << true << true << true
                                                    << "42||||0|0|2" << fixed + "0";
    }
    void storedValues() {
        QFETCH(QString, deviceId);
        QFETCH(QString, dpi);
        QFETCH(bool, android);
        QFETCH(bool, ios);
        QFETCH(bool, orderSerialTicked);
        QFETCH(QString, device);
        QFETCH(QString, settings);
        DeviceSettings::Form f = filled();
        f.deviceId = deviceId;
        f.dpi = dpi;
        f.opAndroid = android;
        f.opIOS = ios;
        f.settings["OrderSerial"] = orderSerialTicked;
        QString error;
        QVERIFY2(DeviceSettings::save(Connection::sqlConnection, f, &error), qPrintable(error));
        QCOMPARE(rows("SELECT ID, USERNAME, Password, RegID, DPI, UseLastPrice, DownloadType FROM DeviceInfo"),
                 device);
        QCOMPARE(rows("SELECT Lang, WebService, SendAfter, NotificationCode, OS, Change, ShowInvoice, "
                      "ShowPayment, DPI, ShowReturns, OrderSerial FROM Settings"),
                 settings);
        // The joined text cannot show types. ID has to be an integer even when letters were typed,
        // and USERNAME an empty string rather than NULL.
        QCOMPARE(rows("SELECT typeof(ID), typeof(USERNAME) FROM DeviceInfo"), QString("integer|text"));
        // An empty text converts to 0, which is also what the reader has to give when no density
        // is stored.
        QCOMPARE(CustomRuntimeDPIProvider::storedDensity(Storage::databasePath()), dpi.toDouble());
    }

    // Two ways to fail: a trigger that aborts a statement inside the save, and a density that is
    // refused. The column told is compared only where trigger is empty; with a trigger the test
    // looks for the word refused, which both trigger messages contain.
    void failedSaveKeepsTheFormerRows_data() {
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<QString>("dpi");
        QTest::addColumn<QString>("told");  // without a trigger
        QTest::newRow("settings insert aborts")
            << "CREATE TRIGGER t BEFORE INSERT ON Settings BEGIN SELECT RAISE(ABORT, 'settings refused'); END"
            << "240" << "";
        QTest::newRow("rights update aborts")
            << "CREATE TRIGGER t BEFORE UPDATE ON SalesManGeneralSettings BEGIN SELECT RAISE(ABORT, 'rights refused'); END"
            << "240" << "";
        QTest::newRow("a density of letters") << "" << "high" << DeviceSettings::DensityMessage;
        QTest::newRow("1600 typed for 160") << "" << "1600" << DeviceSettings::densityRangeMessage();
        // The leading blank must not turn this into the message for letters: it is dropped, and 16
        // is then judged as a number outside the range.
        QTest::newRow("16 typed for 160") << "" << " 16" << DeviceSettings::densityRangeMessage();
    }
    void failedSaveKeepsTheFormerRows() {
        QFETCH(QString, trigger);
        QFETCH(QString, dpi);
        QFETCH(QString, told);
        QVERIFY(sql("INSERT INTO DeviceInfo (ID, USERNAME, Password, WSDl) VALUES (3, '3', 'x', 'old')"));
        QVERIFY(sql("INSERT INTO Settings (Lang, Aging2) VALUES (5, 1)"));
        // SQLite fires an UPDATE trigger once per changed row, so without this row the trigger on
        // the rights table would not abort anything.
        QVERIFY(sql("INSERT INTO SalesManGeneralSettings (ModifyPrice) VALUES (0)"));
        if (!trigger.isEmpty()) QVERIFY(m_file->exec(trigger));
        // A snapshot of all columns of the three tables. Comparing it whole after the save also
        // catches a change in a column that no other check names.
        const QString before = rows("SELECT * FROM DeviceInfo") + "/" + rows("SELECT * FROM Settings") + "/" +
                               rows("SELECT * FROM SalesManGeneralSettings");

        DbAdmin *v = open();
        QCOMPARE(v->TXtDeviceId->text(), QString("3"));
        // The new device number and the ticked right would change DeviceInfo and the rights table,
        // so a save that got halfway would show in the comparison.
        v->TXtDeviceId->setText("9");
        v->TXtDeviceId0->setText(dpi);
        v->CkMod->setChecked(true);
        QTest::mouseClick(v->CmdSave, Qt::LeftButton);
        QCOMPARE(m_nav->names().last(), QString("DbAdmin"));  // stays
        QVERIFY(!v->Lbl->text().isEmpty());
        // A fixed message can be compared exactly, while the database's error may carry more than
        // the trigger's own text, hence contains.
        if (trigger.isEmpty()) QCOMPARE(v->Lbl->text(), told);
        else QVERIFY2(v->Lbl->text().contains("refused"), qPrintable(v->Lbl->text()));
        QCOMPARE(rows("SELECT * FROM DeviceInfo") + "/" + rows("SELECT * FROM Settings") + "/" +
                     rows("SELECT * FROM SalesManGeneralSettings"),
                 before);
    }

    void screenShowsStoredValuesAndSaves() {
        // Two device rows with different values: the screen has to show those of ID 5, and the
        // save leaves that one row.
        QVERIFY(sql("INSERT INTO DeviceInfo (ID, WSDl, DPI, DownloadType, ExportFile) VALUES (1, 'a', 0, 1, 0), "
                    "(5, 'http://x/Service.asmx?WSDL', 200, 2, 1)"));
        // No Settings row: its boxes keep their initial state and the save makes the row.
        QVERIFY(sql("INSERT INTO SalesManGeneralSettings (ModifyPrice, AddNewCustomers) VALUES (1, 1)"));
        DbAdmin *v = open();
        QCOMPARE(v->TXtDeviceId->text(), QString("5"));
        QCOMPARE(v->TxtWDSl->text(), QString("http://x/Service.asmx?WSDL"));
        QCOMPARE(v->TXtDeviceId0->text(), QString("200"));
        // A stored DownloadType of 2 ticks Android, the reverse of what the save writes for it.
        QVERIFY(v->OpAndriod->isChecked() && !v->OpIOS->isChecked());
        QVERIFY(v->box("ckex")->isChecked());
        QVERIFY(!v->box("ckDelete")->isChecked());
        QVERIFY(v->CkMod->isChecked() && v->CkNewCust->isChecked());
        QVERIFY(v->Lbl->text().isEmpty());

        v->box("CkAging2")->setChecked(true);
        v->box("CkOrderSerial")->setChecked(true);
        QTest::mouseClick(v->CmdSave, Qt::LeftButton);
        // A successful save leaves the screen and the password view below it, so HomeStandIn is
        // all that remains.
        QCOMPARE(m_nav->names(), QStringList({"HomeStandIn"}));
        QCOMPARE(rows("SELECT ID, WSDl, DPI, DownloadType, ExportFile FROM DeviceInfo"),
                 QString("5|http://x/Service.asmx?WSDL|200|2|1"));
        // The ticked CkOrderSerial is stored as 0, since that column holds the opposite of its
        // box; CkAging2 is stored as ticked.
        QCOMPARE(rows("SELECT Aging2, OrderSerial FROM Settings"), QString("1|0"));
    }

    // A NULL density or VAT must appear as an empty box, not as 0, and an empty density must pass
    // the check that refuses letters and values out of range.
    void nullColumnsShowEmptyAndSaveBack() {
        QVERIFY(sql("INSERT INTO DeviceInfo (ID, WSDl, DPI) VALUES (3, NULL, NULL)"));
        QVERIFY(sql("INSERT INTO Settings (ListViewCount, VAT) VALUES (NULL, NULL)"));
        DbAdmin *v = open();
        QCOMPARE(v->TXtDeviceId0->text(), QString());
        QCOMPARE(v->TxtWDSl->text(), QString());
        QCOMPARE(v->TxtVat->text(), QString());
        QTest::mouseClick(v->CmdSave, Qt::LeftButton);
        QVERIFY2(v->Lbl->text().isEmpty(), qPrintable(v->Lbl->text()));
        QCOMPARE(rows("SELECT ID, WSDl, DPI FROM DeviceInfo"), QString("3||"));
        QCOMPARE(CustomRuntimeDPIProvider::storedDensity(Storage::databasePath()), 0.0);
    }

    void failedReadsAreTold() {
        QVERIFY(sql("DROP TABLE Settings"));
        QVERIFY(sql("DROP TABLE SalesManGeneralSettings"));
        DbAdmin *v = open();
        // Each table that cannot be read adds one line to the label, so a first failure does not
        // hide the second.
        QCOMPARE(v->Lbl->text().split('\n').size(), 2);
        QVERIFY(v->Lbl->text().contains("Settings"));
    }

    void presetsFillTheAddressOnly() {
        QSettings s(Storage::settingsFile(), QSettings::IniFormat);
        s.setValue("Admin/DemoHost", "demo.example.com");
        // sync writes the file at once, so that the screen opened next finds the host in it.
        s.sync();
        DbAdmin *v = open();
        QCOMPARE(v->presets().size(), 3);
        QCOMPARE(v->presets().at(0).URL, QString("http://localhost/LumarestWS/Service.asmx?WSDL"));
        QCOMPARE(v->presets().at(1).Name, QString("LocalIP"));
        QVERIFY(v->presets().at(1).URL.endsWith("/LumarestWS/Service.asmx?WSDL"));
        QCOMPARE(v->presets().at(2).Name, QString("Quox"));
        QCOMPARE(v->presets().at(2).URL, QString("http://demo.example.com/VendrolixDemo/Service.asmx?WSDL"));
        // Emitting the signal stands for a tap on the third row and does not depend on where the
        // row is drawn.
        emit v->Lst->clicked(v->Lst->model()->index(2, 0));
        QCOMPARE(v->TxtWDSl->text(), v->presets().at(2).URL);
        QTest::mouseClick(v->CmdHome, Qt::LeftButton);
        // Choosing a preset changes the text box and nothing else. Leaving through Home stores
        // nothing, so DeviceInfo is still empty.
        QCOMPARE(rows("SELECT count(*) FROM DeviceInfo"), QString("0"));

        QFile::remove(Storage::settingsFile());
        QCOMPARE(DeviceSettings::presets({}).size(), 2);  // no demonstration host built in
    }

    void maintenanceButtonOpensMaintenance() {
        DbAdmin *v = open();
        QTest::mouseClick(v->CmdMaintenance, Qt::LeftButton);
        QCOMPARE(m_nav->names().last(), QString("SqlOperations"));
    }
};

// Supplies main with the application object that widgets need. The class is declared in a source
// file, so the moc output is included below.
QTEST_MAIN(TstDeviceSettings)
#include "tst_devicesettings.moc"
