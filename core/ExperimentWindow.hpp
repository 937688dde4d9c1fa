#pragma once

#include "Experiment.hpp"
#include "FormDesign.hpp"
#include "ProgramForm.hpp"

#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

namespace core {

// The setting of a toggle button from a program's list of its buttons and
// their settings; off for a button not in it.
bool settingOf(std::string_view button, std::initializer_list<std::pair<std::string_view, bool>> settings);

// Does a set-up's steps through the form's own handlers, as the clicks and
// scroll-bar changes would come; the windows they open, in order.
Reaction applySetup(ProgramForm& form, std::span<const SetupStep> setup);

// The instruction window "Versuch: <title>" for any program: choosing an
// experiment applies its set-up and shows its text; "Neu starten" applies
// it again, "Link kopieren" hands the shell the experiment's id for an
// address, "Schließen" hides the window.
class ExperimentWindow {
public:
    static constexpr const char* name = "Versuch";

    ExperimentWindow(ProgramForm& form, const char* program, std::span<const Experiment> experiments);

    const FormDesign& design() const { return design_; }
    std::span<const Experiment> experiments() const { return experiments_; }
    // Applies the experiment and opens the window; an unknown id does nothing.
    Reaction start(std::string_view id);
    // An event on the window's controls.
    Reaction handle(const FormEvent& event);
    // Its view for a window of this name, else none.
    FormView view(const char* window) const;

private:
    ProgramForm& form_;
    std::span<const Experiment> experiments_;
    FormDesign design_;
    const Experiment* shown_ = nullptr;
};

} // namespace core
