#pragma once
// The numeric keypad's entry rule, without pixels. The entry starts from the target field's
// text, every key writes through to the field, OK gives the entry's numeric text, cancel
// gives back the text the field had before the keypad opened.
//
// Keys: '0'..'9' and '.'; at most one point and `decimals` digits after it (2 on the entry
// screens). An entry that is only "." (or empty) counts as 0.
//
// The entry box also takes typing, so OK takes only a plain unsigned decimal (`keyed`): a
// sign, an exponent or a blank is refused as cancel refuses it, the field getting back its
// text from before the keypad.

#include <QString>
#include <optional>

class Calculator {
public:
    explicit Calculator(int decimals = 2) : m_decimals(decimals) {}

    // Opening on a field: the entry takes the field's text (keys continue its value).
    void open(const QString &fieldText);

    // A digit or point key; returns the text the field now shows. An entry of exactly "0"
    // is emptied first, so "0" and 7 give "7". While the entry holds typed text that is no
    // keypad value ("-5"), keys change nothing, so such text never writes through.
    QString press(QChar key);
    // Text typed into the entry itself: held to the typing limit, not written through.
    void setEntry(const QString &text);
    // Clear key: the entry becomes "0"; the field keeps its text.
    void clear() { m_entry = QStringLiteral("0"); }
    // OK key: the numeric text for the field ("5." gives "5", "0.50" gives "0.5", "" and "."
    // give "0"), or nothing when the entry is no keypad value; the entry is reset to "0".
    std::optional<QString> ok();
    // Cancel key: the text the field had when the keypad opened; the entry is reset to "0".
    QString cancel();

    QString entry() const { return m_entry; }  // TxNumbers
    QString original() const { return m_original; }
    int decimals() const { return m_decimals; }

    // The typing limit: text after a second point is dropped, and digits after the
    // `decimals`-th decimal.
    static QString limited(const QString &text, int decimals);
    // The one rule for a keyed value: digits with at most one point and at most `decimals`
    // digits after it, nothing else (no sign, exponent or blank). Gives the text the field
    // takes ("007" 7, "5." 5, "0.50" 0.5, ".5" 0.5, "" and "." 0), exact to the last digit;
    // nothing when the text is refused.
    static std::optional<QString> keyed(const QString &text, int decimals);
    // The number a field's own text holds (the screens write it, so a stored line's "1e-7"
    // reads too); empty, "." or no number give 0.
    static double value(const QString &text);

private:
    int m_decimals;
    QString m_entry = QStringLiteral("0");
    QString m_original;
};
