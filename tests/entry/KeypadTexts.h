#pragma once
// Texts typed into a keypad's entry box and what its OK makes of them, for every screen that
// opens the keypad on a quantity: a plain unsigned decimal is taken, anything else (a sign,
// an exponent, a blank) is refused as cancel refuses it.

#include "platform/Callout.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace KeypadTexts {

// The field holds 3 before the keypad; `quantity` is what it holds after OK.
inline void addRows() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("quantity");
    QTest::newRow("-5 refused") << "-5" << 3.0;
    QTest::newRow("+2 refused") << "+2" << 3.0;
    QTest::newRow("1e3 refused") << "1e3" << 3.0;
    QTest::newRow("5- refused") << "5-" << 3.0;
    QTest::newRow("leading blank refused") << " 5" << 3.0;
    QTest::newRow("2.5 taken") << "2.5" << 2.5;
    QTest::newRow("empty is 0") << "" << 0.0;
    QTest::newRow("lone point is 0") << "." << 0.0;
}

// Types `typed` over the entry of the open keypad `pad`, as a keyboard does, and presses OK.
inline void typeAndOk(Callout *pad, const QString &typed) {
    auto *entry = pad->findChild<QLineEdit *>(QStringLiteral("TxNumbers"));
    QVERIFY(entry);
    entry->selectAll();
    QTest::keyClick(entry, Qt::Key_Backspace);
    QTest::keyClicks(entry, typed);
    QCOMPARE(entry->text(), typed);
    pad->findChild<QPushButton *>(QStringLiteral("CmdOk"))->click();
    QVERIFY(!Callout::openCallouts().contains(pad));
}

}  // namespace KeypadTexts
