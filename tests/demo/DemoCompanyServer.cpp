/*
 * Builds a sample package for one device, puts it in the fake server's folder and gives the
 * service's operations their answers. The constructor settles the options, listens, writes dataset
 * and package, and registers the replies last, since one of them carries the finished package's
 * size; a failure on the way leaves a reason in m_error and stops there. Saved orders enter m_held
 * under a normalised key, and the later sent and unposted questions are answered from that set.
 * The remaining methods turn the same options, port and hash into what a user or script must
 * enter, so the printed text agrees with what the server expects.
 */
#include "DemoCompanyServer.h"

#include "MasterDataPackageBuilder.h"
#include "core/PasswordHash.h"
#include "core/service/Service.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {
using Reply = FakeCompanyServer::Reply;
using Request = FakeCompanyServer::Request;

// Printable ASCII without blanks, quotes or the characters an INI file treats specially.
QString randomText(int length) {
    static const char alphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789-_.";
    QString out;
    // The array's size counts its closing NUL, and bounded() excludes its upper limit, so with the
    // 1 taken off the NUL can't be drawn. A length of 0 gives an empty text.
    for (int i = 0; i < length; ++i)
        out += QLatin1Char(alphabet[QRandomGenerator::system()->bounded(int(sizeof(alphabet) - 1))]);
    return out;
}

// The children of the root named `row`, each as the texts of its own child elements. Read
// here on its own rather than with the client's reader, so that the two check each other.
QList<QHash<QString, QString>> rowsOf(const QString &text, const QString &row) {
    QList<QHash<QString, QString>> rows;
    // Trimmed because an XML declaration may not follow blanks. Empty or non-XML text has no root
    // and gives no rows; text that breaks off later keeps what was read up to there.
    QXmlStreamReader xml(text.trimmed());
    if (!xml.readNextStartElement()) return rows;
    while (xml.readNextStartElement()) {
        if (xml.name() != row) {
            // Without the skip the next read would descend into this element, and a nested element
            // called `row` would be taken for a row of the root.
            xml.skipCurrentElement();
            continue;
        }
        QHash<QString, QString> fields;
        while (xml.readNextStartElement()) {
            const QString name = xml.name().toString();
            // Markup nested in a field adds its text to the value instead of raising a parse
            // error. A field name that occurs twice in a row keeps its last value.
            fields.insert(name, xml.readElementText(QXmlStreamReader::IncludeChildElements));
        }
        rows << fields;
    }
    return rows;
}

// A dataset answer: one element per row under <NewDataSet>, one child per field.
QString dataSet(const QString &row, const QList<QList<std::pair<QString, QString>>> &rows) {
    // The fields are lists of pairs rather than a hash so that they are written in the given
    // order. The writer escapes the values, and no rows at all still give a well-formed, empty
    // NewDataSet.
    QString out;
    QXmlStreamWriter w(&out);
    w.writeStartElement(QStringLiteral("NewDataSet"));
    for (const auto &fields : rows) {
        w.writeStartElement(row);
        for (const auto &[name, value] : fields) w.writeTextElement(name, value);
        w.writeEndElement();
    }
    w.writeEndElement();
    return out;
}

// Codes compare as numbers where they are numbers: "7" and "7.0" name one document.
QString codeKey(const QString &code) {
    bool ok = false;
    const double v = code.trimmed().toDouble(&ok);
    // 17 significant digits keep different doubles apart, where the default 6 would merge long
    // codes such as 1234567 and 1234568. "7.0" gives "7"; a code that is no number, like "A-7",
    // stays as trimmed text.
    return ok ? QString::number(v, 'g', 17) : code.trimmed();
}

// Strings are quoted with inner quotes doubled, so O'Neil becomes 'O''Neil'. Other types go out
// bare, which lets a number reach SQLite as a number rather than as text.
QString sqlLiteral(const QVariant &v) {
    if (v.typeId() == QMetaType::QString) return u'\'' + v.toString().replace(u'\'', QStringLiteral("''")) + u'\'';
    return v.toString();
}

QString insertText(const QString &table, const QVariantMap &row) {
    QStringList names, values;
    // Names and values are gathered in one pass, so the nth value belongs to the nth column; the
    // map yields them sorted by key.
    for (auto it = row.cbegin(); it != row.cend(); ++it) {
        names << it.key();
        values << sqlLiteral(it.value());
    }
    // One arg() call with three texts replaces in a single pass, so a %1 or %2 inside a value
    // stays as it is. Chained calls would fill it.
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(table, names.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
}

// The back-office statement of an account: the opening balance, two invoices and a payment
// within the asked period, with the running balance.
QString statement(const QString &account, const QString &from, const QString &to) {
    QDate first = QDate::fromString(from, Qt::ISODate), last = QDate::fromString(to, Qt::ISODate);
    // The end is settled first because the start is checked against it. A missing end becomes
    // today; a missing start, or one after the end, becomes 30 days before the end.
    if (!last.isValid()) last = QDate::currentDate();
    if (!first.isValid() || first > last) first = last.addDays(-30);
    const qint64 span = qMax<qint64>(1, first.daysTo(last));
    struct Line {
        const char *code, *type, *note;
        double debit, credit;
        qint64 day;
    };
    // The days rise from line to line, as the running balance needs. A span of 30 puts them on
    // days 0, 10, 15 and 30, with balances 250, 370.5, 170.5 and 256.75.
    const Line lines[] = {{"0", "رصيد افتتاحي", "رصيد سابق", 250, 0, 0},
                          {"501", "فاتورة", "فاتورة مبيعات", 120.5, 0, span / 3},
                          {"77", "سند قبض", "دفعة نقدية", 0, 200, span / 2},
                          {"514", "فاتورة", "فاتورة مبيعات", 86.25, 0, span}};
    QList<QList<std::pair<QString, QString>>> rows;
    double balance = 0;
    for (const Line &l : lines) {
        balance += l.debit - l.credit;
        // The side of a line without an amount goes out empty rather than as 0. The running
        // balance travels in the field named start_date.
        rows.append({{QStringLiteral("code"), QString::fromLatin1(l.code)},
                     {QStringLiteral("type"), QString::fromUtf8(l.type)},
                     {QStringLiteral("date"), first.addDays(l.day).toString(Qt::ISODate)},
                     {QStringLiteral("debit"), l.debit ? QString::number(l.debit) : QString()},
                     {QStringLiteral("credit"), l.credit ? QString::number(l.credit) : QString()},
                     {QStringLiteral("note"), QString::fromUtf8(l.note) + QStringLiteral(" - ") + account},
                     {QStringLiteral("start_date"), QString::number(balance)}});
    }
    return dataSet(QStringLiteral("Table1"), rows);
}
}  // namespace

DemoCompanyServer::DemoCompanyServer(Options options, QObject *parent)
    : QObject(parent), m_options(std::move(options)) {
    // Random texts are stored back into the options, so that package, replies, configuration lines
    // and hints all use the same ones.
    if (m_options.pass.isEmpty()) m_options.pass = randomText(23);
    if (m_options.password.isEmpty()) m_options.password = randomText(8);
    FakeCompanyServer::Shape shape;
    // The folder is part of the served address, which the road test compares with the address the
    // third device settings preset fills in; change the two together.
    shape.folder = QStringLiteral("VendrolixDemo");
    m_server = std::make_unique<FakeCompanyServer>(shape, m_options.port);
    if (!m_server->isListening()) {
        m_error = QStringLiteral("cannot listen on 127.0.0.1:%1").arg(m_options.port);
        return;
    }
    // An item count of 0 or less, which is also what unreadable command line text turns into,
    // becomes 1. The road test expects customers under each of 14 route entries, hence the
    // minimum: 300 items give 60 customers and 900 price rows, 50 items give 14 customers, not 10.
    m_sizes.items = qMax(1, m_options.items);
    m_sizes.customers = qMax(14, m_sizes.items / 5);
    m_sizes.priceRows = m_sizes.items * 3;
    const QString dataset = m_work.filePath(QStringLiteral("data.xml"));
    {
        // The inner block closes the file, and so flushes it, before the package builder opens it
        // by its path.
        QFile out(dataset);
        if (!out.open(QIODevice::WriteOnly)) {
            m_error = QStringLiteral("the sample dataset could not be written: %1").arg(out.errorString());
            return;
        }
        SampleMasterData::write(&out, m_sizes, m_options.password);
    }
    // The package is named after the device number, 12.zip for device 12.
    const QString package = m_server->folderPath() + QStringLiteral("/%1.zip").arg(m_options.device);
    if (!MasterDataPackageBuilder::packageFile(package, m_options.device, dataset)) {
        m_error = QStringLiteral("the sample package could not be written");
        return;
    }
    m_packageSize = QFileInfo(package).size();
    m_accessHash = PasswordHash::hash(m_options.accessCode);
    // Last, because the download reply copies the package size when it is registered.
    script();
}

DemoCompanyServer::~DemoCompanyServer() = default;

QString DemoCompanyServer::wsdl() const { return m_server->wsdlUrl().toString(); }
QString DemoCompanyServer::demoHost() const { return QStringLiteral("127.0.0.1:%1").arg(m_server->port()); }

QString DemoCompanyServer::documentKey(const QString &type, const QString &code) {
    // Saving and looking up both build their keys here, so a changed format stays consistent
    // between them: " O" with "7.0" gives "O/7".
    return type.trimmed() + u'/' + codeKey(code);
}

bool DemoCompanyServer::holds(const QString &type, const QString &code) const {
    return m_held.contains(documentKey(type, code));
}

void DemoCompanyServer::script() {
    FakeCompanyServer &s = *m_server;
    // Whatever has no answer of its own succeeds with an empty text.
    s.setFallbackReply(Reply::result(QString()));

    const int device = m_options.device;
    // Copies for the reply below, which therefore keeps answering with the values of this moment.
    const QString pass = m_options.pass, size = QString::number(m_packageSize);
    s.setReplyFunction(QStringLiteral("GetFileDowanlod4"), [=](const Request &r) {
        const QStringList v = r.values();
        // The number is compared as text, so "012" isn't device 12. A value absent from the
        // request reads as empty and ends in a fault as well.
        if (v.value(0) != QString::number(device)) return Reply::fault(QStringLiteral("No package for device %1.").arg(v.value(0)));
        if (v.value(1) != pass) return Reply::fault(QStringLiteral("The download pass string is wrong."));
        return Reply::result(size);
    });

    // A document is held once it arrived; the sent check and the unposted question answer by it.
    s.setReplyFunction(QStringLiteral("SaveOrdersNew"), [this](const Request &r) {
        // The first request value is itself an XML text. A document sent again falls on its
        // existing key, so heldCount() doesn't grow.
        for (const auto &order : rowsOf(r.values().value(0), QStringLiteral("Order")))
            m_held.insert(documentKey(order.value(QStringLiteral("Type")), order.value(QStringLiteral("Code"))));
        return Reply::result(QStringLiteral("1"));
    });
    s.setReplyFunction(QStringLiteral("CheckSent"), [this](const Request &r) {
        QList<QList<std::pair<QString, QString>>> held;
        for (const auto &order : rowsOf(r.values().value(0), QStringLiteral("Order"))) {
            const QString type = order.value(QStringLiteral("Type")), code = order.value(QStringLiteral("Code"));
            // Type and code go back as the client wrote them, not as the normalised key, so it
            // gets "7.0" back if it asked about "7.0".
            if (holds(type, code)) held.append({{QStringLiteral("Type"), type}, {QStringLiteral("Code"), code}});
        }
        return Reply::result(dataSet(QStringLiteral("ReturnTB"), held));
    });
    s.setReplyFunction(QStringLiteral("GetUnPostedOrders"), [this](const Request &r) {
        QList<QList<std::pair<QString, QString>>> missing;
        for (const auto &order : rowsOf(r.values().value(0), QStringLiteral("Order"))) {
            const QString type = order.value(QStringLiteral("Type")), code = order.value(QStringLiteral("Code"));
            // The reverse of CheckSent: with O/7 held, a question about O/7 and O/8 returns code 8
            // alone.
            if (!holds(type, code)) missing.append({{QStringLiteral("Code"), code}});
        }
        return Reply::result(dataSet(QStringLiteral("Order"), missing));
    });
    // One warehouse, the package's own: the photo uploads choose it at once.
    s.setReply(QStringLiteral("GetAllWarehouse"),
               Reply::result(dataSet(QStringLiteral("Table"), {{{QStringLiteral("Code"), QStringLiteral("1")},
                                                                {QStringLiteral("Name"), QStringLiteral("المستودع الرئيسي")}}})));
    s.setReplyFunction(QStringLiteral("GetItemQTY"), [](const Request &r) {
        bool ok = false;
        const double code = r.values().value(0).toDouble(&ok);
        // A code written with decimals is cut to its whole part, "101.0" to 101; one that is no
        // number has a stock of 0.
        return Reply::result(QString::number(ok ? SampleMasterData::stock(int(code)) : 0));
    });
    s.setReplyFunction(QStringLiteral("GetStatmentShamel"), [](const Request &r) {
        const QStringList v = r.values();
        // Value 0 is the account, 5 and 6 are the ends of the period. The values between them
        // don't affect the answer, and absent dates take the defaults of statement().
        return Reply::result(statement(v.value(0), v.value(5), v.value(6)));
    });
    s.setReplyFunction(QStringLiteral("SaveNewCustomers"), [](const Request &r) {
        QList<QList<std::pair<QString, QString>>> taken;
        for (const auto &customer : rowsOf(r.values().value(0), QStringLiteral("Customer")))
            taken.append({{QStringLiteral("Code"), customer.value(QStringLiteral("Code"))}});
        return Reply::result(dataSet(QStringLiteral("Customer"), taken));
    });
    // What these operations send is not kept either; they get a "1" where the fallback would give
    // an empty text.
    for (const char *op : {"UpdatePublish", "SaveImages", "SaveImagesLoyality", "SaveDailyActivity", "SaveItemQTY",
                           "SaveMonthlyTarget", "SaveFinalMonthlyTarget", "EmpltyMe", "SaveHTML", "GetMaxPublish"})
        s.setReply(QString::fromLatin1(op), Reply::result(QStringLiteral("1")));
}

DeviceSettings::Form DemoCompanyServer::deviceSettings() const {
    DeviceSettings::Form f;
    f.deviceId = QString::number(m_options.device);
    // Index 2 is the preset that the hints tell the user to tap and the road test clicks. Passing
    // demoHost() puts the actual port into its address, also when a free one was picked.
    f.wsdl = DeviceSettings::presets(demoHost()).value(2).URL;
    f.listViewCount = QStringLiteral("2");
    f.catalogCount = QStringLiteral("3");
    return f;
}

QString DemoCompanyServer::configText() const {
    // The quotes keep the hash whole for an INI reader such as QSettings, which would otherwise
    // split at a comma or stop at a semicolon. The pass string stands bare, which the alphabet of
    // randomText() allows.
    return QStringLiteral("[General]\nMissingDeviceUserName=setup\n\n[Download]\nPassString=%1\n\n"
                          "[Admin]\nAccessCode=\"%2\"\nDemoHost=%3\n")
        .arg(m_options.pass, m_accessHash, demoHost());
}

QStringList DemoCompanyServer::settingsStatements() const {
    const DeviceSettings::Form f = deviceSettings();
    // Each delete has to run before its insert, so that the table ends with exactly one row
    // however often the statements are run.
    return {QStringLiteral("DELETE FROM DeviceInfo"), insertText(QStringLiteral("DeviceInfo"), DeviceSettings::deviceRow(f)),
            QStringLiteral("DELETE FROM Settings"), insertText(QStringLiteral("Settings"), DeviceSettings::settingsRow(f))};
}

QString DemoCompanyServer::sqliteCommand(const QString &databasePath) const {
    // The statements form one double-quoted shell argument; their own text literals use single
    // quotes and so don't end it.
    return QStringLiteral("sqlite3 '%1' \"%2\"").arg(databasePath, settingsStatements().join(QStringLiteral("; ")));
}

QString DemoCompanyServer::hints(const QString &configPath, const QString &databasePath) const {
    const DeviceSettings::Form f = deviceSettings();
    QStringList lines = configText().split(u'\n');
    // The text ends in a newline, so the split leaves an empty last entry. Blank lines stay
    // unindented, and joining brings the final newline back.
    for (QString &line : lines)
        if (!line.isEmpty()) line.prepend(QStringLiteral("    "));
    const QString config = lines.join(u'\n');
    // Each arg() fills the lowest placeholders still open, so the calls must follow the numbering:
    // port %1, address %2, device %3, the three texts %4 to %6, the counts and size %7 to %10, the
    // rest %11 to %15. A new placeholder in the middle shifts all later ones.
    return QStringLiteral(
               "Vendrolix demo company server, listening on 127.0.0.1:%1 only.\n\n"
               "  Service address (WSDL):  %2\n"
               "  Device number:           %3\n"
               "  Download pass string:    %4\n"
               "  Access code:             %5\n"
               "  Login after download:    user %3, password %6\n"
               "  Sample package:          %7 items, %8 customers, %9 price rows (%10 bytes)\n\n"
               "The README's \"Try it\", from step 2 on (step 1 started this server):\n\n"
               "2. Put these lines into %11:\n\n%12\n"
               "3. In another terminal scripts/run, type setup as the user name with an empty password and press \"دخول\".\n"
               "4. The home menu's settings button \"الإعدادات\": type the access code %5 and press \"فتح الإعدادات\".\n"
               "   In the device settings type the device number %3 into \"رقم الجهاز\", tap the preset \"Quox\"\n"
               "   (it puts %2 into \"عنوان الخادم\"),\n"
               "   type %13 into \"صفوف الأصناف\" and %14 into \"أعمدة الأصناف\", and press \"حفظ\".\n"
               "5. \"تحميل البيانات\" on the home menu, then its button \"تحميل البيانات\"; the log ends in \"تمت العملية بنجاح\".\n"
               "6. From the next start on, log in as %3 with the password %6.\n\n"
               "For scripts, step 4 without the screen (the rows its save writes), once the database exists:\n\n"
               "  %15\n\nCtrl-C stops the server.\n")
        .arg(m_server->port())
        .arg(wsdl())
        .arg(m_options.device)
        .arg(m_options.pass, m_options.accessCode, m_options.password)
        .arg(m_sizes.items)
        .arg(m_sizes.customers)
        .arg(m_sizes.priceRows)
        .arg(m_packageSize)
        .arg(configPath, config, f.listViewCount, f.catalogCount, sqliteCommand(databasePath));
}
