/*
 * Holds the chain model and the display state PAARLAB's form drives. A pass or a single step
 * advances the model, hands the new positions and drive state to the recorder if one is open, and
 * redraws the rows on Picture1. drawn_ remembers which rows were drawn, and the marker and
 * recolouring code uses it to restore dots. Switches flip the model's 0/1 flags, and the bars
 * convert their integer values to model units: tenths for the amplitude, hundredths for the time
 * step. Clearing Picture1, when a row is switched or the chain is cleared, resets drawn_.
 */
#include "WavePairProgram.hpp"

#include "WavePairDisplay.hpp"

#include "core/RecorderForm.hpp"

#include <cmath>

namespace wavepair {

namespace {

// Move and release in the hand-excitation field count only inside its height.
constexpr float handFieldLimit = 2.0F;

// Turns 0 into 1 and 1 into 0.
std::int16_t flipped(std::int16_t flag)
{
    return static_cast<std::int16_t>(1 - flag);
}

// The time step of the slowest speed, setSpeed(2).
constexpr double smallestDt = 2 / 100.0;
// The inner masses' velocity damping in the model's force law.
constexpr double innerDamping = 0.01;

} // namespace

void WavePairProgram::load(const WavePairCanvases& pictures)
{
    pictures.picture1.setDrawWidth(dotWidth);
    paint(pictures);
    // Only sets the draw width; the rows appear with the first pass.
    RunWaves(pictures.picture1);
}

void WavePairProgram::paint(const WavePairCanvases& pictures) const
{
    DrawSymbols(pictures.picture2, pictures.picture3);
}

void WavePairProgram::RunWaves(core::Canvas& picture1)
{
    picture1.setDrawWidth(dotWidth);
}

bool WavePairProgram::pass(core::Canvas& picture1)
{
    // Returns false while halted, so the form's loop sees that nothing was drawn.
    if (model_.halted == 1) {
        return false;
    }
    advanceAndDraw(picture1);
    return true;
}

void WavePairProgram::singleStep(core::Canvas& picture1)
{
    // Only advances while halted, so a single step cannot add a second step to a running pass.
    if (model_.halted == 1) {
        advanceAndDraw(picture1);
    }
}

void WavePairProgram::advanceAndDraw(core::Canvas& picture1)
{
    // The model advances before recording and drawing, so the recorder and the display both see
    // the same new step.
    model_.advance();
    if (recorder_) {
        recorder_->take(model_.y, driveState());
    }
    drawWaves(model_, picture1, dotColours_);
    // Keeps the rows drawn in this step, for erasing the marker line and for recolouring the dots
    // later.
    drawn_ = rowsDrawnBy(model_);
    picture1.setDrawWidth(dotWidth);
}

WavePairView WavePairProgram::view() const
{
    // Converts the model back to bar values: amplitude 1.0 gives 10, an omega of 2π times 0.04
    // gives 40, and dt 0.2 gives 20; lround keeps values that are not exact from drifting by one.
    return {model_.halted == 1, model_.harmonic == 1, model_.reflector == 1, model_.showTransverse == 1,
        model_.showLongitudinal == 1, static_cast<int>(std::lround(10 * model_.amplitude)),
        static_cast<int>(std::lround(1000 * model_.omega / (2 * model_.pi))),
        static_cast<int>(std::lround(100 * model_.dt))};
}

void WavePairProgram::haltOrResume(core::Canvas& picture1)
{
    model_.halted = flipped(model_.halted);
    if (model_.halted == 0) {
        RunWaves(picture1);
    }
}

void WavePairProgram::switchExcitation(core::Canvas& picture1)
{
    model_.harmonic = flipped(model_.harmonic);
    // Turning the excitation on also resumes a halted motion, so the drive shows at once.
    if (model_.harmonic == 1) {
        model_.halted = 0;
        RunWaves(picture1);
    }
}

void WavePairProgram::switchReflector()
{
    model_.switchReflector();
}

void WavePairProgram::switchTransverse(core::Canvas& picture1)
{
    model_.showTransverse = flipped(model_.showTransverse);
    clearPicture(picture1);
}

void WavePairProgram::switchLongitudinal(const WavePairCanvases& pictures)
{
    model_.showLongitudinal = flipped(model_.showLongitudinal);
    if (model_.showLongitudinal == 1) {
        // The pictogram is drawn again only when the longitudinal row returns; formView shows
        // Picture2 again at the same time.
        DrawSymbols(pictures.picture2, pictures.picture3);
    }
    clearPicture(pictures.picture1);
}

void WavePairProgram::clear(core::Canvas& picture1)
{
    // The old rows are wiped before the model is reset, and the recorder starts empty, so no trace
    // from before the clearing remains.
    clearPicture(picture1);
    model_.clear();
    RunWaves(picture1);
    if (recorder_) {
        recorder_->clear();
    }
}

core::Recorder& WavePairProgram::openRecorder()
{
    // Created on first open with the slowest time step and the last mass; later opens reuse the
    // same recorder and its data.
    if (!recorder_) {
        recorder_.emplace(smallestDt, WavePairModel::lastMass);
    }
    return *recorder_;
}

void WavePairProgram::showFollowed(core::Canvas& picture1)
{
    core::recolourDots(recorder(), dotColours_, dotColour, [&](int i, core::Rgb colour) {
        redrawDots(model_, drawn_, picture1, i, colour);
    });
}

core::DriveState WavePairProgram::driveState() const
{
    return {.harmonic = model_.harmonic == 1,
        .omega = model_.omega,
        .amplitude = model_.amplitude,
        .dt = model_.dt,
        .lattice = {.restoring = model_.restoring, .damping = innerDamping},
        .ends = model_.reflector};
}

void WavePairProgram::setAmplitude(int value)
{
    // HScroll1 counts in tenths: 10 gives amplitude 1.0.
    model_.amplitude = value / 10.0;
}

void WavePairProgram::setFrequency(int value)
{
    model_.changeFrequency(value);
}

void WavePairProgram::setSpeed(int value)
{
    // HScroll3 counts in hundredths: 20 gives a step of 0.2 time units.
    model_.dt = value / 100.0;
}

void WavePairProgram::clearPicture(core::Canvas& picture1)
{
    picture1.Cls();
    drawn_ = {};
}

void WavePairProgram::drawMarkerLine(core::Canvas& picture1, float x, core::Rgb colour) const
{
    picture1.setDrawWidth(markerLineWidth);
    picture1.Line(x, markerTop, x, markerBottom, colour);
    // Restores the dot width, so the next pass draws dots and not marker-width lines.
    picture1.setDrawWidth(dotWidth);
}

void WavePairProgram::markerDown(int button, float x, core::Canvas& picture1)
{
    // Either button draws the line, but releasing only button 1 erases it.
    if (button == 1 || button == 2) {
        drawMarkerLine(picture1, x, picture1.ForeColor());
        markerX_ = x;
    }
}

void WavePairProgram::markerMove(int button, float x, core::Canvas& picture1)
{
    if (button == 1 || button == 2) {
        // The old line is erased by drawing the dots back in their own colours from drawn_.
        eraseMarkerLine(model_, drawn_, picture1, markerX_, dotColours_);
        drawMarkerLine(picture1, x, picture1.ForeColor());
        markerX_ = x;
    }
}

void WavePairProgram::markerUp(int button, float x, core::Canvas& picture1)
{
    if (button == 1) {
        // Where no move reported the release point, the line still stands
        // where it was last drawn.
        eraseMarkerLine(model_, drawn_, picture1, x, dotColours_);
        eraseMarkerLine(model_, drawn_, picture1, markerX_, dotColours_);
    }
}

void WavePairProgram::handDown(int button, float y)
{
    // A press sets the end anywhere, while moves and releases count only within the field's
    // height.
    if (button == 1) {
        model_.y[0] = y;
    }
}

void WavePairProgram::handMove(int button, float y)
{
    if (button == 1 && std::abs(y) < handFieldLimit) {
        model_.y[0] = y;
    }
}

} // namespace wavepair
