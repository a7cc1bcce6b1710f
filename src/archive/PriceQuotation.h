#pragma once
// The price quotation of the customer history: the document in memory laid out as the
// checkout's document receipt, titled "عرض سعر ", with the total shown on the order detail,
// sent once to the label printer. Nothing is written to the database.

#include "checkout/DocumentReceiptLabel.h"
#include "core/records/OrderClass.h"

#include <QDateTime>
#include <QString>

class PriceQuotation {
public:
    // What the order detail read at its last activation, and the total it shows.
    struct Screen {
        QString printer;  // Printer of Company; empty prints nothing
        QString companyName;
        QString vatNumber;
        QString salesManName;
        QString totalText;  // TxtTotal, printed unchanged on both total rows
    };

    static inline const QString Mark = QStringLiteral("أصل");
    static inline const QString Title = QStringLiteral("عرض سعر ");

    // The label's values: header, lines and remarks of `doc`, the screen's company values and
    // total, one reading of the clock.
    static DocumentReceiptValues values(const OrderClass &doc, const Screen &screen, const QString &mark,
                                        const QString &title, const ConfigTables::PrinterSetup &setup,
                                        const QDateTime &now);

    // Prints `doc` unless the printer address is empty: marks its header Device 1 and Status
    // 500, reads PrinterSetup on the shared connection, sends one job to the document target.
    // A failing print is ignored. True when a job was handed to the printer path.
    static bool print(OrderClass &doc, const Screen &screen, const QString &mark, const QString &title,
                      const QDateTime &now = QDateTime::currentDateTime());
};
