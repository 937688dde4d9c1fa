/*
 * Turns a form design into Qt widgets and then keeps them in step with the core. buildForm makes
 * each control once and names it after its design name. The apply functions find the controls
 * again by those names to refit them to a new zoom, lay out a loaded form, or show a view of the
 * program's state. Controls are made in design order, so a container must come before the controls
 * it holds. Each kind is made by its own helper, placed in twips converted to pixels.
 */
#include "FormBuilder.hpp"

#include "ClassicControls.hpp"
#include "ClassicFont.hpp"
#include "DrawingSurface.hpp"
#include "KeyboardAccess.hpp"
#include "ScaledForm.hpp"
#include "Twips.hpp"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include <map>
#include <string_view>

namespace desktop {

namespace {

QFont fontOf(const QWidget* parent, const core::ControlDesign& c)
{
    // A control without its own point size takes its parent's font, which is set before the
    // control is made.
    return c.fontPoints ? classicFont(*c.fontPoints) : parent->font();
}

QWidget* makeControl(QWidget* parent, const core::ControlDesign& c)
{
    const QString caption = QString::fromUtf8(c.caption);
    // Copies the design place into the TwipsRect the helpers take.
    const TwipsRect place{c.place.left, c.place.top, c.place.width, c.place.height};
    const QFont font = fontOf(parent, c);
    switch (c.kind) {
    case core::ControlKind::picture: {
        auto* picture = new DrawingSurface(parent);
        picture->setGeometry(twips::toPixelRect(place.left, place.top, place.width, place.height));
        // shownBack must give a colour for pictures, and for labels and options below, since the
        // result is dereferenced at once.
        picture->setBackColor(*core::shownBack(c));
        return picture;
    }
    case core::ControlKind::frame: {
        QGroupBox* box = makeFramedBox(parent, caption, font);
        box->setGeometry(twips::toPixelRect(place.left, place.top, place.width, place.height));
        return box;
    }
    case core::ControlKind::label:
        return makeLabel(parent, caption, place, font, *core::shownBack(c));
    case core::ControlKind::button:
        return makeButton(parent, caption, place, font);
    case core::ControlKind::textBox:
        return makeTextBox(parent, caption, place, font);
    case core::ControlKind::option:
        return makeOption(parent, caption, place, font, *core::shownBack(c));
    case core::ControlKind::scrollBar: {
        const core::ScrollSteps& s = c.scroll;
        return makeScrollBar(parent, place, {s.min, s.max, s.smallChange, s.largeChange, s.value});
    }
    }
    // Reached only for a kind value outside the listed cases.
    return nullptr;
}

} // namespace

void buildForm(QWidget* window, const core::FormDesign& design)
{
    // The name is read as Latin-1, while captions and texts are UTF-8.
    window->setObjectName(QString::fromLatin1(design.name));
    window->setWindowTitle(text(design.title));
    window->setFont(classicFont(design.fontPoints));
    setBackColor(window, design.back);
    // Maps the design names made so far to their widgets, so a container is found by name.
    std::map<std::string_view, QWidget*> made;
    for (const core::ControlDesign& c : design.controls) {
        // at throws if the container was not made earlier, so the design must list containers
        // before their contents.
        QWidget* parent = c.container == nullptr ? window : made.at(c.container);
        QWidget* control = named(makeControl(parent, c), c.name);
        made[c.name] = control;
        // Labels, options and pictures took their colour from shownBack when they were made; only
        // the other kinds get c.back here.
        if (c.back && c.kind != core::ControlKind::label && c.kind != core::ControlKind::option
            && c.kind != core::ControlKind::picture) {
            setBackColor(control, *c.back);
        }
        if (!c.visible) {
            control->hide();
        }
        // An empty accessible name or tool tip leaves Qt's default in place. The description is
        // set even when it is empty, and applyStateTexts may replace it later.
        if (*c.accessibleName != '\0') {
            control->setAccessibleName(QString::fromUtf8(c.accessibleName));
        }
        control->setAccessibleDescription(QString::fromUtf8(c.description));
        if (*c.toolTip != '\0') {
            control->setToolTip(QString::fromUtf8(c.toolTip));
        }
    }
}

void applyZoom(QWidget& window, const core::FormDesign& design)
{
    // The window font comes first, and controls follow in design order. A control with no point
    // size therefore reads its container's font after that font was refreshed.
    window.setFont(classicFont(design.fontPoints));
    for (const core::ControlDesign& c : design.controls) {
        QWidget* control = designControl(window, c.name);
        control->setFont(fontOf(control->parentWidget(), c));
        // Puts the control back at its design place, overwriting any place applyLayout gave it.
        control->setGeometry(twips::toPixelRect(c.place.left, c.place.top, c.place.width, c.place.height));
    }
}

void applyLoad(ScaledForm& form, const core::FormLoad& load)
{
    // The outer size is set first; the rest is exactly applyLayout.
    form.setOuterSize(load.outerWidth, load.outerHeight);
    applyLayout(form, load);
}

void applyLayout(ScaledForm& form, const core::FormLoad& load)
{
    // The form's scale is set before the places below, which are given in its units.
    form.setScale(load.scale);
    for (const core::FormLoad::Place& p : load.places) {
        form.place(designControl(form, p.control), p.units.left, p.units.top, p.units.width, p.units.height);
    }
    for (const core::FormLoad::Scale& s : load.scales) {
        designControl<DrawingSurface>(form, s.picture)->setScale(s.scale);
    }
    for (const core::FormLoad::Anchor& a : load.anchors) {
        QWidget* control = designControl(form, a.control);
        // An anchored control must sit directly on a DrawingSurface, because its parent is cast to
        // one and used at once.
        qobject_cast<DrawingSurface*>(control->parentWidget())->placeChild(control, a.x, a.y);
    }
}

void applyState(QWidget* control, const core::ControlState& state)
{
    if (state.anchor) {
        qobject_cast<DrawingSurface*>(control->parentWidget())
            ->placeChild(control, state.anchor->first, state.anchor->second);
    }
    if (state.caption) {
        const QString caption = text(*state.caption);
        // The caption goes to a label, a line edit or a button, whichever the control is; any
        // other kind ignores it.
        if (auto* label = qobject_cast<QLabel*>(control)) {
            label->setText(caption);
        } else if (auto* box = qobject_cast<QLineEdit*>(control)) {
            box->setText(caption);
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            button->setText(caption);
        }
    }
    if (state.back) {
        setBackColor(control, *state.back);
    }
    if (state.checked) {
        // state.checked may be given only for a button, and state.value below only for a scroll
        // bar, because both casts are used directly.
        qobject_cast<QAbstractButton*>(control)->setChecked(*state.checked);
    }
    if (state.value) {
        // The core set it: no change event goes back.
        auto* bar = qobject_cast<QScrollBar*>(control);
        // The blocker lasts only to the end of this block, so it covers just setValue.
        const QSignalBlocker quiet(bar);
        bar->setValue(*state.value);
    }
    if (state.visible) {
        control->setVisible(*state.visible);
    }
}

void applyView(QWidget& window, const core::FormView& view)
{
    if (view.title) {
        window.setWindowTitle(text(*view.title));
    }
    for (const core::ControlState& state : view.controls) {
        // Each state names its control, and designControl finds that control under the window by
        // its object name.
        applyState(designControl(window, state.control), state);
    }
}

void applyStateTexts(const QWidget& window, std::span<const core::StateText> texts)
{
    for (const core::StateText& t : texts) {
        QWidget* control = designControl(window, t.control);
        control->setAccessibleName(text(t.name));
        // The name is always replaced; an empty description keeps the one set before, such as the
        // design's.
        if (!t.description.empty()) {
            control->setAccessibleDescription(text(t.description));
        }
    }
}

} // namespace desktop
