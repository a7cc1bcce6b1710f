#pragma once
// One entry of an alphabet strip.

#include <QMetaType>
#include <QString>

struct Letters {
    QString LetterName;  // a letter, a digit or a marker character
};

Q_DECLARE_METATYPE(Letters)
