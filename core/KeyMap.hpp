#pragma once

#include <optional>
#include <span>

namespace core {

// The keys both main windows share. F5 to F8 and the picture keys act on the
// whole window, except while the user types into a text; the hand keys act
// while the hand field has the focus, P among them: a pulse of the driven end.
enum class Key { f5, f6, f7, f8, f9, ctrlC, ctrlS, up, down, home, p };

enum class KeyAction {
    click,      // presses the named button
    singleStep, // one pass while halted
    recorder,   // opens or closes the chart recorder
    copyPicture,
    savePicture,
    handUp, // the driven end a step up, down, or back to 0
    handDown,
    handHome,
    pulse, // one pulse of the driven end
};

struct KeyBinding {
    Key key;
    KeyAction action;
    const char* button = nullptr; // for click: the button's design name
};

inline constexpr KeyBinding programKeys[] = {
    {Key::f5, KeyAction::click, "Command11"}, // Halt / Weiter
    {Key::f6, KeyAction::singleStep},
    {Key::f7, KeyAction::click, "Command7"}, // the excitation
    {Key::f8, KeyAction::click, "Command5"}, // Löschen
    {Key::f9, KeyAction::recorder},
    {Key::ctrlC, KeyAction::copyPicture},
    {Key::ctrlS, KeyAction::savePicture},
    {Key::up, KeyAction::handUp},
    {Key::down, KeyAction::handDown},
    {Key::home, KeyAction::handHome},
    {Key::p, KeyAction::pulse},
};

inline bool isHandKey(KeyAction action)
{
    return action == KeyAction::handUp || action == KeyAction::handDown || action == KeyAction::handHome
        || action == KeyAction::pulse;
}

// The entries of the panel's menu (the right button or a finger held on the
// panel), in order, with the key that does the same where there is one.
enum class MenuItem { recorder, experiments, pulse };

struct MenuEntry {
    MenuItem item;
    const char* caption;
    std::optional<KeyAction> key;
};

inline constexpr MenuEntry panelMenu[] = {
    {MenuItem::recorder, "Messschreiber", KeyAction::recorder},
    {MenuItem::experiments, "Versuche", {}},
    {MenuItem::pulse, "Puls auslösen", KeyAction::pulse},
};

// The key bound to an action.
constexpr Key keyOf(KeyAction action)
{
    for (const KeyBinding& b : programKeys) {
        if (b.action == action) {
            return b.key;
        }
    }
    return Key::f5;
}

// Where a hand key puts the driven end: on the grid of steps nearest its
// present height, one step up (y grows downward) or down, or at 0; never
// beyond the field's top and bottom edges, given in its user units.
double handKeyHeight(KeyAction action, double present, double step, double top, double bottom);

} // namespace core
