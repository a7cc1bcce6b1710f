#include "sync/MasterDataXml.h"

#include "core/XmlGuard.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringEncoder>
#include <QtEndian>
#include <cstring>

namespace {
// Rows that must not be written to storage: the login pair arrives in the clear.
bool heldInMemory(const QString &section) { return section == u"DtPassword"; }

const QSet<QString> &known() {
    static const QSet<QString> set = [] {
        QSet<QString> s;
        for (const QString &n : MasterDataXml::sections()) s.insert(n);
        return s;
    }();
    return set;
}

// A row as the spool keeps it: its column count, then for each column the number of its name
// in `names` and its UTF-8 text, as QDataStream writes a quint16 and a QByteArray (a null text
// apart from an empty one). Built in one reused buffer, without a Row for each row: the rows of
// a section have the same columns in the same order, so the last row's numbers are tried first.
class RowWriter {
public:
    RowWriter(QDataStream &out, QStringList &names) : m_out(out), m_names(names) {}

    void begin() {
        m_count = 0;
        m_row.truncate(0);
    }
    // The next column's name; false when the spool has no number left for a new name.
    bool name(QStringView name) {
        quint16 number;
        if (m_count < m_last.size() && m_names.at(m_last.at(m_count)) == name) {
            number = m_last.at(m_count);
        } else {
            auto it = m_numbers.constFind(name.toString());
            if (it == m_numbers.cend()) {
                if (m_names.size() >= 0xFFFF) return false;
                it = m_numbers.insert(name.toString(), quint16(m_names.size()));
                m_names.append(name.toString());
            }
            number = *it;
            m_last.resize(m_count);
            m_last.append(number);
        }
        ++m_count;
        append(qToLittleEndian(number));
        return true;
    }
    // A column's text arrives in pieces (text, entities, CDATA, the texts of child elements);
    // none at all is a null text, as the reader's own element text would be.
    void beginText() {
        m_encoder.resetState();
        m_textAt = m_row.size();
        append(quint32(0));
    }
    void appendText(QStringView text) {
        if (text.isEmpty()) return;
        const qsizetype at = m_row.size();
        m_row.resize(at + m_encoder.requiredSpace(text.size()));
        char *end = m_encoder.appendToBuffer(m_row.data() + at, text);
        m_row.truncate(end - m_row.constData());
    }
    void endText() {
        const qsizetype size = m_row.size() - m_textAt - qsizetype(sizeof(quint32));
        const quint32 length = qToLittleEndian(size == 0 ? quint32(0xFFFFFFFF) : quint32(size));
        std::memcpy(m_row.data() + m_textAt, &length, sizeof length);
    }
    void end() {
        const quint32 n = qToLittleEndian(quint32(m_count));
        m_out.writeRawData(reinterpret_cast<const char *>(&n), sizeof n);
        m_out.writeRawData(m_row.constData(), int(m_row.size()));
    }

private:
    template <typename T> void append(T value) { m_row.append(reinterpret_cast<const char *>(&value), sizeof value); }

    QDataStream &m_out;
    QStringList &m_names;
    QHash<QString, quint16> m_numbers;
    QList<quint16> m_last;  // the numbers of the last row's columns
    qsizetype m_count = 0;
    qsizetype m_textAt = 0;
    QByteArray m_row;
    // Keeps a surrogate pair whole should the reader hand it over in two pieces.
    QStringEncoder m_encoder{QStringEncoder::Utf8};
};

// Reads the spool's rows back as RowWriter wrote them, from blocks of the file rather than
// field by field through a stream.
class RowReader {
public:
    RowReader(QIODevice &spool, const QStringList &names) : m_spool(spool), m_names(names) {}

    bool seek(qint64 offset) {
        m_buffer.truncate(0);
        m_at = 0;
        return m_spool.seek(offset);
    }
    bool read(MasterDataXml::Row &row) {
        quint32 n = 0;
        if (!take(&n)) return false;
        row.columns.clear();
        row.columns.reserve(qMin<qsizetype>(n, 64));
        for (quint32 i = 0; i < n; ++i) {
            quint16 number = 0;
            quint32 length = 0;
            if (!take(&number) || !take(&length)) return false;
            QByteArray text;
            if (length != 0xFFFFFFFF) {
                if (!fill(length)) return false;
                text = QByteArray(m_buffer.constData() + m_at, qsizetype(length));
                m_at += length;
            }
            row.columns.append({m_names.value(number), std::move(text)});
        }
        return true;
    }

private:
    template <typename T> bool take(T *value) {
        if (!fill(sizeof(T))) return false;
        std::memcpy(value, m_buffer.constData() + m_at, sizeof(T));
        *value = qFromLittleEndian(*value);
        m_at += sizeof(T);
        return true;
    }
    bool fill(qsizetype need) {
        if (m_buffer.size() - m_at >= need) return true;
        m_buffer.remove(0, m_at);
        m_at = 0;
        // A length past the file's end is a damaged spool, not a reason to allocate.
        if (need - m_buffer.size() > m_spool.bytesAvailable()) return false;
        while (m_buffer.size() < need) {
            const qsizetype at = m_buffer.size();
            const qsizetype want = qMax<qsizetype>(need - at, 1 << 16);
            m_buffer.resize(at + want);
            const qint64 got = m_spool.read(m_buffer.data() + at, want);
            m_buffer.resize(at + qMax<qint64>(got, 0));
            if (got <= 0) return false;
        }
        return true;
    }

    QIODevice &m_spool;
    const QStringList &m_names;
    QByteArray m_buffer;
    qsizetype m_at = 0;
};
}  // namespace

bool MasterDataXml::Row::has(const QString &name) const {
    for (const auto &c : columns)
        if (c.first == name) return true;
    return false;
}

QByteArray MasterDataXml::Row::utf8(const QString &name) const {
    for (const auto &c : columns)
        if (c.first == name) return c.second;
    return {};
}

QString MasterDataXml::Row::value(const QString &name) const { return QString::fromUtf8(utf8(name)); }

const QStringList &MasterDataXml::sections() {
    static const QStringList all = {
        "DTItems", "DtItemTargets", "DtCustomer", "CustomerSettings", "ItemSerialsX", "DtPriceList",
        "Aging2", "DtStatment", "DTDetailedStatement", "AccountBalances", "AccountCheques", "ChequeTrans",
        "Aging", "DtOrders", "CustomerTarget", "DTStatement2", "DtCategories", "DtManiFacturer",
        "DtWareHouse", "DtRemarks", "DtItemQty", "DtPaymentMethod", "DtCameraTypes", "DtBonuses",
        "BonosesCategoryException", "BonosFamily", "CompositItemHeader", "CompositItemTrans",
        "DtSalesManGeneralSettings", "DtSalesManGeneral", "DTUserOptions", "MonthDays", "DTCurrency",
        "DtPassword", "SalesManItemTargetS", "NewSalesManTarget", "ComplexOfferHeader",
        "ComplexOfferLeft", "ComplexOfferRight", "Banks", "MonthlySalesHeader", "MonthlySalesTrans",
        "Company", "DTBlackListX", "NewCustomerTarget", "PrinterSetup", "DTRattingtx",
        "DtLoyalityHeader", "DtLoyalityTrans", "DtLoyalityBonos", "Quox"};
    return all;
}

MasterDataXml::~MasterDataXml() = default;

std::unique_ptr<MasterDataXml> MasterDataXml::read(const QString &path, QString *error) {
    auto fail = [error](const QString &text) {
        if (error) *error = text;
        return std::unique_ptr<MasterDataXml>();
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("The dataset %1 cannot be read: %2").arg(QFileInfo(path).fileName(), file.errorString()));

    std::unique_ptr<MasterDataXml> data(new MasterDataXml);
    data->m_spool = std::make_unique<QTemporaryFile>(
        QDir(QFileInfo(path).absolutePath()).filePath(QStringLiteral("dataset-XXXXXX.spool")));
    if (!data->m_spool->open()) return fail(QStringLiteral("No room for the dataset's rows: %1").arg(data->m_spool->errorString()));
    QDataStream out(data->m_spool.get());
    out.setByteOrder(QDataStream::LittleEndian);  // no swapping on the devices we run on
    RowWriter writer(out, data->m_names);

    QXmlStreamReader xml(&file);
    bool sawRoot = false;
    QString lastSection;
    while (!xml.atEnd()) {
        XmlGuard::readNext(xml);
        if (!xml.isStartElement()) continue;
        sawRoot = true;
        // Every child of the root is one row.
        while (XmlGuard::readNextStartElement(xml)) {
            // Rows of one section mostly follow one another: their name is made once.
            const QString section = xml.name() == lastSection ? lastSection : xml.name().toString();
            if (section != lastSection && !known().contains(section)) {
                XmlGuard::skipCurrentElement(xml);
                lastSection.clear();
                continue;
            }
            if (heldInMemory(section)) {
                Row row;
                while (XmlGuard::readNextStartElement(xml)) {
                    QString name = xml.name().toString();
                    row.columns.append({std::move(name), XmlGuard::readElementText(xml, QXmlStreamReader::IncludeChildElements).toUtf8()});
                }
                if (xml.hasError()) break;
                ++data->m_counts[section];
                data->m_held[section].append(std::move(row));
                continue;
            }
            const qint64 at = data->m_spool->pos();
            writer.begin();
            while (XmlGuard::readNextStartElement(xml)) {
                if (!writer.name(xml.name())) return fail(QStringLiteral("The dataset has too many column names."));
                // The column's whole text, child elements' included, encoded piece by piece
                // without building it as a string first.
                writer.beginText();
                for (int depth = 1; depth > 0 && !xml.hasError();) {
                    switch (XmlGuard::readNext(xml)) {
                    case QXmlStreamReader::Characters:
                    case QXmlStreamReader::EntityReference:
                        writer.appendText(xml.text());
                        break;
                    case QXmlStreamReader::StartElement:
                        ++depth;
                        break;
                    case QXmlStreamReader::EndElement:
                        --depth;
                        break;
                    default:
                        break;
                    }
                }
                writer.endText();
            }
            if (xml.hasError()) break;
            ++data->m_counts[section];
            QList<Run> &runs = data->m_runs[section];
            if (section != lastSection || runs.isEmpty()) runs.append({at, 0});
            writer.end();
            ++runs.last().count;
            lastSection = section;
        }
    }
    if (XmlGuard::refused(xml))
        return fail(QStringLiteral("The dataset is refused (line %1): %2").arg(xml.lineNumber()).arg(xml.errorString()));
    if (xml.hasError())
        return fail(QStringLiteral("The dataset is no well-formed XML (line %1): %2")
                        .arg(xml.lineNumber())
                        .arg(xml.errorString()));
    if (!sawRoot) return fail(QStringLiteral("The dataset holds no XML document."));
    if (out.status() != QDataStream::Ok || !data->m_spool->flush())
        return fail(QStringLiteral("The dataset's rows could not be kept: %1").arg(data->m_spool->errorString()));
    return data;
}

qint64 MasterDataXml::rowCount(const QString &section) const { return m_counts.value(section); }

bool MasterDataXml::forEachRow(const QString &section, const std::function<bool(const Row &)> &row,
                               QString *error) const {
    if (auto held = m_held.constFind(section); held != m_held.cend()) {
        for (const Row &r : *held)
            if (!row(r)) return false;
        return true;
    }
    const QList<Run> runs = m_runs.value(section);
    if (runs.isEmpty()) return true;
    // Read back through the same file object: asking for its name would give the (otherwise
    // unnamed) spool a name in the directory.
    QTemporaryFile &spool = *m_spool;
    RowReader in(spool, m_names);
    Row r;
    for (const Run &run : runs) {
        if (!in.seek(run.offset)) {
            if (error) *error = spool.errorString();
            return false;
        }
        for (qint64 i = 0; i < run.count; ++i) {
            if (!in.read(r)) {
                if (error) *error = QStringLiteral("The dataset's rows could not be read back.");
                return false;
            }
            if (!row(r)) return false;
        }
    }
    return true;
}

QList<MasterDataXml::Row> MasterDataXml::rows(const QString &section) const {
    QList<Row> out;
    forEachRow(section, [&out](const Row &r) {
        out.append(r);
        return true;
    });
    return out;
}
