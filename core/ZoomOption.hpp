#pragma once

// How a zoom and an experiment are asked for on the command line or in the
// environment: plain C++, no toolkit, so that --help, the list of the
// experiments and a bad value need no display.

#include "Experiment.hpp"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace core::zoom {

// The zooms that can show the design: from a quarter up to eight times.
constexpr double smallest = 0.25;
constexpr double largest = 8.0;

// A zoom given as text: a number from `smallest` to `largest`, with a
// decimal point or, as the messages write it, a decimal comma.
std::optional<double> parse(std::string_view text);

// What the arguments and the environment ask for: to run, at a zoom if one
// is given and with an experiment if one is named; to answer (the help, the
// version, the experiments) and end; or to stop at a fault. text is the
// answer or the German message, ready to print.
struct Request {
    enum class Kind { run, answer, fault };
    Kind kind = Kind::run;
    std::optional<double> zoom;
    std::string text;
    std::string experiment; // its id; empty: none
};

// Reads --zoom F, --zoom=F, --versuche, --versuch ID, --versuch=ID,
// --version and --help (or -h) from the arguments after the program's name
// and lets the toolkit's own options through; any other argument, and an id
// not among the program's experiments, is a fault. The variable's value
// (null when it is not set) counts only without the option.
Request read(std::span<const std::string_view> arguments, const char* variable, std::string_view program,
    std::span<const Experiment> experiments = {});

// The options and the WELLENLABOR_ZOOM variable, read before the
// application object exists. Prints the answer and exits with 0, or prints
// the fault and exits with 2; returns what to run.
Request fromCommandLine(int argc, char* argv[], const char* program, std::span<const Experiment> experiments);

} // namespace core::zoom
