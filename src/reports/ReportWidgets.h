#pragma once
// The controls the report screens share, made alike: large touch targets, Arabic captions.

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
}  // namespace ReportWidgets
