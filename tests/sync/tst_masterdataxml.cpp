// The dataset reader: rows by section in document order whatever the file's order, a check
// that refuses what is no well-formed document or declares a document type, and no clear
// password left in storage.
#include "MasterDataPackageBuilder.h"
#include "PeakMemory.h"
#include "sync/MasterDataXml.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The file is closed when f goes out of scope, so its bytes are flushed before a caller reads the
// returned path.
QString write(const QTemporaryDir &dir, const QByteArray &bytes) {
    const QString path = dir.filePath("data12.xml");
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
    return path;
}

// Keeps the order in which rows() gives the rows, so comparing the list checks order, count and
// text together.
QStringList values(const MasterDataXml &data, const QString &section, const QString &column) {
    QStringList out;
    for (const auto &r : data.rows(section)) out << r.value(column);
    return out;
}
}  // namespace

// Every test makes its own QTemporaryDir, so a directory listing shows only the dataset and what
// the reader put beside it. Qt Test runs a slot once per row of the slot with the same name plus
// _data.
class TstMasterDataXml : public QObject {
    Q_OBJECT
private slots:
    void sectionsInDocumentOrderWhereverTheyStand() {
        QTemporaryDir dir;
        // DtCustomer and DTItems rows are interleaved, behind a byte order mark, with mixed line
        // ends and a root of arbitrary name.
        const QString path = write(dir,
            "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<Anything>\r\n"
            "<DtCustomer><Insert>c1</Insert></DtCustomer>\r\n"
            "<DTItems><Code>1</Code><Insert>i1 &amp; &lt;x&gt;</Insert></DTItems>\n"
            "<Unknown><Insert>DROP TABLE Item</Insert></Unknown>\n"
            "<dtitems><Insert>wrong case</Insert></dtitems>\n"
            "<DtCustomer><Insert><![CDATA[c2 'بقالة']]></Insert></DtCustomer>\n"
            "<DTItems><Code>2</Code><Insert>i2</Insert><Insert>second Insert</Insert></DTItems>\n"
            "<BonosFamily><insert>lower</insert></BonosFamily>\n"
            "</Anything>");
        QString error;
        auto data = MasterDataXml::read(path, &error);
        QVERIFY2(data, qPrintable(error));
        // Two rows, not three: section names are case-sensitive, so dtitems does not count. The
        // first Insert of a row wins, so "second Insert" is not seen.
        QCOMPARE(values(*data, "DTItems", "Insert"), QStringList({"i1 & <x>", "i2"}));
        QCOMPARE(values(*data, "DTItems", "Code"), QStringList({"1", "2"}));
        QCOMPARE(values(*data, "DtCustomer", "Insert"), QStringList({"c1", "c2 'بقالة'"}));
        QCOMPARE(values(*data, "BonosFamily", "insert"), QStringList({"lower"}));
        // Column names are case-sensitive too: the row has insert but no Insert.
        QVERIFY(!data->rows("BonosFamily").first().has("Insert"));
        QCOMPARE(data->rowCount("DTItems"), 2);
        QCOMPARE(data->rowCount("Quox"), 0);
        // This section does stand in the document, unlike Quox, yet its row is not kept.
        QCOMPARE(data->rowCount("Unknown"), 0);
        // A consumer may stop early.
        int seen = 0;
        // The first call makes seen 1, and 1 < 1 is false, so the walk ends there and forEachRow
        // returns false. The second row is never handed over.
        QVERIFY(!data->forEachRow("DTItems", [&](const MasterDataXml::Row &) { return ++seen < 1; }));
        QCOMPARE(seen, 1);
    }

    void aColumnsTextIsAllTheTextWithin() {
        QTemporaryDir dir;
        // Note collects a, b and c through the nested elements, skips the comment, then adds d,
        // the character U+1F600, e from the CDATA and the ampersand.
        const QString path = write(dir,
            "<r><DtRemarks><Code>1</Code><Name></Name><Empty/><Note>a<b>b<i>c</i></b><!--x-->d&#x1F600;<![CDATA[e]]>&amp;"
            "</Note><Blank><![CDATA[]]></Blank></DtRemarks></r>");
        QString error;
        auto data = MasterDataXml::read(path, &error);
        QVERIFY2(data, qPrintable(error));
        const auto rows = data->rows("DtRemarks");
        QCOMPARE(rows.size(), 1);
        // The literal is split before e because e is a hex digit and would otherwise be read as
        // part of the \x80 escape.
        QCOMPARE(rows.first().value("Note"), QString::fromUtf8("abcd\xF0\x9F\x98\x80" "e&"));
        // An element without text has a null text, as the reader's element text is: a mapped
        // column of it binds as the reader gave it.
        for (const char *column : {"Name", "Empty", "Blank"}) {
            // has() tells an empty column from an absent one, which the null text alone would not
            // show.
            QVERIFY2(rows.first().has(column), column);
            QVERIFY2(rows.first().utf8(column).isNull(), column);
        }
    }

    void refusesWhatIsNoWellFormedDocument_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("no element") << QByteArray("<?xml version=\"1.0\"?>");
        // A complete row comes before the cut, so a good beginning must not be enough to accept
        // the file.
        QTest::newRow("cut short") << QByteArray("<r><DTItems><Insert>x</Insert></DTItems><DTItems>");
        QTest::newRow("crossed tags") << QByteArray("<r><DTItems><Insert>x</DTItems></Insert></r>");
        QTest::newRow("two roots") << QByteArray("<r></r><r></r>");
        QTest::newRow("not XML") << QByteArray("PK\x03\x04 binary");
    }
    void refusesWhatIsNoWellFormedDocument() {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        QString error;
        QVERIFY(!MasterDataXml::read(write(dir, bytes), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!MasterDataXml::read(dir.filePath("missing.xml"), &error));
        // Nothing of the attempt is left beside the dataset.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"data12.xml"}));
    }

    // A declared entity would expand where it is used: 25,000 uses of 4,000 letters make a
    // name of 100,000,000 characters out of a few kilobytes; an external one stands for a file.
    void refusesADocumentType_data() {
        QTest::addColumn<QByteArray>("bytes");
        // The uses take 3 x 25,000 = 75,000 bytes in the file.
        const QByteArray uses = QByteArray("&a;").repeated(25000);
        QTest::newRow("one entity used many times")
            << "<?xml version=\"1.0\" encoding=\"utf-8\"?><!DOCTYPE r [<!ENTITY a \"" + QByteArray(4000, 'A') +
                   "\">]><r><DtWareHouse><Code>1</Code><Name>" + uses + "</Name></DtWareHouse></r>";
        // A row has already been read when this declaration comes, so looking only ahead of the
        // root element would miss it.
        QTest::newRow("declared inside the root")
            << "<r><DtWareHouse><Code>1</Code></DtWareHouse><!DOCTYPE r [<!ENTITY a \"" + QByteArray(4000, 'A') +
                   "\">]><DtRemarks><Code>1</Code><Name>" + uses + "</Name></DtRemarks></r>";
        QTest::newRow("inside a held section")
            << "<r><DtPassword><!DOCTYPE r [<!ENTITY a \"" + QByteArray(4000, 'A') + "\">]><Password>" + uses +
                   "</Password></DtPassword></r>";
        QTest::newRow("external entity")
            << QByteArray("<!DOCTYPE r [<!ENTITY disk SYSTEM \"file:///etc/hostname\">]>"
                          "<r><DtWareHouse><Code>1</Code><Name>A&disk;B</Name></DtWareHouse></r>");
        // Nothing could expand here: the declaration itself is refused, not just its entities.
        QTest::newRow("no entity at all") << QByteArray("<!DOCTYPE r><r><DtWareHouse><Code>1</Code></DtWareHouse></r>");
    }
    void refusesADocumentType() {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = write(dir, bytes);
        // Created after the dataset is built and written, so that the growth is that of the read.
        const PeakMemory::Growth growth;
        QString error;
        QVERIFY(!MasterDataXml::read(path, &error));
        // The message must name DOCTYPE, so a refusal for some other parse error does not pass.
        QVERIFY2(error.contains("DOCTYPE"), qPrintable(error));
        // The limit is 32 MB. The expanded name alone would need about 200 MB, as QString takes
        // two bytes for each of its 100,000,000 characters.
        QVERIFY2(growth.kb() < 32 * 1024, qPrintable(QString::number(growth.kb())));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"data12.xml"}));
    }

    void thePasswordNeverReachesStorage() {
        QTemporaryDir dir;
        MasterDataPackageBuilder b;
        b.row("DtPassword", {{"Name", "rep"}, {"Password", "Uniq-Pa55word"}});
        // These rows give the reader ordinary data to store beside the password row.
        for (int i = 0; i < 3; ++i) b.insert("DtItemQty", QStringLiteral("INSERT INTO ItemQTY VALUES ('%1', 1)").arg(i));
        const QString path = write(dir, b.xml());
        auto data = MasterDataXml::read(path);
        QVERIFY(data);
        // The password must still be readable through the data object, although it may not be
        // stored.
        QCOMPARE(values(*data, "DtPassword", "Password"), QStringList({"Uniq-Pa55word"}));
        QCOMPARE(data->rowCount("DtItemQty"), 3);
        // The dataset itself holds the clear password, so it has to go before the directory is
        // searched.
        QFile::remove(path);
        // Whatever the spool left in the directory holds no trace of the password.
        for (const QString &name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden)) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray bytes = f.readAll();
            QVERIFY(!bytes.contains("Uniq-Pa55word"));
            // Text stored as UTF-16 has a zero byte between these letters, which the byte search
            // above would not match. Hence the second search, over size / 2 code units.
            QVERIFY(!QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData()), bytes.size() / 2)
                         .contains("Uniq-Pa55word"));
        }
        QCOMPARE(data->rowCount("DtItemQty"), 3);
        QCOMPARE(data->rows("DtItemQty").size(), 3);
        // Destroying the data must remove whatever it spooled. With the dataset already deleted,
        // the directory is then empty.
        data.reset();
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
};

// No GUI is needed, so this runs without a display. The moc include below is required because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TstMasterDataXml)
#include "tst_masterdataxml.moc"
