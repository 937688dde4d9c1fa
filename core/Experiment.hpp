#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// One thing a user does to bring a program to an experiment's start, in the
// terms of the program's own controls.
struct SetupStep {
    enum Kind {
        click,    // presses a button or an option
        change,   // moves a scroll bar to `value`
        turn,     // presses a toggle button where its setting is not yet `value` (1 on, 0 off)
        recorder, // opens the chart recorder where it is closed
        move,     // moves the mouse over a picture with no button held
        pulse,    // "Puls auslösen"
    };
    Kind kind = click;
    const char* control = "";
    int value = 0;
    const char* window = "Form1";
};

// A prepared experiment: its id for links and the command line, its title,
// the instruction shown beside it and the set-up that brings the program to
// its start from any state.
struct Experiment {
    const char* id = "";
    std::string title;
    std::string text;
    std::vector<SetupStep> setup;
};

// How an experiment starts once its set-up has cleared the chain: the
// harmonic drive on ("Command7" in both programs), a pulse, and the chart
// recorder open and following these masses by its scroll bars.
struct Start {
    bool harmonic = false;
    bool pulse = false;
    std::array<int, 3> followed{}; // all 0: the recorder as it is
};
void startAfterClearing(std::vector<SetupStep>& steps, const Start& start);

// Whole mass numbers as a German list: "15, 30 und 45".
std::string massList(const std::vector<double>& positions);

// The experiment with this id, if the list has one.
const Experiment* findExperiment(std::span<const Experiment> experiments, std::string_view id);

} // namespace core
