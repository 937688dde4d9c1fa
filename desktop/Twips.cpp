/*
 * Converts between twips and logical pixels on the primary screen, looking up its DPI at each call
 * and handing it to the core's same-named arithmetic.
 */
#include "Twips.hpp"

#include <QGuiApplication>
#include <QScreen>

namespace desktop::twips {

double perPixel()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // No screen, or a DPI of zero or less, falls back to the core's standard DPI.
    const double dpi = screen != nullptr && screen->logicalDotsPerInchX() > 0 ? screen->logicalDotsPerInchX()
                                                                              : core::twips::standardDpi;
    return perPixel(dpi);
}

int toPixels(double twips)
{
    return toPixels(twips, perPixel());
}

double fromPixels(double pixels)
{
    return fromPixels(pixels, perPixel());
}

QRect toPixelRect(double left, double top, double width, double height)
{
    const core::PixelRect r = core::twips::toPixelRect(left, top, width, height, perPixel());
    return {r.left, r.top, r.width, r.height};
}

QSizeF screenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen, a 1024 by 768 pixel work area is assumed.
    const QSize pixels = screen != nullptr ? screen->availableGeometry().size() : QSize(1024, 768);
    return {fromPixels(pixels.width()), fromPixels(pixels.height())};
}

} // namespace desktop::twips
