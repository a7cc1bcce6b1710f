#pragma once
// The interface speaks Arabic (ar_JO), right to left, but writes every figure with Western
// digits, as the stored texts, the printed labels and the server's figures are written. The
// process locale stays ar_JO; every window, and so every editor, calendar, spin box and list
// inside it, formats its numbers and dates with an Arabic locale whose digits are Western.
// Figures that code writes itself go through core/Text.h, never through QLocale().

#include <QLocale>

namespace AppLocale {
// The language and region of the interface.
QLocale interfaceLocale();
// What widgets format figures with: Arabic names, Western digits, "." before decimals.
QLocale figures();
// Sets the process locale and makes every window made from now on format with figures().
// Safe to call again.
void apply();
}  // namespace AppLocale
