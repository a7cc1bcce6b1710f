#include "core/Theme.h"
#include "core/Vendrolix.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char **argv) {
    QCoreApplication::setOrganizationName(QStringLiteral("Vendrolix"));
    QCoreApplication::setApplicationName(QStringLiteral("Vendrolix"));
    Vendrolix::prepareDensity(argc, argv);
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QStringLiteral("ar_JO")));
    Theme::apply(app);
    Vendrolix vendrolix;
    vendrolix.start();
    return app.exec();
}
