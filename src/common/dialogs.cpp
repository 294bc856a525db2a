/*
 * Builds a MessageBox or InputBox from each shorthand's arguments and hands it to the adapter's
 * show or input, so an adapter implements only the pure calls.
 */
#include "dialogs.h"

namespace volpe {

void Dialogs::message(std::string_view text, std::string_view title, Icon icon) {
    show(MessageBox{std::string(text), std::string(title), Buttons::Ok, icon, 1});
}

Answer Dialogs::yes_no(std::string_view text, std::string_view title, Icon icon, int default_button) {
    return show(MessageBox{std::string(text), std::string(title), Buttons::YesNo, icon, default_button});
}

Answer Dialogs::yes_no_cancel(std::string_view text, std::string_view title, Icon icon, int default_button) {
    return show(
        MessageBox{std::string(text), std::string(title), Buttons::YesNoCancel, icon, default_button});
}

std::string Dialogs::ask(std::string_view prompt, std::string_view title, std::string_view proposed) {
    auto answer = input(InputBox{std::string(prompt), std::string(title), std::string(proposed)});
    // A cancelled box and an empty typed text both come back as the empty string.
    return answer.value_or(std::string());
}

} // namespace volpe
