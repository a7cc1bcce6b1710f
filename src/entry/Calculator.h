#pragma once
// The numeric keypad's entry rule, without pixels. The entry starts from the target field's
// text, every key writes through to the field, OK gives the entry's numeric text, cancel
// gives back the text the field had before the keypad opened.
//
// Keys: '0'..'9' and '.'; at most one point and `decimals` digits after it (2 on the entry
// screens). An entry that is only "." (or empty) counts as 0. The limit is on what is keyed
// or typed: a field that already holds more decimals (a price of 0.125) opens whole, a key
// past the limit changes nothing, and OK without a change gives the field its value back.
//
// The entry box also takes typing, so OK takes only a plain unsigned decimal (`keyed`): a
// sign, an exponent or a blank is refused as cancel refuses it, the field getting back its
// text from before the keypad.

#include <QString>
#include <optional>

class Calculator {
public:
    static constexpr int KeyDecimals = 2;  // what the entry screens' keys give
    explicit Calculator(int decimals = KeyDecimals) : m_decimals(decimals) {}

    // Opening on a field: the entry takes the field's text as it is (keys continue its value).
    void open(const QString &fieldText);

    // A digit or point key; returns the text the field now shows. An entry of exactly "0"
    // is emptied first, so "0" and 7 give "7". While the entry holds typed text that is no
    // keypad value ("-5"), or the field's own text past the limit ("0.125"), keys change
    // nothing, so such text never writes through and is never cut.
    QString press(QChar key);
    // Text typed into the entry itself: held to the typing limit, not written through.
    void setEntry(const QString &text);
    // Clear key: the entry becomes "0"; the field keeps its text.
    void clear() { m_entry = QStringLiteral("0"); }
    // OK key: the numeric text for the field ("5." gives "5", "0.50" gives "0.5", "" and "."
    // give "0"), or nothing when the entry is no keypad value; the entry is reset to "0".
    // The field's own text, unchanged, keeps all its decimals (`taken`).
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
    // What OK takes from `entry` on a keypad opened on a field that held `original`: the
    // field's own number, decimals and all, while the entry is still that text; otherwise the
    // keyed rule above.
    static std::optional<QString> taken(const QString &entry, const QString &original, int decimals);
    // The number a field's own text holds (the screens write it, so a stored line's "1e-7"
    // reads too); empty, "." or no number give 0.
    static double value(const QString &text);

private:
    int m_decimals;
    QString m_entry = QStringLiteral("0");
    QString m_original;
};
