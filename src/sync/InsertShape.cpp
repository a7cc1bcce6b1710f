/*
 * Splits a literal INSERT or REPLACE statement into a parameterised text and the values to bind.
 * split() moves a Scanner over the head word by word, copies that head unchanged, then writes a
 * placeholder for each literal and records where its bytes lie. Values hold offsets into the
 * caller's text or into m_scratch, so bytes() needs the same text that was split. After a false
 * return the shape and values may be half filled and must not be used.
 */
#include "sync/InsertShape.h"

#include <array>

namespace {
// Characters as SQLite's tokenizer classes them.
bool space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool digit(char c) { return c >= '0' && c <= '9'; }
// Looked up rather than compared: every name of a statement's head passes through here.
const std::array<bool, 256> IdChars = [] {
    std::array<bool, 256> t{};
    for (int c = 0; c < 256; ++c)
        t[c] = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$' ||
               c >= 0x80;
    return t;
}();
// The cast keeps bytes from 0x80 up, negative where char is signed, inside the table.
inline bool idChar(char c) { return IdChars[uchar(c)]; }
int hexValue(char c) {
    if (digit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A cursor over the raw bytes: i is the next one to read. It borrows the text's buffer, so the
// text must outlive it. SQL comments are not skipped as spaces, so a statement with one between
// its words is refused.
class Scanner {
public:
    Scanner(const QByteArray &text) : s(text.constData()), n(text.size()) {}

    void skipSpace() {
        while (i < n && space(s[i])) ++i;
    }
    bool at(char c) const { return i < n && s[i] == c; }
    bool take(char c) {
        skipSpace();
        if (!at(c)) return false;
        ++i;
        return true;
    }
    // A bare word (keyword or name); its span, or false when none stands here.
    bool word(qsizetype *from, qsizetype *size) {
        skipSpace();
        if (i >= n || !idChar(s[i]) || digit(s[i]) || s[i] == '$') return false;
        *from = i;
        while (i < n && idChar(s[i])) ++i;
        *size = i - *from;
        return true;
    }
    bool keyword(const char *kw) {
        const qsizetype start = i;
        qsizetype from = 0, size = 0;
        // qstrnicmp() compares only the word's length, so the check of kw[size] refuses a mere
        // beginning, such as IN for INTO. On failure the cursor goes back and another keyword can
        // be tried.
        if (word(&from, &size) && qstrnicmp(s + from, kw, size) == 0 && kw[size] == '\0') return true;
        i = start;
        return false;
    }
    // A table or column name: a bare word or a quoted name, taken as it stands.
    bool name() {
        qsizetype from = 0, size = 0;
        if (word(&from, &size)) return true;
        // word() has already skipped the spaces, so an opening quote would stand right here.
        const char open = i < n ? s[i] : '\0';
        const char close = open == '[' ? ']' : open;
        if (open != '"' && open != '`' && open != '[') return false;
        for (++i; i < n; ++i) {
            if (s[i] != close) continue;
            // A doubled quote is part of the name; brackets have no such escape.
            if (open != '[' && i + 1 < n && s[i + 1] == close) {
                ++i;
                continue;
            }
            ++i;
            return true;
        }
        return false;
    }

    const char *s;
    qsizetype n;
    qsizetype i = 0;
};
}  // namespace

bool InsertShape::split(const QByteArray &text) {
    m_shape.truncate(0);
    m_values.clear();
    m_scratch.truncate(0);
    Scanner in(text);

    // The head, checked word by word so that nothing in it can hide where the values start.
    if (in.keyword("INSERT")) {
        if (in.keyword("OR") && !in.keyword("REPLACE") && !in.keyword("IGNORE") && !in.keyword("ABORT") &&
            !in.keyword("FAIL") && !in.keyword("ROLLBACK"))
            return false;
    } else if (!in.keyword("REPLACE")) {
        return false;
    }
    if (!in.keyword("INTO") || !in.name()) return false;
    if (in.take('(')) {
        do {
            if (!in.name()) return false;
        } while (in.take(','));
        if (!in.take(')')) return false;
    }
    if (!in.keyword("VALUES")) return false;
    // The head is kept as typed, so texts differing in its case or spacing get different shapes;
    // the rows below are written in one spacing.
    m_shape = text.left(in.i);

    const char *s = in.s;
    const qsizetype n = in.n;
    // A reference, so the loops below and the scanner's methods move the same cursor.
    qsizetype &i = in.i;
    bool firstRow = true;
    // For (1,'a''b',-2.5) the shape gains (?, ?, CAST(? AS REAL)) and the values are the integer
    // 1, the text a'b in scratch and the real -2.5.
    do {
        if (!in.take('(')) return false;
        m_shape += firstRow ? " (" : ", (";
        firstRow = false;
        bool firstValue = true;
        do {
            in.skipSpace();
            if (i >= n) return false;
            Value v;
            const qsizetype start = i;
            qsizetype from = 0, size = 0;
            if (s[i] == '\'') {
                bool escaped = false;
                for (++i;; ++i) {
                    if (i >= n) return false;
                    if (s[i] != '\'') continue;
                    if (i + 1 < n && s[i + 1] == '\'') {
                        escaped = true;
                        ++i;
                        continue;
                    }
                    break;
                }
                v.kind = Value::Kind::Text;
                v.at = start + 1;
                v.size = i - v.at;
                ++i;
                // Without a doubled quote the bytes are bound straight from the statement;
                // otherwise the unescaped copy goes to scratch. An offset stays right when scratch
                // grows, where a pointer might not.
                if (escaped) {
                    const QByteArray quoted(s + v.at, v.size);
                    v.inScratch = true;
                    v.at = m_scratch.size();
                    m_scratch += QByteArray(quoted).replace("''", "'");
                    v.size = m_scratch.size() - v.at;
                }
            } else if ((s[i] == 'x' || s[i] == 'X') && i + 1 < n && s[i + 1] == '\'') {
                i += 2;
                const qsizetype hex = i;
                while (i < n && hexValue(s[i]) >= 0) ++i;
                // Hex digits come in pairs: X'0AFF' gives the two bytes 10 and 255, and an odd
                // count is refused.
                if (i >= n || s[i] != '\'' || (i - hex) % 2 != 0) return false;
                v.kind = Value::Kind::Blob;
                v.inScratch = true;
                v.at = m_scratch.size();
                for (qsizetype h = hex; h < i; h += 2) m_scratch += char(hexValue(s[h]) * 16 + hexValue(s[h + 1]));
                v.size = (i - hex) / 2;
                ++i;
            } else if (in.word(&from, &size)) {
                if (qstrnicmp(s + from, "NULL", size) != 0 || size != 4) return false;
                v.kind = Value::Kind::Null;
            } else {
                const bool negative = s[i] == '-';
                if (s[i] == '-' || s[i] == '+') ++i;
                if (!(i < n && (digit(s[i]) || (s[i] == '.' && i + 1 < n && digit(s[i + 1]))))) return false;
                const qsizetype digits = i;
                bool real = false;
                while (i < n && digit(s[i])) ++i;
                if (i < n && s[i] == '.') {
                    real = true;
                    for (++i; i < n && digit(s[i]);) ++i;
                }
                // An e counts as an exponent only with a digit after it or after its sign; 1e
                // alone falls to the check below and is refused.
                if (i + 1 < n && (s[i] == 'e' || s[i] == 'E') &&
                    (digit(s[i + 1]) || (i + 2 < n && (s[i + 1] == '+' || s[i + 1] == '-') && digit(s[i + 2])))) {
                    real = true;
                    for (i += 2; i < n && digit(s[i]);) ++i;
                }
                // "12ab", "0x1F", "1.2.3": SQLite reads these otherwise.
                if (i < n && (idChar(s[i]) || s[i] == '.')) return false;
                if (real) {
                    v.kind = Value::Kind::Real;
                    v.at = start;
                    v.size = i - start;
                } else {
                    // A whole number past 64 bits is a real to SQLite: left to it.
                    quint64 magnitude = 0;
                    for (qsizetype d = digits; d < i; ++d) {
                        // Tested before multiplying, so magnitude cannot overflow. With
                        // 922337203685477580 read, a next digit 7 passes and 8 is refused;
                        // -9223372036854775808 is therefore left to SQLite too.
                        if (magnitude > (quint64(INT64_MAX) - quint64(s[d] - '0')) / 10) return false;
                        magnitude = magnitude * 10 + quint64(s[d] - '0');
                    }
                    v.kind = Value::Kind::Integer;
                    v.integer = negative ? -qint64(magnitude) : qint64(magnitude);
                }
            }
            if (!firstValue) m_shape += ", ";
            firstValue = false;
            m_shape += v.kind == Value::Kind::Real ? "CAST(? AS REAL)" : "?";
            m_values.append(v);
        } while (in.take(','));
        if (!in.take(')')) return false;
        m_shape += ')';
    } while (in.take(','));
    in.take(';');
    in.skipSpace();
    return i == n;
}
