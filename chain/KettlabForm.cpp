/*
 * Adapts the forms runtime to the chain program. It names its windows and geometry, takes the
 * drawing surfaces as the runtime attaches them, routes each event to the chart recorder window,
 * the experiment window or the Form1 handler table, and runs the passes. picture1_ is set only by
 * attach, so Picture1 has to be attached before Form_Load, a pass or any handler that draws. After
 * every click or change the recorder window is refreshed, so the drive and recording it shows stay
 * current.
 */
#include "KettlabForm.hpp"

#include "ChainDisplay.hpp"
#include "ChainExperiments.hpp"
#include "ChainForms.hpp"

#include <string_view>

namespace chain {

KettlabForm::KettlabForm()
    : experimentWindow_(*this, "KETTLAB", chain::experiments())
{
}

std::vector<const core::FormDesign*> KettlabForm::windows() const
{
    return {&form1Design(), &form2Design(), &form3Design(), &recorderWindow_.design(), &experimentWindow_.design()};
}

core::FormLoad KettlabForm::geometry(double screenWidth, double screenHeight) const
{
    return form1Load(screenWidth, screenHeight);
}

void KettlabForm::attach(const char* picture, core::Picture& canvas)
{
    // Any other picture name is ignored.
    if (std::string_view(picture) == "Picture1") {
        picture1_ = &canvas;
    } else if (std::string_view(picture) == core::RecorderWindow::plotName) {
        recorderWindow_.attach(canvas);
    }
}

void KettlabForm::Form_Load()
{
    program_.load(*picture1_);
}

core::Reaction KettlabForm::handle(const core::FormEvent& event)
{
    const std::string_view window(event.window);
    const std::string_view control(event.control);
    // Events on the recorder and experiment windows never reach the Form1 handlers below.
    if (window == core::RecorderWindow::name) {
        return recorderWindow_.handle(event);
    }
    if (window == core::ExperimentWindow::name) {
        return experimentWindow_.handle(event);
    }
    // A click or move on the chain that the recorder takes as picking a mass, found from the
    // event's x, ends here and never reaches Picture1's own handlers.
    if (window == "Form1" && control == "Picture1" && recorderWindow_.picks(event, massAt(event.x))) {
        return {};
    }
    if (event.kind == core::FormEvent::click) {
        // "Info" shows the info window, whose one button shows the pendulum chain's.
        if (window == "Form1" && control == "command6") {
            return {.open = {"Form2"}};
        }
        if (window == "Form2" && control == "Command1") {
            return {.open = {"Form3"}};
        }
    }
    using F = KettlabForm;
    using H = core::Handler<F>;
    // There is one entry per control and event kind. Change handlers take the scroll value, and
    // mouse handlers take button, shift and position, each by the slot its pointer sits in.
    static constexpr H handlers[] = {
        {core::FormEvent::click, "Command1", &F::Command1_Click},
        {core::FormEvent::click, "Command2", &F::Command2_Click},
        {core::FormEvent::click, "Command3", &F::Command3_Click},
        {core::FormEvent::click, "Command4", &F::Command4_Click},
        {core::FormEvent::click, "Command5", &F::Command5_Click},
        {core::FormEvent::click, "Command7", &F::Command7_Click},
        {core::FormEvent::click, "Command8", &F::Command8_Click},
        {core::FormEvent::click, "Command9", &F::Command9_Click},
        {core::FormEvent::click, "Command11", &F::Command11_Click},
        {core::FormEvent::click, "Option1", &F::Option1_Click},
        {core::FormEvent::click, "Option2", &F::Option2_Click},
        {core::FormEvent::change, "HScroll1", nullptr, &F::HScroll1_Change},
        {core::FormEvent::change, "HScroll2", nullptr, &F::HScroll2_Change},
        {core::FormEvent::change, "HScroll3", nullptr, &F::HScroll3_Change},
        {core::FormEvent::mouseDown, "Picture1", nullptr, nullptr, &F::Picture1_MouseDown},
        {core::FormEvent::mouseMove, "Picture1", nullptr, nullptr, &F::Picture1_MouseMove},
    };
    // The table is consulted only for Form1, so Form2's Command1 opens Form3 above and never
    // clears the velocities.
    if (window == "Form1") {
        core::dispatch<F>(*this, handlers, event);
    }
    // What the handler changed of the drive or the recording shows at once.
    if (event.kind == core::FormEvent::click || event.kind == core::FormEvent::change) {
        recorderWindow_.refresh();
    }
    return {};
}

void KettlabForm::redraw(const char* picture)
{
    if (std::string_view(picture) == core::RecorderWindow::plotName) {
        recorderWindow_.refresh();
        return;
    }
    // The chain is redrawn by the next pass, the markers here.
    program_.redrawMarkers(*picture1_);
}

bool KettlabForm::pass()
{
    // While halted the pulse is not asked for a height either, so it resumes where it stopped.
    if (!program_.running()) {
        return false;
    }
    // The pulse sets the driven end before the program advances, so each step uses the pulse's
    // height for that step.
    drivePulse();
    program_.pass(*picture1_);
    recorderWindow_.afterPass();
    return true;
}

void KettlabForm::singleStep()
{
    if (!program_.running()) {
        // The pulse moves only when program_.singleStep will really step, keeping the pulse and
        // the chain together.
        drivePulse();
    }
    program_.singleStep(*picture1_);
    // A single step refreshes the recorder window in full rather than through afterPass.
    recorderWindow_.refresh();
}

void KettlabForm::drivePulse()
{
    // When pulse_ gives no height, the driven end is left to the mouse.
    if (const std::optional<double> y = pulse_.next(program_.model().dt)) {
        // The height goes in as a left-button move, so it sets the first mass exactly as a drag
        // would; x is not read on that path.
        Picture1_MouseMove(1, 0, 0, static_cast<float>(*y));
    }
}

core::FormView KettlabForm::windowView(const char* window) const
{
    if (std::string_view(window) == core::ExperimentWindow::name) {
        return experimentWindow_.view(window);
    }
    // Every window other than the experiment window is asked of the recorder window.
    return recorderWindow_.view(window);
}

bool KettlabForm::switchedOn(std::string_view control) const
{
    const ChainModel& m = program_.model();
    // Damping counts as on at 2 and the other flags at 1; the recorder counts as on while its
    // window is open.
    return core::settingOf(control,
        {
            {core::RecorderWindow::name, recorderWindow_.isOpen()},
            {"Command11", m.halted == 1},
            {"Command7", m.harmonic == 1},
            {"Command9", m.damping == 2},
            {"Command3", m.refraction == 1},
            {"Command4", m.obstacle == 1},
            {"Command8", m.clockOn == 1},
        });
}

core::FormView KettlabForm::view() const
{
    return formView(program_.view());
}

std::optional<core::ControlState> KettlabForm::passView() const
{
    // Text4 is updated only once the clock has a value.
    if (std::optional<std::string> clock = clockText(program_.view())) {
        return core::ControlState{.control = "Text4", .caption = std::move(clock)};
    }
    return {};
}

std::vector<core::StateText> KettlabForm::stateTexts() const
{
    return chain::stateTexts(program_.view());
}

void KettlabForm::Command1_Click()
{
    program_.clearVelocities();
}

void KettlabForm::Command2_Click()
{
    program_.clearDisplacements(*picture1_);
}

void KettlabForm::Command3_Click()
{
    program_.switchRefraction(*picture1_);
}

void KettlabForm::Command4_Click()
{
    program_.switchObstacle(*picture1_);
}

void KettlabForm::Command5_Click()
{
    // The chain comes to rest with its end: a pulse under way stops.
    pulse_.stop();
    program_.clear(*picture1_);
}

void KettlabForm::Command7_Click()
{
    program_.switchHarmonic();
}

void KettlabForm::Command8_Click()
{
    program_.switchClock();
}

void KettlabForm::Command9_Click()
{
    program_.switchDamping(*picture1_);
}

void KettlabForm::Command11_Click()
{
    program_.haltOrResume(*picture1_);
}

void KettlabForm::Option1_Click()
{
    program_.chooseBallSpring();
}

void KettlabForm::Option2_Click()
{
    program_.choosePendulum();
}

void KettlabForm::HScroll1_Change(int value)
{
    program_.setAmplitude(value);
}

void KettlabForm::HScroll2_Change(int value)
{
    program_.setPeriod(value);
}

void KettlabForm::HScroll3_Change(int value)
{
    program_.setSpeed(value);
}

void KettlabForm::Picture1_MouseDown(int /*button*/, int /*shift*/, float x, float y)
{
    // The button is ignored: any press sets the tape's zero point.
    program_.mouseDown(x, y);
}

void KettlabForm::Picture1_MouseMove(int button, int /*shift*/, float x, float y)
{
    program_.mouseMove(button, x, y, *picture1_);
}

} // namespace chain
