#pragma once
// What one intake run does to the main window, as a list of changes in the order the run made them.
//
// The engine never touches a widget: each stage records the texts it shows in the boxes, their colours and
// the states of buttons, labels, frames and menu items, by the control's objectName. The window applies the
// list in order when the run returns (a later change of the same control wins). Tests read it back with the
// `*_of` queries, which give the last value recorded for a control.

#include "common/screen.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace volpe {

struct ControlChange {
    enum class Kind { Text, Caption, Background, Foreground, Visible, Enabled, Checked, Focus };
    std::string control; // objectName
    Kind kind = Kind::Text;
    std::string text;  // Text, Caption (Windows-1252 bytes)
    Colour colour;     // Background, Foreground
    bool flag = false; // Visible, Enabled, Checked
};

class IntakeScreen {
public:
    // The text of a box (a line edit, a combo box's text, a label's caption).
    void text(std::string_view control, std::string_view value);
    // The caption of a label or button.
    void caption(std::string_view control, std::string_view value);
    void background(std::string_view control, Colour colour);
    void foreground(std::string_view control, Colour colour);
    void visible(std::string_view control, bool on);
    void enabled(std::string_view control, bool on);
    void checked(std::string_view control, bool on);
    void focus(std::string_view control);

    const std::vector<ControlChange>& changes() const { return changes_; }
    void append(const IntakeScreen& other);
    // Drops every change that a later change of the same control and kind overrides, keeping the others in
    // their order: every `*_of` query and the last value each control receives stay the same, and a list that
    // collects many runs stays as long as the controls it names.
    void compatta();

    std::optional<std::string> text_of(std::string_view control) const;
    std::optional<std::string> caption_of(std::string_view control) const;
    std::optional<Colour> background_of(std::string_view control) const;
    std::optional<Colour> foreground_of(std::string_view control) const;
    std::optional<bool> visible_of(std::string_view control) const;
    std::optional<bool> enabled_of(std::string_view control) const;
    std::optional<bool> checked_of(std::string_view control) const;
    // The control that received the focus last, empty when none.
    std::string focused() const;

private:
    const ControlChange* last(std::string_view control, ControlChange::Kind kind) const;
    std::vector<ControlChange> changes_;
};

} // namespace volpe
