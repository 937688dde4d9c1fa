/*
 * Feeds argument lists and an optional environment value to core::zoom::read and checks the
 * request it returns: its kind, the zoom and experiment chosen, and the text it would print. Each
 * row's name labels its failure messages.
 */
#include "core/ZoomOption.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

struct Asked {
    const char* name;
    std::vector<std::string> arguments;
    const char* variable; // null: not set
    double zoom;          // 0: none asked for
    std::string said;     // empty: the program runs
};

} // namespace

TEST(ZoomOption, AZoomIsAskedForWithinItsRange)
{
    // Ten thousand nines make a value whose quoted copy in the message is cut to 40 characters and
    // then an ellipsis.
    const std::string nines(10000, '9');
    // The option wins over the variable even when the variable is invalid. Help and version end
    // the reading with no zoom, even after a valid --zoom. Toolkit options such as -platform and
    // --style pass through untouched.
    const std::vector<Asked> cases = {
        {"none", {}, nullptr, 0.0, ""},
        {"option over variable", {"--zoom", "1"}, "abc", 1.0, ""},
        {"variable alone", {}, "2", 2.0, ""},
        {"smallest, comma", {"--zoom=0,25"}, nullptr, 0.25, ""},
        {"largest", {"--zoom", "8"}, nullptr, 8.0, ""},
        {"too small", {"--zoom", "1e-5"}, nullptr, 0.0, "--zoom muss eine Zahl von 0,25 bis 8 sein, nicht „1e-5“"},
        {"denormal", {"--zoom", "4.9e-324"}, nullptr, 0.0, "„4.9e-324“"},
        {"too large", {"--zoom=8.5"}, nullptr, 0.0, "„8.5“"},
        {"bad variable", {}, "abc", 0.0, "WELLENLABOR_ZOOM muss"},
        {"long value cut short", {"--zoom", nines}, nullptr, 0.0, "„" + nines.substr(0, 40) + "…“"},
        {"no value", {"--zoom"}, nullptr, 0.0, "braucht einen Wert"},
        {"help", {"-h"}, "abc", 0.0, "Faktor F, von 0,25 bis 8"},
        {"version", {"--zoom", "2", "--version"}, nullptr, 0.0, "kettlab 1.0.0\n"},
        {"toolkit's options let through", {"-platform", "xcb", "--style", "fusion", "-reverse", "--zoom", "3"}, nullptr,
            3.0, ""},
        {"unknown option", {"--zoo", "2"}, nullptr, 0.0, "kettlab: unbekannte Option „--zoo“\n\nAufruf: kettlab"},
        {"stray word", {"--zoom", "2", "bild.png"}, nullptr, 0.0, "unbekannte Option „bild.png“"},
    };
    for (const Asked& asked : cases) {
        // The views point into asked.arguments, which outlives the call.
        const std::vector<std::string_view> views(asked.arguments.begin(), asked.arguments.end());
        const auto request = core::zoom::read(views, asked.variable, "kettlab");
        EXPECT_EQ(request.zoom.value_or(0.0), asked.zoom) << asked.name;
        // Only a run request may have an empty said; every other kind must have text to show.
        EXPECT_EQ(request.kind == core::zoom::Request::Kind::run, asked.said.empty()) << asked.name;
        // An empty said is found at position 0 of any text, so rows that run check no text.
        EXPECT_NE(request.text.find(asked.said), std::string::npos) << asked.name << ": " << request.text;
    }
}

// --versuche lists the experiments, --versuch ID starts with one, and an id
// the program does not have is refused with the list.
TEST(ZoomOption, AnExperimentIsAskedForByItsId)
{
    const std::vector<core::Experiment> experiments{
        {"puls", "Ein Wellenberg läuft", "", {}}, {"brechung", "Brechung", "", {}}};
    // Each experiment is listed as its id, a tab and its title, one per line, in the order given.
    const std::string list = "puls\tEin Wellenberg läuft\nbrechung\tBrechung\n";
    struct Row {
        std::vector<std::string> arguments;
        core::zoom::Request::Kind kind;
        std::string experiment;
        std::string said;
    };
    using enum core::zoom::Request::Kind;
    const std::vector<Row> rows = {
        {{"--versuche"}, answer, "", list},
        {{"--versuch", "brechung", "--zoom", "2"}, run, "brechung", ""},
        {{"--versuch=puls"}, run, "puls", ""},
        {{"--versuch", "welle"}, fault, "", "kettlab: einen Versuch „welle“ gibt es nicht\nDiese Versuche gibt es"},
        {{"--versuch"}, fault, "", "braucht die ID eines Versuchs\nDiese Versuche gibt es (ID und Titel):\n" + list},
        {{"--versuch="}, fault, "", list},
    };
    for (const Row& row : rows) {
        const std::vector<std::string_view> views(row.arguments.begin(), row.arguments.end());
        const auto request = core::zoom::read(views, nullptr, "kettlab", experiments);
        EXPECT_EQ(request.kind, row.kind) << row.arguments.front();
        EXPECT_EQ(request.experiment, row.experiment) << row.arguments.front();
        EXPECT_NE(request.text.find(row.said), std::string::npos) << row.arguments.front() << ": " << request.text;
        // Only an answer's text is the bare list; faults add their own line before it.
        EXPECT_EQ(row.kind == answer, request.text == list) << row.arguments.front();
    }
}
