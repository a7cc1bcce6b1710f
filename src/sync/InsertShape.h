#pragma once
// Most server statements are plain inserts of literals, hundreds of thousands alike but for
// their values. Such a text splits into its shape (the text with each value a parameter) and
// its values, so that one prepared shape runs them all instead of a parse for each. Only the
// plain form is split: INSERT or REPLACE [OR x] INTO a table [(names)] VALUES (...)[, (...)],
// each value a number, a string, a blob or NULL, and nothing after it but one ';'. Any other
// text, or one that SQLite would read otherwise, is no shape and runs as it is.
// A real literal binds as its text under CAST(? AS REAL): SQLite turns both with the same
// conversion, so the stored value is the literal's to the bit.

#include <QByteArray>
#include <QList>

class InsertShape {
public:
    struct Value {
        enum class Kind : quint8 { Null, Integer, Real, Text, Blob };
        Kind kind = Kind::Null;
        qint64 integer = 0;
        // Real: the literal with its sign; Text and Blob: the bytes to bind. In the statement's
        // text, or in scratch() when they had to be unescaped or decoded.
        bool inScratch = false;
        qsizetype at = 0;
        qsizetype size = 0;
    };

    // Splits `text` (UTF-8). False when it is no plain insert of literals.
    bool split(const QByteArray &text);

    const QByteArray &shape() const { return m_shape; }
    const QList<Value> &values() const { return m_values; }
    const char *bytes(const Value &v, const QByteArray &text) const {
        return (v.inScratch ? m_scratch.constData() : text.constData()) + v.at;
    }

private:
    QByteArray m_shape;
    QList<Value> m_values;
    QByteArray m_scratch;
};
