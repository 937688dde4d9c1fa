/*
 * Builds KETTLAB's prepared experiments. Each one has an id, a German title and text, and a list
 * of set-up steps. setup() makes the steps from a ChainStart: buttons, switches and bars are set
 * to fixed values, then the chain is cleared and started. The standing-wave entry takes its
 * period, node masses and followed masses from chainStandingWave(), so the text and the steps use
 * the same computed mode. experiments() builds the list once and then hands out that same copy.
 */
#include "ChainExperiments.hpp"

#include "ChainModel.hpp"

#include "core/DecimalText.hpp"

#include <cmath>
#include <string>

namespace chain {

namespace {

using Step = core::SetupStep;

// The speed bar at its middle, a step of 0.25: a wave crosses the chain in
// about three seconds.
constexpr int middleSpeed = 5;
// The seventh mode has six nodes, and its period lies on the period bar's
// grid to within a fiftieth of a time unit.
constexpr int standingMode = 7;
// The drive of the standing wave: small, so the swing it builds stays on the
// surface for more than a minute.
constexpr int standingAmplitude = 1;

// Where a set-up leaves KETTLAB: which settings are on, the bars' values,
// then the chain cleared and started as the experiment wants it.
struct ChainStart {
    // When true, setup clicks Option2, the main window's Pendelkette choice; otherwise it clicks
    // Option1, the Kugel-Feder-Kette.
    bool pendulum = false;
    // Damping, refraction and obstacle each become a turn step, 1 for on and 0 for off, on
    // Command9, Command3 and Command4. Damping is the only one on by default.
    bool damping = true;
    bool refraction = false;
    bool obstacle = false;
    // The default of 10 gives an amplitude of 1, which the pulse and wavelength texts describe;
    // the standing wave passes a single tenth.
    int amplitude = 10; // HScroll1: tenths
    // The default 250 is T = 25, as the wavelength text states; the dispersion experiment passes
    // 150 for T = 15.
    int period = 250;   // HScroll2: tenths of a time unit
    core::Start start;
};

// The steps run in a fixed order. Command11 and Command7 are turned off, the chain kind is chosen,
// the three switches and the three bars are set, Command8 is turned on, the mouse moves over
// Picture1, and Command5 is clicked. The experiment's own start comes only after all of that.
std::vector<Step> setup(const ChainStart& s)
{
    // The drive off before "Löschen", so it starts again from phase 0; the
    // length box of a tape goes with a move of the mouse.
    std::vector<Step> steps{
        {Step::turn, "Command11", 0},
        {Step::turn, "Command7", 0},
        {Step::click, s.pendulum ? "Option2" : "Option1"},
        {Step::turn, "Command9", s.damping ? 1 : 0},
        {Step::turn, "Command3", s.refraction ? 1 : 0},
        {Step::turn, "Command4", s.obstacle ? 1 : 0},
        {Step::change, "HScroll1", s.amplitude},
        {Step::change, "HScroll2", s.period},
        {Step::change, "HScroll3", middleSpeed},
        {Step::turn, "Command8", 1},
        {Step::move, "Picture1"},
        {Step::click, "Command5"},
    };
    // The list goes to core::startAfterClearing together with the start, and it already ends with
    // the Command5 click.
    core::startAfterClearing(steps, s.start);
    return steps;
}

core::Experiment standingWaveExperiment()
{
    // The period, node masses and followed masses all come from this one call, so they always
    // match the mode in the text.
    const core::StandingWave wave = chainStandingWave();
    // The period bar counts tenths, so the period is scaled by 10 and rounded. For example, 12.34
    // becomes 123, and the text shows that rounded value divided by ten.
    const int periodValue = static_cast<int>(std::lround(10 * wave.period));
    // Neighbouring nodes lie half a wavelength apart; at() throws std::out_of_range if there are
    // fewer than two nodes. The first followed mass is the first node plus half of this, rounded,
    // so it sits midway between the two nodes; the second is the second node. Nodes at 10 and 38
    // would give 24 and 38.
    const double halfWavelength = wave.nodes.at(1) - wave.nodes.at(0);
    return {"stehende-welle", "Stehende Welle",
        "Die Dämpfung ist aus: Wellen laufen zwischen dem festen linken und dem losen rechten Ende hin und her. "
        "Das linke Ende schwingt nur schwach (Amplitude "
            + core::decimalText(standingAmplitude / 10.0) + ") mit T = " + core::decimalText(periodValue / 10.0)
            + " ZE, der Periode der " + std::to_string(wave.mode)
            + ". Eigenschwingung dieser Kette. Die Schwingung schaukelt sich auf, bis eine stehende Welle zu sehen "
              "ist: Knoten, die in Ruhe bleiben, bei den Massen "
            + core::massList(wave.nodes)
            + ", dazwischen Bäuche, und ein Bauch am losen Ende. Zwei Knoten liegen eine halbe Wellenlänge "
              "auseinander, hier "
            + std::to_string(std::lround(halfWavelength))
            + " Abstände; der Messschreiber zeigt einen Bauch und einen Knoten. Nach gut einer Minute wird die "
              "Schwingung zu groß für die Fläche: dann „Löschen“ drücken.",
        setup({.damping = false,
            .amplitude = standingAmplitude,
            .period = periodValue,
            .start = {.harmonic = true,
                .followed = {static_cast<int>(std::lround(wave.nodes.at(0) + halfWavelength / 2)),
                    static_cast<int>(std::lround(wave.nodes.at(1))), 0}}})};
}

// The menus list the experiments in this vector's order. The standing wave is computed here, as
// the fourth entry, when the list is first built.
std::vector<core::Experiment> makeExperiments()
{
    return {
        {"puls", "Ein Wellenberg läuft",
            "Ein Puls hebt das linke Ende einmal an, um 1 für 10 ZE, und lässt es wieder los. Beobachten Sie, wie "
            "der Wellenberg nach rechts läuft und am gedämpften Ende fast ganz verschwindet. Der Messschreiber "
            "zeichnet die Massen 20 und 60 auf: Lesen Sie ab, wann jede ihren höchsten Punkt erreicht. Bei Masse 60 "
            "kommt der Gipfel etwa 41 ZE nach Masse 20 an; der Berg läuft also mit etwa 0,98 Abständen je ZE, "
            "knapp einem Abstand je Zeiteinheit. Einen neuen Berg schickt „Puls auslösen“ im Menü oder die Taste P.",
            setup({.start = {.pulse = true, .followed = {20, 60, 0}}})},
        {"reflexion-loses-ende", "Reflexion am losen Ende",
            "Die Dämpfung ist aus, das rechte Ende der Kette ist lose. Ein Puls schickt einen Wellenberg nach "
            "rechts. Achten Sie darauf, wie er vom losen Ende zurückkommt: wieder als Berg, nicht als Tal. Der "
            "Messschreiber zeigt bei Masse 80 zuerst den hinlaufenden und etwa 35 ZE später den zurücklaufenden "
            "Berg, beide nach oben. Am festgehaltenen linken Ende dagegen kehrt der Berg als Tal um.",
            setup({.damping = false, .start = {.pulse = true, .followed = {80, 0, 0}}})},
        {"wellenlaenge", "Wellenlänge und Periode",
            "Das linke Ende schwingt harmonisch mit der Periode T = 25 ZE und der Amplitude 1; vom gedämpften "
            "rechten Ende kommt kaum etwas zurück. Messen Sie die Wellenlänge mit dem Maßband: rechte Maustaste auf "
            "einem Wellenberg drücken und bis zum nächsten Berg ziehen. Der Messschreiber verfolgt die Massen 10 "
            "und 22: Masse 22 schwingt etwa 12 ZE später, die Welle läuft also einen Abstand je ZE. Mit λ = c · T "
            "folgt λ = 1 · 25 = 25 Abstände, und so viel zeigt auch das Maßband.",
            setup({.start = {.harmonic = true, .followed = {10, 22, 0}}})},
        standingWaveExperiment(),
        {"brechung", "Brechung",
            "Die rechte Hälfte der Kette ist viermal so schwer (m = 4, ab Masse 48). Ein Puls schickt einen "
            "Wellenberg hinein. An der Grenze wird ein Teil zurückgeworfen, als Tal von etwa einem Drittel der "
            "Höhe; der Rest läuft langsamer in die schwere Hälfte weiter, etwa halb so hoch. Der Messschreiber "
            "zeigt es bei Masse 20 (erst Berg, dann Tal) und bei Masse 70. Schalten Sie danach „Harmonisch On/Off“ "
            "ein (T = 25): In der schweren Hälfte ist die Wellenlänge nur halb so groß; messen Sie beide mit dem "
            "Maßband.",
            setup({.refraction = true, .start = {.pulse = true, .followed = {20, 70, 0}}})},
        {"hindernis", "Hindernis",
            "An Masse 48, bei der violetten Linie, bremst eine Reibung die Kette: das Hindernis. Ein Puls schickt "
            "einen Wellenberg darauf zu. Ein Teil wird am Hindernis zurückgeworfen, als Tal von knapp einem "
            "Drittel der Höhe; der Rest läuft mit etwa drei Fünfteln der Höhe weiter. Der Messschreiber zeigt "
            "beides bei Masse 20 und bei Masse 70. Vergleichen Sie mit „Brechung“: Dort ist die ganze rechte "
            "Hälfte schwerer, hier wird nur eine Masse gebremst.",
            setup({.obstacle = true, .start = {.pulse = true, .followed = {20, 70, 0}}})},
        {"dispersion", "Pendelkette: Grenzfrequenz",
            "Die Massen hängen als Pendel (Pendelkette); das linke Ende schwingt harmonisch mit T = 15 ZE. Eine "
            "Welle läuft durch die ganze Kette bis zum gedämpften Ende; der Messschreiber zeigt die Massen 5 und "
            "40. Stellen Sie nun die Periode auf 25 und drücken Sie „Löschen“. Jetzt schwingen nur die ersten "
            "Massen mit, nach rechts immer schwächer, und Masse 40 bleibt fast in Ruhe: im Takt der Anregung "
            "unter 1 % von deren Amplitude. Oberhalb der Grenzperiode von etwa 19,9 ZE trägt die Pendelkette "
            "keine Welle.",
            setup({.pendulum = true, .period = 150, .start = {.harmonic = true, .followed = {5, 40, 0}}})},
    };
}

} // namespace

// Asks for mode standingMode of a chain with ChainModel::lastMass masses, ball-and-spring
// restoring and a loose right end. dt is middleSpeed / 20 = 0.25, the step the middle of the speed
// bar gives.
core::StandingWave chainStandingWave()
{
    return core::standingWave(
        {.masses = ChainModel::lastMass, .restoring = ballSpringRestoring, .looseEnd = true, .dt = middleSpeed / 20.0},
        standingMode);
}

const std::vector<core::Experiment>& experiments()
{
    // Built on the first call only; C++ makes this initialization thread-safe, and the reference
    // stays valid for the whole run.
    static const std::vector<core::Experiment> all = makeExperiments();
    return all;
}

} // namespace chain
