/*
 * A scripted fake of the dialog interface that checks each prompt against a FIFO queue of
 * expectations. The expect_* calls append entries and return the object so calls can chain. Each
 * of show, input and open_file first records the prompt in shown_ and calls on_prompt_, then asks
 * take to match it against the queue head. A match pops the head and returns its scripted answer.
 * A mismatch goes through fail, which stores the message in failures_ and calls on_failure_, and
 * the prompt gets a fallback answer. Expectations left in the queue are reported by verify or by
 * the destructor.
 */
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace volpe::test {

namespace {

// Gives the kind names used in failure messages; "?" covers a value outside the enum.
const char* kind_name(PromptKind k) {
    switch (k) {
    case PromptKind::Message:
        return "message";
    case PromptKind::YesNo:
        return "yes/no";
    case PromptKind::YesNoCancel:
        return "yes/no/cancel";
    case PromptKind::OkCancel:
        return "ok/cancel";
    case PromptKind::Input:
        return "input";
    case PromptKind::OpenFile:
        return "open-file";
    }
    return "?";
}

// Shows control characters so that a "\r" in a message is visible in a failure.
std::string visible(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

} // namespace

// ADD_FAILURE is non-fatal, so the test keeps running and the fake returns its fallback answer.
ScriptedDialogs::ScriptedDialogs() : on_failure_([](const std::string& m) { ADD_FAILURE() << m; }) {}

// After verify or forget the queue is empty, so nothing is reported twice.
ScriptedDialogs::~ScriptedDialogs() {
    if (!expected_.empty())
        verify();
}

ScriptedDialogs& ScriptedDialogs::expect_message(std::string text) {
    // A message box has only one button, so its answer is fixed at Ok.
    expected_.push_back({PromptKind::Message, std::move(text), Answer::Ok, std::nullopt});
    return *this;
}
ScriptedDialogs& ScriptedDialogs::expect_yes_no(std::string text, Answer answer) {
    expected_.push_back({PromptKind::YesNo, std::move(text), answer, std::nullopt});
    return *this;
}
ScriptedDialogs& ScriptedDialogs::expect_yes_no_cancel(std::string text, Answer answer) {
    expected_.push_back({PromptKind::YesNoCancel, std::move(text), answer, std::nullopt});
    return *this;
}
ScriptedDialogs& ScriptedDialogs::expect_ok_cancel(std::string text, Answer answer) {
    expected_.push_back({PromptKind::OkCancel, std::move(text), answer, std::nullopt});
    return *this;
}
ScriptedDialogs& ScriptedDialogs::expect_input(std::string prompt, std::optional<std::string> answer) {
    expected_.push_back({PromptKind::Input, std::move(prompt), Answer::Ok, std::move(answer)});
    return *this;
}
ScriptedDialogs& ScriptedDialogs::expect_open_file(std::optional<std::string> chosen, std::string folder) {
    // The folder goes in the text field so that take compares it with the dialog's folder; the
    // chosen path becomes the reply.
    expected_.push_back({PromptKind::OpenFile, std::move(folder), Answer::Ok, std::move(chosen)});
    return *this;
}

// The message is stored even when the handler is empty, so failures() can still be checked.
void ScriptedDialogs::fail(const std::string& what) {
    failures_.push_back(what);
    if (on_failure_)
        on_failure_(what);
}

// Only the head is compared, and a mismatch does not pop it. With a queue of yes/no "Save?", a
// message "Done" fails with: expected yes/no "Save?" but got message "Done". The next prompt is
// then compared against "Save?" again.
bool ScriptedDialogs::take(PromptKind kind, const std::string& text, Expected& out) {
    if (expected_.empty()) {
        fail(std::string("unexpected ") + kind_name(kind) + " prompt: \"" + visible(text) + "\"");
        return false;
    }
    const Expected& head = expected_.front();
    // kAny waives only the text; the kind must still match.
    if (head.kind != kind || (head.text != kAny && head.text != text)) {
        fail(std::string("expected ") + kind_name(head.kind) + " \"" + visible(head.text) + "\" but got " +
             kind_name(kind) + " \"" + visible(text) + "\"");
        return false;
    }
    // head refers into the deque, so it is copied before pop_front invalidates it.
    out = head;
    expected_.pop_front();
    return true;
}

Answer ScriptedDialogs::show(const MessageBox& box) {
    PromptKind kind = PromptKind::Message;
    switch (box.buttons) {
    case Buttons::Ok:
        kind = PromptKind::Message;
        break;
    case Buttons::OkCancel:
        kind = PromptKind::OkCancel;
        break;
    case Buttons::YesNo:
        kind = PromptKind::YesNo;
        break;
    case Buttons::YesNoCancel:
        kind = PromptKind::YesNoCancel;
        break;
    }
    // The prompt is recorded before it is checked, so unexpected prompts also appear in shown().
    shown_.push_back({kind, box.text, box.title});
    if (on_prompt_)
        on_prompt_(shown_.back());
    Expected e;
    if (!take(kind, box.text, e)) {
        // Fallbacks: Ok for Ok, No for YesNo, Cancel for boxes that have a Cancel button.
        switch (box.buttons) {
        case Buttons::Ok:
            return Answer::Ok;
        case Buttons::YesNo:
            return Answer::No;
        default:
            return Answer::Cancel;
        }
    }
    // A Message prompt answers Ok whatever the entry holds.
    return kind == PromptKind::Message ? Answer::Ok : e.answer;
}

std::optional<std::string> ScriptedDialogs::input(const InputBox& box) {
    shown_.push_back({PromptKind::Input, box.prompt, box.title});
    if (on_prompt_)
        on_prompt_(shown_.back());
    Expected e;
    if (!take(PromptKind::Input, box.prompt, e))
        return std::nullopt;
    // A nullopt reply stands for Cancel.
    return e.reply;
}

std::optional<std::string> ScriptedDialogs::open_file(const FileOpenBox& box) {
    shown_.push_back({PromptKind::OpenFile, box.folder, box.title, box.proposed_name});
    if (on_prompt_)
        on_prompt_(shown_.back());
    Expected e;
    if (!take(PromptKind::OpenFile, box.folder, e))
        return std::nullopt;
    return e.reply;
}

// Open-file entries are skipped because their text is a folder, not a message.
std::vector<std::string> ScriptedDialogs::texts() const {
    std::vector<std::string> out;
    for (const auto& s : shown_)
        if (s.kind != PromptKind::OpenFile)
            out.push_back(s.text);
    return out;
}

void ScriptedDialogs::verify() {
    for (const auto& e : expected_)
        fail(std::string("expected ") + kind_name(e.kind) + " \"" + visible(e.text) + "\" was never shown");
    expected_.clear();
}

} // namespace volpe::test
