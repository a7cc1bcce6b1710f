/*
 * Feeds a table view with the receipt lines handed over through setLines, working out each cell's
 * text on request. captions(), the column count of 8 and the cases in data() share one column
 * order, and DueDateColumn names case 4 of it, so a column has to move in all of them together.
 */
#include "receipts/ReceiptLinesModel.h"

#include "core/Text.h"

QStringList ReceiptLinesModel::captions() {
    return {QString(),
            QStringLiteral("المبلغ"),
            QStringLiteral("النوع"),
            QStringLiteral("رقم الشيك"),
            QStringLiteral("الاستحقاق"),
            QStringLiteral("البنك"),
            QStringLiteral("الفرع"),
            QStringLiteral("الحساب")};
}

void ReceiptLinesModel::setLines(const QList<TblTrans> &lines) {
    beginResetModel();
    m_lines = lines;
    endResetModel();
}

int ReceiptLinesModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_lines.size());
}

int ReceiptLinesModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : 8; }

QVariant ReceiptLinesModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= m_lines.size()) return {};
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole) return {};
    const TblTrans &t = m_lines.at(index.row());
    // Payment type 2 is a cheque; any other value shows as cash and leaves the cheque number
    // blank.
    const bool cheque = t.PaymentType == 2;
    switch (index.column()) {
    // The left-to-right mark keeps sign and digits in order inside right-to-left text.
    case 1: return QString(QChar(0x200E)) + NumberText(t.Amount);
    case 2: return cheque ? QStringLiteral("شيك") : QStringLiteral("نقدي");
    case 3: return cheque ? QString::number(t.CheqNo) : QString();
    case 4: return t.DueDate;
    case 5: return t.Bank;
    case 6: return t.Branch;
    case 7: return t.BankAccountCode;
    default: return {};
    }
}
