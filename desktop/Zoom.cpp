/*
 * Chooses the zoom factor from the primary screen's work area unless one was asked for.
 */
#include "Zoom.hpp"

#include <QGuiApplication>
#include <QScreen>

namespace desktop::zoom {

double fitting(QSize screenPixels)
{
    return fitting(screenPixels.width(), screenPixels.height());
}

void apply(std::optional<double> asked)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no screen, the design screen's own size is measured.
    const QSize pixels = screen != nullptr ? screen->availableGeometry().size() : designScreen;
    setFactor(asked.value_or(fitting(pixels)));
}

} // namespace desktop::zoom
