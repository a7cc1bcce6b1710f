#include "sync/MasterDataXml.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QXmlStreamReader>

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

// Column names repeat on every row: the spool holds each one's number in `names`.
void writeRow(QDataStream &out, const MasterDataXml::Row &row, QHash<QString, quint16> &numbers, QStringList &names) {
    out << quint32(row.columns.size());
    for (const auto &[name, text] : row.columns) {
        auto it = numbers.constFind(name);
        if (it == numbers.cend()) {
            it = numbers.insert(name, quint16(names.size()));
            names.append(name);
        }
        out << *it << text;
    }
}

bool readRow(QDataStream &in, MasterDataXml::Row &row, const QStringList &names) {
    quint32 n = 0;
    in >> n;
    row.columns.clear();
    row.columns.reserve(qsizetype(n));
    for (quint32 i = 0; i < n && in.status() == QDataStream::Ok; ++i) {
        quint16 number = 0;
        QByteArray text;
        in >> number >> text;
        row.columns.append({names.value(number), std::move(text)});
    }
    return in.status() == QDataStream::Ok;
}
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
    QHash<QString, quint16> numbers;

    QXmlStreamReader xml(&file);
    bool sawRoot = false;
    QString lastSection;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        sawRoot = true;
        // Every child of the root is one row.
        while (xml.readNextStartElement()) {
            const QString section = xml.name().toString();
            if (!known().contains(section)) {
                xml.skipCurrentElement();
                lastSection.clear();
                continue;
            }
            Row row;
            while (xml.readNextStartElement()) {
                QString name = xml.name().toString();
                row.columns.append({std::move(name), xml.readElementText(QXmlStreamReader::IncludeChildElements).toUtf8()});
            }
            if (xml.hasError()) break;
            ++data->m_counts[section];
            if (heldInMemory(section)) {
                data->m_held[section].append(std::move(row));
                continue;
            }
            QList<Run> &runs = data->m_runs[section];
            if (section != lastSection || runs.isEmpty()) runs.append({data->m_spool->pos(), 0});
            if (data->m_names.size() >= 0xFFFF) return fail(QStringLiteral("The dataset has too many column names."));
            writeRow(out, row, numbers, data->m_names);
            ++runs.last().count;
            lastSection = section;
        }
    }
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
    QDataStream in(&spool);
    in.setByteOrder(QDataStream::LittleEndian);
    Row r;
    for (const Run &run : runs) {
        if (!spool.seek(run.offset)) {
            if (error) *error = spool.errorString();
            return false;
        }
        in.resetStatus();
        for (qint64 i = 0; i < run.count; ++i) {
            if (!readRow(in, r, m_names)) {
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
