/*
 * Turns the program's arguments and the WELLENLABOR_ZOOM environment value into a Request: run at
 * an optional zoom with an optional experiment, print an answer, or stop with a German message.
 * read walks the arguments once. Help, version and the experiment list answer at once, and toolkit
 * options are skipped together with their values. The first bad zoom, bad id or unknown argument
 * ends the walk as a fault. The environment value is parsed only when no zoom option was given,
 * and fromCommandLine prints answers and faults and then exits, so only a run request reaches its
 * caller.
 */
#include "ZoomOption.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace core::zoom {

namespace {

// Exit status for a fault in the arguments or the variable.
constexpr int badUsage = 2;

// A number as German texts write it, with the decimal comma.
std::string german(double number)
{
    std::array<char, 32> digits{};
    // %g drops trailing zeros, so smallest prints as 0.25 and largest as 8 before the point
    // becomes a comma.
    std::snprintf(digits.data(), digits.size(), "%g", number);
    std::string text = digits.data();
    for (char& c : text) {
        if (c == '.') {
            c = ',';
        }
    }
    return text;
}

std::string range()
{
    // With the present bounds this gives "von 0,25 bis 8".
    return "von " + german(smallest) + " bis " + german(largest);
}

// A value echoed in a message: its first 40 characters (not bytes, so that
// no UTF-8 character is cut in two), then an ellipsis.
std::string shortened(std::string_view value)
{
    constexpr std::size_t shown = 40;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // A byte starts a character unless it is a UTF-8 continuation byte (10xxxxxx).
        const bool starts = (static_cast<unsigned char>(value[i]) & 0xC0U) != 0x80U;
        // characters counts the starts seen before this one. At the 41st start the old count is
        // 40, so the cut falls just before it. A value of 40 characters or fewer comes back whole,
        // with no ellipsis.
        if (starts && characters++ == shown) {
            return std::string(value.substr(0, i)) + "…";
        }
    }
    return std::string(value);
}

Request fault(std::string_view program, std::string_view message)
{
    // The message is prefixed with the program name and ends in a newline, ready for stderr; zoom
    // stays empty.
    return {Request::Kind::fault, std::nullopt, std::string(program) + ": " + std::string(message) + "\n"};
}

Request asked(std::string_view text, std::string_view source, std::string_view program)
{
    // parse refuses empty text, trailing characters and values out of range alike, so each of
    // these gets the same message naming the source and the range.
    if (const auto z = parse(text)) {
        return {Request::Kind::run, z, {}};
    }
    return fault(
        program, std::string(source) + " muss eine Zahl " + range() + " sein, nicht „" + shortened(text) + "“");
}

std::string usage(std::string_view program)
{
    const std::string name(program);
    return "Aufruf: " + name
        + " [--zoom F] [--versuch ID] [--versuche] [--version] [--help]\n\n"
          "  --zoom F       vergrößert das Fenster und alles darin um den Faktor F, "
        + range()
        + ";\n"
          "                 ohne die Option wird die Gestaltung für 1024 × 768 an den Bildschirm\n"
          "                 angepasst, --zoom 1 gibt die klassischen Pixel. Die Umgebungsvariable\n"
          "                 WELLENLABOR_ZOOM wirkt ebenso; die Option geht ihr vor.\n"
          "  --versuch ID   startet mit dem vorbereiteten Versuch ID und seiner Anleitung\n"
          "  --versuche     zeigt die Versuche, je Zeile ID und Titel\n"
          "  --version      zeigt die Version\n"
          "  --help         zeigt diese Hilfe\n";
}

// One line per experiment: its id, a tab, its title.
std::string experimentLines(std::span<const Experiment> experiments)
{
    std::string lines;
    for (const Experiment& e : experiments) {
        // Each experiment gives one line; an empty span gives an empty string.
        lines.append(e.id).append("\t").append(e.title).append("\n");
    }
    return lines;
}

Request chosen(std::string_view id, std::string_view program, std::span<const Experiment> experiments)
{
    // The id is kept only when findExperiment finds it. Otherwise there is a fault, with its own
    // message for an empty id, which is what --versuch= or a bare --versuch at the end gives.
    if (findExperiment(experiments, id) != nullptr) {
        // Designated initialiser: kind stays run and zoom stays empty; only the id goes back to
        // read.
        return {.experiment = std::string(id)};
    }
    Request refused = fault(program,
        id.empty() ? std::string("--versuch braucht die ID eines Versuchs")
                   : "einen Versuch „" + shortened(id) + "“ gibt es nicht");
    // The refusal lists the valid experiments after the message, so the user can pick one.
    refused.text.append("Diese Versuche gibt es (ID und Titel):\n").append(experimentLines(experiments));
    return refused;
}

// The toolkit reads its own options (-platform xcb, -style, ...) from the
// same command line, with one dash or two; these are let through, and
// those that take a value take the next argument with them.
struct ToolkitOption {
    std::string_view name;
    bool takesValue;
};
// A name with takesValue takes the following argument as its own, e.g. -platform xcb skips both
// words. Names must match exactly, so --style=x is not among them.
constexpr std::array toolkitOptions{ToolkitOption{"platform", true}, ToolkitOption{"platformpluginpath", true},
    ToolkitOption{"platformtheme", true}, ToolkitOption{"plugin", true}, ToolkitOption{"display", true},
    ToolkitOption{"geometry", true}, ToolkitOption{"qwindowgeometry", true}, ToolkitOption{"title", true},
    ToolkitOption{"qwindowtitle", true}, ToolkitOption{"qwindowicon", true}, ToolkitOption{"name", true},
    ToolkitOption{"style", true}, ToolkitOption{"stylesheet", true}, ToolkitOption{"session", true},
    ToolkitOption{"reverse", false}, ToolkitOption{"widgetcount", false}, ToolkitOption{"nograb", false},
    ToolkitOption{"dograb", false}, ToolkitOption{"sync", false}};

const ToolkitOption* toolkitOption(std::string_view argument)
{
    if (!argument.starts_with('-')) {
        return nullptr;
    }
    // Strips one or two dashes, so -style and --style both match; ---style keeps one dash and
    // matches nothing.
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    const auto* found = std::find_if(toolkitOptions.begin(), toolkitOptions.end(), [argument](const ToolkitOption& o) {
        return o.name == argument;
    });
    return found == toolkitOptions.end() ? nullptr : found;
}

} // namespace

std::optional<double> parse(std::string_view text)
{
    std::string number(text);
    // Commas become points, so "1,5" and "1.5" both give 1.5. from_chars ignores the locale and
    // takes no leading spaces or plus sign.
    std::replace(number.begin(), number.end(), ',', '.');
    double z = 0;
    const auto* end = number.data() + number.size();
    const auto [rest, fault] = std::from_chars(number.data(), end, z);
    // Refuses a parse error, trailing text such as "2x" or "1,5,0" (parsed up to "1.5"), inf and
    // nan, and values outside the bounds; the bounds themselves pass, so 0.25 and 8 are accepted
    // and 0.2 is not.
    if (text.empty() || fault != std::errc() || rest != end || !std::isfinite(z) || z < smallest || z > largest) {
        return std::nullopt;
    }
    return z;
}

Request read(std::span<const std::string_view> arguments, const char* variable, std::string_view program,
    std::span<const Experiment> experiments)
{
    // The build must define this macro as a string literal.
    constexpr std::string_view version = WELLENLABOR_VERSION;
    constexpr std::string_view option = "--zoom";
    constexpr std::string_view withValue = "--zoom=";
    constexpr std::string_view experimentOption = "--versuch";
    constexpr std::string_view experimentWithValue = "--versuch=";
    // fromOption holds the request from the last zoom option given; experiment holds the id of the
    // last --versuch accepted.
    std::optional<Request> fromOption;
    std::string experiment;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // Help, version and the list answer at the first one met, even after other options. An
        // earlier fault in the arguments ends the walk before they are reached.
        if (argument == "--help" || argument == "-h") {
            return {Request::Kind::answer, std::nullopt, usage(program)};
        }
        if (argument == "--version") {
            return {Request::Kind::answer, std::nullopt, std::string(program) + " " + std::string(version) + "\n"};
        }
        if (argument == "--versuche") {
            return {Request::Kind::answer, std::nullopt, experimentLines(experiments)};
        }
        if (argument == experimentOption || argument.starts_with(experimentWithValue)) {
            // Only the bare form takes the next argument. A bare --versuch at the end leaves the
            // id empty.
            const bool next = argument == experimentOption && i + 1 < arguments.size();
            const std::string_view id
                = next ? arguments[++i] : argument.substr(std::min(argument.size(), experimentWithValue.size()));
            Request named = chosen(id, program, experiments);
            if (named.kind == Request::Kind::fault) {
                return named;
            }
            experiment = named.experiment;
            continue;
        }
        // A toolkit option is left for the toolkit to read. If it takes a value and one follows,
        // that value is skipped too; at the end it takes nothing.
        if (const ToolkitOption* toolkit = toolkitOption(argument)) {
            i += toolkit->takesValue && i + 1 < arguments.size() ? 1 : 0;
            continue;
        }
        if (argument == option) {
            // A bare --zoom with nothing after it is a fault at once.
            if (i + 1 == arguments.size()) {
                return fault(program, "--zoom braucht einen Wert, eine Zahl " + range());
            }
            // The next argument is taken as the value even when it looks like an option, so --zoom
            // --help gives a zoom fault.
            fromOption = asked(arguments[++i], option, program);
        } else if (argument.starts_with(withValue)) {
            fromOption = asked(argument.substr(withValue.size()), option, program);
        } else {
            // Any other argument, plain words included, is refused, and the usage text follows the
            // message.
            Request refused = fault(program, "unbekannte Option „" + shortened(argument) + "“");
            refused.text.append("\n").append(usage(program));
            return refused;
        }
        // A bad zoom ends the walk; a good one is kept, and a later zoom option replaces it.
        if (fromOption && fromOption->kind == Request::Kind::fault) {
            return *fromOption;
        }
    }
    // The option comes before the variable. A set variable is parsed, so an empty or bad value is
    // a fault. With neither, the result is a run request with no zoom.
    Request request = fromOption ? *fromOption
        : variable != nullptr    ? asked(variable, "WELLENLABOR_ZOOM", program)
                                 : Request{};
    // The id is added last, so it rides on whichever request came out above.
    request.experiment = experiment;
    return request;
}

Request fromCommandLine(int argc, char* argv[], const char* program, std::span<const Experiment> experiments)
{
    // Skips argv[0], the program's name; with argc 0 the range is empty.
    const std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
    // getenv gives null for an unset variable, which read takes as no value.
    Request request = read(arguments, std::getenv("WELLENLABOR_ZOOM"), program, experiments);
    switch (request.kind) {
    case Request::Kind::answer:
        std::fputs(request.text.c_str(), stdout);
        // exit does not return, so no case falls into the next.
        std::exit(0);
    case Request::Kind::fault:
        std::fputs(request.text.c_str(), stderr);
        std::exit(badUsage);
    case Request::Kind::run:
        break;
    }
    return request;
}

} // namespace core::zoom
