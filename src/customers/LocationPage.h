#pragma once
// What the pages of the customer location page share: reading a position out of a label's
// text, and the text a position is geocoded by.

#include "platform/MapProjection.h"

#include <QString>

namespace LocationPage {
// The number a control shows; an empty or unreadable text counts as 0.
double numberOfText(const QString &text);
// The geocoding text of a position: latitude and longitude joined by "," without a blank.
QString geocodeText(const GeoPoint &position);
}  // namespace LocationPage
