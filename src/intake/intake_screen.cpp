/*
 * Records each change to a main-window control as one ControlChange appended to `changes_`, so the
 * recorders only push and never look up or replace. The queries scan the list from its end, so the
 * last change of a given control and kind wins. `compatta` keeps only those last changes, in their
 * original order, so every query answers the same after it. `append` puts another screen's list
 * behind this one, so its changes override earlier ones of the same control and kind.
 */
#include "intake_screen.h"

#include <set>
#include <utility>

namespace volpe {

using Kind = ControlChange::Kind;

// Each recorder fills only the field its kind uses (text, colour or flag) and leaves the other
// fields at their defaults.
void IntakeScreen::text(std::string_view control, std::string_view value) {
    changes_.push_back({std::string(control), Kind::Text, std::string(value), {}, false});
}
void IntakeScreen::caption(std::string_view control, std::string_view value) {
    changes_.push_back({std::string(control), Kind::Caption, std::string(value), {}, false});
}
void IntakeScreen::background(std::string_view control, Colour colour) {
    changes_.push_back({std::string(control), Kind::Background, {}, colour, false});
}
void IntakeScreen::foreground(std::string_view control, Colour colour) {
    changes_.push_back({std::string(control), Kind::Foreground, {}, colour, false});
}
void IntakeScreen::visible(std::string_view control, bool on) {
    changes_.push_back({std::string(control), Kind::Visible, {}, {}, on});
}
void IntakeScreen::enabled(std::string_view control, bool on) {
    changes_.push_back({std::string(control), Kind::Enabled, {}, {}, on});
}
void IntakeScreen::checked(std::string_view control, bool on) {
    changes_.push_back({std::string(control), Kind::Checked, {}, {}, on});
}
// A focus change always stores flag true; `focused()` reads only the control name.
void IntakeScreen::focus(std::string_view control) {
    changes_.push_back({std::string(control), Kind::Focus, {}, {}, true});
}

void IntakeScreen::append(const IntakeScreen& other) {
    changes_.insert(changes_.end(), other.changes_.begin(), other.changes_.end());
}

void IntakeScreen::compatta() {
    // The views point into `changes_[i].control`. The set is read only before the second loop
    // starts moving those strings out.
    std::set<std::pair<std::string_view, Kind>> visti;
    std::vector<bool> tenuto(changes_.size(), false);
    // Walking backwards, `emplace` reports true only the first time a (control, kind) pair is met,
    // which is its last change. For example, [A Text "x", A Visible, A Text "y"] gives kept =
    // [false, true, true], leaving [A Visible, A Text "y"].
    for (std::size_t i = changes_.size(); i-- > 0;)
        tenuto[i] = visti.emplace(changes_[i].control, changes_[i].kind).second;
    std::vector<ControlChange> restanti;
    // The set holds one entry per kept change, so its size is the exact final count.
    restanti.reserve(visti.size());
    for (std::size_t i = 0; i < changes_.size(); ++i)
        if (tenuto[i])
            restanti.push_back(std::move(changes_[i]));
    changes_ = std::move(restanti);
}

// Returns a pointer into `changes_`. Any later recording can reallocate the vector and leave the
// pointer dangling, so callers copy the value out at once.
const ControlChange* IntakeScreen::last(std::string_view control, Kind kind) const {
    for (auto it = changes_.rbegin(); it != changes_.rend(); ++it)
        if (it->kind == kind && it->control == control)
            return &*it;
    return nullptr;
}

std::optional<std::string> IntakeScreen::text_of(std::string_view control) const {
    const ControlChange* c = last(control, Kind::Text);
    return c ? std::optional<std::string>(c->text) : std::nullopt;
}
std::optional<std::string> IntakeScreen::caption_of(std::string_view control) const {
    const ControlChange* c = last(control, Kind::Caption);
    return c ? std::optional<std::string>(c->text) : std::nullopt;
}
std::optional<Colour> IntakeScreen::background_of(std::string_view control) const {
    const ControlChange* c = last(control, Kind::Background);
    return c ? std::optional<Colour>(c->colour) : std::nullopt;
}
std::optional<Colour> IntakeScreen::foreground_of(std::string_view control) const {
    const ControlChange* c = last(control, Kind::Foreground);
    return c ? std::optional<Colour>(c->colour) : std::nullopt;
}
std::optional<bool> IntakeScreen::visible_of(std::string_view control) const {
    const ControlChange* c = last(control, Kind::Visible);
    return c ? std::optional<bool>(c->flag) : std::nullopt;
}
std::optional<bool> IntakeScreen::enabled_of(std::string_view control) const {
    const ControlChange* c = last(control, Kind::Enabled);
    return c ? std::optional<bool>(c->flag) : std::nullopt;
}
std::optional<bool> IntakeScreen::checked_of(std::string_view control) const {
    const ControlChange* c = last(control, Kind::Checked);
    return c ? std::optional<bool>(c->flag) : std::nullopt;
}
// Focus has no per-control lookup: the newest Focus change of any control wins, and the result is
// an empty string when there is none.
std::string IntakeScreen::focused() const {
    for (auto it = changes_.rbegin(); it != changes_.rend(); ++it)
        if (it->kind == Kind::Focus)
            return it->control;
    return {};
}

} // namespace volpe
