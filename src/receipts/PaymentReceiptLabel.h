#pragma once
// The ZPL receipt voucher, built from a plain snapshot of the receipt so that the first
// print, its copy and an archive reprint of the same receipt differ only where they must:
// the mark, the date and the time (and, for a reprint, where a few fields stand).

#include <QList>
#include <QString>

struct TblTrans;
namespace ConfigTables { struct PrinterSetup; }

struct PaymentReceiptLabelData {
    // PrinterSetup
    QString zplImage;
    int startLine = 320;
    bool companyInfo = false;
    QString footer;  // PaymentFooterText
    // Company
    QString companyName, vatNumber, salesManName;

    QString mark;    // "الأصل" or "نسخة"
    QString number;  // the receipt number, digits only
    QString externalCode, customerName;
    struct Line {
        double amount = 0;
        int paymentType = 1;  // 1 cash, 2 cheque
        QString bank;
        qint64 chequeNo = 0;
        QString dueDate;      // as the line holds it
    };
    QList<Line> lines;
    double total = 0;
    bool discountRow = false;  // only a receipt printed from the entry screen, while ticked
    QString discountText;      // the stored discount's text
    QString remarks;
    QString currencyName;
    QString date, time;
};

namespace PaymentReceiptLabel {

inline const QString Original = QStringLiteral("الأصل");
inline const QString Copy = QStringLiteral("نسخة");

enum class Form {
    Receipt,  // printed from the receipt screen
    Reprint,  // printed again from the receipts archive: title, mark and cheque cell moved
};

// A snapshot holding the printer's settings and the company's names, for the receipt's own fields.
PaymentReceiptLabelData dataFor(const ConfigTables::PrinterSetup &printer, const QString &companyName,
                                const QString &vatNumber, const QString &salesManName);
PaymentReceiptLabelData::Line lineOf(const TblTrans &line);

// Label length in dots: 1000 + 45 per line + 5 x 75, whatever rows are optional.
int labelLength(int lines);

QString build(const PaymentReceiptLabelData &data, Form form = Form::Receipt);

// Builds the label and hands it to the printer at `printer` as a receipt job (target
// printer "##" number "##P"). An empty address prints nothing. Returns whether a job went out.
bool print(const PaymentReceiptLabelData &data, const QString &printer, Form form = Form::Receipt);

}  // namespace PaymentReceiptLabel
