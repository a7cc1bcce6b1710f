/*
 * Builds the marks variant of the counting screen by choosing Screen::Marks in the base
 * constructor and adding keys to its panel. Mark keys call counting().mark, and Button31 refills
 * the browser.
 */
#include "counting/Counting2.h"

#include "counting/CountingInnerClass1.h"
#include "entry/EntryControls.h"
#include "platform/ViewRegistry.h"

#include <QHBoxLayout>
#include <QPushButton>

Counting2::Counting2(QWidget *parent) : Counting(CountingEntry::Screen::Marks, parent) {
    stockButton()->hide();  // no CmdsORTm
    struct Mark {
        QPushButton **button;
        const char *name;
        int mark;
    };
    // Ties each member to its object name and mark; mark 0 is the clearing key, which gets a text
    // but no icon.
    const Mark marks[] = {{&Button27, "Button27", 1}, {&Button28, "Button28", 2}, {&Button29, "Button29", 3},
                          {&Button30, "Button30", 0}};
    // The marks take a row of their own above the panel's keys, large enough for a thumb.
    auto *row = new QHBoxLayout;
    // A nested layout has its enclosing layout as parent. If that is no box layout, the row goes
    // inside panelKeys instead.
    if (auto *outer = qobject_cast<QBoxLayout *>(panelKeys()->parent()))
        outer->insertLayout(outer->indexOf(panelKeys()), row);
    else
        panelKeys()->addLayout(row);
    for (const Mark &m : marks) {
        const QString text = m.mark == 0 ? QStringLiteral("مسح") : QString::number(m.mark);
        auto *b = EntryControls::key(text, QString::fromLatin1(m.name), this, 80);
        if (m.mark != 0) {
            b->setIcon(CountingInnerClass1::iconPicture(CountingEntry::icon(m.mark), 40));
            b->setIconSize({32, 32});
        }
        *m.button = b;
        b->setMinimumHeight(64);
        row->addWidget(b);
        // The handler outlives the local marks table, so it captures a copy of the number.
        const int mark = m.mark;
        connect(b, &QPushButton::clicked, this, [this, mark] { counting().mark(mark); });
    }
    Button31 = EntryControls::key(QStringLiteral("الأقسام"), QStringLiteral("Button31"), this, 140);
    panelKeys()->addWidget(Button31);
    connect(Button31, &QPushButton::clicked, this, [this] { browser().Refill(); });
}

VX_REGISTER_VIEW(Counting2, "Counting2")
