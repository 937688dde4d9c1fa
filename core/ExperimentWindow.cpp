/*
 * Builds the instruction window's design for a program's experiments and replays an experiment's
 * set-up through the program's own form. startAfterClearing appends the common opening steps.
 * applySetup feeds each step to the form as the matching event and gathers the windows the form
 * asks to open. ExperimentWindow remembers the experiment last started, so its buttons can restart
 * it, copy its id or close the window. The label is sized for the longest instruction, and the
 * view then puts in the shown experiment's text.
 */
#include "ExperimentWindow.hpp"

#include "RecorderForm.hpp"
#include "RecorderWindow.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace core {

namespace {

constexpr Rgb grey = RGB(192, 192, 192);
constexpr Rgb lightYellow = RGB(255, 255, 224);
constexpr double plain = 8.25;

// The label holds the longest instruction, so a shell that fits the
// window's text to its zoom fits every one.
const char* longestText(std::span<const Experiment> experiments)
{
    // On a tie the first of the longest is kept, and an empty list gives an empty caption.
    const auto longest = std::max_element(experiments.begin(), experiments.end(), [](const auto& a, const auto& b) {
        return a.text.size() < b.text.size();
    });
    return longest == experiments.end() ? "" : longest->text.c_str();
}

FormDesign experimentDesign(const char* program, std::span<const Experiment> experiments)
{
    using enum ControlKind;
    const auto makeButton = [](const char* name, const char* caption, double left, const char* description) {
        return ControlDesign{.name = name,
            .kind = button,
            .caption = caption,
            .place = {left, 2400, 2040, 375},
            .fontPoints = plain,
            .description = description};
    };
    // The three buttons sit in one row under the label, each 2040 wide, at 120, 2340 and 4560,
    // which leaves 180 between them.
    return {
        .name = ExperimentWindow::name,
        .title = "Versuch",
        .back = grey,
        .fontPoints = plain,
        .client = DesignRect{600, 600, 6720, 2895},
        .opensBeside = true,
        .controls = {
            {.name = "Label1",
                .kind = label,
                .caption = longestText(experiments),
                .place = {120, 120, 6480, 2160},
                .fontPoints = plain,
                .back = lightYellow,
                .accessibleName = "Anleitung"},
            makeButton("Command1", "Neu starten", 120, "Stellt den Versuch wieder von vorn ein."),
            makeButton("Command3", "Link kopieren", 2340,
                "Kopiert, womit sich dieser Versuch wieder öffnen lässt: im Browser die Adresse der Seite, "
                "auf dem Desktop den Befehl."),
            makeButton("Command2", "Schließen", 4560, "Schließt die Anleitung; der Versuch läuft weiter."),
        },
        .tabChain = {"Label1", "Command1", "Command3", "Command2"},
        .program = program,
    };
}

} // namespace

void startAfterClearing(std::vector<SetupStep>& steps, const Start& start)
{
    if (start.harmonic) {
        steps.push_back({SetupStep::turn, "Command7", 1});
    }
    if (start.pulse) {
        steps.push_back({SetupStep::pulse});
    }
    // If all three are zero, no recorder step is added. Otherwise the recorder is opened and every
    // slot's scroll bar is set, zeros included, so {15, 0, 0} sets all three.
    if (start.followed != std::array<int, 3>{}) {
        steps.push_back({.kind = SetupStep::recorder});
        for (std::size_t slot = 0; slot < followedMasses; ++slot) {
            // .at checks each slot against the array's size.
            steps.push_back({SetupStep::change, massScrolls.at(slot), start.followed.at(slot), RecorderWindow::name});
        }
    }
}

std::string massList(const std::vector<double>& positions)
{
    std::string list;
    for (std::size_t k = 0; k < positions.size(); ++k) {
        if (k > 0) {
            // The last separator is " und " and the others are ", ": {15, 30, 45} gives "15, 30
            // und 45". One entry gives no separator, and none gives an empty string.
            list += k + 1 == positions.size() ? " und " : ", ";
        }
        // Positions are rounded to whole numbers, so 14.6 gives 15.
        list += std::to_string(std::lround(positions[k]));
    }
    return list;
}

const Experiment* findExperiment(std::span<const Experiment> experiments, std::string_view id)
{
    const auto found = std::find_if(experiments.begin(), experiments.end(), [id](const Experiment& e) {
        // The first experiment with a matching id wins.
        return id == e.id;
    });
    return found == experiments.end() ? nullptr : &*found;
}

bool settingOf(std::string_view button, std::initializer_list<std::pair<std::string_view, bool>> settings)
{
    const auto found = std::find_if(settings.begin(), settings.end(), [button](const auto& s) {
        return s.first == button;
    });
    // The first entry for a button wins, and a button not listed reads as off.
    return found != settings.end() && found->second;
}

Reaction applySetup(ProgramForm& form, std::span<const SetupStep> setup)
{
    Reaction all;
    for (const SetupStep& step : setup) {
        // Click and turn steps hand over this event with its kind left at FormEvent's default; the
        // other kinds build their own.
        const FormEvent event{.window = step.window, .control = step.control, .value = step.value};
        Reaction done;
        switch (step.kind) {
        case SetupStep::click:
            done = form.handle(event);
            break;
        case SetupStep::change:
            done = form.handle(
                {.kind = FormEvent::change, .window = step.window, .control = step.control, .value = step.value});
            break;
        case SetupStep::turn:
            // A toggle is pressed only when its setting differs from the wanted one, so replaying
            // a set-up from any state ends in the same settings.
            if (form.switchedOn(step.control) != (step.value == 1)) {
                done = form.handle(event);
            }
            break;
        case SetupStep::recorder:
            if (!form.switchedOn(RecorderWindow::name)) {
                // switchRecorder is called only while the recorder is closed.
                done = form.switchRecorder();
            }
            break;
        case SetupStep::move:
            // A move carries no position or button.
            done = form.handle({.kind = FormEvent::mouseMove, .window = step.window, .control = step.control});
            break;
        case SetupStep::pulse:
            // A pulse returns no Reaction, so it adds no window to the result.
            form.pulse();
            break;
        }
        // The windows each step opened are kept in step order.
        all.open.insert(all.open.end(), done.open.begin(), done.open.end());
    }
    return all;
}

ExperimentWindow::ExperimentWindow(ProgramForm& form, const char* program, std::span<const Experiment> experiments)
    : form_(form)
    , experiments_(experiments)
    , design_(experimentDesign(program, experiments))
{
}

Reaction ExperimentWindow::start(std::string_view id)
{
    const Experiment* experiment = findExperiment(experiments_, id);
    if (experiment == nullptr) {
        // An unknown id leaves the shown experiment and its window as they were.
        return {};
    }
    // shown_ is set before the set-up runs.
    shown_ = experiment;
    Reaction reaction = applySetup(form_, experiment->setup);
    // The instruction last, on top of what the set-up opened.
    reaction.open.push_back(name);
    return reaction;
}

Reaction ExperimentWindow::handle(const FormEvent& event)
{
    const std::string_view control(event.control);
    // Before any experiment has started, the buttons do nothing.
    if (event.kind != FormEvent::click || shown_ == nullptr) {
        return {};
    }
    if (control == "Command1") {
        // Restarting applies the same set-up again from whatever state the program is now in.
        return start(shown_->id);
    }
    if (control == "Command2") {
        return {.close = name};
    }
    if (control == "Command3") {
        return {.link = shown_->id};
    }
    return {};
}

FormView ExperimentWindow::view(const char* window) const
{
    // Any other window, or no experiment shown yet, gets an empty view.
    if (shown_ == nullptr || std::string_view(window) != name) {
        return {};
    }
    return {.title = "Versuch: " + shown_->title, .controls = {{.control = "Label1", .caption = shown_->text}}};
}

} // namespace core
