/*
 * Loads the embedded faces once and maps the three screen family names onto the real families
 * through Qt's font substitutions. registerApplicationFonts() has to run before fonts from font()
 * can resolve to those faces.
 */
#include "core/Fonts.h"

#include <QFontDatabase>

namespace {
QStringList g_latin;
QStringList g_arabic;

QStringList load(const QString &resource) {
    const int id = QFontDatabase::addApplicationFont(resource);
    return id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
}
}  // namespace

QStringList Fonts::registerApplicationFonts() {
    // An empty Latin list doubles as the "not registered yet" mark, so a failed Roboto load is
    // tried again on the next call.
    if (g_latin.isEmpty()) {
        g_latin = load(QStringLiteral(":/fonts/Roboto-Regular.ttf"));
        load(QStringLiteral(":/fonts/Roboto-Bold.ttf"));
        g_arabic = load(QStringLiteral(":/fonts/NotoSansArabicUI-Regular.ttf"));
        load(QStringLiteral(":/fonts/NotoSansArabicUI-Bold.ttf"));
        g_latin.removeDuplicates();
        g_arabic.removeDuplicates();
        const QStringList latinFirst = g_latin + g_arabic;
        QFont::insertSubstitutions(Regular, latinFirst);
        QFont::insertSubstitutions(Bold, latinFirst);
        // Same families in the opposite order, so Arabic faces are tried first.
        QFont::insertSubstitutions(MyFontFamily, g_arabic + g_latin);
    }
    return g_latin + g_arabic;
}

QFont Fonts::font(const QString &family, qreal pointSize) {
    QFont f;
    f.setFamilies({family});
    f.setPointSizeF(pointSize);
    if (family == Bold) f.setWeight(QFont::Bold);
    return f;
}
