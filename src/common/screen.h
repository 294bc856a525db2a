#pragma once
// The screen interface: every change an engine makes to what a window shows goes through it, at the moment
// the engine makes it. Engine classes receive a `Screen&` beside their `Dialogs&`; each window has a Qt
// adapter (common/ui/qt_screen.h) that applies every call at once, so a message or question opened right
// after a change always opens over an up-to-date window. Tests use the recording fake
// (tests/support/recording_screen.h).
//
// Controls are named by their objectName; each window's names are constants in the core, one namespace per
// window. A name the window does not have is a programming error: the adapter fails loudly on it.
//
// Texts are the program's own bytes (Windows-1252); the adapter converts them for display. An engine decides
// from the values it holds, never from what it showed.

#include <string_view>

namespace volpe {

// A colour as the window paints it: a red/green/blue value or one of the desktop style's own colours.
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

// Where a control stands in its window and how big it is, in the window units of the program's layouts
// (twips: 15 to a pixel on a screen of 96 dots per inch), with the size of its font in points. A field left
// at -1 (the font at 0) keeps what the control has.
struct ControlPlacement {
    int left = -1;
    int top = -1;
    int width = -1;
    int height = -1;
    int font = 0;
    friend bool operator==(const ControlPlacement&, const ControlPlacement&) = default;
};

namespace colours {
inline constexpr Colour kWhite = Colour::rgb(255, 255, 255);
inline constexpr Colour kRed = Colour::rgb(255, 0, 0);
inline constexpr Colour kLightRed = Colour::rgb(255, 128, 128);
inline constexpr Colour kGreen = Colour::rgb(0, 255, 0);
inline constexpr Colour kLightGreen = Colour::rgb(128, 255, 128);
inline constexpr Colour kDarkGreen = Colour::rgb(0, 128, 0);
inline constexpr Colour kYellow = Colour::rgb(255, 255, 0);
inline constexpr Colour kLightGrey = Colour::rgb(224, 224, 224);
} // namespace colours

class Screen {
public:
    virtual ~Screen() = default;

    // The text of a box (a line edit, a combo box's text, a label's caption).
    virtual void text(std::string_view control, std::string_view value) = 0;
    // The caption of a label, button, frame or menu item.
    virtual void caption(std::string_view control, std::string_view value) = 0;
    virtual void background(std::string_view control, Colour colour) = 0;
    virtual void foreground(std::string_view control, Colour colour) = 0;
    virtual void visible(std::string_view control, bool on) = 0;
    virtual void enabled(std::string_view control, bool on) = 0;
    virtual void checked(std::string_view control, bool on) = 0;
    virtual void focus(std::string_view control) = 0;

    // Lists (list boxes and combo boxes): empty it, add an item at the end, select an item (0-based; -1
    // none).
    virtual void list_clear(std::string_view control) = 0;
    virtual void list_add(std::string_view control, std::string_view item) = 0;
    virtual void list_select(std::string_view control, int index) = 0;
    // Replaces the text of item `index` (0-based) of a list; the selection stays where it is.
    virtual void list_set(std::string_view control, int index, std::string_view item) = 0;
    // The text of one cell (0-based row and column) of a grid.
    virtual void cell(std::string_view control, int row, int column, std::string_view value) = 0;
    // The value of a progress bar, and the largest value it takes (its maximum; it starts from 0). A value
    // is given after the maximum that holds it.
    virtual void progress(std::string_view control, int value) = 0;
    virtual void progress_maximum(std::string_view control, int maximum) = 0;
    // A control that blinks (on) or stops blinking (off).
    virtual void blink(std::string_view control, bool on) = 0;
    // A control moved or sized (a message strip grown to two lines).
    virtual void place(std::string_view control, const ControlPlacement& posto) = 0;

    // Lets the window repaint and take the operator's events between two long steps of a run (a batch
    // between two logs). Changes are applied at once anyway; this only keeps a long run from freezing the
    // window.
    virtual void refresh() {}
};

// The screen of a run that has no window (a quiet run, a batch, a benchmark): every change is dropped. It
// holds nothing, so runs on several threads share the one instance.
class NoWindow final : public Screen {
public:
    static Screen& screen() {
        static NoWindow instance;
        return instance;
    }
    void text(std::string_view, std::string_view) override {}
    void caption(std::string_view, std::string_view) override {}
    void background(std::string_view, Colour) override {}
    void foreground(std::string_view, Colour) override {}
    void visible(std::string_view, bool) override {}
    void enabled(std::string_view, bool) override {}
    void checked(std::string_view, bool) override {}
    void focus(std::string_view) override {}
    void list_clear(std::string_view) override {}
    void list_add(std::string_view, std::string_view) override {}
    void list_select(std::string_view, int) override {}
    void list_set(std::string_view, int, std::string_view) override {}
    void cell(std::string_view, int, int, std::string_view) override {}
    void progress(std::string_view, int) override {}
    void progress_maximum(std::string_view, int) override {}
    void blink(std::string_view, bool) override {}
    void place(std::string_view, const ControlPlacement&) override {}
};

} // namespace volpe
