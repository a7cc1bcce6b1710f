#pragma once
// The stock callout: the stock text LblItemStock (scrolling within a bounded height), the busy
// indicator Bsy1, the hidden ICODE and a close key, as a view of a StockCheck (which holds
// every value it shows).

#include <QWidget>

class Callout;
class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
class StockCheck;

class ChexQTY : public QWidget {
    Q_OBJECT
public:
    explicit ChexQTY(StockCheck &check, QWidget *parent = nullptr);

    // Opens the callout, modal, anchored at `anchor`, and starts the check for `itemCode`.
    static Callout *open(QWidget *anchor, StockCheck &check, double itemCode);

    QLabel *LblItemStock;
    QProgressBar *Bsy1;
    QLabel *ICODE;
    QPushButton *CmdClose;

    static constexpr int Width = 480;
    // The most height the reply takes; a longer one scrolls.
    static constexpr int ReplyHeight = 400;

private:
    void sync();
    StockCheck &m_check;
    QScrollArea *m_reply;
};
