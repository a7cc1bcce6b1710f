#pragma once
// The keys of the receipt screen's keypad callout: the display TxNumbers, the digits, clear,
// OK and cancel, driving a ReceiptKeypad that the screen opened for one field. OK and cancel
// close the callout; the screen decides what reaches the field.

#include <QWidget>

class Callout;
class QLabel;
class ReceiptKeypad;
class View;

class ReceiptKeypadPad : public QWidget {
    Q_OBJECT
public:
    // Opens the callout "Calculator" at `anchor` with a pad on `keypad` as its content.
    static ReceiptKeypadPad *open(ReceiptKeypad &keypad, QWidget *anchor, View *host);
    Callout *callout() const { return m_callout; }

signals:
    void cleared();                      // the field is to be emptied at once
    void accepted(const QString &text);  // OK: the text for the field

private:
    ReceiptKeypadPad(ReceiptKeypad &keypad, Callout *callout);

    ReceiptKeypad &m_keypad;
    Callout *m_callout;
    QLabel *m_display;
};
