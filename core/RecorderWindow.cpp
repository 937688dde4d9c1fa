/*
 * Connects a recorder form to the host's recorder. toggle opens or closes the recorder through the
 * host and hands a newly opened one the followed masses, the driven-end flag and the window
 * length; these live here in masses_, drivenEndShown_ and window_ and so carry over from one
 * opening to the next. handle and picks turn form and mouse events into changes of those settings.
 * afterPass redraws the plot every fourth pass and re-reads the values every thirtieth. Each
 * change sets viewDue_, which takeChanged reports once so the caller can fetch view.
 */
#include "RecorderWindow.hpp"

#include "RecorderForm.hpp"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

namespace core {

namespace {

// At 120 passes a second: the plot grows 30 times a second, and the values
// change four times a second, which a class can still read.
constexpr int passesPerPlot = 4;
constexpr int passesPerView = 30;

// Option k selects windowLengths[k]; handle pairs a clicked name with a length by this index.
constexpr const char* windowOptions[windowLengths.size()] = {"Option1", "Option2", "Option3", "Option4"};

} // namespace

RecorderWindow::RecorderWindow(const char* program, int lastMass, RecorderHost& host)
    : design_(recorderDesign(program, lastMass))
    , host_(host)
{
    // Every name in massScrolls must be a control of the design, because the found iterator is
    // dereferenced without a check; each slot starts at that scroll's value.
    for (std::size_t slot = 0; slot < followedMasses; ++slot) {
        const auto scroll = std::find_if(design_.controls.begin(), design_.controls.end(), [slot](const auto& c) {
            return std::string_view(c.name) == massScrolls.at(slot);
        });
        masses_.at(slot) = scroll->scroll.value;
    }
}

void RecorderWindow::attach(Picture& plot)
{
    // The picture is not owned and must outlive its use here.
    plot_ = &plot;
    drawn_ = {}; // a new picture shows nothing yet
    drawPlot();
}

Reaction RecorderWindow::toggle()
{
    if (isOpen()) {
        host_.closeRecorder();
        host_.showFollowed();
        return {.close = name};
    }
    // A new recorder is handed the settings kept here, so it resumes what the last one showed;
    // refresh then reads its values and marks the view due.
    Recorder& recorder = host_.openRecorder();
    for (std::size_t slot = 0; slot < followedMasses; ++slot) {
        recorder.follow(static_cast<int>(slot), masses_.at(slot));
    }
    recorder.showDrivenEnd(drivenEndShown_);
    recorder.setWindow(window_);
    host_.showFollowed();
    refresh();
    return {.open = {name}};
}

Reaction RecorderWindow::handle(const FormEvent& event)
{
    Recorder* recorder = host_.recorder();
    // Without an open recorder every event is ignored, including unload.
    if (recorder == nullptr) {
        return {};
    }
    const std::string_view control(event.control);
    Reaction reaction;
    // Unload closes the recorder and returns before refresh, since nothing is left to show.
    if (event.kind == FormEvent::unload) {
        host_.closeRecorder();
        host_.showFollowed();
        return {};
    }
    if (event.kind == FormEvent::change) {
        for (std::size_t slot = 0; slot < followedMasses; ++slot) {
            if (control == massScrolls.at(slot)) {
                follow(slot, event.value);
            }
        }
    } else if (event.kind == FormEvent::click) {
        if (control == "Command1") {
            drivenEndShown_ = !drivenEndShown_;
            recorder->showDrivenEnd(drivenEndShown_);
        } else if (control == "Command2") {
            reaction.save = TextFile{
                "Messwerte speichern", std::string(design_.program) + " Messwerte", "csv", recordingCsv(*recorder)};
        }
        // This runs for every click, so a click on Command1 or Command2 simply matches no option.
        for (std::size_t k = 0; k < windowLengths.size(); ++k) {
            if (control == windowOptions[k]) {
                window_ = windowLengths.at(k);
                recorder->setWindow(window_);
            }
        }
    }
    // Refresh follows every handled event, even one that matched no control.
    refresh();
    return reaction;
}

bool RecorderWindow::picks(const FormEvent& event, int mass)
{
    constexpr int leftButton = 1;
    constexpr int ctrlKey = 2;
    if (event.kind == FormEvent::mouseDown) {
        // A pick starts only on a left-button press with the ctrl bit set while the recorder is
        // open; the return value tells the caller that the event was consumed.
        picking_ = isOpen() && event.button == leftButton && (event.shift & ctrlKey) != 0;
        if (picking_) {
            pick(mass);
        }
        return picking_;
    }
    if (!picking_) {
        return false;
    }
    // A move with the button up means its release went elsewhere.
    if (event.kind == FormEvent::mouseMove && (event.button & leftButton) == 0) {
        picking_ = false;
        return false;
    }
    // The release ends the pick but is still consumed, and so are moves made while the button is
    // held.
    picking_ = event.kind != FormEvent::mouseUp;
    return true;
}

void RecorderWindow::pick(int mass)
{
    // Mass 0 marks a free slot. With masses {3, 0, 7}: picking 3 frees slot 0, picking 5 fills
    // slot 1; with {3, 4, 7}, picking 5 replaces the last slot.
    auto slot = std::find(masses_.begin(), masses_.end(), mass);
    const bool followed = slot != masses_.end();
    if (!followed) {
        slot = std::find(masses_.begin(), masses_.end(), 0);
    }
    if (slot == masses_.end()) {
        slot = std::prev(masses_.end());
    }
    follow(static_cast<std::size_t>(slot - masses_.begin()), followed ? 0 : mass);
    refresh();
}

void RecorderWindow::follow(std::size_t slot, int mass)
{
    masses_.at(slot) = mass;
    // The recorder is dereferenced unchecked, so callers must only follow while it is open.
    host_.recorder()->follow(static_cast<int>(slot), mass);
    host_.showFollowed();
}

void RecorderWindow::afterPass()
{
    if (!isOpen()) {
        return;
    }
    ++passes_;
    // passes_ runs 1 to 30 and then back to 0, so within one cycle the plot is drawn at 4, 8, ...
    // 28 and at the reset, eight times in all.
    if (passes_ >= passesPerView) {
        passes_ = 0;
        values_ = recorderValues(*host_.recorder());
        viewDue_ = true;
    }
    if (passes_ % passesPerPlot == 0) {
        drawPlot();
    }
}

void RecorderWindow::refresh()
{
    if (const Recorder* recorder = host_.recorder()) {
        values_ = recorderValues(*recorder);
    }
    // Clearing drawn_ makes the next draw start the plot over.
    drawn_ = {};
    drawPlot();
    viewDue_ = true;
}

const char* RecorderWindow::takeChanged()
{
    // The flag is cleared even while closed, so a stale change does not fire on the next opening.
    return std::exchange(viewDue_, false) && isOpen() ? name : nullptr;
}

FormView RecorderWindow::view(const char* window) const
{
    const Recorder* recorder = host_.recorder();
    if (recorder == nullptr || std::string_view(window) != name) {
        return {};
    }
    // Cached values are joined with plot labels read fresh, since the labels move with the plot.
    FormView shows = values_;
    const std::vector<ControlState> labels = plotLabels(*recorder);
    shows.controls.insert(shows.controls.end(), labels.begin(), labels.end());
    return shows;
}

void RecorderWindow::drawPlot()
{
    // A plot drawn in full has moved on: its labels move with it.
    if (const Recorder* recorder = host_.recorder(); recorder != nullptr && plot_ != nullptr) {
        // drawRecording stands first in the || so it always runs; a full redraw raises the flag,
        // and an already raised flag is kept.
        viewDue_ = drawRecording(*plot_, *recorder, drawn_) || viewDue_;
    }
}

} // namespace core
