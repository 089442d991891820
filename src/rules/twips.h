#pragma once

#include <QPoint>
#include <QRect>

namespace pastewren {

// Every position and size the strip works with is in twips: 1440 to the inch, 15 to a logical
// pixel at 96 dots per inch. The window system works in whole logical pixels.
inline constexpr double kTwipsPerPixel = 15.0;

// Twips become pixels by rounding to the nearest whole pixel, halves away from zero (std::lround),
// and that one rule is used for every control, move and resize. Pixels become twips exactly.
int TwipsToPixels(double twips);
double PixelsToTwips(double pixels);

// Position and size are rounded separately, as the window system is given them separately.
QRect TwipsToPixels(double left, double top, double width, double height);

} // namespace pastewren
