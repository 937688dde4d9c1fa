#include "PairExperiments.hpp"

#include "WavePairModel.hpp"

#include "core/DecimalText.hpp"

#include <cmath>
#include <string>

namespace wavepair {

namespace {

using Step = core::SetupStep;

// The speed bar where it starts, a step of 0.2.
constexpr int startSpeed = 20;
// The ninth mode's frequency lies on the frequency bar's grid to within a
// fifth of a step, well inside the resonance the chain's damping leaves.
constexpr int standingMode = 9;
// Half the start amplitude: the standing wave's swing stays near 1.
constexpr int standingAmplitude = 5;

// Where a set-up leaves PAARLAB: both rows shown, the reflector, the bars,
// then the chain cleared and driven as the experiment wants it.
struct PairStart {
    bool reflector = false;
    int amplitude = 10; // HScroll1: tenths
    int frequency = 40; // HScroll2: thousandths of a cycle per time unit
    core::Start start;
};

std::vector<Step> setup(const PairStart& s)
{
    // The excitation off before "Löschen", so it starts again from phase 0.
    std::vector<Step> steps{
        {Step::turn, "Command11", 0},
        {Step::turn, "Command7", 0},
        {Step::turn, "Command9", s.reflector ? 1 : 0},
        {Step::turn, "Command2", 1},
        {Step::turn, "Command3", 1},
        {Step::change, "HScroll1", s.amplitude},
        {Step::change, "HScroll2", s.frequency},
        {Step::change, "HScroll3", startSpeed},
        {Step::click, "Command5"},
    };
    core::startAfterClearing(steps, s.start);
    return steps;
}

core::Experiment standingWaveExperiment()
{
    const core::StandingWave wave = pairStandingWave();
    const int frequencyValue = static_cast<int>(std::lround(1000 / wave.period));
    // The clamp is the last node; the text names those on the moving chain.
    std::vector<double> nodes = wave.nodes;
    nodes.pop_back();
    const double halfWavelength = nodes.at(1) - nodes.at(0);
    return {"stehende-welle", "Stehende Welle",
        "Der Reflektor ist eingeschaltet: Ab Masse " + std::to_string(WavePairModel::firstClamped)
            + " ist die Kette festgeklemmt. Das linke Ende schwingt mit der Periode "
            + core::decimalText(1000.0 / frequencyValue) + " ZE, der Periode der " + std::to_string(wave.mode)
            + ". Eigenschwingung der Kette bis zur Klemme. Nach kurzer Zeit steht die Welle: Knoten bei den Massen "
            + core::massList(nodes)
            + ", dazwischen Bäuche. In der Querwelle bleiben die Punkte an den Knoten fast in Ruhe, am deutlichsten "
              "nahe der Klemme; in der Längswelle drängen sie sich dort abwechselnd zusammen und rücken auseinander. "
              "Zwei Knoten liegen eine halbe Wellenlänge auseinander, hier "
            + std::to_string(std::lround(halfWavelength))
            + " Abstände; der Messschreiber zeigt einen Bauch und einen Knoten nahe der Klemme.",
        setup({.reflector = true,
            .amplitude = standingAmplitude,
            .frequency = frequencyValue,
            .start = {.harmonic = true,
                .followed = {static_cast<int>(std::lround(nodes.back() - halfWavelength / 2)),
                    static_cast<int>(std::lround(nodes.back())), 0}}})};
}

std::vector<core::Experiment> makeExperiments()
{
    return {
        {"laengs-quer", "Längs- und Querwelle",
            "Beide Reihen zeigen dieselbe Kette: in der Längswelle verschieben sich die Punkte entlang der Reihe, "
            "in der Querwelle quer zu ihr. Das linke Ende wird harmonisch angeregt (Periode 25 ZE), der "
            "Reflektor ist aus, die Welle läuft am rechten Ende aus. Ziehen Sie mit gedrückter Maustaste eine "
            "senkrechte Linie über die Anzeige und vergleichen Sie: Wo die Querwelle durch die Ruhelage geht, "
            "stehen die Punkte der Längswelle dicht gedrängt oder weit auseinander; an Berg und Tal sind sie am "
            "weitesten verschoben. Beide Wellen haben dieselbe Wellenlänge, etwa 25 Abstände.",
            setup({.start = {.harmonic = true}})},
        {"reflexion-festes-ende", "Reflexion am festen Ende",
            "Der Reflektor ist eingeschaltet: Ab Masse 90 ist die Kette festgeklemmt. Ein Puls bewegt das linke "
            "Ende einmal hin und zurück, wie eine Hand im Handfeld, und ein Wellenberg läuft nach rechts. Am "
            "festen Ende kommt er umgekehrt zurück, als Tal, in der Querwelle wie in der Längswelle. Der "
            "Messschreiber zeigt es bei Masse 30: erst den Berg, etwa 120 ZE später das Tal, durch die schwache "
            "Dämpfung der Kette und das Zerfließen knapp halb so hoch. Einen neuen Puls gibt die Taste P im "
            "Handfeld oder „Puls auslösen“ im Menü.",
            setup({.reflector = true, .start = {.pulse = true, .followed = {30, 0, 0}}})},
        standingWaveExperiment(),
    };
}

} // namespace

core::StandingWave pairStandingWave()
{
    return core::standingWave(
        {.masses = WavePairModel::firstClamped - 1, .restoring = 2.0, .looseEnd = false, .dt = startSpeed / 100.0},
        standingMode);
}

const std::vector<core::Experiment>& experiments()
{
    static const std::vector<core::Experiment> all = makeExperiments();
    return all;
}

} // namespace wavepair
