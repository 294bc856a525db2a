#pragma once
// What one intake run does to the main window, as a list of changes in the order the run made them.
//
// The engine never touches a widget: each stage records the texts it shows in the boxes, their colours and
// the states of buttons, labels, frames and menu items, by the control's objectName. The window applies the
// list in order when the run returns (a later change of the same control wins). Tests read it back with the
// `*_of` queries, which give the last value recorded for a control.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace volpe {

// A colour as the window paints it: a red/green/blue value or one of the desktop's own colours.
struct Colour {
    enum class System { None, WindowBackground, ButtonFace };
    int r = 0;
    int g = 0;
    int b = 0;
    System system = System::None;

    static constexpr Colour rgb(int red, int green, int blue) {
        return Colour{red, green, blue, System::None};
    }
    static constexpr Colour window_background() { return Colour{0, 0, 0, System::WindowBackground}; }
    static constexpr Colour button_face() { return Colour{0, 0, 0, System::ButtonFace}; }
    friend bool operator==(const Colour&, const Colour&) = default;
};

namespace colours {
inline constexpr Colour kWhite = Colour::rgb(255, 255, 255);
inline constexpr Colour kRed = Colour::rgb(255, 0, 0);
inline constexpr Colour kLightRed = Colour::rgb(255, 128, 128);
inline constexpr Colour kGreen = Colour::rgb(0, 255, 0);
inline constexpr Colour kLightGreen = Colour::rgb(128, 255, 128);
inline constexpr Colour kDarkGreen = Colour::rgb(0, 128, 0);
inline constexpr Colour kYellow = Colour::rgb(255, 255, 0);
} // namespace colours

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
