#include "chain/KettlabForm.hpp"
#include "core/FormDesign.hpp"
#include "wavepair/PaarlabForm.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::string trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? ""
                                           : std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

bool acts(core::ControlKind kind)
{
    using enum core::ControlKind;
    return kind == button || kind == option || kind == scrollBar;
}

// In every window of both programs: everything a user acts on is in the
// window's Tab chain, a button's or option's name begins with the caption
// it shows (what the caption does not say is in its description), and
// what a screen reader hears of a changing button keeps to that too.
TEST(FormAccess, EveryControlIsReachedAndNamedByItsCaption)
{
    const std::unique_ptr<core::ProgramForm> forms[]
        = {std::make_unique<chain::KettlabForm>(), std::make_unique<wavepair::PaarlabForm>()};
    for (const std::unique_ptr<core::ProgramForm>& form : forms) {
        for (const core::FormDesign* design : form->windows()) {
            for (const core::ControlDesign& c : design->controls) {
                if (acts(c.kind)) {
                    EXPECT_NE(std::find_if(design->tabChain.begin(), design->tabChain.end(),
                                  [&](const char* name) {
                                      return name == std::string_view(c.name);
                                  }),
                        design->tabChain.end())
                        << design->name << ' ' << c.name;
                }
                if ((c.kind == core::ControlKind::button || c.kind == core::ControlKind::option)
                    && *c.accessibleName != '\0') {
                    EXPECT_TRUE(std::string_view(c.accessibleName).starts_with(trimmed(c.caption)))
                        << design->name << ' ' << c.name << ": " << c.accessibleName;
                }
            }
        }
        const std::vector<core::ControlDesign>& main = form->windows().front()->controls;
        for (const core::StateText& text : form->stateTexts()) {
            const bool isButton = std::any_of(main.begin(), main.end(), [&](const core::ControlDesign& c) {
                return c.kind == core::ControlKind::button && text.control == std::string_view(c.name);
            });
            for (const core::ControlState& shown : form->view().controls) {
                if (isButton && shown.caption && text.control == std::string_view(shown.control)) {
                    EXPECT_TRUE(text.name.starts_with(trimmed(*shown.caption))) << text.control << ": " << text.name;
                }
            }
        }
    }
}

} // namespace
