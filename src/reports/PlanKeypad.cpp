/*
 * Edits one target as text, by on-screen keys or by typing, and reports it through two callbacks.
 * Each button passes its label to press(), which handles clear, OK and cancel itself and lets a
 * Calculator work out the new entry for digits and the point. OK and cancel emit finished(), which
 * open() connects to closing the callout.
 */
#include "reports/PlanKeypad.h"

#include "entry/Calculator.h"
#include "platform/Callout.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {
const QString Clear = QStringLiteral("مسح");
const QString Ok = QStringLiteral("OK");
const QString Cancel = QStringLiteral("إلغاء");
}  // namespace

const QStringList &PlanKeypad::keys() {
    static const QStringList k{"1", "4", "7", ".", "2", "5", "8", "0", "3", "6", "9", Clear, Ok, Cancel};
    return k;
}

PlanKeypad::PlanKeypad(const QString &cellText, Keyed keyed, Shown shown, QWidget *parent)
    : QWidget(parent), TxNumbers(new QLineEdit(cellText, this)), m_keyed(std::move(keyed)),
      m_shown(std::move(shown)) {
    TxNumbers->setObjectName(QStringLiteral("TxNumbers"));
    TxNumbers->setMinimumHeight(56);
    TxNumbers->setLayoutDirection(Qt::LeftToRight);
    // textEdited fires for typing only, not for setText(), so putting the limited text back does
    // not call this handler again.
    connect(TxNumbers, &QLineEdit::textEdited, this, [this](const QString &typed) {
        const QString held = Calculator::limited(typed, Decimals);
        if (held != typed) TxNumbers->setText(held);
    });
    auto *grid = new QGridLayout(this);
    grid->addWidget(TxNumbers, 0, 0, 1, 4);
    const QStringList &k = keys();
    // The index gives the place: key 7, "0", lands in row 4, column 1, and key 12, OK, in row 1,
    // column 3. Reordering keys() therefore moves the buttons.
    for (int i = 0; i < k.size(); ++i) {
        auto *b = new QPushButton(k.at(i), this);
        b->setObjectName(QStringLiteral("Key%1").arg(i));
        b->setMinimumSize(72, 64);
        // Keeps the focus in the entry field while keys are tapped.
        b->setFocusPolicy(Qt::NoFocus);
        // Columns of three keys, the last column holding clear, OK and cancel.
        grid->addWidget(b, 1 + i % 4, i / 4);
        connect(b, &QPushButton::clicked, this, [this, key = k.at(i)] { press(key); });
    }
}

QString PlanKeypad::entry() const { return TxNumbers->text(); }

void PlanKeypad::press(const QString &key) {
    if (key == Clear) {
        TxNumbers->setText(QStringLiteral("0"));
    } else if (key == Ok) {
        // Typed text that is no keypad value ("-5") is refused: the cell keeps its text.
        const std::optional<QString> cell = Calculator::keyed(TxNumbers->text(), Decimals);
        // The cell text was taken above, before this reset; the other way round OK would always
        // show 0.
        TxNumbers->setText(QStringLiteral("0"));
        if (cell && m_shown) m_shown(*cell);
        emit finished();
    } else if (key == Cancel) {
        TxNumbers->setText(QStringLiteral("0"));
        emit finished();
    } else {
        // The keys of every keypad: one point, two decimals, nothing while a typed sign stands.
        Calculator calc(Decimals);
        // A new Calculator is loaded from the field on every key, so typed text and tapped keys
        // continue one another.
        calc.setEntry(TxNumbers->text());
        const QString e = calc.press(key.at(0));
        TxNumbers->setText(e);
        // An entry that still reads as no keypad value is not passed on, so the row keeps its last
        // accepted target.
        if (m_keyed && Calculator::keyed(e, Decimals)) m_keyed(e);
    }
}

Callout *PlanKeypad::open(QWidget *anchor, const QString &cellText, Keyed keyed, Shown shown) {
    auto *callout = new Callout(anchor);
    auto *pad = new PlanKeypad(cellText, std::move(keyed), std::move(shown));
    callout->setContent(pad);
    connect(pad, &PlanKeypad::finished, callout, [callout] { callout->closeWith(); });
    callout->openAnchored();
    return callout;
}
