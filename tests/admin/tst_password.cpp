// The access-code screen: the code from the settings file, the numbering and company labels,
// the density, printer and tile-layout saves, and the printer test label.
#include "DbStorageFile.h"
#include "admin/DeviceSettings.h"
#include "admin/Password.h"
#include "admin/PrinterTestLabel.h"
#include "core/Connection.h"
#include "core/CustomRuntimeDPIProvider.h"
#include "core/PasswordHash.h"
#include "core/Sql.h"
#include "core/database/BuildDB.h"
#include "core/print/PrintTarget.h"
#include "platform/MobileServices.h"
#include "platform/Navigator.h"
#include "platform/PrinterBridgeRecording.h"
#include "platform/Storage.h"
#include "platform/ViewRegistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSqlRecord>
#include "platform/Device.h"

#include <QtTest>

namespace {
// A Qt message handler is a plain function pointer and cannot capture anything, so the messages
// have to be collected in a variable outside the test class.
QStringList g_log;
void keepMessage(QtMsgType, const QMessageLogContext &, const QString &message) { g_log << message; }

// Expands the compressed hexadecimal rows of a ^GFA field back into rows of hex digits.
QStringList expandRows(const QString &data, int hexPerRow) {
    // Reads the data character by character with a pending repeat count. 'G' to 'Y' add 1 to 19,
    // 'g' to 'z' add 20 to 400 in steps of 20, and the sums build up: "gH0" is 20 + 2, so 22
    // zeros. A comma fills the rest of the row with 0, an exclamation mark with F, and a colon
    // repeats the previous row. A colon therefore needs a finished row before it.
    QStringList rows;
    QString row;
    int count = 0;
    const auto put = [&](QChar c, int n) {
        // A run ends at the row's edge, so a count that is too large does not spill into the next
        // row. A full row is stored at once, and a comma right after it produces a whole row of
        // zeros.
        for (int i = 0; i < n && row.size() < hexPerRow; ++i) row += c;
        if (row.size() == hexPerRow) {
            rows << row;
            row.clear();
        }
    };
    for (QChar c : data) {
        if (c >= QLatin1Char('G') && c <= QLatin1Char('Y')) count += c.unicode() - u'G' + 1;
        else if (c >= QLatin1Char('g') && c <= QLatin1Char('z')) count += (c.unicode() - u'g' + 1) * 20;
        else if (c == QLatin1Char(',')) put(QLatin1Char('0'), hexPerRow - int(row.size()));
        else if (c == QLatin1Char('!')) put(QLatin1Char('F'), hexPerRow - int(row.size()));
        else if (c == QLatin1Char(':')) rows << rows.last();
        else {
            // A digit without a count stands for itself once. The count has to go back to 0 here,
            // or it would be added to that of the next run.
            put(c, count ? count : 1);
            count = 0;
        }
    }
    return rows;
}
}  // namespace

// Each test gets a freshly built database and Navigator, prepares rows or the settings file, and
// then opens the Password screen. The labels are filled while the screen opens, so the data has to
// be written before open(). After a click the tests look at the database, the names of the open
// views, the recorded dialogs or the recorded print jobs.
class TstPassword : public QObject {
    Q_OBJECT

    std::unique_ptr<DbStorageFile> m_file;
    std::unique_ptr<Navigator> m_nav;

    bool sql(const char *statement) { return m_file->exec(QString::fromUtf8(statement)); }
    QVariant scalar(const char *statement) {
        return Sql::scalar(Connection::sqlConnection, QString::fromUtf8(statement));
    }
    Password *open() {
        m_nav->pushView(QStringLiteral("NewHomeStandIn"));
        auto *p = qobject_cast<Password *>(m_nav->pushView(QStringLiteral("Password")));
        Q_ASSERT(p);
        return p;
    }
    // Starts from a deleted file, so no earlier entry remains. An invalid QVariant leaves the
    // entry out, while an empty string is valid and gets written: "no setting" and "an empty
    // setting" are two different cases. sync() writes the file before the screen reads it.
    static void writeAccessCode(const QVariant &hash) {
        QFile::remove(Storage::settingsFile());
        QSettings s(Storage::settingsFile(), QSettings::IniFormat);
        if (hash.isValid()) s.setValue(QStringLiteral("Admin/AccessCode"), hash);
        s.sync();
    }

private slots:
    void initTestCase() {
        // A tablet large enough for every density the table saves.
        Device::overrideScreenResolution(QSize(2560, 1600));
        ViewRegistry::add(QStringLiteral("NewHomeStandIn"), [] { return new View; });
        ViewRegistry::add(QStringLiteral("UnPosted"), [] { return new View; });
    }
    void init() {
        m_file = std::make_unique<DbStorageFile>();
        BuildDB::run();
        m_nav = std::make_unique<Navigator>();
        Navigator::setMain(m_nav.get());
    }
    // The views go first, then the database. The settings file lies outside that database and has
    // to be removed separately, otherwise an access code would carry over to the next test.
    void cleanup() {
        m_nav.reset();
        m_file.reset();
        QFile::remove(Storage::settingsFile());
    }

    void accessCode_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QVariant>("setting");  // invalid: no entry
        QTest::addColumn<bool>("opens");
        const QString hash = PasswordHash::hash(QStringLiteral("4821"));
        QTest::newRow("the code") << "4821" << QVariant(hash) << true;
        // Blanks are not trimmed: the code 4821 with one before or after it is a different code.
        QTest::newRow("a trailing blank") << "4821 " << QVariant(hash) << false;
        QTest::newRow("a leading blank") << " 4821" << QVariant(hash) << false;
        QTest::newRow("empty") << "" << QVariant(hash) << false;
        QTest::newRow("wrong") << "4822" << QVariant(hash) << false;
        // Typing the stored hash must not open the screen, so the typed text cannot simply be
        // compared with the setting.
        QTest::newRow("the hash text itself") << hash << QVariant(hash) << false;
        QTest::newRow("no setting") << "4821" << QVariant() << false;
        // Here the box and the setting are equal, both empty, and the screen still has to stay
        // closed.
        QTest::newRow("an empty setting, empty box") << "" << QVariant(QString()) << false;
        // A code stored unhashed does not count as valid, even when exactly the same text is
        // typed.
        QTest::newRow("a setting in the clear") << "4821" << QVariant("4821") << false;
    }
    void accessCode() {
        QFETCH(QString, typed);
        QFETCH(QVariant, setting);
        QFETCH(bool, opens);
        writeAccessCode(setting);
        Password *p = open();
        QCOMPARE(p->TxtPass->echoMode(), QLineEdit::Password);
        p->TxtPass->setText(typed);
        g_log.clear();
        // The handler is in place only around the click, and the previous one returns before the
        // first check. A failing QCOMPARE leaves the function at once and would otherwise leave
        // the handler installed.
        const auto previous = qInstallMessageHandler(keepMessage);
        QTest::mouseClick(p->CmdOpen, Qt::LeftButton);
        qInstallMessageHandler(previous);
        QCOMPARE(m_nav->names().last(), opens ? QString("DbAdmin") : QString("Password"));
        // The box is emptied whether or not the code was right.
        QVERIFY(p->TxtPass->text().isEmpty());
        // The typed code may not appear in a log message. An empty input is left out because
        // contains("") is true for any line.
        if (!typed.isEmpty())
            for (const QString &line : std::as_const(g_log)) QVERIFY2(!line.contains(typed), qPrintable(line));
        QCOMPARE(scalar("SELECT count(*) FROM DeviceInfo").toInt(), 0);  // nothing stored
    }

    void activationShowsCompanyAndNumbers_data() {
        QTest::addColumn<QStringList>("setup");
        QTest::addColumn<QStringList>("labels");  // company, VAT, printer, order, receipt, from, to
        // No receipt and no range: no next receipt number either, shown as the range shows.
        QTest::newRow("nothing stored") << QStringList{}
                                        << QStringList{"", "", "", "", "null", "null", "null"};
        // Without a first number the next receipt number is "null" too, although the upper end,
        // 200, is known.
        QTest::newRow("a range without its first number")
            << QStringList{"INSERT INTO SalesManGeneralSettings (ReceiptFrm, ReceiptTo) VALUES (NULL, 200)"}
            << QStringList{"", "", "", "", "null", "null", "200"};
        // With no orders or receipts stored, the numbering starts one above the base: 700000 gives
        // 700001, and the range start 100 gives 101. A NULL VAT number of an existing company
        // shows as "null", while without a company row the label stays empty.
        QTest::newRow("a device without orders")
            << QStringList{"CREATE TABLE OrderSerial (Code INTEGER)", "INSERT INTO OrderSerial VALUES (700000)",
                           "INSERT INTO Company (Name, VATNumber, Printer) VALUES ('شركة', NULL, 'AA:BB')",
                           "INSERT INTO SalesManGeneralSettings (ReceiptFrm, ReceiptTo) VALUES (100, 200)"}
            << QStringList{"شركة", "null", "AA:BB", "700001", "101", "100", "200"};
        // Here the stored documents decide: the highest order is 700004, so 700005 is next, and
        // the low order 9 does not pull it down. Receipt 150 of type 'P' leads to 151.
        QTest::newRow("orders and receipts stored")
            << QStringList{"CREATE TABLE OrderSerial (Code INTEGER)", "INSERT INTO OrderSerial VALUES (700000)",
                           "INSERT INTO Header (Code, Type) VALUES (700004, 'O'), (9, 'O'), (150, 'P')",
                           "INSERT INTO SalesManGeneralSettings (ReceiptFrm, ReceiptTo) VALUES (100, 200)"}
            << QStringList{"", "", "", "700005", "151", "100", "200"};
    }
    void activationShowsCompanyAndNumbers() {
        QFETCH(QStringList, setup);
        QFETCH(QStringList, labels);
        for (const QString &s : setup) QVERIFY2(m_file->exec(s), qPrintable(s));
        Password *p = open();
        // Has to follow the same order as the labels column of the data: company, VAT, printer,
        // order, receipt, from, to.
        const QStringList shown{p->TxtComapnyCode->text(), p->TxtVatNumber->text(), p->TXtPrinter->text(),
                                p->OrderNumber->text(),    p->RCurrent->text(),     p->RFrom->text(),
                                p->RTo->text()};
        QCOMPARE(shown, labels);
        QCOMPARE(p->DPI->text(), PasswordActionsText());
    }

    void gridButtons_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        // Creates nine rows, Cmd11 to Cmd33. The row name equals the object name of the button
        // that gridButtons() looks for.
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= 3; ++c)
                QTest::addRow("Cmd%d%d", r, c) << r << c;
    }
    void gridButtons() {
        QFETCH(int, rows);
        QFETCH(int, columns);
        // Two rows with different old values show that the save reaches all rows of Settings.
        // Cmd23 has to turn 9/9 and 8/8 into "2/3 2/3".
        QVERIFY(sql("INSERT INTO Settings (ListViewCount, CatalogLisyView) VALUES (9, 9), (8, 8)"));
        Password *p = open();
        QPushButton *b = p->findChild<QPushButton *>(QStringLiteral("Cmd%1%2").arg(rows).arg(columns));
        QVERIFY(b);
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(scalar("SELECT group_concat(ListViewCount || '/' || CatalogLisyView, ' ') FROM Settings").toString(),
                 QStringLiteral("%1/%2 %1/%2").arg(rows).arg(columns));
    }

    // On a fresh database Settings, Company and DeviceInfo are empty. The three saves change
    // existing rows only, so the sum of the row counts stays 0.
    void savesAddNoRow() {
        Password *p = open();
        QTest::mouseClick(p->grid(2, 3), Qt::LeftButton);
        p->TXtPrinter->setText("AA:BB");
        QTest::mouseClick(p->CmdSavePrinter, Qt::LeftButton);
        p->TXtDPI->setText("240");
        QTest::mouseClick(p->CmdSaveDPI, Qt::LeftButton);
        QCOMPARE(scalar("SELECT (SELECT count(*) FROM Settings) + (SELECT count(*) FROM Company) + "
                        "(SELECT count(*) FROM DeviceInfo)").toInt(), 0);
    }

    void densitySave_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("stored");
        QTest::addColumn<bool>("refused");  // a trigger refuses the update
        QTest::addColumn<QString>("told");  // the alert's message, empty: none
        const QString notNumber = DeviceSettings::DensityMessage;
        // Blank input counts as a choice, not a mistake: 0 is stored and stands for the automatic
        // density. Rows whose input is refused expect 200, the value stored before.
        QTest::newRow("empty: automatic") << "" << 0.0 << false << "";
        QTest::newRow("blanks: automatic") << "   " << 0.0 << false << "";
        QTest::newRow("a number") << "240" << 240.0 << false << "";
        QTest::newRow("letters store nothing") << "abc" << 200.0 << false << notNumber;
        QTest::newRow("a number and letters store nothing") << "240dpi" << 200.0 << false << notNumber;
        QTest::newRow("a refused save is told") << "240" << 200.0 << true << "تعذر حفظ الكثافة";
        // The next start would scale the login out of the window or beyond a finger.
        const QString range = DeviceSettings::densityRangeMessage();
        QTest::newRow("1600 typed for 160 stores nothing") << "1600" << 200.0 << false << range;
        QTest::newRow("16 typed for 160 stores nothing") << "16" << 200.0 << false << range;
        QTest::newRow("a negative density stores nothing") << "-160" << 200.0 << false << range;
        QTest::newRow("0: automatic") << "0" << 0.0 << false << "";
        // 320 is accepted on the 2560x1600 screen set in initTestCase(); densityFitsTheScreen_data
        // refuses the same number for 1920x1200.
        QTest::newRow("the highest in range") << "320" << 320.0 << false << "";
    }

    // The density box against the device's own screen: what keeps this screen and the login
    // within it is taken, a density that would push them out is refused.
    void densityFitsTheScreen_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("taken");
        QTest::newRow("1280x800 at 160") << QSize(1280, 800) << "160" << true;
        QTest::newRow("1280x800 at 120") << QSize(1280, 800) << "120" << true;
        QTest::newRow("1280x800 at 200") << QSize(1280, 800) << "200" << false;
        QTest::newRow("1280x800 at 240") << QSize(1280, 800) << "240" << false;
        // The tablet reports its sides swapped, and the result has to be the same as for 1280x800:
        // the bound may not depend on the order of width and height.
        QTest::newRow("reported upright, 800x1280 at 160") << QSize(800, 1280) << "160" << true;
        QTest::newRow("1920x1200 at 240") << QSize(1920, 1200) << "240" << true;
        QTest::newRow("1920x1200 at 320") << QSize(1920, 1200) << "320" << false;
        QTest::newRow("automatic on any screen") << QSize(1280, 800) << "0" << true;
    }
    void densityFitsTheScreen() {
        QFETCH(QSize, screen);
        QFETCH(QString, typed);
        QFETCH(bool, taken);
        Device::overrideScreenResolution(screen);
        QString error;
        const std::optional<double> dpi = DeviceSettings::typedDensity(typed, &error);
        // The message text depends on the current screen, so it has to be fetched before the size
        // is put back. The reset in turn comes before the checks, because a failing one would
        // leave the small screen in place for later tests.
        const QString range = DeviceSettings::densityRangeMessage();
        Device::overrideScreenResolution(QSize(2560, 1600));
        // Tests whether a value is present, not its size: the automatic density 0 is a taken input
        // as well.
        QCOMPARE(bool(dpi), taken);
        QCOMPARE(error, taken ? QString() : range);
        // The bounds are pinned as numbers for this screen only, 80 to 167. That agrees with the
        // rows above: 120 and 160 are taken, 200 and 240 refused.
        if (screen == QSize(1280, 800))
            QCOMPARE(range, QStringLiteral("الكثافة يجب أن تكون بين 80 و167، أو 0 أو فارغة للكثافة التلقائية"));
    }

    // The room the density bound keeps for the access-code screen.
    void accessCodeScreenFitsItsRoom() {
        Password *p = open();
        // If the screen grows beyond SettingRoom, for instance through a new button, the density
        // bound would let through values at which it no longer fits. The constant then has to grow
        // along with it.
        const QSize need = p->minimumSizeHint();
        QVERIFY2(need.width() <= CustomRuntimeDPIProvider::SettingRoom.width() &&
                     need.height() <= CustomRuntimeDPIProvider::SettingRoom.height(),
                 qPrintable(QStringLiteral("%1x%2").arg(need.width()).arg(need.height())));
    }
    void densitySave() {
        QFETCH(QString, typed);
        QFETCH(double, stored);
        QFETCH(bool, refused);
        QFETCH(QString, told);
        // Two rows with the same density: after the save both must hold one value, which the
        // DISTINCT count of 1 confirms.
        QVERIFY(sql("INSERT INTO DeviceInfo (ID, DPI) VALUES (7, 200), (7, 200)"));
        if (refused)
            QVERIFY(sql("CREATE TRIGGER KeepDpi BEFORE UPDATE ON DeviceInfo BEGIN SELECT RAISE(ABORT, 'kept'); END"));
        MobileServices::setResponder([](const MobileServices::Dialog &) { return true; });
        MobileServices::clearShownDialogs();
        Password *p = open();
        p->TXtDPI->setText(typed);
        QTest::mouseClick(p->CmdSaveDPI, Qt::LeftButton);
        // The dialogs are copied and the responder is emptied before the first check. cleanup() of
        // this class does not reset it, so a failing check would otherwise leave it set.
        const auto dialogs = MobileServices::shownDialogs();
        MobileServices::setResponder({});
        // Reads the value back through the function that takes the database path, not from the
        // text box, so only what was really saved counts.
        QCOMPARE(CustomRuntimeDPIProvider::storedDensity(Storage::databasePath()), stored);
        QCOMPARE(scalar("SELECT count(DISTINCT DPI) FROM DeviceInfo").toInt(), 1);
        QCOMPARE(dialogs.isEmpty() ? QString() : dialogs.last().message, told);
    }

    void printerSaveIsWhatThePrintsUse() {
        QVERIFY(sql("INSERT INTO Company (Name, Printer) VALUES ('a', 'old'), ('b', 'old')"));
        Password *p = open();
        QCOMPARE(p->TXtPrinter->text(), QString("old"));
        // The quote and the text after it have to be stored as part of the address. Both company
        // rows must then hold exactly this string, which works only if it is bound as a value.
        p->TXtPrinter->setText("00:11:22:33:44:55'; DROP TABLE Company; --");
        QTest::mouseClick(p->CmdSavePrinter, Qt::LeftButton);
        QCOMPARE(PrintTarget::companyPrinter(), QString("00:11:22:33:44:55'; DROP TABLE Company; --"));
        QCOMPARE(scalar("SELECT count(DISTINCT Printer) FROM Company").toInt(), 1);
    }

    void testLabelGoesToTheTypedAddress() {
        // The saved address differs from the typed one, so the job's target reveals which of them
        // was used. The PrinterSetup row serves the same purpose: its '^XX' must not turn up in
        // the test label.
        QVERIFY(sql("INSERT INTO Company (Name, Printer) VALUES ('a', 'SAVED:ADDRESS')"));
        QVERIFY(sql("INSERT INTO PrinterSetup (ZplImage, StartLine, CompanyInfo) VALUES ('^XX', 500, 1)"));
        RecordingPrinters printers;
        Password *p = open();
        p->TXtPrinter->setText("AA:BB:CC:DD:EE:FF");
        QTest::mouseClick(p->CmdTest, Qt::LeftButton);
        QCOMPARE(printers.log().jobs.size(), 1);
        const RecordingPrinters::Job job = printers.log().jobs.first();
        // The target is the typed address followed by "##00##00".
        QCOMPARE(job.target, QString("AA:BB:CC:DD:EE:FF##00##00"));

        const QString logo = PrinterTestLabel::logoField();
        const QString expected = QStringLiteral(
            " ^XA^LRN^CI0^XZ ^XA^MNN^LL1375^XZ^XA^JUS^XZ  ^XA^CWZ,E:TT0003M_.FNT^FS^XZ ^XA"
            " ^PA1,1,1,1^FS ^FX Enables Advanced Text ^FS%1 ^FO120,300^CI28^AZN,60,30^FD  Ostrevanic ^FS"
            "^FS ^XZ").arg(logo);
        QCOMPARE(job.zpl, expected);
        // The numbers follow from the picture: 288 dots are 36 bytes per row, and 93 rows make
        // 3348 bytes.
        QVERIFY(logo.startsWith("^FO50,50^GFA,3348,3348,36,"));
        QVERIFY(logo.endsWith("^FS"));

        p->TXtPrinter->clear();
        QTest::mouseClick(p->CmdTest, Qt::LeftButton);
        QCOMPARE(printers.log().jobs.size(), 1);  // an empty box sends nothing
    }

    // Unpacks the compressed field again and compares it dot by dot with the drawn picture, so an
    // error in the compression or in the bit order shows at the exact place.
    void logoDataIsTheDrawnLogo() {
        const QImage logo = PrinterTestLabel::logo();
        QCOMPARE(logo.size(), QSize(288, 93));
        QString data = PrinterTestLabel::logoField();
        data = data.mid(QStringLiteral("^FO50,50^GFA,3348,3348,36,").size());
        // Removes the closing "^FS", three characters, because expandRows() would take its letters
        // for digits or counts.
        data.chop(3);
        // 72 hex digits are 36 bytes, one row of 288 dots.
        const QStringList rows = expandRows(data, 72);
        QCOMPARE(rows.size(), 93);
        int black = 0;
        for (int y = 0; y < 93; ++y) {
            const QByteArray bytes = QByteArray::fromHex(rows.at(y).toLatin1());
            QCOMPARE(bytes.size(), 36);
            for (int x = 0; x < 288; ++x) {
                // The highest bit of a byte is its leftmost dot. For x = 10 this is byte 1 and the
                // mask 0x80 >> 2, that is 0x20. A set bit stands for a dark pixel, one with a gray
                // value below 128.
                const bool dot = bytes.at(x / 8) & (0x80 >> (x % 8));
                QCOMPARE(dot, qGray(logo.pixel(x, y)) < 128);
                black += dot;
            }
        }
        // A blank picture would match blank data dot by dot, so a minimum number of black dots is
        // required.
        QVERIFY(black > 500);  // something is drawn
        // 6696 is twice 3348, the length of the same data with two plain hex digits per byte.
        QVERIFY(data.size() < 6696);  // and it is compressed
    }

    void homeAndResend() {
        Password *p = open();
        QTest::mouseClick(p->CmdResend, Qt::LeftButton);
        QCOMPARE(m_nav->names(), QStringList({"NewHomeStandIn", "Password", "UnPosted"}));
        // Back to the Password screen, which stayed open underneath. Home then closes it, and only
        // the first view is left.
        m_nav->popView();
        QTest::mouseClick(p->CmdHome, Qt::LeftButton);
        QCOMPARE(m_nav->names(), QStringList({"NewHomeStandIn"}));
    }

private:
    // Works out the expected label from a new provider instead of a fixed number, because the
    // density depends on the machine that runs the tests.
    static QString PasswordActionsText() {
        return QString::number(CustomRuntimeDPIProvider().runtimeDPI());
    }
};

QTEST_MAIN(TstPassword)
#include "tst_password.moc"
