#pragma once
// The keypad callout on a target field: keys 1, 4, 7, ".", 2, 5, 8, 0, 3, 6, 9, clear, OK
// and cancel over a Calculator. Every key writes through to the field; OK writes the
// entry's number and calls `stored` (the screen stores its line there); cancel, and OK on
// typed text that is no keypad value ("-5", "1e3"), put back the field's text from before
// the keypad opened, so nothing keyed is left half-taken.
//
// Any screen uses it: the field is reached through a reader and a writer, or, for a widget
// with a `text` property (QLabel, QLineEdit, QPushButton), through that property.

#include "entry/Calculator.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class Callout;
class QLineEdit;

class CalculatorPad : public QWidget {
    Q_OBJECT
public:
    using Reader = std::function<QString()>;
    using Writer = std::function<void(const QString &)>;

    CalculatorPad(Reader read, Writer write, std::function<void()> stored,
                  int decimals = Calculator::KeyDecimals, QWidget *parent = nullptr);

    // Opens the keypad anchored at `anchor`, modal, without blocking the caller.
    static Callout *open(QWidget *anchor, Reader read, Writer write,
                         std::function<void()> stored = {}, int decimals = Calculator::KeyDecimals);
    // The same on the `text` property of `field`.
    static Callout *openOn(QWidget *field, std::function<void()> stored = {},
                           int decimals = Calculator::KeyDecimals);

    const Calculator &calculator() const { return m_calc; }

signals:
    void finished();  // OK or cancel: the callout closes

private:
    void key(QChar k);
    void okKey();
    void cancelKey();

    Calculator m_calc;
    Reader m_read;
    Writer m_write;
    std::function<void()> m_stored;
    QLineEdit *m_entry;  // TxNumbers
};
