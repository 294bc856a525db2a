#pragma once
// The operator-dialog interface: every message box, Yes/No(/Cancel) box, input box and file-open dialog of
// the program goes through it. Engine classes and windows receive a `Dialogs&`; the Qt adapter lives in
// volpe_ui (QtDialogs), tests use the scripted fake (tests/support/scripted_dialogs.h).
//
// Texts are the program's own bytes (Windows-1252); a line break inside a message is a single "\r", which the
// adapter shows as a new line.

#include <optional>
#include <string>
#include <string_view>

namespace volpe {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Icon { None, Information, Exclamation, Critical, Question };
enum class Answer { Ok, Cancel, Yes, No };

struct MessageBox {
    std::string text;
    std::string title; // empty: the program's own title
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    int default_button = 1; // 1-based, as the box lists its buttons
};

struct InputBox {
    std::string prompt;
    std::string title;
    std::string proposed; // the text shown selected in the box
};

struct FileOpenBox {
    std::string folder; // initial folder (full path)
    std::string filter; // "Description|*.edi|All|*.*" form
    std::string proposed_name;
    std::string title;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual Answer show(const MessageBox& box) = 0;
    // nullopt when the operator cancels (callers read that as an empty text).
    virtual std::optional<std::string> input(const InputBox& box) = 0;
    // The full path of the chosen file, nullopt when cancelled.
    virtual std::optional<std::string> open_file(const FileOpenBox& box) = 0;

    // Shorthands.
    void message(std::string_view text, std::string_view title = {}, Icon icon = Icon::None);
    Answer yes_no(std::string_view text, std::string_view title = {}, Icon icon = Icon::Question,
                  int default_button = 1);
    Answer yes_no_cancel(std::string_view text, std::string_view title = {}, Icon icon = Icon::Question,
                         int default_button = 1);
    // The typed text; empty when cancelled.
    std::string ask(std::string_view prompt, std::string_view title = {}, std::string_view proposed = {});
};

} // namespace volpe
