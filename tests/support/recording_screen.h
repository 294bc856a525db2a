#pragma once
// The recording fake of the screen interface: every change an engine makes to a window, kept in the order it
// was made, by the control's objectName. Tests read it back with the `*_of` queries, which give the last
// value recorded for a control.
//
// Watching a dialogs fake (`watch`), the recorder also notes how many changes had been made when each prompt
// was shown, so a test can ask what the window showed as a box or question opened (`at_prompt`).

#include "common/screen.h"

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace volpe::test {

class ScriptedDialogs;
class AutoDialogs;

struct ControlChange {
    enum class Kind {
        Text,
        Caption,
        Background,
        Foreground,
        Visible,
        Enabled,
        Checked,
        Focus,
        ListClear,
        ListAdd,
        ListSelect,
        ListSet,
        Cell,
        Progress,
        ProgressMaximum,
        Blink,
        Place
    };
    std::string control; // objectName
    Kind kind = Kind::Text;
    std::string text;       // Text, Caption, ListAdd, ListSet, Cell (Windows-1252 bytes)
    Colour colour;          // Background, Foreground
    bool flag = false;      // Visible, Enabled, Checked, Blink
    int number = 0;         // ListSelect, ListSet, Progress, ProgressMaximum; Cell: the row
    ControlPlacement posto; // Place
    int column = 0;         // Cell
};

class RecordingScreen : public Screen {
public:
    void text(std::string_view control, std::string_view value) override;
    void caption(std::string_view control, std::string_view value) override;
    void background(std::string_view control, Colour colour) override;
    void foreground(std::string_view control, Colour colour) override;
    void visible(std::string_view control, bool on) override;
    void enabled(std::string_view control, bool on) override;
    void checked(std::string_view control, bool on) override;
    void focus(std::string_view control) override;
    void list_clear(std::string_view control) override;
    void list_add(std::string_view control, std::string_view item) override;
    void list_select(std::string_view control, int index) override;
    void list_set(std::string_view control, int index, std::string_view item) override;
    void cell(std::string_view control, int row, int column, std::string_view value) override;
    void progress(std::string_view control, int value) override;
    void progress_maximum(std::string_view control, int maximum) override;
    void blink(std::string_view control, bool on) override;
    void place(std::string_view control, const ControlPlacement& posto) override;
    void refresh() override { ++refreshes_; }

    // Notes the number of changes made each time `dialogs` shows a prompt.
    void watch(ScriptedDialogs& dialogs);
    void watch(AutoDialogs& dialogs);
    // The number of changes made when a prompt was shown (called by the dialogs fake).
    void prompt_shown() { prompts_.push_back(changes_.size()); }
    // How many prompts were shown while watching.
    std::size_t prompts() const { return prompts_.size(); }
    // The screen as it was when prompt `k` (0-based, in the order shown) opened.
    RecordingScreen at_prompt(std::size_t k) const;

    // Forgets every change, prompt mark and refresh (the start of the next click's record).
    void clear();
    const std::vector<ControlChange>& changes() const { return changes_; }
    // Times the engine let the window repaint.
    int refreshes() const { return refreshes_; }

    std::optional<std::string> text_of(std::string_view control) const;
    std::optional<std::string> caption_of(std::string_view control) const;
    std::optional<Colour> background_of(std::string_view control) const;
    std::optional<Colour> foreground_of(std::string_view control) const;
    std::optional<bool> visible_of(std::string_view control) const;
    std::optional<bool> enabled_of(std::string_view control) const;
    std::optional<bool> checked_of(std::string_view control) const;
    // The control that received the focus last, empty when none.
    std::string focused() const;
    // The words a control shows: its last text or caption, whichever came later; empty when never set.
    std::string words_of(std::string_view control) const;
    // The items of a list as they stand after every clear, add and replacement recorded for it.
    std::vector<std::string> items_of(std::string_view control) const;
    // The index last selected in a list (-1 none); nullopt when never selected.
    std::optional<int> selection_of(std::string_view control) const;
    // The last text given to a cell of a grid; nullopt when never set.
    std::optional<std::string> cell_of(std::string_view control, int row, int column) const;
    std::optional<int> progress_of(std::string_view control) const;
    std::optional<int> progress_maximum_of(std::string_view control) const;
    // Every value a progress bar took, in order.
    std::vector<int> progress_values(std::string_view control) const;
    std::optional<ControlPlacement> place_of(std::string_view control) const;
    // Every control named by any change, in name order.
    std::set<std::string> controls() const;

private:
    const ControlChange* last(std::string_view control, ControlChange::Kind kind) const;
    void add(ControlChange c) { changes_.push_back(std::move(c)); }

    std::vector<ControlChange> changes_;
    std::vector<std::size_t> prompts_;
    int refreshes_ = 0;
};

} // namespace volpe::test
