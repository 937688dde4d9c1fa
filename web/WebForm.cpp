/*
 * Connects a program's core form to a browser page: it builds one picture per picture control,
 * hands them to the core, lays the main window out for the viewport, and passes events, keys,
 * frames and repaints through to the core. Each call returns a JSON text describing what the page
 * must build or update. layout must come first, because it sizes the main window's pictures and
 * runs Form_Load once. Events and frames can only follow after that. repaint and devicePixels then
 * give the page the changed rectangles and the raw pixels to copy onto its canvases.
 */
#include "WebForm.hpp"

#include "core/ClassicLook.hpp"
#include "core/KeyMap.hpp"
#include "core/PictureName.hpp"
#include "core/RecorderWindow.hpp"
#include "core/TouchHold.hpp"
#include "core/Twips.hpp"
#include "core/WindowUnits.hpp"
#include "core/Zoom.hpp"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <ctime>
#include <iterator>
#include <string_view>
#include <utility>

namespace web {

namespace {

namespace twips = core::twips;

// Twips per device-independent pixel at the standard DPI; every twips-to-pixel conversion in this
// file divides by this one figure, whatever the zoom.
double twipsPerPixel()
{
    return twips::perPixel(twips::standardDpi);
}

int pixels(double twipsLength)
{
    return twips::toPixels(twipsLength, twipsPerPixel());
}

// Points become twips, and twips become pixels, so fonts keep the same scale as the designs' twips
// geometry.
double fontPixels(double points)
{
    return points * twips::perPoint / twipsPerPixel();
}

// Gives the name the page keys its element types on; a value outside the listed kinds yields an
// empty name.
const char* kindName(core::ControlKind kind)
{
    switch (kind) {
    case core::ControlKind::picture:
        return "picture";
    case core::ControlKind::frame:
        return "frame";
    case core::ControlKind::label:
        return "label";
    case core::ControlKind::button:
        return "button";
    case core::ControlKind::textBox:
        return "textBox";
    case core::ControlKind::option:
        return "option";
    case core::ControlKind::scrollBar:
        return "scrollBar";
    }
    return "";
}

// Writes a rectangle under the short keys x, y, w and h that the page reads back.
void rect(Json& json, const core::PixelRect& r)
{
    json.key("x").value(r.left).key("y").value(r.top).key("w").value(r.width).key("h").value(r.height);
}

// Lists the design's tab order as an array of control names, in the order the design keeps them.
void tabChain(Json& json, const core::FormDesign& design)
{
    json.key("tab").open('[');
    for (const char* name : design.tabChain) {
        json.value(name);
    }
    json.close(']');
}

// The DOM's names of the keys the programs use; Ctrl goes with the letters only.
struct DomKey {
    const char* name;
    bool ctrl;
    core::Key key;
};

// Only "c" and "s" carry Ctrl. key() matches a Ctrl key's one-letter name without regard to case,
// so "C" with Ctrl still finds ctrlC, but a plain "P" does not match "p".
constexpr DomKey domKeys[] = {
    {"F5", false, core::Key::f5},
    {"F6", false, core::Key::f6},
    {"F7", false, core::Key::f7},
    {"F8", false, core::Key::f8},
    {"F9", false, core::Key::f9},
    {"c", true, core::Key::ctrlC},
    {"s", true, core::Key::ctrlS},
    {"ArrowUp", false, core::Key::up},
    {"ArrowDown", false, core::Key::down},
    {"Home", false, core::Key::home},
    {"p", false, core::Key::p},
};

// Maps a key action back to the DOM name the menu shows. The action must have a binding in
// programKeys, and that binding's key must have a row in domKeys; the first match of each is used.
const char* domKeyName(core::KeyAction action)
{
    const auto binding
        = std::find_if(std::begin(core::programKeys), std::end(core::programKeys), [&](const core::KeyBinding& b) {
              return b.action == action;
          });
    return std::find_if(std::begin(domKeys), std::end(domKeys), [&](const DomKey& k) {
        return k.key == binding->key;
    })->name;
}

// The type a download is offered with; UTF-8, as the core writes its texts.
const char* mediaType(std::string_view extension)
{
    // Only the extension "csv" is offered as CSV; every other extension goes out as plain text.
    return extension == "csv" ? "text/csv;charset=utf-8" : "text/plain;charset=utf-8";
}

// Moves a window-relative rectangle by the window's own corner: left 10 and top 20 with r at 5, 5,
// 100 by 50 give 15, 25, 100 by 50.
core::ScreenRect screenRect(double left, double top, const core::PixelRect& r)
{
    return {left + r.left, top + r.top, static_cast<double>(r.width), static_cast<double>(r.height)};
}

// What one putImageData call costs, in pixels copied (headless Chromium's
// software canvas at 1920 x 1080).
constexpr long long putImageDataPixels = 4096;

core::LocalTime now()
{
    // localtime_r counts years from 1900 and months from 0, so both are corrected to calendar
    // numbers for the file names.
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

} // namespace

// Only the main window's pictures are made here; the other windows get theirs in window(). Each
// picture is attached before it moves into the map, and the reference stays valid because only the
// unique_ptr moves, never the Picture itself. A picture design must have a shown back colour,
// since the optional is dereferenced without a check.
WebForm::WebForm(std::unique_ptr<core::ProgramForm> form)
    : form_(std::move(form))
{
    for (const core::ControlDesign& c : form_->windows().front()->controls) {
        if (c.kind == core::ControlKind::picture) {
            auto picture = std::make_unique<core::Picture>(core::Picture::Order::rgbaBytes);
            picture->setBackColor(*core::shownBack(c));
            form_->attach(c.name, *picture);
            pictures_[c.name] = std::move(picture);
        }
    }
}

// Finds a window's design by name; an unknown name falls back to the main window, which is the
// first one listed.
const core::FormDesign& WebForm::design(const std::string& name) const
{
    const std::vector<const core::FormDesign*> all = form_->windows();
    const auto found = std::find_if(all.begin(), all.end(), [&](const core::FormDesign* d) {
        return name == d->name;
    });
    return found == all.end() ? *all.front() : **found;
}

std::string WebForm::layout(int viewportWidth, int viewportHeight, double ratio)
{
    // If the viewport's size changed, any narrowing that placeBeside asked for is dropped and the
    // whole width is used again.
    if (viewport_.width != viewportWidth || viewport_.height != viewportHeight) {
        narrowed_ = 1; // a new viewport gives the room back
    }
    // The zoom is fitted to the share of the width the main window may use, e.g. narrowed_ 0.75 of
    // 1200 pixels fits it to 900. The zoom is set before the geometry is computed, so geometry
    // already sees it.
    const double fitWidth = narrowed_ * viewportWidth;
    core::zoom::setFactor(core::zoom::fitting(fitWidth, viewportHeight));
    const double zoom = core::zoom::factor();
    const double perPixel = twipsPerPixel();
    // The core lays the form out in twips, so the available room is converted from pixels to twips
    // first.
    const core::FormLoad load = form_->geometry(fitWidth * perPixel, viewportHeight * perPixel);
    const core::FormDesign& main = *form_->windows().front();
    const int width = pixels(load.outerWidth);
    const int height = pixels(load.outerHeight);
    ratio_ = ratio;
    viewport_ = {0, 0, static_cast<double>(viewportWidth), static_cast<double>(viewportHeight)};
    main_ = screenRect(pixels(load.left), pixels(load.top), {0, 0, width, height});

    std::map<std::string, core::PixelRect, std::less<>> placed;
    // Controls the core places itself are scaled into the window's pixel size; every other control
    // falls back to its design rectangle.
    for (const core::FormLoad::Place& p : load.places) {
        placed[p.control]
            = core::placeInUnits(load.scale, p.units.left, p.units.top, p.units.width, p.units.height, width, height);
    }
    for (const core::FormLoad::Scale& s : load.scales) {
        pictures_.at(s.picture)->setScale(s.scale);
    }
    mainControls_.clear();
    // Collects the rectangles placeBeside must keep clear: visible top-level controls other than
    // the main picture, all in screen coordinates.
    for (const core::ControlDesign& c : main.controls) {
        if (c.container != nullptr || !c.visible || c.name == std::string_view(main.picture)) {
            continue;
        }
        const auto at = placed.find(c.name);
        core::PixelRect r = at != placed.end()
            ? at->second
            : twips::toPixelRect(c.place.left, c.place.top, c.place.width, c.place.height, perPixel);
        // What reaches below the window by design is not seen there.
        r.height = std::max(0, std::min(r.height, height - r.top));
        mainControls_.push_back(screenRect(main_.left, main_.top, r));
    }
    for (const core::ControlDesign& c : main.controls) {
        if (c.kind != core::ControlKind::picture) {
            continue;
        }
        const auto at = placed.find(c.name);
        const core::PixelRect r = at != placed.end()
            ? at->second
            : twips::toPixelRect(c.place.left, c.place.top, c.place.width, c.place.height, perPixel);
        if (c.name == std::string_view(main.picture)) {
            mainPicture_ = screenRect(main_.left, main_.top, r);
        }
        core::Picture& picture = *pictures_.at(c.name);
        // A picture that changed size is drawn again by the program, but only once it has been
        // loaded; before the first load, Form_Load does the first drawing.
        if (picture.setSize(r.width, r.height, ratio) && loaded_) {
            form_->redraw(c.name);
        }
        // Marks the whole raster as changed, so the next repaint sends all of it to the page's
        // canvas.
        picture.raster().changed({0, 0, picture.raster().width(), picture.raster().height()});
    }
    // Controls anchored on a picture are placed at the picture pixel of their anchor, with their
    // design size. They are added after mainControls_ has been collected, so placeBeside never
    // counts them.
    for (const core::FormLoad::Anchor& a : load.anchors) {
        for (const core::ControlDesign& c : main.controls) {
            if (a.control == std::string_view(c.name)) {
                const core::Picture& picture = *pictures_.at(c.container);
                placed[c.name] = {static_cast<int>(std::lround(picture.toPixelX(a.x))),
                    static_cast<int>(std::lround(picture.toPixelY(a.y))), pixels(c.place.width),
                    pixels(c.place.height)};
            }
        }
    }
    // The program loads only once, at the first layout, after its pictures have been sized and
    // scaled. Later layouts only move and resize things.
    if (!loaded_) {
        form_->Form_Load();
        loaded_ = true;
    }

    Json json;
    json.open('{');
    json.key("program").value(main.program);
    json.key("name").value(main.name);
    json.key("title").value(main.title);
    json.key("back").colour(main.back);
    json.key("font").value(fontPixels(main.fontPoints));
    json.key("families").open('[');
    for (const char* family : core::classic::fontFamilies) {
        json.value(family);
    }
    json.close(']');
    json.key("look").open('{');
    json.key("line").value(core::classic::zoomedPixels(core::classic::borderLine, zoom));
    json.key("frameLine").value(core::classic::zoomedPixels(core::classic::frameLine, zoom));
    json.key("indent").value(core::classic::zoomedPixels(core::classic::captionIndent, zoom));
    json.key("padding").value(core::classic::zoomedPixels(core::classic::captionPadding, zoom));
    json.key("shadow").colour(core::classic::etchShadow);
    json.key("light").colour(core::classic::etchLight);
    json.key("face").colour(core::classic::buttonFace);
    json.key("fitStep").value(core::classic::fitStep);
    json.key("fitSmallest").value(core::classic::fitSmallest);
    json.close('}');
    // The panel's menu as the core lists it: the recorder's window, switched
    // as its key does, the experiments and the pulse.
    json.key("menu").open('[');
    for (const core::MenuEntry& entry : core::panelMenu) {
        json.open('{').key("caption").value(entry.caption);
        // An entry with no key gets an empty key name.
        json.key("key").value(entry.key ? domKeyName(*entry.key) : "");
        switch (entry.item) {
        case core::MenuItem::recorder:
            json.key("window").value(core::RecorderWindow::name);
            break;
        case core::MenuItem::experiments:
            json.key("experiments").open('[');
            for (const core::Experiment& experiment : form_->experiments()) {
                json.open('{').key("id").value(experiment.id).key("title").value(experiment.title).close('}');
            }
            json.close(']');
            break;
        case core::MenuItem::pulse:
            json.key("pulse").value(true);
            break;
        }
        json.close('}');
    }
    json.close(']');
    json.key("holdMs").value(core::touch::holdMilliseconds);
    // The touch tolerance is given in unzoomed pixels, so it is scaled by the zoom, just as the
    // page's coordinates are.
    json.key("still").value(core::touch::stillPixels * zoom);
    json.key("zoom").value(zoom);
    json.key("left").value(pixels(load.left)).key("top").value(pixels(load.top));
    json.key("width").value(width).key("height").value(height);
    json.key("picture").value(main.picture);
    json.key("handField").value(main.handField);
    tabChain(json, main);
    json.key("places").open('{');
    // The places include both the core's own placements and the anchored controls, keyed by
    // control name in map order.
    for (const auto& [name, r] : placed) {
        json.key(name).open('{');
        rect(json, r);
        json.close('}');
    }
    json.close('}');
    controls(json, main);
    json.key("view");
    view(json, mainView(), main);
    json.key("texts").open('[');
    for (const core::StateText& t : form_->stateTexts()) {
        json.open('{').key("control").value(t.control).key("name").value(t.name);
        json.key("description").value(t.description).close('}');
    }
    json.close(']');
    json.key("running").value(form_->running());
    json.close('}');
    return json.text();
}

// Gives every control's design rectangle converted straight from twips, not the scaled placements.
// A missing parent, font or back colour is written as JSON null.
void WebForm::controls(Json& json, const core::FormDesign& design) const
{
    const double perPixel = twipsPerPixel();
    json.key("controls").open('[');
    for (const core::ControlDesign& c : design.controls) {
        json.open('{');
        json.key("name").value(c.name).key("kind").value(kindName(c.kind));
        json.key("caption").value(c.caption);
        json.key("parent");
        if (c.container != nullptr) {
            json.value(c.container);
        } else {
            json.null();
        }
        rect(json, twips::toPixelRect(c.place.left, c.place.top, c.place.width, c.place.height, perPixel));
        json.key("font");
        if (c.fontPoints) {
            json.value(fontPixels(*c.fontPoints));
        } else {
            json.null();
        }
        json.key("back");
        if (const std::optional<core::Rgb> back = core::shownBack(c)) {
            json.colour(*back);
        } else {
            json.null();
        }
        json.key("visible").value(c.visible);
        // The scroll array's order is min, max, smallChange, largeChange, value, and the page must
        // read it in that order.
        json.key("scroll").open('[').value(c.scroll.min).value(c.scroll.max).value(c.scroll.smallChange);
        json.value(c.scroll.largeChange).value(c.scroll.value).close(']');
        json.key("label").value(c.accessibleName).key("description").value(c.description);
        json.key("tip").value(c.toolTip).key("hold").value(c.holdIsRightButton);
        json.close('}');
    }
    json.close(']');
}

std::string WebForm::window(const std::string& name)
{
    const core::FormDesign& d = design(name);
    const double perPixel = twipsPerPixel();
    for (const core::ControlDesign& c : d.controls) {
        if (c.kind != core::ControlKind::picture) {
            continue;
        }
        // Operator [] leaves an empty slot for a picture seen for the first time, and that empty
        // slot is what marks it as new.
        std::unique_ptr<core::Picture>& picture = pictures_[c.name];
        const bool first = !picture;
        if (first) {
            picture = std::make_unique<core::Picture>(core::Picture::Order::rgbaBytes);
            picture->setBackColor(*core::shownBack(c));
        }
        const core::PixelRect r
            = twips::toPixelRect(c.place.left, c.place.top, c.place.width, c.place.height, perPixel);
        // Unlike layout, which redraws a resized picture only once loaded, this redraws whenever
        // the size changes; the program is already loaded by the time other windows open.
        if (picture->setSize(r.width, r.height, ratio_)) {
            form_->redraw(c.name);
        }
        // The page's canvas is new: all of it is painted.
        picture->raster().changed({0, 0, picture->raster().width(), picture->raster().height()});
        // A new picture is handed to the handlers only after it has been sized, so the handlers
        // never see it at its empty starting size.
        if (first) {
            form_->attach(c.name, *picture);
        }
    }
    // Each design is recorded once, in the order it was first made, so reaction() and frame()
    // report its view from then on.
    if (std::find(made_.begin(), made_.end(), &d) == made_.end()) {
        made_.push_back(&d);
    }
    // A design without a client rectangle is laid out at a default DesignRect.
    const core::DesignRect client = d.client.value_or(core::DesignRect{});
    Json json;
    json.open('{');
    json.key("name").value(d.name).key("title").value(d.title).key("back").colour(d.back);
    json.key("font").value(fontPixels(d.fontPoints)).key("beside").value(d.opensBeside);
    rect(json, twips::toPixelRect(client.left, client.top, client.width, client.height, perPixel));
    controls(json, d);
    tabChain(json, d);
    json.key("view");
    view(json, form_->windowView(d.name), d);
    json.close('}');
    return json.text();
}

std::string WebForm::placeBeside(int width, int height, const std::vector<core::ScreenRect>& others)
{
    // room is true when the placement needs the main window narrower. narrowed_ then shrinks by
    // the same ratio, e.g. 800 of 1000 pixels multiplies it by 0.8. The page is expected to call
    // layout again, which uses the new share.
    const core::Placement to = core::placeBeside(main_, mainPicture_, mainControls_, width, height, viewport_, others);
    const bool room = to.main.width < main_.width;
    if (room) {
        narrowed_ *= to.main.width / main_.width;
    }
    Json json;
    json.open('{').key("x").value(static_cast<int>(std::lround(to.window.left)));
    json.key("y").value(static_cast<int>(std::lround(to.window.top))).key("room").value(room).close('}');
    return json.text();
}

core::FormView WebForm::mainView() const
{
    // The pass control's state comes separately from the rest of the view and is added to the end
    // of the main window's controls.
    core::FormView shown = form_->view();
    if (std::optional<core::ControlState> pass = form_->passView()) {
        shown.controls.push_back(std::move(*pass));
    }
    return shown;
}

// Only the fields a state carries are written, so the page changes just those and keeps everything
// else as it is.
void WebForm::view(Json& json, const core::FormView& shown, const core::FormDesign& design) const
{
    json.open('{');
    if (shown.title) {
        json.key("title").value(*shown.title);
    }
    json.key("controls").open('[');
    for (const core::ControlState& s : shown.controls) {
        json.open('{').key("control").value(s.control);
        if (s.caption) {
            json.key("caption").value(*s.caption);
        }
        if (s.back) {
            json.key("back").colour(*s.back);
        }
        if (s.visible) {
            json.key("visible").value(*s.visible);
        }
        if (s.checked) {
            json.key("checked").value(*s.checked);
        }
        if (s.value) {
            json.key("value").value(*s.value);
        }
        if (s.anchor) {
            // A control on a picture: its top-left corner in the picture's pixels.
            for (const core::ControlDesign& c : design.controls) {
                // An anchor is converted through the picture that contains the control; a control
                // with an anchor but no container gets no x or y.
                if (s.control == std::string_view(c.name) && c.container != nullptr) {
                    const core::Picture& picture = *pictures_.at(c.container);
                    json.key("x").value(static_cast<int>(std::lround(picture.toPixelX(s.anchor->first))));
                    json.key("y").value(static_cast<int>(std::lround(picture.toPixelY(s.anchor->second))));
                }
            }
        }
        json.close('}');
    }
    json.close(']');
    json.close('}');
}

core::FormEvent WebForm::toUser(core::FormEvent event) const
{
    // Only events on a picture control have their coordinates converted from logical pixels into
    // the picture's user scale; every other event passes through unchanged.
    const auto picture = pictures_.find(event.control);
    if (picture != pictures_.end()) {
        event.x = static_cast<float>(picture->second->toUserX(event.x));
        event.y = static_cast<float>(picture->second->toUserY(event.y));
    }
    return event;
}

// Reports the main window's view, the state texts and the views of every window made so far,
// whichever one the event touched. close and link are written as null when the reaction names no
// window.
std::string WebForm::reaction(const core::Reaction& reaction) const
{
    Json json;
    json.open('{');
    json.key("view");
    view(json, mainView(), *form_->windows().front());
    json.key("texts").open('[');
    for (const core::StateText& t : form_->stateTexts()) {
        json.open('{').key("control").value(t.control).key("name").value(t.name);
        json.key("description").value(t.description).close('}');
    }
    json.close(']');
    json.key("windows").open('[');
    for (const core::FormDesign* d : made_) {
        json.open('{').key("name").value(d->name).key("view");
        view(json, form_->windowView(d->name), *d);
        json.close('}');
    }
    json.close(']');
    json.key("open").open('[');
    for (const char* name : reaction.open) {
        json.value(name);
    }
    json.close(']');
    for (const auto& [key, name] : {std::pair{"close", reaction.close}, std::pair{"link", reaction.link}}) {
        json.key(key);
        if (name != nullptr) {
            json.value(name);
        } else {
            json.null();
        }
    }
    if (reaction.save) {
        // The browser saves it as a download, under the name a dialog would offer.
        const core::TextFile& file = *reaction.save;
        json.key("download").open('{');
        // The download's name is made from the stem, the present local time and the extension.
        json.key("file").value(core::timedFileName(file.stem, now(), file.extension));
        json.key("type").value(mediaType(file.extension)).key("text").value(file.text).close('}');
    }
    json.key("end").value(reaction.end);
    json.key("running").value(form_->running());
    json.close('}');
    return json.text();
}

std::string WebForm::handle(core::FormEvent event)
{
    return handled(form_->handle(toUser(event)));
}

std::string WebForm::handled(const core::Reaction& r)
{
    // Once a run has stopped, the pacing starts again from the next frame, so a later run does not
    // try to catch up on the time spent halted.
    if (!form_->running()) {
        paced_ = false; // a run started again later begins at its next frame
    }
    return reaction(r);
}

std::string WebForm::key(const std::string& name, bool ctrl, const std::string& window, const std::string& focus)
{
    // Finds the page's key among the bindings; an unknown key, or one pressed with the wrong Ctrl
    // state, gives the JSON literal null so the page can keep its default handling.
    const auto dom = std::find_if(std::begin(domKeys), std::end(domKeys), [&](const DomKey& k) {
        return k.ctrl == ctrl
            && (name == k.name || (ctrl && name.size() == 1 && std::toupper(name[0]) == std::toupper(k.name[0])));
    });
    if (dom == std::end(domKeys)) {
        return "null";
    }
    // Every key in domKeys must have a binding in programKeys, because the binding found is
    // dereferenced without a check.
    const auto binding
        = std::find_if(std::begin(core::programKeys), std::end(core::programKeys), [&](const core::KeyBinding& b) {
              return b.key == dom->key;
          });
    const core::FormDesign& main = *form_->windows().front();
    const core::FormDesign& focused = design(window);
    // The picture keys act on the focused window's picture, as on the
    // desktop; in a window without one, on the main window's.
    const core::FormDesign& pictured = focused.picture != nullptr ? focused : main;
    // The picture keys only report which picture to copy or save; the page does the copying and
    // saving itself.
    switch (binding->action) {
    case core::KeyAction::click:
        return handle({.kind = core::FormEvent::click, .window = main.name, .control = binding->button});
    case core::KeyAction::singleStep:
        form_->singleStep();
        return reaction({});
    case core::KeyAction::recorder:
        return reaction(form_->switchRecorder());
    case core::KeyAction::copyPicture: {
        Json json;
        json.open('{').key("copy").value(pictured.picture).close('}');
        return json.text();
    }
    case core::KeyAction::savePicture: {
        // The main window's picture is saved under the program's name; any other window's picture
        // under the program name, a space and the window's name.
        const std::string stem
            = &pictured == &main ? main.program : std::string(pictured.program) + ' ' + pictured.name;
        Json json;
        json.open('{').key("save").value(pictured.picture);
        json.key("file").value(core::pictureFileName(stem, now())).close('}');
        return json.text();
    }
    default:
        break;
    }
    // The remaining keys, pulse and the hand keys, only act while the main window's hand field has
    // the focus; anywhere else they give null.
    if (&focused != &main || focus != main.handField) {
        return "null";
    }
    if (binding->action == core::KeyAction::pulse) {
        form_->pulse();
        return reaction({});
    }
    // The hand keys act as a drag with the left button to the new height.
    const core::Picture& field = *pictures_.at(main.handField);
    const core::UserScale& scale = field.scale();
    // The new height is computed from the present hand height and the design's step, kept between
    // the scale's top and top plus height.
    const double y
        = core::handKeyHeight(binding->action, form_->handHeight(), main.handStep, scale.top, scale.top + scale.height);
    const core::Reaction r = form_->handle({.kind = core::FormEvent::mouseMove,
        .window = main.name,
        .control = main.handField,
        .button = 1,
        .x = static_cast<float>(scale.left),
        .y = static_cast<float>(y)});
    return reaction(r);
}

std::string WebForm::experiment(const std::string& id)
{
    // A known experiment goes through handled(), since starting an experiment can stop the run.
    if (core::findExperiment(form_->experiments(), id) != nullptr) {
        return handled(form_->startExperiment(id));
    }
    // An unknown id: the page shows the list to choose from.
    Json json;
    json.open('{').key("unknown").value(id).key("program").value(form_->windows().front()->program).close('}');
    return json.text();
}

std::string WebForm::pulse()
{
    form_->pulse();
    return reaction({});
}

std::string WebForm::frame(double milliseconds)
{
    int passes = 0;
    if (form_->running()) {
        // The first frame of a run restarts the pace, so the passes due are counted from that
        // frame and not from an earlier run.
        if (!paced_) {
            pace_.restart();
            paced_ = true;
        }
        const int due = pace_.due(std::chrono::duration_cast<std::chrono::nanoseconds>(
            std::chrono::duration<double, std::milli>(milliseconds)));
        // Runs at most the passes due and stops early when a pass finds the run halted; passes
        // counts only those actually made.
        while (passes < due && form_->pass()) {
            ++passes;
        }
    }
    if (!form_->running()) {
        paced_ = false;
    }
    Json json;
    json.open('{').key("passes").value(passes).key("running").value(form_->running());
    // Reports the pass control's caption, if it has one, so the page can update that button
    // without reading the whole view.
    if (const std::optional<core::ControlState> pass = form_->passView(); pass && pass->caption) {
        json.key("control").value(pass->control).key("caption").value(*pass->caption);
    }
    if (const char* changed = form_->takeChangedWindow()) {
        // Only a window the page has made has pictures to place its controls on.
        const core::FormDesign& d = design(changed);
        // A changed window the page has never made has no elements to update, so its view is left
        // out.
        if (std::find(made_.begin(), made_.end(), &d) != made_.end()) {
            json.key("window").value(d.name).key("view");
            view(json, form_->windowView(d.name), d);
        }
    }
    json.close('}');
    return json.text();
}

const std::vector<int>& WebForm::repaint(const std::string& name)
{
    // rects_[0] holds the count. An unknown picture, or one with no changes, gives just {0}. The
    // returned vector stays valid only until the next repaint.
    rects_.assign(1, 0);
    const auto found = pictures_.find(name);
    if (found == pictures_.end()) {
        return rects_;
    }
    core::Picture& picture = *found->second;
    core::Raster& raster = picture.raster();
    // The held dot is settled into the raster first, so it is part of the changes reported.
    raster.settleHeldDot();
    if (!raster.hasChanges()) {
        return rects_;
    }
    // A canvas costs by its putImageData calls more than by their pixels:
    // neighbouring dots' rectangles go in one call where that copies no more
    // than a call costs, no grid of rows as for a window system.
    for (const core::PixelRect& r : raster.takeChangedRects(putImageDataPixels)) {
        // Each rectangle adds four numbers after the count, e.g. two rectangles give {2, l, t, w,
        // h, l, t, w, h}.
        rects_.insert(rects_.end(), {r.left, r.top, r.width, r.height});
        ++rects_[0];
    }
    return rects_;
}

} // namespace web
