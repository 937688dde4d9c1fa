/*
 * Presents a core::ProgramForm as a Qt main window. The constructor builds the controls from the
 * form's first window design and attaches its pictures to the form. It routes every control's
 * signals into handle(), which gives the form a FormEvent and passes the returned Reaction to
 * react(). react() refreshes the view, restarts the run driver while the form runs, and opens or
 * hides info windows; it also offers saves, copies experiment links and ends the program. The run
 * driver calls the form's pass and then showPassView. open() creates info windows lazily and keeps
 * them in infoWindows_ by design name. Resizes refit the zoom through fitDesign, and the panel
 * opens its menu on a right click or a held finger.
 */
#include "ProgramWindow.hpp"

#include "DrawingSurface.hpp"
#include "FormBuilder.hpp"
#include "InfoWindow.hpp"
#include "KeyboardAccess.hpp"

#include "PictureExport.hpp"
#include "Twips.hpp"
#include "Zoom.hpp"

#include "core/KeyMap.hpp"
#include "core/RecorderWindow.hpp"
#include "core/TouchHold.hpp"
#include "core/WindowPlace.hpp"

#include <QAbstractButton>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineF>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

#include <functional>
#include <string_view>
#include <vector>

namespace desktop {

namespace {

// The substitute faces have a taller line than the original at the larger
// sizes, taller than the one-line height some labels are designed with; such
// a label grows downward until its caption's line fits, so no face of the
// fallback list can cut it.
void fitCaptions(const QWidget& window)
{
    // Labels are only heightened here, never shrunk, and their width and position stay.
    for (QLabel* label : window.findChildren<QLabel*>()) {
        const int needed = label->heightForWidth(label->width());
        if (!label->text().isEmpty() && needed > label->height()) {
            label->resize(label->width(), needed);
        }
    }
}

// Sends the user's closing of another window to the handlers.
class CloseWatcher : public QObject {
public:
    // Parented to the watched window, so the watcher is deleted together with that window.
    CloseWatcher(QWidget* window, std::function<void()> closed)
        : QObject(window)
        , closed_(std::move(closed))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Close) {
            closed_();
        }
        // The watcher only reports the close, and the window still receives and handles it.
        return false;
    }

private:
    std::function<void()> closed_;
};

// A finger held still on the panel opens its menu, as the right button
// does; the mouse a finger moves arrives as presses from a touch screen.
class PanelHold : public QObject {
public:
    PanelHold(QWidget* window, std::function<void(QPoint)> held)
        : QObject(window)
        , held_(std::move(held))
    {
        // Single shot: a touch press starts the timer, and a release or a move beyond the still
        // distance stops it. If it runs out, the press position goes to the handler.
        timer_.setSingleShot(true);
        timer_.setInterval(core::touch::holdMilliseconds);
        connect(&timer_, &QTimer::timeout, this, [this] {
            held_(start_);
        });
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* press = static_cast<QMouseEvent*>(event);
            // Only presses synthesized from a touch screen start a hold; a real mouse uses its
            // right button, which arrives as a context menu.
            if (press->pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen) {
                start_ = press->globalPosition().toPoint();
                timer_.start();
            }
            break;
        }
        case QEvent::MouseMove:
            // The distance is measured in global pixels, and the threshold grows with the zoom. If
            // stillPixels were 10, then at zoom 1.5 a move of more than 15 pixels would cancel the
            // hold.
            if (QLineF(start_, static_cast<QMouseEvent*>(event)->globalPosition()).length()
                > core::touch::stillPixels * zoom::factor()) {
                timer_.stop();
            }
            break;
        case QEvent::MouseButtonRelease:
            timer_.stop();
            break;
        default:
            break;
        }
        // Events are never consumed, so labels and the window still get every press and move.
        return false;
    }

private:
    std::function<void(QPoint)> held_;
    QTimer timer_;
    QPoint start_;
};

// The panel is the window's background and what only shows text on it.
bool isPanel(const QWidget* under)
{
    if (under == nullptr) {
        // No child at the point means the window's own background.
        return true;
    }
    // Labels and group boxes placed on a picture belong to the picture, not to the panel.
    const bool onPicture = qobject_cast<const DrawingSurface*>(under->parentWidget()) != nullptr;
    return !onPicture
        && (qobject_cast<const QLabel*>(under) != nullptr || qobject_cast<const QGroupBox*>(under) != nullptr);
}

core::ScreenRect screenRect(const QRect& r)
{
    return {static_cast<double>(r.x()), static_cast<double>(r.y()), static_cast<double>(r.width()),
        static_cast<double>(r.height())};
}

} // namespace

ProgramWindow::ProgramWindow(std::unique_ptr<core::ProgramForm> form, QSizeF screenTwips)
    : form_(std::move(form))
    , screenTwips_(screenTwips)
    , driver_(
          [this] {
              // The driver's step: one pass of the form, then that pass's view; the pass's result
              // goes back to the driver.
              const bool ran = form_->pass();
              showPassView();
              return ran;
          },
          this)
{
    // The first design in the form's list is the main window.
    const core::FormDesign& design = *form_->windows().front();
    buildForm(this, design);
    fitCaptions(*this);
    for (const core::ControlDesign& c : design.controls) {
        if (c.kind == core::ControlKind::picture) {
            auto* picture = designControl<DrawingSurface>(*this, c.name);
            picture->setTouchHoldGivesRightButton(c.holdIsRightButton);
            // Each picture control is handed to the form by its design name before any event can
            // reach it.
            form_->attach(c.name, *picture);
        }
    }
    connectControls(this, design);
    // The key callbacks go back through this window, so each key press also refreshes what the
    // window shows.
    addProgramKeys(this,
        {QString::fromUtf8(design.program), design.tabChain, designControl<DrawingSurface>(*this, design.picture),
            designControl<DrawingSurface>(*this, design.handField),
            [this] {
                return form_->handHeight();
            },
            design.handStep,
            [this] {
                singleStep();
            },
            [this] {
                react(form_->switchRecorder());
            },
            [this] {
                applyStateTexts(*this, form_->stateTexts());
            },
            [this] {
                pulse();
            }});
    // The hold filter is parented to this window and watches the window itself and, further below,
    // the panel labels.
    auto* hold = new PanelHold(this, [this](QPoint global) {
        const QPoint at = mapFromGlobal(global);
        if (isPanel(childAt(at))) {
            // Below the finger, so lifting it chooses nothing.
            showPanelMenu(at + QPoint(0, static_cast<int>(2 * core::touch::stillPixels * zoom::factor())));
        }
    });
    // Labels keep mouse events from the window, so each panel label gets both filters: this window
    // for the context menu and the hold for touch.
    for (QLabel* label : findChildren<QLabel*>()) {
        if (isPanel(label)) {
            label->installEventFilter(this);
            label->installEventFilter(hold);
        }
    }
}

ProgramWindow::~ProgramWindow() = default;

void ProgramWindow::connectControls(QWidget* window, const core::FormDesign& design)
{
    for (const core::ControlDesign& c : design.controls) {
        const char* name = c.name;
        const char* form = design.name;
        switch (c.kind) {
        case core::ControlKind::button:
        case core::ControlKind::option:
            // Buttons and option buttons both report a click; the window and control names are
            // copied into the lambda.
            connect(designControl<QAbstractButton>(*window, name), &QAbstractButton::clicked, this, [=, this] {
                handle({.kind = core::FormEvent::click, .window = form, .control = name});
            });
            break;
        case core::ControlKind::scrollBar:
            connect(designControl<QScrollBar>(*window, name), &QScrollBar::valueChanged, this, [=, this](int value) {
                handle({.kind = core::FormEvent::change, .window = form, .control = name, .value = value});
            });
            break;
        case core::ControlKind::picture: {
            auto* picture = designControl<DrawingSurface>(*window, name);
            // Builds one forwarding lambda per mouse event kind, each passing on button, shift
            // state and coordinates.
            const auto mouse = [=, this](core::FormEvent::Kind kind) {
                return [=, this](int button, int shift, float x, float y) {
                    handle({.kind = kind,
                        .window = form,
                        .control = name,
                        .button = button,
                        .shift = shift,
                        .x = x,
                        .y = y});
                };
            };
            connect(picture, &DrawingSurface::mouseDown, this, mouse(core::FormEvent::mouseDown));
            connect(picture, &DrawingSurface::mouseMove, this, mouse(core::FormEvent::mouseMove));
            connect(picture, &DrawingSurface::mouseUp, this, mouse(core::FormEvent::mouseUp));
            // A new backing image (the window manager resized the window)
            // starts blank; what stays on it is drawn again.
            connect(picture, &DrawingSurface::backingReset, this, [this, name] {
                form_->redraw(name);
            });
            break;
        }
        default:
            break;
        }
    }
}

void ProgramWindow::Form_Load()
{
    // The layout for the real screen, measured in twips.
    load_ = form_->geometry(screenTwips_.width(), screenTwips_.height());
    // The design screen at zoom 1, 15 twips to the pixel.
    constexpr double designTwips = core::twips::perInch / core::twips::standardDpi;
    // The same form laid out on the design screen at zoom 1 gives the reference size for fitting
    // zooms and for the minimum size.
    const core::FormLoad design = form_->geometry(zoom::designWidth * designTwips, zoom::designHeight * designTwips);
    designOuter_ = QSizeF(design.outerWidth, design.outerHeight) / designTwips;
    startZoom_ = zoom::factor();
    // startOuter_ lets fitDesign give back exactly startZoom_ when the window returns to its start
    // size. Once non-empty, it also marks the window as loaded.
    startOuter_ = QSize(twips::toPixels(load_.outerWidth), twips::toPixels(load_.outerHeight));
    // The window can shrink no further than the design at the smallest zoom.
    setMinimumSize((designOuter_ * core::zoom::smallest).toSize());
    applyLoad(*this, load_);
    showAt(load_.left, load_.top);
    // The form's own load runs only after the window is placed and shown.
    form_->Form_Load();
    showView();
    if (form_->running()) {
        driver_.start();
    }
}

void ProgramWindow::handle(const core::FormEvent& event)
{
    react(form_->handle(event));
}

void ProgramWindow::react(const core::Reaction& reaction)
{
    // The view is refreshed first, so any windows opened below show the current state.
    showView();
    if (form_->running()) {
        driver_.start();
    }
    for (const char* name : reaction.open) {
        open(name);
    }
    if (reaction.close != nullptr) {
        if (QWidget* window = infoWindow(reaction.close)) {
            // Closing only hides the widget. It stays in infoWindows_, and a later open() shows it
            // again.
            window->hide();
        }
    }
    if (reaction.save) {
        saveTextWithDialog(this, *reaction.save);
    }
    if (reaction.link != nullptr) {
        // On the desktop an experiment opens from the command line.
        QGuiApplication::clipboard()->setText(
            QCoreApplication::applicationName() + QStringLiteral(" --versuch ") + QString::fromUtf8(reaction.link));
    }
    if (reaction.end) {
        // close() runs closeEvent, which closes the info windows too.
        close();
    }
}

void ProgramWindow::startExperiment(std::string_view id)
{
    react(form_->startExperiment(id));
}

void ProgramWindow::pulse()
{
    form_->pulse();
}

void ProgramWindow::showView()
{
    applyView(*this, form_->view());
    for (const auto& [name, window] : infoWindows_) {
        // Hidden info windows are skipped; open() refreshes a window before showing it.
        if (window->isVisible()) {
            showWindowView(name.c_str());
        }
    }
    showPassView();
}

void ProgramWindow::showWindowView(const char* name)
{
    if (QWidget* window = infoWindow(name)) {
        applyView(*window, form_->windowView(name));
    }
}

void ProgramWindow::showPassView()
{
    // After every pass: the control is looked up once, not per pass.
    if (const std::optional<core::ControlState> state = form_->passView()) {
        // The control is looked up again only when the pass reports a different control name.
        if (passControl_ == nullptr || passControl_->objectName() != QLatin1String(state->control)) {
            passControl_ = designControl(*this, state->control);
        }
        applyState(passControl_, *state);
    }
    if (const char* changed = form_->takeChangedWindow()) {
        showWindowView(changed);
    }
}

void ProgramWindow::singleStep()
{
    form_->singleStep();
    showPassView();
}

void ProgramWindow::open(const char* name)
{
    // operator[] inserts an empty slot on a first open, which makeWindow then fills.
    std::unique_ptr<QWidget>& window = infoWindows_[name];
    const core::FormDesign* design = nullptr;
    for (const core::FormDesign* d : form_->windows()) {
        // The loop does not stop at a match, so if names repeat, the last matching design is used.
        if (std::string_view(d->name) == name) {
            design = d;
        }
    }
    if (!window) {
        window = makeWindow(*design);
    }
    // A window is placed only when it becomes visible, so a shown window that the user has moved
    // stays where it is.
    if (!window->isVisible() && design->opensBeside) {
        placeBeside(window.get());
    }
    // The view is applied before show(), so the window appears with its current contents.
    showWindowView(name);
    window->show();
    window->raise();
}

std::unique_ptr<QWidget> ProgramWindow::makeWindow(const core::FormDesign& design)
{
    auto window = std::make_unique<QWidget>();
    buildInfoWindow(window.get(), design);
    connectControls(window.get(), design);
    const char* name = design.name;
    // The watcher reports the user's closing of this window to the handlers as an unload of it.
    new CloseWatcher(window.get(), [this, name] {
        handle({.kind = core::FormEvent::unload, .window = name});
    });
    // A window without a picture gets no picture keys and no tab chain.
    if (design.picture == nullptr) {
        return window;
    }
    auto* picture = designControl<DrawingSurface>(*window, design.picture);
    form_->attach(design.picture, *picture);
    // The window's own picture keys, and F9 to close it again.
    const QString program = QString::fromUtf8(design.program) + QLatin1Char(' ') + QString::fromUtf8(design.name);
    addWindowKey(window.get(), Qt::Key_F9, [this] {
        react(form_->switchRecorder());
    });
    addWindowKey(window.get(), Qt::CTRL | Qt::Key_C, [picture] {
        copyPicture(*picture);
    });
    addWindowKey(window.get(), Qt::CTRL | Qt::Key_S, [window = window.get(), picture, program] {
        savePictureWithDialog(window, *picture, program);
    });
    setTabChain(window.get(), design.tabChain);
    return window;
}

void ProgramWindow::resizeEvent(QResizeEvent* event)
{
    // The zoom and layout are set before the base class places the children at the new size.
    fitDesign();
    ScaledForm::resizeEvent(event);
}

void ProgramWindow::fitDesign()
{
    if (startOuter_.isEmpty()) {
        return; // not loaded yet
    }
    // The outer size includes the frame, so it compares with startOuter_, which is outer too.
    const QSize outer = size().grownBy(frameMargins());
    // Only the exact start size maps back to startZoom_; any other size gets the zoom that fits
    // the design size. An unchanged zoom returns without relaying anything.
    const double z = outer == startOuter_
        ? startZoom_
        : zoom::fitting(outer.width(), outer.height(), designOuter_.width(), designOuter_.height());
    if (z == zoom::factor()) {
        return;
    }
    zoom::setFactor(z);
    // The controls are rescaled, their captions refitted and the layout reapplied, in that order,
    // since the captions are fitted to the rescaled labels.
    applyZoom(*this, *form_->windows().front());
    fitCaptions(*this);
    applyLayout(*this, load_);
    // A picture that keeps its size keeps its pixels; one that changes is
    // drawn again through backingReset.
    for (DrawingSurface* picture : findChildren<DrawingSurface*>()) {
        picture->placeChildren();
    }
}

void ProgramWindow::placeBeside(QWidget* window)
{
    const QRect frame = frameGeometry();
    const QMargins decoration = frameMargins();
    const QSize size = window->size().grownBy(decoration);
    const core::FormDesign& design = *form_->windows().front();
    const QWidget* picture = designControl(*this, design.picture);
    // The picture's area in global coordinates, which the new window must leave clear.
    const QRect chain(picture->mapToGlobal(QPoint(0, 0)), picture->size());
    std::vector<core::ScreenRect> controls;
    for (const core::ControlDesign& c : design.controls) {
        const QWidget* control = designControl(*this, c.name);
        // Only visible controls directly on the window count, and the picture is excluded.
        if (c.container == nullptr && control != picture && control->isVisible()) {
            // What reaches below the client area by design is not seen there.
            const QRect seen = control->geometry() & rect();
            controls.push_back(screenRect(QRect(mapToGlobal(seen.topLeft()), seen.size())));
        }
    }
    std::vector<core::ScreenRect> others;
    for (const auto& [name, other] : infoWindows_) {
        if (other.get() != window && other->isVisible()) {
            // Other visible info windows are passed on as well, as obstacles.
            others.push_back(screenRect(other->frameGeometry()));
        }
    }
    const core::Placement to = core::placeBeside(screenRect(frame), screenRect(chain), controls, size.width(),
        size.height(), screenRect(screen()->availableGeometry()), others);
    // The main window is resized only in its normal state, and its resize runs fitDesign through
    // resizeEvent.
    if (to.main != screenRect(frame) && windowState() == Qt::WindowNoState) {
        // Narrowed from the right; the design follows at the new size.
        resize(QSize(static_cast<int>(to.main.width), static_cast<int>(to.main.height)).shrunkBy(decoration));
    }
    window->move(static_cast<int>(to.window.left), static_cast<int>(to.window.top));
}

void ProgramWindow::contextMenuEvent(QContextMenuEvent* event)
{
    // Right clicks on ordinary controls open nothing here.
    if (isPanel(childAt(event->pos()))) {
        showPanelMenu(event->pos());
    }
}

bool ProgramWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Labels keep the mouse to themselves; on the panel they still open its menu.
    if (event->type() == QEvent::ContextMenu) {
        // A label's event position is relative to the label, so the global position is mapped into
        // the window.
        const QPoint at = mapFromGlobal(static_cast<QContextMenuEvent*>(event)->globalPos());
        if (isPanel(childAt(at))) {
            showPanelMenu(at);
            // Consumed, so the label does not handle the menu event itself.
            return true;
        }
    }
    return ScaledForm::eventFilter(watched, event);
}

void ProgramWindow::showPanelMenu(QPoint at)
{
    auto* menu = new QMenu(this);
    // The menu deletes itself on close, so no menu objects accumulate.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setFont(font()); // zoomed with the window
    for (const core::MenuEntry& entry : core::panelMenu) {
        const QString caption = QString::fromUtf8(entry.caption);
        // An entry without a key gets an empty shortcut.
        const QKeySequence key = entry.key ? keySequence(core::keyOf(*entry.key)) : QKeySequence();
        switch (entry.item) {
        case core::MenuItem::recorder: {
            QAction* recorder = menu->addAction(caption, key, this, [this] {
                react(form_->switchRecorder());
            });
            // The check mark shows whether the recorder window is currently visible.
            recorder->setCheckable(true);
            const QWidget* shown = infoWindow(core::RecorderWindow::name);
            recorder->setChecked(shown != nullptr && shown->isVisible());
            break;
        }
        case core::MenuItem::experiments: {
            QMenu* experiments = menu->addMenu(caption);
            for (const core::Experiment& experiment : form_->experiments()) {
                // The experiment's id is captured by value for each action.
                experiments->addAction(QString::fromStdString(experiment.title), this, [this, id = experiment.id] {
                    startExperiment(id);
                });
            }
            break;
        }
        case core::MenuItem::pulse:
            menu->addAction(caption, key, this, [this] {
                pulse();
            });
            break;
        }
    }
    menu->popup(mapToGlobal(at));
}

QWidget* ProgramWindow::infoWindow(const char* name) const
{
    const auto found = infoWindows_.find(name);
    return found == infoWindows_.end() ? nullptr : found->second.get();
}

void ProgramWindow::closeEvent(QCloseEvent* event)
{
    // Form_Unload: the info windows close with the main window, and Qt ends
    // the program when its last window has closed.
    for (const auto& [name, window] : infoWindows_) {
        // Each close passes through that window's CloseWatcher, which reports an unload to the
        // handlers.
        window->close();
    }
    event->accept();
}

} // namespace desktop
