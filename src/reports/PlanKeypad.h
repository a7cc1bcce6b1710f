#pragma once
// The monthly plan's keypad, in a callout on a target cell. Keys append to the entry, which
// starts from the cell's text, and take effect at once: each digit or point writes the entry
// into the row (`keyed`). Clear sets the entry to "0" and leaves the row; OK shows the entry
// as a number in the cell only (`shown`); cancel just closes. Keys and typing alike are held
// to one point and two decimals; typed text reaches the row only with the next key, and
// typed text that is no keypad value (a sign, an exponent) never does, nor the cell by OK.

#include <QWidget>
#include <functional>

class Callout;
class QLineEdit;

class PlanKeypad : public QWidget {
    Q_OBJECT
public:
    using Keyed = std::function<void(const QString &entry)>;
    using Shown = std::function<void(const QString &cellText)>;

    PlanKeypad(const QString &cellText, Keyed keyed, Shown shown, QWidget *parent = nullptr);

    // Opens the keypad anchored at `anchor`, modal, without blocking the caller.
    static Callout *open(QWidget *anchor, const QString &cellText, Keyed keyed, Shown shown);

    static constexpr int Decimals = 2;

    // Layout order: 1, 4, 7, point, 2, 5, 8, 0, 3, 6, 9, clear, OK, cancel.
    static const QStringList &keys();
    void press(const QString &key);
    QString entry() const;

    QLineEdit *TxNumbers;

signals:
    void finished();

private:
    Keyed m_keyed;
    Shown m_shown;
};
