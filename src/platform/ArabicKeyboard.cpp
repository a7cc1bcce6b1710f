/*
 * Lays out a ten-column grid of keys and edits the text of a line edit directly, without sending
 * key events. Each key's click is wired to append its text, remove the last character, clear the
 * field or ask for closing. The keyboard doesn't close itself: it emits closeRequested, which
 * open() ties to the callout around it. The target is held by a guarded pointer, so keys pressed
 * after it is destroyed do nothing.
 */
#include "platform/ArabicKeyboard.h"

#include "platform/Callout.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr int kKeySize = 64;
constexpr int kLettersPerRow = 10;
}  // namespace

const QStringList &ArabicKeyboard::letters() {
    static const QStringList list = {
        QStringLiteral("ا"), QStringLiteral("ب"), QStringLiteral("ت"), QStringLiteral("ث"),
        QStringLiteral("ج"), QStringLiteral("ح"), QStringLiteral("خ"), QStringLiteral("د"),
        QStringLiteral("ذ"), QStringLiteral("ر"), QStringLiteral("ز"), QStringLiteral("س"),
        QStringLiteral("ش"), QStringLiteral("ص"), QStringLiteral("ض"), QStringLiteral("ط"),
        QStringLiteral("ظ"), QStringLiteral("ع"), QStringLiteral("غ"), QStringLiteral("ف"),
        QStringLiteral("ق"), QStringLiteral("ك"), QStringLiteral("ل"), QStringLiteral("م"),
        QStringLiteral("ن"), QStringLiteral("ه"), QStringLiteral("و"), QStringLiteral("ي"),
        QStringLiteral("ئ"), QStringLiteral("ة")};
    return list;
}

ArabicKeyboard::ArabicKeyboard(QLineEdit *target, QWidget *parent)
    : QWidget(parent), m_target(target) {
    setObjectName(QStringLiteral("ArabicKeyboard"));
    setLayoutDirection(Qt::RightToLeft);
    auto *grid = new QGridLayout(this);
    grid->setSpacing(6);
    grid->setContentsMargins(4, 4, 4, 4);

    int index = 0;
    for (const QString &letter : letters()) {
        auto *b = addKey(letter, QStringLiteral("Key_") + letter);
        connect(b, &QPushButton::clicked, this, [this, letter] { type(letter); });
        // Fills row by row: index 9 lands in row 0, column 9, and index 10 in row 1, column 0.
        // Column 0 is on the right because of the layout direction.
        grid->addWidget(b, index / kLettersPerRow, index % kLettersPerRow);
        ++index;
    }
    // Thirty letters fill rows 0 to 2, so 30 / 10 = 3 is the first free row. This relies on a
    // letter count that is a multiple of ten; with 31 letters the result would still be 3, the row
    // holding the last letter.
    const int digitsRow = int(letters().size()) / kLettersPerRow;
    // Digits read left to right even on a right-to-left screen.
    auto *digits = new QWidget(this);
    digits->setLayoutDirection(Qt::LeftToRight);
    auto *digitRow = new QHBoxLayout(digits);
    digitRow->setContentsMargins(0, 0, 0, 0);
    digitRow->setSpacing(6);
    QStringList typed;
    for (int d = 1; d <= 9; ++d) typed << QString::number(d);
    typed << QStringLiteral("0") << QStringLiteral(".");
    for (const QString &t : typed) {
        auto *b = addKey(t, QStringLiteral("Key_") + t);
        connect(b, &QPushButton::clicked, this, [this, t] { type(t); });
        digitRow->addWidget(b);
    }
    grid->addWidget(digits, digitsRow, 0, 1, kLettersPerRow);

    auto *close1 = addKey(QStringLiteral("إغلاق"), QStringLiteral("Close1"));
    // The name ends in a space so that key(" ") finds this key by the same prefix rule as the
    // letters and digits.
    auto *space = addKey(QStringLiteral("مسافة"), QStringLiteral("Key_ "));
    auto *back = addKey(QStringLiteral("⌫"), QStringLiteral("Backspace"));
    auto *clearKey = addKey(QStringLiteral("مسح"), QStringLiteral("Clear"));
    auto *close2 = addKey(QStringLiteral("إغلاق"), QStringLiteral("Close2"));
    connect(space, &QPushButton::clicked, this, [this] { type(QStringLiteral(" ")); });
    connect(back, &QPushButton::clicked, this, &ArabicKeyboard::backspace);
    connect(clearKey, &QPushButton::clicked, this, &ArabicKeyboard::clear);
    connect(close1, &QPushButton::clicked, this, &ArabicKeyboard::closeRequested);
    connect(close2, &QPushButton::clicked, this, &ArabicKeyboard::closeRequested);
    const int bottom = digitsRow + 1;
    // The spans of the bottom row add up to the ten letter columns: 2 + 4 + 1 + 1 + 2.
    grid->addWidget(close1, bottom, 0, 1, 2);
    grid->addWidget(space, bottom, 2, 1, 4);
    grid->addWidget(back, bottom, 6, 1, 1);
    grid->addWidget(clearKey, bottom, 7, 1, 1);
    grid->addWidget(close2, bottom, 8, 1, 2);
}

QPushButton *ArabicKeyboard::addKey(const QString &caption, const QString &name) {
    auto *b = new QPushButton(caption, this);
    b->setObjectName(name);
    b->setMinimumSize(kKeySize, kKeySize);
    b->setFocusPolicy(Qt::NoFocus);  // the line edit keeps the cursor
    b->setStyleSheet(QStringLiteral("font-size: 20pt; padding: 0;"));
    return b;
}

QPushButton *ArabicKeyboard::key(const QString &textOrName) const {
    // Typing keys are tried first, then the plain name, so "Clear" is found only after "Key_Clear"
    // fails. The search is recursive, which it must be to reach the digit keys inside their own
    // row widget. An unknown name gives null.
    if (auto *b = findChild<QPushButton *>(QStringLiteral("Key_") + textOrName)) return b;
    return findChild<QPushButton *>(textOrName);
}

void ArabicKeyboard::type(const QString &text) {
    // Text goes at the end wherever the cursor stands, and setText moves the cursor there too. It
    // emits textChanged but not textEdited, so a listener must use the former.
    if (m_target) m_target->setText(m_target->text() + text);
}

void ArabicKeyboard::backspace() {
    if (!m_target) return;
    QString t = m_target->text();
    if (t.isEmpty()) return;
    // A character outside the basic plane is two code units: remove both.
    const int n = t.size() >= 2 && t.at(t.size() - 1).isLowSurrogate() &&
                          t.at(t.size() - 2).isHighSurrogate()
                      ? 2
                      : 1;
    t.chop(n);
    m_target->setText(t);
}

void ArabicKeyboard::clear() {
    if (m_target) m_target->clear();
}

Callout *ArabicKeyboard::open(QWidget *anchor, QLineEdit *target, View *hostView) {
    auto *callout = new Callout(anchor, hostView);
    auto *keyboard = new ArabicKeyboard(target, callout);
    // Replaces the name set by the constructor, so lookups in an opened callout must use this one.
    keyboard->setObjectName(QStringLiteral("KeyBoard"));
    QObject::connect(keyboard, &ArabicKeyboard::closeRequested, callout,
                     [callout] { callout->closeWith(); });
    callout->setContent(keyboard);
    // The content must be in place first, because the callout sizes and positions itself from it
    // here. The call doesn't block: the caller gets the callout while it is still open, and it
    // deletes itself on closing.
    callout->openAnchored();
    return callout;
}
