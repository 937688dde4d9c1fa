#pragma once

#include "core/UserScale.hpp"

#include <QMargins>
#include <QPointer>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QWidget>

#include <map>

namespace desktop {

// A main window as the forms runtime knew it: its outer size (frame and title
// bar included) and position are set in twips, and child controls are placed
// in a user scale over the client area. The user may resize and maximise it;
// the client area is kept so that the outer size stays what was asked for
// (or what the user made it) once the window manager has added its frame.
class ScaledForm : public QWidget {
    Q_OBJECT

public:
    explicit ScaledForm(QWidget* parent = nullptr);

    void setOuterSize(double widthTwips, double heightTwips);
    // The outer size asked for at load, in twips.
    QSizeF outerSize() const { return outerTwips_; }
    // Shows the window with its frame's top-left corner at a point in twips
    // from the top-left corner of the screen's work area. Where the platform
    // cannot place windows nor tell the work area (Wayland), the compositor
    // is asked for the window maximised instead.
    void showAt(double xTwips, double yTwips);

    void setScale(const core::UserScale& scale);
    const core::UserScale& scale() const { return scale_; }

    // Places a child in window units; the place is remembered and can be read back.
    void place(QWidget* child, double left, double top, double width, double height);
    QRectF placeOf(const QWidget* child) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    // The window manager's frame around the client area; none before it is known.
    QMargins frameMargins() const;

private:
    void applyOuterSize();
    // Back to the intended outer size, wholly on the screen, after the window
    // manager changed the frame or the window came back from maximised.
    void restoreOuterSize();
    void placeChildren();

    QSizeF outerTwips_;
    // The outer size to keep: as asked for, then as the user left it.
    QSize outerPixels_;
    QMargins appliedFrame_;
    core::UserScale scale_;
    // A placed child that is deleted leaves a null pointer, dropped at the next placing.
    std::map<const QWidget*, std::pair<QPointer<QWidget>, QRectF>> places_;
};

} // namespace desktop
