#pragma once
// The three font families the screens refer to, embedded in the application:
// RobotoRegular, RobotoBold and myFontFamily, each falling back to an Arabic face with full
// shaping, so the look does not depend on the fonts of the machine.

#include <QFont>
#include <QStringList>

namespace Fonts {
inline const QString Regular = QStringLiteral("RobotoRegular");
inline const QString Bold = QStringLiteral("RobotoBold");
inline const QString MyFontFamily = QStringLiteral("myFontFamily");

// Registers the embedded faces and the three family names. Returns the real families loaded.
QStringList registerApplicationFonts();
// A font of one of the three families at a point size (RobotoBold comes bold).
QFont font(const QString &family, qreal pointSize);
}  // namespace Fonts
