#pragma once
// The controls the report screens share, made alike: large touch targets, Arabic captions.

#include <QList>
#include <QString>

class QDateEdit;
class QGridLayout;
class QLineEdit;
class QLabel;
class QPushButton;
class QWidget;

namespace ReportWidgets {
// A day picker with its calendar, on today.
QDateEdit *datePicker(const QString &objectName, QWidget *parent);
QPushButton *button(const QString &objectName, const QString &caption, QWidget *parent);
// A label that shows a figure, and the caption beside it.
QLabel *figure(const QString &objectName, QWidget *parent);
QLabel *caption(const QString &objectName, const QString &text, QWidget *parent);
// The plan screens' top row: the filter box, the count, the monthly target and the sum with
// its caption, then `list` under them; the grid is laid on `parent`.
QGridLayout *planGrid(QWidget *parent, QLineEdit *filter, QLabel *count, QLabel *monthlyTarget, QLabel *sum,
                      const QString &sumCaption, QWidget *list);
// The day reports' top row: a step back, the day, a step forward, then `buttons`; `list`
// spans the row under them. The grid is laid on `parent`.
QGridLayout *dayGrid(QWidget *parent, QPushButton *previous, QDateEdit *day, QPushButton *next,
                     const QList<QPushButton *> &buttons, QWidget *list);
}  // namespace ReportWidgets
