#pragma once
// The scripted fake of the operator-dialog interface.
//
// A test queues the prompts it expects, each with its kind, its exact text and the answer to give. Every
// prompt is checked against the head of the queue; a prompt that was not expected (wrong kind or text, or an
// empty queue) is a failure: it is reported through the failure handler (GoogleTest's ADD_FAILURE by default;
// a Qt Test sets its own), and answered with Cancel/No/nullopt so the code under test takes its safest way
// out. Every prompt shown is recorded, in order, in `shown()`, and handed to the prompt callback when a test
// set one; an observer may also be told as each prompt opens.

#include "common/dialogs.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace volpe::test {

enum class PromptKind { Message, YesNo, YesNoCancel, OkCancel, Input, OpenFile };

struct Shown {
    PromptKind kind;
    std::string text; // message text, input prompt, or the file dialog's folder
    std::string title;
    std::string proposed = {}; // the file dialog's proposed name
};

class ScriptedDialogs : public Dialogs {
public:
    // A text that matches any prompt of the expected kind.
    static inline const std::string kAny = "\x01<any>";

    ScriptedDialogs();
    ~ScriptedDialogs() override;

    ScriptedDialogs& expect_message(std::string text);
    ScriptedDialogs& expect_yes_no(std::string text, Answer answer);
    ScriptedDialogs& expect_yes_no_cancel(std::string text, Answer answer);
    ScriptedDialogs& expect_ok_cancel(std::string text, Answer answer);
    // nullopt answers Cancel.
    ScriptedDialogs& expect_input(std::string prompt, std::optional<std::string> answer);
    // The file "chosen" (full path), or nullopt for Cancel; `folder` = kAny accepts any starting folder.
    ScriptedDialogs& expect_open_file(std::optional<std::string> chosen, std::string folder = kAny);

    Answer show(const MessageBox& box) override;
    std::optional<std::string> input(const InputBox& box) override;
    std::optional<std::string> open_file(const FileOpenBox& box) override;

    const std::vector<Shown>& shown() const { return shown_; }
    // The texts of the message-like prompts shown, in order.
    std::vector<std::string> texts() const;
    const std::vector<std::string>& failures() const { return failures_; }
    bool all_consumed() const { return expected_.empty(); }
    // Reports (as a failure) every expectation still queued, then clears the queue.
    void verify();
    // Stops reporting unconsumed expectations at destruction.
    void forget() { expected_.clear(); }

    void set_failure_handler(std::function<void(const std::string&)> handler) {
        on_failure_ = std::move(handler);
    }
    // Called at the moment each prompt is shown, before it is answered: a test reads there what the window
    // showed when the box opened.
    void set_on_prompt(std::function<void(const Shown&)> callback) { on_prompt_ = std::move(callback); }
    // Called as each prompt opens, before it is checked and answered (a test reads the window then).
    void set_prompt_observer(std::function<void()> observer) {
        set_on_prompt([observer = std::move(observer)](const Shown&) { observer(); });
    }

private:
    struct Expected {
        PromptKind kind;
        std::string text;
        Answer answer = Answer::Ok;
        std::optional<std::string> reply;
    };
    bool take(PromptKind kind, const std::string& text, Expected& out);
    void fail(const std::string& what);

    std::deque<Expected> expected_;
    std::vector<Shown> shown_;
    std::vector<std::string> failures_;
    std::function<void(const std::string&)> on_failure_;
    std::function<void(const Shown&)> on_prompt_;
};

} // namespace volpe::test
