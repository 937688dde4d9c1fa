/*
 * Gives the main windows a keyboard layer on top of the widgets built from the design. The core's
 * key map is walked once. Button, step, recorder and picture keys become window shortcuts that
 * stand aside while text is typed. The hand keys go to an event filter on the hand field, which
 * turns them into left-button mouse moves. A Tab chain of design controls gets one focus frame
 * that follows keyboard focus only. The helper objects are parented to the window or the surface,
 * so Qt deletes them with it.
 */
#include "KeyboardAccess.hpp"

#include "DrawingSurface.hpp"
#include "PictureExport.hpp"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QFocusFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTextEdit>

#include <algorithm>
#include <cmath>

namespace desktop {

QKeySequence keySequence(core::Key key)
{
    switch (key) {
    case core::Key::f5:
        return Qt::Key_F5;
    case core::Key::f6:
        return Qt::Key_F6;
    case core::Key::f7:
        return Qt::Key_F7;
    case core::Key::f8:
        return Qt::Key_F8;
    case core::Key::f9:
        return Qt::Key_F9;
    case core::Key::ctrlC:
        // The modifier and the key combine into the one key code QKeySequence takes.
        return Qt::CTRL | Qt::Key_C;
    case core::Key::ctrlS:
        return Qt::CTRL | Qt::Key_S;
    case core::Key::up:
        return Qt::Key_Up;
    case core::Key::down:
        return Qt::Key_Down;
    case core::Key::home:
        return Qt::Key_Home;
    case core::Key::p:
        return Qt::Key_P;
    }
    // An empty sequence, for a key value outside the listed cases.
    return {};
}

namespace {

// Turns Up, Down and Home on a focused surface into left-button drags.
class HandKeys : public QObject {
public:
    // Parented to the surface, so the filter goes when the surface does; height is called again at
    // each key press.
    HandKeys(DrawingSurface* surface, std::function<double()> height, double step, std::function<void()> pulse)
        : QObject(surface)
        , surface_(surface)
        , height_(std::move(height))
        , step_(step)
        , pulse_(std::move(pulse))
    {
        surface->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != surface_ || event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        // With any modifier other than the keypad flag, the key passes on to the surface, while
        // keypad keys count like the main ones.
        if (key->modifiers() != Qt::NoModifier && key->modifiers() != Qt::KeypadModifier) {
            return false;
        }
        // A binding matches only when it is a hand key and its Qt sequence equals the pressed key
        // on its own.
        const auto binding = std::find_if(
            std::begin(core::programKeys), std::end(core::programKeys), [key](const core::KeyBinding& b) {
                return core::isHandKey(b.action) && keySequence(b.key) == QKeySequence(key->key());
            });
        if (binding == std::end(core::programKeys)) {
            return false;
        }
        // The pulse binding runs its callback and moves nothing.
        if (binding->action == core::KeyAction::pulse) {
            pulse_();
            return true;
        }
        const core::UserScale& scale = surface_->scale();
        // handKeyHeight takes the present height, the step, and the surface's top and bottom in
        // user units, and returns the new height.
        const double y = core::handKeyHeight(binding->action, height_(), step_, scale.top, scale.top + scale.height);
        // Sent at the surface's left edge with button 1 and no shift, as a drag with the left
        // button would be, so the window's own mouseMove handler does the rest.
        emit surface_->mouseMove(1, 0, static_cast<float>(scale.left), static_cast<float>(y));
        // The key is consumed, so the surface never receives it.
        return true;
    }

private:
    DrawingSurface* surface_;
    std::function<double()> height_;
    double step_;
    std::function<void()> pulse_;
};

// Frames the focused control of the chain once the keyboard has moved the
// focus there, so the window looks as designed to a mouse user.
class FocusFollower : public QObject {
public:
    FocusFollower(QWidget* window, std::vector<QWidget*> chain)
        : QObject(window)
        , frame_(new QFocusFrame(window))
        , chain_(std::move(chain))
    {
        frame_->hide();
        for (QWidget* control : chain_) {
            control->installEventFilter(this);
        }
        // When focus goes to anything outside the chain, including null when the application loses
        // focus, the frame is dropped.
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* /*old*/, QWidget* now) {
            if (std::find(chain_.begin(), chain_.end(), now) == chain_.end()) {
                frame_->setWidget(nullptr);
            }
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            const bool byKeyboard
                = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
            // Only Tab, Backtab and shortcut focus show the frame; a click or any other reason
            // hides it.
            frame_->setWidget(byKeyboard ? static_cast<QWidget*>(watched) : nullptr);
        }
        // Never consumes the event, so the control still takes the focus.
        return false;
    }

private:
    QFocusFrame* frame_;
    std::vector<QWidget*> chain_;
};

} // namespace

bool typingIntoText(const QWidget* focus)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(focus)) {
        return !line->isReadOnly();
    }
    if (const auto* text = qobject_cast<const QTextEdit*>(focus)) {
        return !text->isReadOnly();
    }
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(focus)) {
        return !plain->isReadOnly();
    }
    // Any spin box counts as typing, read-only or not.
    return qobject_cast<const QAbstractSpinBox*>(focus) != nullptr;
}

QShortcut* addWindowKey(QWidget* window, const QKeySequence& key, std::function<void()> action)
{
    auto* shortcut = new QShortcut(key, window);
    // WindowShortcut fires while any widget in this window has the focus.
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, window, [action = std::move(action)] {
        // The check runs when the key fires, so the same key works again once the focus leaves the
        // text control.
        if (!typingIntoText(QApplication::focusWidget())) {
            action();
        }
    });
    return shortcut;
}

void setTabChain(QWidget* window, const std::vector<const char*>& names)
{
    std::vector<QWidget*> chain;
    chain.reserve(names.size());
    for (const char* name : names) {
        // Every name must be a control of the window, since the pointers are used without a check.
        chain.push_back(designControl(*window, name));
    }
    for (QWidget* control : chain) {
        // StrongFocus lets surfaces, scroll bars and flat buttons take the focus both by Tab and
        // by click.
        control->setFocusPolicy(Qt::StrongFocus);
    }
    for (std::size_t k = 1; k < chain.size(); ++k) {
        // Linking neighbours in order makes the stops run a to b to c for the names a, b, c.
        QWidget::setTabOrder(chain[k - 1], chain[k]);
    }
    // Flat buttons, scroll bars and drawing surfaces show no focus of their
    // own in every style; one frame follows the focus through the chain.
    new FocusFollower(window, chain);
}

void addHandKeys(DrawingSurface* surface, std::function<double()> height, double step, std::function<void()> pulse)
{
    // The filter is owned by the surface and is deleted with it.
    new HandKeys(surface, std::move(height), step, std::move(pulse));
}

void addProgramKeys(QWidget* window, const ProgramKeys& keys)
{
    setTabChain(window, keys.tabChain);
    DrawingSurface* picture = keys.picture;
    for (const core::KeyBinding& binding : core::programKeys) {
        std::function<void()> action;
        switch (binding.action) {
        case core::KeyAction::click:
            // The button is looked up once, when the keys are installed, and the lambda keeps that
            // pointer.
            action = [button = designControl<QAbstractButton>(*window, binding.button)] {
                button->click();
            };
            break;
        case core::KeyAction::singleStep:
            action = keys.singleStep;
            break;
        case core::KeyAction::recorder:
            action = keys.switchRecorder;
            break;
        case core::KeyAction::copyPicture:
            // keys.picture must be set for the copy and save keys, since it is dereferenced when
            // the key fires.
            action = [picture] {
                copyPicture(*picture);
            };
            break;
        case core::KeyAction::savePicture:
            action = [window, picture, program = keys.program] {
                savePictureWithDialog(window, *picture, program);
            };
            break;
        default: // the hand keys belong to the hand field's focus
            // continue skips addWindowKey, so the hand keys get no window shortcut.
            continue;
        }
        // singleStep and switchRecorder must be set, since calling an empty std::function throws.
        addWindowKey(window, keySequence(binding.key), action);
    }
    addHandKeys(keys.handField, keys.handHeight, keys.handStep, keys.pulse);

    // Brings the texts up to date once at install time, before any click.
    keys.refreshTexts();
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        // Qt runs slots in the order they were connected. Only the buttons that exist at this
        // moment are hooked.
        QObject::connect(button, &QAbstractButton::clicked, window, keys.refreshTexts);
    }
}

} // namespace desktop
