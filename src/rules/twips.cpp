/*
 * Converts between twips and logical pixels; the rectangle form rounds each of its four values
 * with the single-value rule.
 */
#include "rules/twips.h"

#include <cmath>

namespace pastewren {

int TwipsToPixels(double twips)
{
    // Example: 22.5 twips is 1.5 pixels, rounded to 2.
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

double PixelsToTwips(double pixels)
{
    return pixels * kTwipsPerPixel;
}

QRect TwipsToPixels(double left, double top, double width, double height)
{
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                 TwipsToPixels(height));
}

} // namespace pastewren
