/*
 * Connects PAARLAB's form to its WavePairProgram. The host attaches canvases by picture name, then
 * sends events to handle. handle routes each event to the recorder or experiment window, lets the
 * recorder take a pick on Picture1, ends the program on Command1, and otherwise dispatches through
 * a name table to the Control_Event methods, which forward to program_. pass and singleStep
 * advance the chain; before that, drivePulse feeds a running pulse into the driven end through the
 * same path as a hand moving in Picture3. The three canvas pointers stay null until attach has
 * seen Picture1 to Picture3, so loading, painting and passes need all three attached first.
 */
#include "PaarlabForm.hpp"

#include "PairExperiments.hpp"
#include "PairForms.hpp"
#include "WavePairDisplay.hpp"

#include <string_view>

namespace wavepair {

// The experiment window gets this form as its host, the program's name and PAARLAB's experiment
// list; the other members use their in-class initialisers.
PaarlabForm::PaarlabForm()
    : experimentWindow_(*this, "PAARLAB", wavepair::experiments())
{
}

std::vector<const core::FormDesign*> PaarlabForm::windows() const
{
    // The main form comes first, then the recorder window and the experiment window.
    return {&form1Design(), &recorderWindow_.design(), &experimentWindow_.design()};
}

core::FormLoad PaarlabForm::geometry(double screenWidth, double screenHeight) const
{
    return form1Load(screenWidth, screenHeight);
}

void PaarlabForm::attach(const char* picture, core::Picture& canvas)
{
    // Unknown picture names are ignored, and attaching the same name again replaces the earlier
    // canvas.
    const std::string_view name(picture);
    if (name == core::RecorderWindow::plotName) {
        recorderWindow_.attach(canvas);
    } else if (name == "Picture1") {
        picture1_ = &canvas;
    } else if (name == "Picture2") {
        picture2_ = &canvas;
    } else if (name == "Picture3") {
        picture3_ = &canvas;
    }
}

WavePairCanvases PaarlabForm::pictures() const
{
    // Dereferences all three pointers, so it must not run before attach has set each of them.
    return {*picture1_, *picture2_, *picture3_};
}

void PaarlabForm::Form_Load()
{
    // Sets the dot width, draws the pictograms and prepares Picture1 for the rows.
    program_.load(pictures());
}

core::Reaction PaarlabForm::handle(const core::FormEvent& event)
{
    using F = PaarlabForm;
    using H = core::Handler<F>;
    // Click handlers take no argument, change handlers the bar's value and mouse handlers button,
    // shift, x and y; the nullptr entries fill the slots of the handler kinds a row doesn't use.
    static constexpr H handlers[] = {
        {core::FormEvent::click, "Command2", &F::Command2_Click},
        {core::FormEvent::click, "Command3", &F::Command3_Click},
        {core::FormEvent::click, "Command5", &F::Command5_Click},
        {core::FormEvent::click, "Command7", &F::Command7_Click},
        {core::FormEvent::click, "Command9", &F::Command9_Click},
        {core::FormEvent::click, "Command11", &F::Command11_Click},
        {core::FormEvent::change, "HScroll1", nullptr, &F::HScroll1_Change},
        {core::FormEvent::change, "HScroll2", nullptr, &F::HScroll2_Change},
        {core::FormEvent::change, "HScroll3", nullptr, &F::HScroll3_Change},
        {core::FormEvent::mouseDown, "Picture1", nullptr, nullptr, &F::Picture1_MouseDown},
        {core::FormEvent::mouseMove, "Picture1", nullptr, nullptr, &F::Picture1_MouseMove},
        {core::FormEvent::mouseUp, "Picture1", nullptr, nullptr, &F::Picture1_MouseUp},
        {core::FormEvent::mouseDown, "Picture3", nullptr, nullptr, &F::Picture3_MouseDown},
        {core::FormEvent::mouseMove, "Picture3", nullptr, nullptr, &F::Picture3_MouseMove},
        {core::FormEvent::mouseUp, "Picture3", nullptr, nullptr, &F::Picture3_MouseUp},
    };
    // Events of the recorder and experiment windows go to those windows whole and never reach this
    // form's handlers.
    if (std::string_view(event.window) == core::RecorderWindow::name) {
        return recorderWindow_.handle(event);
    }
    if (std::string_view(event.window) == core::ExperimentWindow::name) {
        return experimentWindow_.handle(event);
    }
    // A press on the display that the recorder takes as picking the mass under x is consumed, so
    // the marker-line handlers don't see it.
    if (std::string_view(event.control) == "Picture1" && recorderWindow_.picks(event, massAt(event.x))) {
        return {};
    }
    // "Ende" ends the program.
    if (event.kind == core::FormEvent::click && std::string_view(event.control) == "Command1") {
        return {.end = true};
    }
    // Events that match no row in the table are left without effect.
    core::dispatch<F>(*this, handlers, event);
    // What the handler changed of the drive or the recording shows at once.
    if (event.kind == core::FormEvent::click || event.kind == core::FormEvent::change) {
        recorderWindow_.refresh();
    }
    return {};
}

void PaarlabForm::redraw(const char* picture)
{
    // The recorder's plot is redrawn from its own data; any other picture falls through to the
    // pictograms.
    if (std::string_view(picture) == core::RecorderWindow::plotName) {
        recorderWindow_.refresh();
        return;
    }
    // The pictograms are drawn again, the rows by the next pass.
    Form_Paint();
}

void PaarlabForm::Form_Paint()
{
    program_.paint(pictures());
}

bool PaarlabForm::pass()
{
    // A stopped program neither advances nor consumes the pulse, so a pulse waits until the motion
    // runs.
    if (!program_.running()) {
        return false;
    }
    // The driven end is moved first, so this pass already starts from the pulse's new height.
    drivePulse();
    program_.pass(*picture1_);
    recorderWindow_.afterPass();
    return true;
}

void PaarlabForm::singleStep()
{
    // While running, pass already drives the pulse; this branch covers a single step taken while
    // the motion is halted.
    if (!program_.running()) {
        drivePulse();
    }
    program_.singleStep(*picture1_);
    recorderWindow_.refresh();
}

void PaarlabForm::drivePulse()
{
    // The pulse's height reaches the chain as a button-1 move in Picture3, so it obeys handMove's
    // limit on the field's height.
    if (const std::optional<double> y = pulse_.next(program_.model().dt)) {
        Picture3_MouseMove(1, 0, 0, static_cast<float>(*y));
    }
}

core::FormView PaarlabForm::windowView(const char* window) const
{
    // Every window name except the experiment window's is answered by the recorder window.
    if (std::string_view(window) == core::ExperimentWindow::name) {
        return experimentWindow_.view(window);
    }
    return recorderWindow_.view(window);
}

bool PaarlabForm::switchedOn(std::string_view control) const
{
    const WavePairModel& m = program_.model();
    // The model stores its switches as 0 or 1, and each lamp or toggle is on exactly when its flag
    // is 1.
    return core::settingOf(control,
        {
            {core::RecorderWindow::name, recorderWindow_.isOpen()},
            {"Command11", m.halted == 1},
            {"Command7", m.harmonic == 1},
            {"Command9", m.reflector == 1},
            {"Command2", m.showTransverse == 1},
            {"Command3", m.showLongitudinal == 1},
        });
}

core::FormView PaarlabForm::view() const
{
    return formView(program_.view());
}

std::vector<core::StateText> PaarlabForm::stateTexts() const
{
    return wavepair::stateTexts(program_.view());
}

void PaarlabForm::Command2_Click()
{
    program_.switchTransverse(*picture1_);
}

void PaarlabForm::Command3_Click()
{
    program_.switchLongitudinal(pictures());
}

void PaarlabForm::Command5_Click()
{
    // The chain comes to rest with its end: a pulse under way stops.
    pulse_.stop();
    program_.clear(*picture1_);
}

void PaarlabForm::Command7_Click()
{
    program_.switchExcitation(*picture1_);
}

void PaarlabForm::Command9_Click()
{
    program_.switchReflector();
}

void PaarlabForm::Command11_Click()
{
    program_.haltOrResume(*picture1_);
}

void PaarlabForm::HScroll1_Change(int value)
{
    program_.setAmplitude(value);
}

void PaarlabForm::HScroll2_Change(int value)
{
    program_.setFrequency(value);
}

void PaarlabForm::HScroll3_Change(int value)
{
    program_.setSpeed(value);
}

void PaarlabForm::Picture1_MouseDown(int button, int /*shift*/, float x, float /*y*/)
{
    program_.markerDown(button, x, *picture1_);
}

void PaarlabForm::Picture1_MouseMove(int button, int /*shift*/, float x, float /*y*/)
{
    program_.markerMove(button, x, *picture1_);
}

void PaarlabForm::Picture1_MouseUp(int button, int /*shift*/, float x, float /*y*/)
{
    program_.markerUp(button, x, *picture1_);
}

void PaarlabForm::Picture3_MouseDown(int button, int /*shift*/, float /*x*/, float y)
{
    program_.handDown(button, y);
}

void PaarlabForm::Picture3_MouseMove(int button, int /*shift*/, float /*x*/, float y)
{
    program_.handMove(button, y);
}

void PaarlabForm::Picture3_MouseUp(int button, int /*shift*/, float /*x*/, float y)
{
    program_.handMove(button, y);
}

} // namespace wavepair
