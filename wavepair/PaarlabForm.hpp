/*
 * Declares the form PAARLAB's host drives. It implements the ProgramForm interface for loading,
 * events, passes and views. It also privately implements the RecorderHost callbacks, through which
 * the recorder window opens, closes and reads the recorder kept by the program. Most small
 * overrides forward straight to program_, recorderWindow_, pulse_ or experimentWindow_.
 */
#pragma once

#include "WavePairProgram.hpp"

#include "core/ExperimentWindow.hpp"
#include "core/ProgramForm.hpp"
#include "core/Pulse.hpp"
#include "core/RecorderWindow.hpp"

namespace wavepair {

// PAARLAB's window and handlers without a toolkit: each handler hands its
// event to the program, which draws on the display and its two fields.
class PaarlabForm : public core::ProgramForm, private core::RecorderHost {
public:
    PaarlabForm();

    std::vector<const core::FormDesign*> windows() const override;
    core::FormLoad geometry(double screenWidth, double screenHeight) const override;
    void attach(const char* picture, core::Picture& canvas) override;

    void Form_Load() override;
    core::Reaction handle(const core::FormEvent& event) override;
    void redraw(const char* picture) override;

    bool pass() override;
    void singleStep() override;
    // Running here means what the program reports, not whether a pulse is under way.
    bool running() const override { return program_.running(); }

    core::FormView view() const override;
    core::FormView windowView(const char* window) const override;
    // Reports a recorder window whose content changed; the taking clears that state inside the
    // recorder window.
    const char* takeChangedWindow() override { return recorderWindow_.takeChanged(); }
    core::Reaction switchRecorder() override { return recorderWindow_.toggle(); }
    std::vector<core::StateText> stateTexts() const override;
    // The hand height is the displacement of mass 0, the end the hand field and the pulse move.
    double handHeight() const override { return program_.model().y[0]; }
    bool switchedOn(std::string_view control) const override;
    // Only starts the pulse; drivePulse moves the end step by step during the following passes.
    void pulse() override { pulse_.start(); }
    std::span<const core::Experiment> experiments() const override { return experimentWindow_.experiments(); }
    core::Reaction startExperiment(std::string_view id) override { return experimentWindow_.start(id); }

    WavePairProgram& program() { return program_; }
    const WavePairProgram& program() const { return program_; }

    void Command2_Click();
    void Command3_Click();
    void Command5_Click();
    void Command7_Click();
    void Command9_Click();
    void Command11_Click();
    void HScroll1_Change(int value);
    void HScroll2_Change(int value);
    void HScroll3_Change(int value);
    void Picture1_MouseDown(int button, int shift, float x, float y);
    void Picture1_MouseMove(int button, int shift, float x, float y);
    void Picture1_MouseUp(int button, int shift, float x, float y);
    void Picture3_MouseDown(int button, int shift, float x, float y);
    void Picture3_MouseMove(int button, int shift, float x, float y);
    void Picture3_MouseUp(int button, int shift, float x, float y);
    void Form_Paint();

private:
    // The recorder lives in the program, so passes can feed it without going through the window.
    core::Recorder& openRecorder() override { return program_.openRecorder(); }
    void closeRecorder() override { program_.closeRecorder(); }
    core::Recorder* recorder() override { return program_.recorder(); }
    // Dereferences picture1_, so it needs the display attached.
    void showFollowed() override { program_.showFollowed(*picture1_); }
    // A pulse in progress moves the driven end before the pass, as a hand does.
    void drivePulse();

    WavePairCanvases pictures() const;

    WavePairProgram program_;
    // These point to canvases owned by the host; they are set only by attach.
    core::Canvas* picture1_ = nullptr;
    core::Canvas* picture2_ = nullptr;
    core::Canvas* picture3_ = nullptr;
    // Built with the program's name, the last mass index and this form as its RecorderHost;
    // experimentWindow_, declared after it, is constructed last.
    core::RecorderWindow recorderWindow_{"PAARLAB", WavePairModel::lastMass, *this};
    core::Pulse pulse_;
    core::ExperimentWindow experimentWindow_;
};

} // namespace wavepair
