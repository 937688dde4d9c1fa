// The prepared experiments: each set-up brings a program to the same start
// from any state, and what the instructions state is what the programs show.
#include "chain/ChainExperiments.hpp"
#include "chain/KettlabForm.hpp"
#include "wavepair/PaarlabForm.hpp"
#include "wavepair/PairExperiments.hpp"

#include "core/ExperimentWindow.hpp"
#include "core/Picture.hpp"
#include "core/RecorderWindow.hpp"
#include "core/StandingWave.hpp"
#include "core/WaveReading.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

namespace {

using core::FormEvent;
constexpr double pi = std::numbers::pi;

// A program's form on pictures of its own, loaded as a shell loads it.
struct Kettlab {
    chain::KettlabForm form;
    core::Picture picture1;
    Kettlab()
    {
        picture1.setSize(400, 200, 1);
        picture1.setScale(chain::chainScale);
        form.attach("Picture1", picture1);
        form.Form_Load();
    }
    // Everything a set-up decides, and the recorder's masses.
    auto state() const
    {
        const chain::ChainModel& m = form.program().model();
        const chain::ChainView& v = form.program().view();
        return std::tuple(m.y, m.v, m.f, m.invM, m.dt, m.t, m.tHarm, m.omega, m.amplitude, m.restoring, m.phase,
            m.damping, m.halted, m.harmonic, m.refraction, m.obstacle, m.clockOn, m.eraseG, v.command11, v.label6,
            v.command8, v.titleHead, v.tape.shown, v.speed);
    }
    std::vector<FormEvent> busy() const
    {
        return {{.control = "Command7"}, {.control = "Command3"}, {.control = "Command4"}, {.control = "Command9"},
            {.control = "Option2"}, {.control = "Command8"},
            {.kind = FormEvent::change, .control = "HScroll1", .value = 15},
            {.kind = FormEvent::change, .control = "HScroll2", .value = 120},
            {.kind = FormEvent::change, .control = "HScroll3", .value = 2},
            {.kind = FormEvent::mouseDown, .control = "Picture1", .button = 2, .x = 10, .y = 1},
            {.kind = FormEvent::mouseMove, .control = "Picture1", .button = 2, .x = 30, .y = 1}};
    }
};

struct Paarlab {
    wavepair::PaarlabForm form;
    core::Picture picture1;
    core::Picture picture2;
    core::Picture picture3;
    Paarlab()
    {
        picture1.setSize(400, 200, 1);
        picture1.setScale({-10, -3, 105, 6});
        form.attach("Picture1", picture1);
        form.attach("Picture2", picture2);
        form.attach("Picture3", picture3);
        form.Form_Load();
    }
    auto state() const
    {
        const wavepair::WavePairModel& m = form.program().model();
        return std::tuple(m.y, m.v, m.f, m.dt, m.tHarm, m.omega, m.amplitude, m.phase, m.damping, m.halted, m.harmonic,
            m.reflector, m.showTransverse, m.showLongitudinal);
    }
    std::vector<FormEvent> busy() const
    {
        return {{.control = "Command7"}, {.control = "Command9"}, {.control = "Command2"},
            {.kind = FormEvent::change, .control = "HScroll1", .value = 3},
            {.kind = FormEvent::change, .control = "HScroll2", .value = 70},
            {.kind = FormEvent::change, .control = "HScroll3", .value = 7},
            {.kind = FormEvent::mouseDown, .control = "Picture1", .button = 2, .x = 30}};
    }
};

void passes(core::ProgramForm& form, int n)
{
    for (int k = 0; k < n; ++k) {
        form.pass();
    }
}

// From any state, an experiment's set-up gives what the same handler calls
// give from a fresh start, and the same run after it: the drive, the pulse
// and the recorder included.
template <typename Program> void expectSameStart(std::span<const core::Experiment> experiments)
{
    for (const core::Experiment& experiment : experiments) {
        Program fresh;
        const core::Reaction opened = fresh.form.startExperiment(experiment.id);
        Program busy;
        for (const FormEvent& event : busy.busy()) {
            busy.form.handle(event);
        }
        busy.form.switchRecorder();
        busy.form.handle(
            {.kind = FormEvent::change, .window = core::RecorderWindow::name, .control = "HScroll1", .value = 33});
        busy.form.pulse();
        passes(busy.form, 37);
        busy.form.handle({.control = "Command11"}); // halted
        busy.form.startExperiment(experiment.id);

        EXPECT_TRUE(busy.state() == fresh.state()) << experiment.id;
        // The recorder, where the experiment sets it up, follows the same masses.
        if (const core::Recorder* followed = fresh.form.program().recorder()) {
            EXPECT_EQ(busy.form.program().recorder()->masses(), followed->masses()) << experiment.id;
        }
        ASSERT_FALSE(opened.open.empty());
        EXPECT_STREQ(opened.open.back(), core::ExperimentWindow::name) << experiment.id;
        EXPECT_EQ(fresh.form.windowView(core::ExperimentWindow::name).title, "Versuch: " + experiment.title);
        passes(busy.form, 400);
        passes(fresh.form, 400);
        EXPECT_TRUE(busy.state() == fresh.state()) << experiment.id << " after 400 passes";
    }
}

TEST(Experiments, ASetUpGivesTheSameStartFromAnyState)
{
    expectSameStart<Kettlab>(chain::experiments());
    expectSameStart<Paarlab>(wavepair::experiments());
}

TEST(Experiments, AnUnknownIdDoesNothing)
{
    Kettlab k;
    const auto before = k.state();
    EXPECT_TRUE(k.form.startExperiment("gibt-es-nicht").open.empty());
    EXPECT_TRUE(k.state() == before);
}

// The driven end during a pulse, pass by pass in model time, also while
// halted by single steps: up along the hump and back to rest after 10 ZE.
TEST(Experiments, APulseMovesTheEndPassByPassAlsoBySingleSteps)
{
    for (const bool halted : {false, true}) {
        Kettlab k;
        if (halted) {
            k.form.handle({.control = "Command11"});
        }
        k.form.pulse();
        const double dt = k.form.program().model().dt;
        double highest = 0;
        int moved = 0;
        for (int n = 1; n * dt <= 12; ++n) {
            halted ? k.form.singleStep() : static_cast<void>(k.form.pass());
            const double y = k.form.program().model().y[0];
            highest = std::min(highest, y);
            moved += y != 0 ? 1 : 0;
        }
        EXPECT_NEAR(highest, -core::Pulse::height, 0.01) << halted;
        EXPECT_EQ(moved, static_cast<int>(std::lround(core::Pulse::width / dt)) - 1) << halted;
        EXPECT_EQ(k.form.program().model().y[0], 0.0);
    }
}

// Eigenvalues of chains whose modes are known in closed form: held at both
// ends, lambda = 2 - 2 cos(m pi / (n + 1)); a loose end mirrors the chain,
// so a loose chain of n masses has the odd modes of a held one of 2n - 1.
TEST(StandingWave, TheChainsOwnModesAndTheirNodes)
{
    struct Row {
        core::SteppedChain chain;
        int mode;
        double lambda;
    };
    const Row rows[] = {
        {{.masses = 9, .looseEnd = false}, 1, 2 - 2 * std::cos(pi / 10)},
        {{.masses = 89, .looseEnd = false, .dt = 0.2}, 9, 2 - 2 * std::cos(9 * pi / 90)},
        {{.masses = 97, .looseEnd = true, .dt = 0.25}, 7, 2 - 2 * std::cos(13 * pi / 194)},
        {{.masses = 5, .looseEnd = true}, 3, 2 - 2 * std::cos(5 * pi / 10)},
    };
    for (const Row& row : rows) {
        const core::StandingWave wave = core::standingWave(row.chain, row.mode);
        EXPECT_NEAR(wave.eigen, row.lambda, 1e-12) << row.chain.masses;
        // Mode m has m - 1 nodes on the moving chain, and the held end.
        EXPECT_EQ(wave.nodes.size(), static_cast<std::size_t>(row.mode - (row.chain.looseEnd ? 1 : 0)));
        // The step makes the chain swing a little faster than the exact one,
        // by about lambda dt^2 / 24 of its period.
        const double exact = 2 * pi / std::sqrt(row.lambda);
        EXPECT_LT(wave.period, exact);
        EXPECT_GT(wave.period, exact * (1 - row.lambda * row.chain.dt * row.chain.dt / 16));
    }
}

// ---- what the instructions state, against what the programs show ----------

// One value an instruction states and what the program then shows: within
// the tolerance (near), at most or at least the stated value.
struct Reading {
    std::string what;
    double stated;
    double measured;
    double tolerance; // for near
    int bound = 0;    // 0 near, 1 measured at most stated, -1 at least
};

// The highest or lowest sample of a followed mass in a time span.
struct Extreme {
    double t = 0;
    double y = 0;
};
Extreme extreme(const core::Recorder& r, int slot, double from, double to, int sign)
{
    Extreme e;
    for (std::size_t i = 0; i < r.size(); ++i) {
        const core::Sample& s = r.at(i);
        if (s.t >= from && s.t < to && sign * s.y.at(static_cast<std::size_t>(slot)) > sign * e.y) {
            e = {s.t, s.y.at(static_cast<std::size_t>(slot))};
        }
    }
    return e;
}

// The amplitude of a followed mass at the drive's frequency over whole
// periods from `from` on: a lock-in reading, blind to other frequencies.
double atDrive(const core::Recorder& r, int slot, double omega, double from)
{
    std::complex<double> sum;
    int n = 0;
    const double periods = std::floor((r.newest().t - from) * omega / (2 * pi));
    for (std::size_t i = 0; i < r.size(); ++i) {
        const core::Sample& s = r.at(i);
        if (s.t > from && (s.t - from) * omega <= periods * 2 * pi) {
            sum += s.y.at(static_cast<std::size_t>(slot)) * std::exp(std::complex<double>(0, -omega * s.t));
            ++n;
        }
    }
    return 2 * std::abs(sum) / n;
}

// A followed mass's largest swing over the recording's last 30 time units.
double followedSwing(const core::Recorder& r, int slot)
{
    return std::max(extreme(r, slot, r.newest().t - 30, r.newest().t + 1, 1).y,
        -extreme(r, slot, r.newest().t - 30, r.newest().t + 1, -1).y);
}

// Each mass's largest swing over the last `span` time units, the chain run on.
template <typename Program> std::vector<double> swings(Program& p, double span)
{
    std::vector<double> swing(101);
    const double dt = p.form.program().model().dt;
    for (int k = 0; k * dt < span; ++k) {
        p.form.pass();
        for (std::size_t i = 0; i < swing.size(); ++i) {
            swing[i] = std::max(swing[i], std::abs(p.form.program().model().y.at(i)));
        }
    }
    return swing;
}

// Where the stated nodes are found: the quietest mass within three spacings.
void nodes(std::vector<Reading>& readings, const std::vector<double>& swing, const std::vector<double>& stated)
{
    for (const double node : stated) {
        const auto centre = static_cast<std::ptrdiff_t>(std::lround(node));
        const auto quietest = std::min_element(swing.begin() + centre - 3, swing.begin() + centre + 4);
        // The text rounds to whole masses; the quietest mass is within one spacing of the node.
        readings.push_back({"Knoten", std::round(node), static_cast<double>(quietest - swing.begin()), 1});
    }
}

const core::Recorder& recorder(const auto& p)
{
    return *p.form.program().recorder();
}

template <typename Program> std::unique_ptr<Program> started(const char* id, double modelTime)
{
    auto p = std::make_unique<Program>();
    p->form.startExperiment(id);
    passes(p->form, static_cast<int>(std::lround(modelTime / p->form.program().model().dt)));
    return p;
}

// Tolerances: a sample per pass puts a peak within dt/2, a lag within dt;
// numbers in the texts are rounded as the words say ("etwa 41": 0.5).
std::vector<Reading> puls()
{
    const auto p = started<Kettlab>("puls", 150);
    const double dt = p->form.program().model().dt;
    const double lag = extreme(recorder(*p), 1, 0, 150, 1).t - extreme(recorder(*p), 0, 0, 150, 1).t;
    return {{"Verzögerung 20 → 60 in ZE", 41, lag, 0.5 + dt},
        {"Geschwindigkeit (Abstände/ZE) gegen 1", 1, 40 / lag, 0.03},
        {"Geschwindigkeit (Abstände/ZE) wie im Text", 0.98, 40 / lag, 0.005 + 40 * dt / (lag * lag)}};
}

std::vector<Reading> reflexionLosesEnde()
{
    const auto p = started<Kettlab>("reflexion-loses-ende", 150);
    const double dt = p->form.program().model().dt;
    const Extreme there = extreme(recorder(*p), 0, 0, 100, 1);
    const Extreme back = extreme(recorder(*p), 0, 100, 150, 1);
    // Upright: the hump that comes back is a hump, not much lower.
    return {{"zurück: Höhe / hin", 0.5, back.y / there.y, 0, -1},
        {"Zeit hin → zurück in ZE", 35, back.t - there.t, 0.5 + dt}};
}

std::vector<Reading> wellenlaenge()
{
    const auto p = started<Kettlab>("wellenlaenge", 400);
    const core::Readings m = core::measured(recorder(*p));
    const core::Readings predicted = core::predicted(recorder(*p));
    return {{"Periode Masse 10 in ZE", 25, m.traces[0].period.value_or(0), 0.05},
        {"Verzögerung 10 → 22 in ZE", 12, m.pair.lag.value_or(0), 0.5},
        {"Phasengeschwindigkeit", 1, m.pair.speed.value_or(0), 0.03},
        {"Wellenlänge (Abstände)", 25, predicted.pair.wavelength.value_or(0), 0.5},
        {"λ = c · T aus den Messwerten", 25, m.pair.speed.value_or(0) * m.traces[0].period.value_or(0), 0.75}};
}

// At 120 passes a second.
constexpr double minute = 60 * 120;

std::vector<Reading> stehendeWelleKettlab()
{
    auto p = started<Kettlab>("stehende-welle", minute * 0.25 - 30);
    std::vector<double> swing = swings(*p, 30);
    std::vector<Reading> r{
        {"größte Auslenkung nach einer Minute", 3, *std::max_element(swing.begin() + 1, swing.begin() + 98), 0, 1}};
    nodes(r, swing, chain::chainStandingWave().nodes);
    r.push_back(
        {"Knoten/Bauch im Messschreiber", 0.1, followedSwing(recorder(*p), 1) / followedSwing(recorder(*p), 0), 0, 1});
    return r;
}

std::vector<Reading> stehendeWellePaarlab()
{
    auto p = started<Paarlab>("stehende-welle", 1000);
    std::vector<double> swing = swings(*p, 50);
    std::vector<Reading> r;
    std::vector<double> stated = wavepair::pairStandingWave().nodes;
    stated.pop_back(); // the clamp
    nodes(r, swing, stated);
    r.push_back(
        {"Knoten/Bauch im Messschreiber", 0.1, followedSwing(recorder(*p), 1) / followedSwing(recorder(*p), 0), 0, 1});
    r.push_back({"größte Auslenkung", 2, *std::max_element(swing.begin() + 1, swing.begin() + 98), 0, 1});
    return r;
}

// The reflected hump against the incoming one at mass 20, and what passed at 70.
std::vector<Reading> partly(const char* id, double transmitted)
{
    const auto p = started<Kettlab>(id, 130);
    const Extreme in = extreme(recorder(*p), 0, 0, 50, 1);
    const Extreme back = extreme(recorder(*p), 0, 50, 110, -1);
    return {{"zurückgeworfen / einlaufend", -1.0 / 3, back.y / in.y, 0.05},
        {"durchgelaufen bei Masse 70", transmitted, extreme(recorder(*p), 1, 0, 130, 1).y, 0.05}};
}

std::vector<Reading> dispersion()
{
    auto p = started<Kettlab>("dispersion", 400);
    std::vector<Reading> r{
        {"T = 15: Masse 40 im Takt der Anregung", 0.5, atDrive(recorder(*p), 1, 2 * pi / 15, 200), 0, -1}};
    // As the text asks: the period to 25, then "Löschen".
    p->form.handle({.kind = FormEvent::change, .control = "HScroll2", .value = 250});
    p->form.handle({.control = "Command5"});
    passes(p->form, static_cast<int>(600 / p->form.program().model().dt));
    const double omega = 2 * pi / 25;
    r.push_back({"T = 25: Masse 40 im Takt der Anregung", 0.01, atDrive(recorder(*p), 1, omega, 200), 0, 1});
    r.push_back({"T = 25: Masse 5 im Takt der Anregung", 0.3, atDrive(recorder(*p), 0, omega, 200), 0, -1});
    r.push_back({"T = 25: Vorhersage keine Welle", 1,
        core::predicted(recorder(*p)).pairFading == core::Propagation::belowCutoff ? 1.0 : 0.0, 0});
    return r;
}

std::vector<Reading> reflexionFestesEnde()
{
    const auto p = started<Paarlab>("reflexion-festes-ende", 250);
    const Extreme there = extreme(recorder(*p), 0, 0, 80, 1);
    const Extreme back = extreme(recorder(*p), 0, 80, 250, -1);
    // "knapp halb so hoch" and "etwa 120 ZE", rounded to tens.
    return {{"zurück / hin (umgekehrt)", -0.45, back.y / there.y, 0.05},
        {"Zeit hin → zurück in ZE", 120, back.t - there.t, 5}};
}

TEST(Experiments, WhatTheInstructionsStateIsWhatTheProgramsShow)
{
    const std::pair<const char*, std::function<std::vector<Reading>()>> rows[] = {
        {"KETTLAB puls", puls},
        {"KETTLAB reflexion-loses-ende", reflexionLosesEnde},
        {"KETTLAB wellenlaenge", wellenlaenge},
        {"KETTLAB stehende-welle", stehendeWelleKettlab},
        {"KETTLAB brechung",
            [] {
                return partly("brechung", 0.5);
            }},
        {"KETTLAB hindernis",
            [] {
                return partly("hindernis", 0.6);
            }},
        {"KETTLAB dispersion", dispersion},
        {"PAARLAB reflexion-festes-ende", reflexionFestesEnde},
        {"PAARLAB stehende-welle", stehendeWellePaarlab},
    };
    for (const auto& [experiment, read] : rows) {
        for (const Reading& r : read()) {
            std::printf("%-30s %-42s Text %8.3f  gemessen %8.3f\n", experiment, r.what.c_str(), r.stated, r.measured);
            if (r.bound == 0) {
                EXPECT_NEAR(r.measured, r.stated, r.tolerance) << experiment << ": " << r.what;
            } else {
                EXPECT_LE(r.bound * r.measured, r.bound * r.stated) << experiment << ": " << r.what;
            }
        }
    }
}

} // namespace
