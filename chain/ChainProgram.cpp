/*
 * Drives the chain model and its picture on a given Canvas. Each pass advances the model, feeds
 * the chart recorder when one is open, redraws the dots and moves the clock, while the control
 * handlers flip the model's 0/1 flags and keep the view's captions and lamps in step. drawn_, the
 * record of the dots on the surface, is what lets a marker be erased without cutting into the
 * chain, so clearPicture must forget it whenever the surface is wiped. Methods that draw with a
 * thin pen set the dot width back before returning.
 */
#include "ChainProgram.hpp"

#include "ChainDisplay.hpp"

#include "core/RecorderForm.hpp"

#include <algorithm>
#include <cmath>

namespace chain {

namespace {

// Turns a flag held at 0 or 1 into the other value: 0 gives 1 and 1 gives 0.
std::int16_t flipped(std::int16_t flag)
{
    return static_cast<std::int16_t>(1 - flag);
}

// The time step of the slowest speed, setSpeed(1).
constexpr double smallestDt = 1 / 20.0;

} // namespace

void ChainProgram::load(core::Canvas& picture1)
{
    picture1.setDrawWidth(dotWidth);
    drawMarker(picture1, Marker::damping);
    enterRun(picture1);
}

void ChainProgram::enterRun(core::Canvas& picture1)
{
    picture1.setDrawWidth(dotWidth);
}

bool ChainProgram::pass(core::Canvas& picture1)
{
    // Halted is tested before anything else, so a halted run does no work and reports false to the
    // caller's loop.
    if (model_.halted == 1) {
        return false;
    }
    advanceAndDraw(picture1);
    return true;
}

void ChainProgram::singleStep(core::Canvas& picture1)
{
    // This is the opposite test of pass: it advances only while halted, so a single step cannot
    // add an extra advance to a running chain.
    if (model_.halted == 1) {
        advanceAndDraw(picture1);
    }
}

void ChainProgram::advanceAndDraw(core::Canvas& picture1)
{
    // The recorder samples the displacements right after the advance and before t moves on,
    // together with the drive state as the model now has it.
    model_.advance();
    if (recorder_) {
        recorder_->take(model_.y, driveState());
    }
    drawChain(model_, picture1, dotColours_);
    // drawn_ is replaced after every draw, so a later marker erase or dot recolour works from
    // where the dots now stand.
    drawn_ = drawnBy(model_);
    model_.t = model_.t + model_.dt;
    // The clock box is updated only while the clock runs. For example, six steps of 0.05 may sum
    // to 0.29999999; 100t+0.05 floors to 30, so the box shows 0.3.
    if (model_.clockOn == 1) {
        // The 0.05 keeps a sum of steps a hair below a hundredth from showing one hundredth too little.
        view_.clock = std::floor(100.0 * model_.t + 0.05) / 100.0;
    }
    // Restores the dot pen width for whatever draws next.
    picture1.setDrawWidth(dotWidth);
}

void ChainProgram::clearPicture(core::Canvas& picture1)
{
    picture1.Cls();
    // drawn_ is reset together with the surface, so no later erase or recolour works from dots
    // that are no longer there.
    drawn_ = {};
}

void ChainProgram::showMarker(core::Canvas& picture1, Marker marker, bool on)
{
    if (on) {
        drawMarker(picture1, marker);
    } else {
        eraseMarkerOverChain(model_, drawn_, picture1, marker, dotColours_);
    }
}

void ChainProgram::showExcitationMode()
{
    view_.label6 = model_.harmonic == 1 ? "Harmonisch bewegt" : "Bewegung mit Maus";
}

void ChainProgram::haltOrResume(core::Canvas& picture1)
{
    // After the flip, 0 means the run goes on.
    model_.halted = flipped(model_.halted);
    if (model_.halted == 0) {
        view_.command11 = "Halt";
        showExcitationMode();
        enterRun(picture1);
        return;
    }
    view_.command11 = "Weiter";
    view_.label6 = "Halt";
    // On halting, the refraction marker is drawn again if refraction is on.
    if (model_.refraction == 1) {
        drawMarker(picture1, Marker::refraction);
    }
}

void ChainProgram::switchHarmonic()
{
    model_.harmonic = flipped(model_.harmonic);
    view_.harmonicOn = model_.harmonic == 1;
    showExcitationMode();
}

void ChainProgram::switchDamping(core::Canvas& picture1)
{
    model_.switchDamping();
    // Damping counts as on at the value 2, not 1; the lamp and the marker both follow that.
    view_.dampingOn = model_.damping == 2;
    showMarker(picture1, Marker::damping, view_.dampingOn);
}

void ChainProgram::switchRefraction(core::Canvas& picture1)
{
    model_.switchRefraction();
    view_.refractionOn = model_.refraction == 1;
    if (view_.refractionOn) {
        drawMarker(picture1, Marker::refraction);
    } else {
        // Switching refraction off wipes the whole picture and redraws the remaining markers,
        // instead of erasing one line. The chain comes back at the next advance and draw.
        clearPicture(picture1);
        picture1.setDrawWidth(dotWidth);
        RedrawMarkers(model_, picture1);
    }
}

void ChainProgram::switchObstacle(core::Canvas& picture1)
{
    model_.obstacle = flipped(model_.obstacle);
    view_.obstacleOn = model_.obstacle == 1;
    showMarker(picture1, Marker::obstacle, view_.obstacleOn);
}

void ChainProgram::switchClock()
{
    model_.clockOn = flipped(model_.clockOn);
    if (model_.clockOn == 1) {
        view_.command8 = "   Stopp";
        // Starting the clock restarts t at 0. Stopping it leaves t counting on with each pass and
        // the box at its last reading.
        model_.t = 0;
    } else {
        view_.command8 = "   Start";
    }
}

void ChainProgram::clearVelocities()
{
    model_.clearVelocities();
    if (recorder_) {
        recorder_->disturb();
    }
}

void ChainProgram::clearDisplacements(core::Canvas& picture1)
{
    clearPicture(picture1);
    model_.clearDisplacements();
    RedrawMarkers(model_, picture1);
    // The recorder is told of the jump in the chain's state instead of being cleared, unlike in
    // clear below.
    if (recorder_) {
        recorder_->disturb();
    }
}

void ChainProgram::clear(core::Canvas& picture1)
{
    clearPicture(picture1);
    model_.clearAll();
    RedrawMarkers(model_, picture1);
    if (recorder_) {
        recorder_->clear();
    }
}

void ChainProgram::chooseBallSpring()
{
    model_.restoring = ballSpringRestoring;
    view_.pendulum = false;
    view_.titleHead = "Schwingbahn - Torsionskette" + std::string(19, ' ');
}

void ChainProgram::choosePendulum()
{
    model_.restoring = pendulumRestoring;
    view_.pendulum = true;
    view_.titleHead = "Schwingbahn - Pendelkette" + std::string(36, ' ');
}

void ChainProgram::setAmplitude(int value)
{
    // The scroll value is in tenths: 10 gives an amplitude of 1.0.
    model_.amplitude = value / 10.0;
    view_.amplitude = model_.amplitude;
}

void ChainProgram::setPeriod(int value)
{
    model_.changePeriod(value);
    // The view shows the period as a tenth of the scroll value, so 250 shows 25; the model takes
    // the raw value.
    view_.period = value / 10.0;
}

void ChainProgram::setSpeed(int value)
{
    // dt grows in twentieths: 1 gives 0.05, the smallestDt the recorder is opened with, and 10
    // gives 0.5.
    model_.dt = value / 20.0;
    view_.speed = value;
}

void ChainProgram::mouseDown(float x, float y)
{
    // The press point is the zero of the measuring tape drawn by a right-button move.
    model_.downX = x;
    model_.downY = y;
}

void ChainProgram::mouseMove(int button, float x, float y, core::Canvas& picture1)
{
    // Any move without the right button alone hides the tape. With the left button alone, the
    // first mass follows the pointer's height.
    if (button != 2) {
        view_.tape.shown = false;
        if (button == 1) {
            model_.y[0] = y;
        }
        return;
    }
    // The length is floored to tenths: a press at 20.0 and a pointer at 23.47 show 3.4, and a
    // pointer at 19.95 shows -0.1.
    const double tenths = std::floor(10.0 * static_cast<double>(x - model_.downX));
    // The box sits half a unit above the press point, at the pointer's x.
    view_.tape = {true, x, model_.downY - 0.5F, tenths / 10.0};
    // The rounded end is a 16-bit integer; a pointer far outside cannot overflow it.
    const double end = std::floor(static_cast<double>(x) + 0.5);
    DrawTapeMarks(picture1, model_.downX, static_cast<int>(std::clamp(end, -32768.0, 32767.0)));
}

void ChainProgram::DrawTapeMarks(core::Canvas& picture1, double start, int end) const
{
    struct Tick {
        float step;
        float length;
    };
    // Three families of ticks are drawn over each other, all counted from the press point: a short
    // tick every unit, a longer one every fifth unit and the longest every tenth.
    constexpr Tick ticks[] = {{1.0F, 0.1F}, {5.0F, 0.15F}, {10.0F, 0.2F}};
    // Ticks beyond the surface's edges are invisible; skipping them keeps a
    // press far outside from costing thousands of lines.
    constexpr auto visibleLeft = static_cast<float>(chainScale.left) - 1.0F;
    constexpr auto visibleRight = static_cast<float>(chainScale.left + chainScale.width) + 1.0F;
    const float baseline = model_.downY;
    // The last tick is at the rounded pointer x or the right edge, whichever is smaller. A pointer
    // left of the press point draws nothing.
    const auto last = std::min(static_cast<float>(end), visibleRight);

    picture1.setDrawWidth(1);
    for (const Tick& tick : ticks) {
        auto x = static_cast<float>(start);
        if (x < visibleLeft) {
            // Whole steps are skipped so the ticks stay on their grid. For example, a start of
            // -50.3 with step 5 moves by 9 steps to -5.3, and the first visible tick is then -0.3.
            x += std::floor((visibleLeft - x) / tick.step) * tick.step;
        }
        // The tick position is a float that grows by the step, so every tick
        // keeps the fraction of the press point.
        while (x <= last) {
            // Ticks rise from the baseline toward smaller y, which is the top of the surface.
            picture1.Line(x, baseline, x, baseline - tick.length);
            x += tick.step;
        }
    }
    picture1.setDrawWidth(dotWidth);
}

core::Recorder& ChainProgram::openRecorder()
{
    if (!recorder_) {
        // The recorder is created on first open with the smallest step and the chain's last mass.
        // An open recorder is returned as it is, and one that was closed and reopened starts anew.
        recorder_.emplace(smallestDt, ChainModel::lastMass);
    }
    return *recorder_;
}

void ChainProgram::showFollowed(core::Canvas& picture1)
{
    core::recolourDots(recorder(), dotColours_, dotColour, [&](int i, core::Rgb colour) {
        // Dots are redrawn only while a chain is on the surface; otherwise the new colours show at
        // the next draw, which reads dotColours_.
        if (drawn_.shown) {
            redrawDot(model_, drawn_, picture1, i, colour);
        }
    });
}

core::DriveState ChainProgram::driveState() const
{
    // For example, damping 2 and obstacle 1 give ends 6, and refraction off puts firstHeavy at 0.
    return {.harmonic = model_.harmonic == 1,
        .omega = model_.omega,
        .amplitude = model_.amplitude,
        .dt = model_.dt,
        .lattice = {.restoring = model_.restoring,
            .firstHeavy = model_.refraction == 1 ? ChainModel::firstHeavyMass : 0,
            .heavyMass = 4},
        .ends = model_.damping + 4 * model_.obstacle};
}

void ChainProgram::redrawMarkers(core::Canvas& picture1) const
{
    RedrawMarkers(model_, picture1);
}

} // namespace chain
