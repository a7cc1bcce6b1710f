/*
 * Puts buttons on a ReceiptKeypad and shows them in a callout. A digit or clear key changes the
 * keypad first and then copies its display into the label, so the rules for typing stay in
 * ReceiptKeypad. Results leave as signals. The pad holds the keypad by reference, so the keypad
 * must outlive it.
 */
#include "receipts/ReceiptKeypadPad.h"

#include "platform/Callout.h"
#include "receipts/ReceiptKeypad.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

// The keypad must already be opened for its field, because the constructor takes the starting
// display from it. The pad is returned so that the caller can connect to its signals.
ReceiptKeypadPad *ReceiptKeypadPad::open(ReceiptKeypad &keypad, QWidget *anchor, View *host) {
    auto *callout = new Callout(anchor, host);
    callout->setObjectName(QStringLiteral("Calculator"));
    auto *pad = new ReceiptKeypadPad(keypad, callout);
    callout->setContent(pad);
    callout->openAnchored();
    return pad;
}

ReceiptKeypadPad::ReceiptKeypadPad(ReceiptKeypad &keypad, Callout *callout)
    : m_keypad(keypad), m_callout(callout), m_display(new QLabel(keypad.display(), this)) {
    auto *grid = new QGridLayout(this);
    m_display->setObjectName(QStringLiteral("TxNumbers"));
    m_display->setAlignment(Qt::AlignCenter);
    m_display->setLayoutDirection(Qt::LeftToRight);
    m_display->setStyleSheet(QStringLiteral("font-size: 22pt; border: 1px solid #9aa8b5; padding: 6px;"));
    grid->addWidget(m_display, 0, 0, 1, 3);
    auto key = [&](const QString &text, const QString &name, int r, int c) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(name);
        b->setMinimumSize(80, 64);
        grid->addWidget(b, r, c);
        return b;
    };
    for (int d = 0; d <= 9; ++d) {
        // Rows count down from 7-8-9 and columns run backwards: 7 lands at row 1, column 2, and 9
        // at row 1, column 0. In a right-to-left layout column 0 is on the right, so the row reads
        // 7 8 9.
        QPushButton *b = key(QString::number(d), QStringLiteral("Key%1").arg(d), d == 0 ? 4 : 1 + (9 - d) / 3,
                             d == 0 ? 1 : 2 - (d - 1) % 3);
        connect(b, &QPushButton::clicked, this, [this, d] {
            m_keypad.digit(d);
            m_display->setText(m_keypad.display());
        });
    }
    connect(key(QStringLiteral("C"), QStringLiteral("KeyClear"), 4, 2), &QPushButton::clicked, this, [this] {
        m_keypad.clear();
        m_display->setText(m_keypad.display());
        emit cleared();
    });
    connect(key(QStringLiteral("OK"), QStringLiteral("KeyOk"), 4, 0), &QPushButton::clicked, this,
            [this] {
                // The text is sent before the callout closes, so directly connected receivers have
                // it by then.
                emit accepted(m_keypad.ok());
                m_callout->closeWith(true);
            });
    connect(key(QStringLiteral("إلغاء"), QStringLiteral("KeyCancel"), 5, 0), &QPushButton::clicked, this, [this] {
        m_keypad.cancel();
        m_callout->closeWith(false);
    });
}
