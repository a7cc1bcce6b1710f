/*
 * Converts coordinates from and to their text form.
 */
#include "customers/LocationPage.h"

#include "core/Text.h"

#include <cmath>

namespace LocationPage {

double numberOfText(const QString &text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

QString geocodeText(const GeoPoint &position) {
    return NumberText(position.latitude) + QLatin1Char(',') + NumberText(position.longitude);
}

}  // namespace LocationPage
