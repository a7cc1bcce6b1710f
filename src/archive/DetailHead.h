#pragma once
// The row above a stored document's lines: its customer and its total, each after a caption,
// on the screen's own background where the bar leaves them room. Both document details show
// it; a tap on the customer or on either caption goes back to the list.

#include <QString>

class QBoxLayout;
class QWidget;
class TapLabel;

struct DetailHead {
    TapLabel *customerCaption = nullptr;
    TapLabel *customer = nullptr;  // TxtCustomer
    TapLabel *totalCaption = nullptr;
    TapLabel *total = nullptr;  // TxtTotal

    // The two captions keep the names each detail gives them.
    static DetailHead addTo(QBoxLayout *layout, QWidget *parent, const QString &customerCaptionName,
                            const QString &totalCaptionName);
};
