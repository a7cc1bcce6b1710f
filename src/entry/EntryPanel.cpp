#include "entry/EntryPanel.h"

#include "entry/Calculator.h"

double PanelNumber(const QString &text) { return Calculator::value(text); }
