#include "counting/CountingEntry.h"

#include "core/Connection.h"
#include "core/DocumentKinds.h"
#include "core/Order.h"
#include "core/database/ConfigTables.h"
#include "counting/CountingLists.h"
#include "promotions/PromotionRules.h"

#include <algorithm>
#include <numeric>
#include <cmath>

namespace {
const QString kEmptyIcon = QStringLiteral("assets/empty.png");
}

CountingEntry::CountingEntry(Screen screen, QObject *parent)
    : QObject(parent), m_screen(screen), m_entry(options()) {
    m_entry.setRows(&m_rows);
    // A refreshed row takes the icon of the quantity written into it; rows without a line
    // keep theirs.
    connect(&m_rows, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex &a, const QModelIndex &b) {
        for (int r = a.row(); r <= b.row() && r < m_empty.size(); ++r) m_empty[r] = icon(m_rows.record(r).Qty);
    });
}

EntryOptions CountingEntry::options() {
    EntryOptions o;
    o.decimals = 2;
    o.secondPass = false;
    o.rules = &PromotionRules::older();
    o.balanceCheck = [](const ItemEntry &e, double balance) {
        return e.document().Hdr.Type == typeLetter(DocumentType::Count) || e.CheQTY(balance);
    };
    return o;
}

void CountingEntry::activate() {
    m_entry.Code = 0;
    m_entry.CurIndex = m_entry.CurrSelectIndex = -1;
    Clicks = 0;
    EntryPanel &p = m_entry.panel;
    const auto rights = ConfigTables::readSalesManGeneralSettings(m_entry.db());
    m_entry.AllowPrices = p.priceEnabled = !rights.hasRow() || rights.ModifyPrice.value_or(1) != 0;
    m_entry.AllowBonos = m_entry.AllowDiscount = true;
    OPP = std::isnan(Connection::OPP) ? 0 : Connection::OPP;
    m_rows.clear();
    m_empty.clear();
}

bool CountingEntry::list(const ItemLists::Query &query, bool keepOnEmpty) {
    QList<ItemRecord> found;
    if (!CountingLists::read(m_entry.db(), query, &found)) return false;
    if (found.isEmpty() && keepOnEmpty) return false;
    m_empty = QStringList(found.size(), kEmptyIcon);
    m_rows.setRows(found);
    emit listed();
    return !found.isEmpty();
}

bool CountingEntry::display(double code) {
    Header &hdr = m_entry.document().Hdr;
    if (hdr.CustomerPL.isNull()) hdr.CustomerPL = QStringLiteral("0");
    const auto q = CountingLists::build(code == 0 ? CountingLists::List::All : CountingLists::List::Category, OPP, hdr,
                                        code, Clicks);
    const bool shown = list(q, true);
    if (shown) ++Clicks;
    m_entry.Total();
    return shown;
}

void CountingEntry::allItems() {
    display(0);
    Clicks = 0;
}

void CountingEntry::search(const QString &text) {
    if (text.size() <= 2) return;
    list(CountingLists::build(CountingLists::List::Search, OPP, m_entry.document().Hdr, text), false);
    m_entry.Total();
}

void CountingEntry::manufacturer(double code) {
    list(CountingLists::build(CountingLists::List::Manufacturer, OPP, m_entry.document().Hdr, code), false);
}

void CountingEntry::sort(Sort order) {
    QList<int> at(m_rows.size());
    std::iota(at.begin(), at.end(), 0);
    auto byName = [this](int a, int b) { return m_rows.record(a).ItemName < m_rows.record(b).ItemName; };
    auto byCode = [this](int a, int b) { return m_rows.record(a).ItemCode < m_rows.record(b).ItemCode; };
    switch (order) {
    case Sort::NameUp: std::stable_sort(at.begin(), at.end(), byName); break;
    case Sort::NameDown: std::stable_sort(at.begin(), at.end(), [&](int a, int b) { return byName(b, a); }); break;
    case Sort::CodeUp: std::stable_sort(at.begin(), at.end(), byCode); break;
    case Sort::CodeDown: std::stable_sort(at.begin(), at.end(), [&](int a, int b) { return byCode(b, a); }); break;
    }
    QList<ItemRecord> records;
    QStringList empty;
    for (int r : at) {
        ItemRecord rec = m_rows.record(r);
        records << rec;
        empty << m_empty.value(r, kEmptyIcon);
    }
    m_rows.setRows(records);
    m_empty = empty;
    m_entry.CurIndex = -1;  // the tapped row moved: the next change waits for a tap
    emit listed();
}

void CountingEntry::tap(int row) {
    m_entry.tapItem(row);
    if (m_screen == Screen::Quantities && !m_entry.panel.txtName.isEmpty()) m_entry.CurrSelectIndex = -1;
}

void CountingEntry::mark(int mark) {
    m_entry.panel.TxtQtyZ = QString::number(mark);
    m_entry.AddItem(m_entry.Code);
}

QString CountingEntry::icon(double qty) {
    if (qty == 1) return QStringLiteral("assets/iok.png");
    if (qty == 2) return QStringLiteral("assets/bullet_ball_glass_yellow.png");
    if (qty == 3) return QStringLiteral("assets/ino.png");
    return kEmptyIcon;
}

double CountingEntry::shownQty(int row) const {
    if (row < 0 || row >= m_rows.size()) return 0;
    const StockList &lines = m_entry.document().Stock;
    const int at = lines.indexOfItem(m_rows.record(row).ItemCode);
    return at < 0 ? 0 : lines.at(at).QTY;
}
