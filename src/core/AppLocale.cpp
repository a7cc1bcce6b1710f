#include "core/AppLocale.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {
// A window takes the locale at its creation; the widgets inside it inherit it from there,
// calendar pop-ups of date editors included.
class WindowLocale : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Create && watched->isWidgetType()) {
            auto *w = static_cast<QWidget *>(watched);
            if (w->isWindow() && !w->testAttribute(Qt::WA_SetLocale)) w->setLocale(AppLocale::figures());
        }
        return false;
    }
};
}  // namespace

QLocale AppLocale::interfaceLocale() { return QLocale(QStringLiteral("ar_JO")); }

QLocale AppLocale::figures() {
    // Of the Arabic locales, the Emirates' writes Western digits with "." and "," as the
    // stored texts do.
    return QLocale(QLocale::Arabic, QLocale::UnitedArabEmirates);
}

void AppLocale::apply() {
    QLocale::setDefault(interfaceLocale());
    static QObject *filter = nullptr;
    if (!filter && QCoreApplication::instance()) {
        filter = new WindowLocale(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(filter);
    }
}
