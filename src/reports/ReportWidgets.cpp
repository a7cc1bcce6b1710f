/*
 * Makes the report screens' shared controls and lays out their two common page forms. The small
 * builders return new widgets owned by the given parent, while the two grid functions take
 * controls that already exist and only place them. Both grids put the controls in row 0 and the
 * list in row 1, which takes all spare height. They install the layout on `parent`, which must not
 * have one yet, and a caller may add rows from 2 on to the returned grid.
 */
#include "reports/ReportWidgets.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>

namespace ReportWidgets {

QDateEdit *datePicker(const QString &objectName, QWidget *parent) {
    auto *d = new QDateEdit(QDate::currentDate(), parent);
    d->setObjectName(objectName);
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setLayoutDirection(Qt::LeftToRight);  // a date reads day first, as printed
    d->setMinimumHeight(56);
    return d;
}

QPushButton *button(const QString &objectName, const QString &caption, QWidget *parent) {
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(objectName);
    b->setMinimumHeight(56);
    // A tap still clicks, but the focus stays where it was, for example in a text box.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QLabel *figure(const QString &objectName, QWidget *parent) {
    auto *l = new QLabel(parent);
    l->setObjectName(objectName);
    l->setStyleSheet(QStringLiteral("font-weight: bold;"));
    return l;
}

QLabel *caption(const QString &objectName, const QString &text, QWidget *parent) {
    auto *l = new QLabel(text, parent);
    l->setObjectName(objectName);
    return l;
}

QGridLayout *planGrid(QWidget *parent, QLineEdit *filter, QLabel *count, QLabel *monthlyTarget, QLabel *sum,
                      const QString &sumCaption, QWidget *list) {
    filter->setObjectName(QStringLiteral("TxtName"));
    filter->setPlaceholderText(QStringLiteral("بحث بالاسم أو الرمز"));
    filter->setMinimumHeight(56);
    auto *grid = new QGridLayout(parent);
    auto *top = new QHBoxLayout;
    top->setSpacing(12);
    top->addWidget(filter, 2);
    // `sumCaption` comes without its colon, which is added here as in the two fixed captions.
    const struct {
        const char *name;
        QString text;
        QLabel *figure;
    } pairs[] = {{"LblCountCaption", QStringLiteral("العدد:"), count},
                 {"LblMonthly", QStringLiteral("الهدف الشهري:"), monthlyTarget},
                 {"LblSum", sumCaption + QLatin1Char(':'), sum}};
    for (const auto &p : pairs) {
        top->addSpacing(24);
        top->addWidget(caption(QLatin1String(p.name), p.text, parent));
        p.figure->setMinimumWidth(90);
        top->addWidget(p.figure);
    }
    // The top row is one nested box, so its controls don't share column widths with the list; both
    // simply span the same eight columns.
    grid->addLayout(top, 0, 0, 1, 8);
    grid->addWidget(list, 1, 0, 1, 8);
    grid->setRowStretch(1, 1);
    return grid;
}

QGridLayout *dayGrid(QWidget *parent, QPushButton *previous, QDateEdit *day, QPushButton *next,
                     const QList<QPushButton *> &buttons, QWidget *list) {
    auto *grid = new QGridLayout(parent);
    grid->addWidget(previous, 0, 0);
    grid->addWidget(day, 0, 1);
    grid->addWidget(next, 0, 2);
    int column = 3;
    for (QPushButton *b : buttons) grid->addWidget(b, 0, column++);
    // `column` has ended as the number of columns in use: one extra button gives 3 + 1 = 4, so the
    // list spans columns 0 to 3.
    grid->addWidget(list, 1, 0, 1, column);
    grid->setRowStretch(1, 1);
    return grid;
}

}  // namespace ReportWidgets
