/*
 * Records each Screen call as one ControlChange appended to changes_, and answers the tests'
 * queries by scanning that list. Most *_of queries walk it backward for the last change of one
 * kind on one control, while items_of and progress_values replay it forward. Prompt marks store
 * changes_.size() each time a prompt is shown, so at_prompt can rebuild a recorder holding only
 * the changes made before that prompt. refresh only counts and records no change.
 */
#include "support/recording_screen.h"

#include "support/auto_dialogs.h"
#include "support/scripted_dialogs.h"

#include <utility>

namespace volpe::test {

using Kind = ControlChange::Kind;

void RecordingScreen::text(std::string_view control, std::string_view value) {
    // The braced fields follow ControlChange's member order (control, kind, text, colour, flag,
    // number, posto, column); the unused ones stay empty or zero, so every change is a full
    // record.
    add({std::string(control), Kind::Text, std::string(value), {}, false, 0, {}});
}
void RecordingScreen::caption(std::string_view control, std::string_view value) {
    add({std::string(control), Kind::Caption, std::string(value), {}, false, 0, {}});
}
void RecordingScreen::background(std::string_view control, Colour colour) {
    add({std::string(control), Kind::Background, {}, colour, false, 0, {}});
}
void RecordingScreen::foreground(std::string_view control, Colour colour) {
    add({std::string(control), Kind::Foreground, {}, colour, false, 0, {}});
}
void RecordingScreen::visible(std::string_view control, bool on) {
    add({std::string(control), Kind::Visible, {}, {}, on, 0, {}});
}
void RecordingScreen::enabled(std::string_view control, bool on) {
    add({std::string(control), Kind::Enabled, {}, {}, on, 0, {}});
}
void RecordingScreen::checked(std::string_view control, bool on) {
    add({std::string(control), Kind::Checked, {}, {}, on, 0, {}});
}
void RecordingScreen::focus(std::string_view control) {
    // Focus sets flag true, though focused() reads only the kind and the control.
    add({std::string(control), Kind::Focus, {}, {}, true, 0, {}});
}
void RecordingScreen::list_clear(std::string_view control) {
    add({std::string(control), Kind::ListClear, {}, {}, false, 0, {}});
}
void RecordingScreen::list_add(std::string_view control, std::string_view item) {
    add({std::string(control), Kind::ListAdd, std::string(item), {}, false, 0, {}});
}
void RecordingScreen::list_select(std::string_view control, int index) {
    // The index goes into number unchecked, so a -1 selection is recorded and selection_of returns
    // it as -1.
    add({std::string(control), Kind::ListSelect, {}, {}, false, index, {}});
}
void RecordingScreen::list_set(std::string_view control, int index, std::string_view item) {
    add({std::string(control), Kind::ListSet, std::string(item), {}, false, index, {}});
}
void RecordingScreen::cell(std::string_view control, int row, int column, std::string_view value) {
    // Cell keeps the row in number and passes column as the eighth initializer, after the empty
    // placement.
    add({std::string(control), Kind::Cell, std::string(value), {}, false, row, {}, column});
}
void RecordingScreen::progress(std::string_view control, int value) {
    add({std::string(control), Kind::Progress, {}, {}, false, value, {}});
}
void RecordingScreen::progress_maximum(std::string_view control, int maximum) {
    add({std::string(control), Kind::ProgressMaximum, {}, {}, false, maximum, {}});
}
void RecordingScreen::blink(std::string_view control, bool on) {
    add({std::string(control), Kind::Blink, {}, {}, on, 0, {}});
}
void RecordingScreen::place(std::string_view control, const ControlPlacement& posto) {
    add({std::string(control), Kind::Place, {}, {}, false, 0, posto});
}

void RecordingScreen::watch(ScriptedDialogs& dialogs) {
    // The observer captures this, so the recorder must outlive the dialogs fake's use of it; each
    // shown prompt then calls prompt_shown.
    dialogs.set_prompt_observer([this] { prompt_shown(); });
}
void RecordingScreen::watch(AutoDialogs& dialogs) {
    dialogs.set_prompt_observer([this] { prompt_shown(); });
}

RecordingScreen RecordingScreen::at_prompt(std::size_t k) const {
    RecordingScreen out;
    // A k past the last prompt gives an empty recorder rather than failing. Otherwise prompts_[k]
    // counts the changes made before prompt k: a mark of 5 copies changes 0 to 4. The copy gets no
    // prompt marks and no refresh count.
    if (k < prompts_.size())
        out.changes_.assign(changes_.begin(), changes_.begin() + static_cast<std::ptrdiff_t>(prompts_[k]));
    return out;
}

void RecordingScreen::clear() {
    // Prompt marks are positions in changes_, so they are cleared together with it to stay
    // meaningful.
    changes_.clear();
    prompts_.clear();
    refreshes_ = 0;
}

const ControlChange* RecordingScreen::last(std::string_view control, Kind kind) const {
    // Walks backward so the most recent matching change wins; the returned pointer is into
    // changes_ and is valid only until the next add or clear.
    for (auto it = changes_.rbegin(); it != changes_.rend(); ++it)
        if (it->kind == kind && it->control == control)
            return &*it;
    return nullptr;
}

std::optional<std::string> RecordingScreen::text_of(std::string_view control) const {
    const ControlChange* c = last(control, Kind::Text);
    return c ? std::optional<std::string>(c->text) : std::nullopt;
}
std::optional<std::string> RecordingScreen::caption_of(std::string_view control) const {
    const ControlChange* c = last(control, Kind::Caption);
    return c ? std::optional<std::string>(c->text) : std::nullopt;
}
std::optional<Colour> RecordingScreen::background_of(std::string_view control) const {
    const ControlChange* c = last(control, Kind::Background);
    return c ? std::optional<Colour>(c->colour) : std::nullopt;
}
std::optional<Colour> RecordingScreen::foreground_of(std::string_view control) const {
    const ControlChange* c = last(control, Kind::Foreground);
    return c ? std::optional<Colour>(c->colour) : std::nullopt;
}
std::optional<bool> RecordingScreen::visible_of(std::string_view control) const {
    const ControlChange* c = last(control, Kind::Visible);
    return c ? std::optional<bool>(c->flag) : std::nullopt;
}
std::optional<bool> RecordingScreen::enabled_of(std::string_view control) const {
    const ControlChange* c = last(control, Kind::Enabled);
    return c ? std::optional<bool>(c->flag) : std::nullopt;
}
std::optional<bool> RecordingScreen::checked_of(std::string_view control) const {
    const ControlChange* c = last(control, Kind::Checked);
    return c ? std::optional<bool>(c->flag) : std::nullopt;
}
std::string RecordingScreen::focused() const {
    // Any Focus change counts, whichever control it names, so the answer is the control of the
    // newest one, or an empty string when there is none.
    for (auto it = changes_.rbegin(); it != changes_.rend(); ++it)
        if (it->kind == Kind::Focus)
            return it->control;
    return {};
}

std::string RecordingScreen::words_of(std::string_view control) const {
    // Text and Caption count as one here, so whichever came later decides: a caption set after a
    // text hides that text.
    for (auto it = changes_.rbegin(); it != changes_.rend(); ++it)
        if ((it->kind == Kind::Text || it->kind == Kind::Caption) && it->control == control)
            return it->text;
    return {};
}
std::vector<std::string> RecordingScreen::items_of(std::string_view control) const {
    std::vector<std::string> items;
    // Replays the control's changes forward: a clear empties the list, an add appends, and a set
    // replaces an existing index, while a set outside the current items is ignored. For example,
    // add a, add b, set 1 to c gives {a, c}.
    for (const ControlChange& c : changes_) {
        if (c.control != control)
            continue;
        if (c.kind == Kind::ListClear)
            items.clear();
        else if (c.kind == Kind::ListAdd)
            items.push_back(c.text);
        else if (c.kind == Kind::ListSet && c.number >= 0 &&
                 static_cast<std::size_t>(c.number) < items.size())
            items[static_cast<std::size_t>(c.number)] = c.text;
    }
    return items;
}
std::optional<std::string> RecordingScreen::cell_of(std::string_view control, int row, int column) const {
    // Matches both the row (kept in number) and the column, newest first.
    for (auto it = changes_.rbegin(); it != changes_.rend(); ++it)
        if (it->kind == Kind::Cell && it->control == control && it->number == row && it->column == column)
            return it->text;
    return std::nullopt;
}
std::optional<int> RecordingScreen::selection_of(std::string_view control) const {
    const ControlChange* c = last(control, Kind::ListSelect);
    return c ? std::optional<int>(c->number) : std::nullopt;
}
std::optional<int> RecordingScreen::progress_of(std::string_view control) const {
    const ControlChange* c = last(control, Kind::Progress);
    return c ? std::optional<int>(c->number) : std::nullopt;
}
std::optional<int> RecordingScreen::progress_maximum_of(std::string_view control) const {
    const ControlChange* c = last(control, Kind::ProgressMaximum);
    return c ? std::optional<int>(c->number) : std::nullopt;
}
std::vector<int> RecordingScreen::progress_values(std::string_view control) const {
    // Forward order keeps every value, repeats included, unlike progress_of, which gives only the
    // last.
    std::vector<int> values;
    for (const ControlChange& c : changes_)
        if (c.kind == Kind::Progress && c.control == control)
            values.push_back(c.number);
    return values;
}
std::optional<ControlPlacement> RecordingScreen::place_of(std::string_view control) const {
    const ControlChange* c = last(control, Kind::Place);
    return c ? std::optional<ControlPlacement>(c->posto) : std::nullopt;
}
std::set<std::string> RecordingScreen::controls() const {
    // A std::set drops repeats and orders the names, so a control touched many times appears once.
    std::set<std::string> names;
    for (const ControlChange& c : changes_)
        names.insert(c.control);
    return names;
}

} // namespace volpe::test
