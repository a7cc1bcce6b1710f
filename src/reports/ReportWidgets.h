#pragma once
// The controls the report screens share, made alike: large touch targets, Arabic captions.

#include <QString>

class QDateEdit;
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
}  // namespace ReportWidgets
