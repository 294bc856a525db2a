#pragma once
// A lenient fake of the operator-dialog interface, for runs over many logs where the exact prompts do not
// matter (the end-to-end road, the benchmarks, the command-line driver of bench/).
//
// Every message is answered OK; Yes/No questions get the answer set for them (`No` unless told otherwise, by
// title or by text fragment); input boxes get the next queued answer (or are cancelled); the file-open dialog
// hands out the queued paths in order and then cancels. Every prompt is recorded, so a test can count and
// inspect what the operator would have seen. For a strict script of exact prompts use ScriptedDialogs.

#include "common/dialogs.h"

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace volpe::test {

struct Prompt {
    enum class Kind { Message, Question, Input, OpenFile } kind;
    std::string text;
    std::string title;
    Answer answer = Answer::Ok;
};

class AutoDialogs : public Dialogs {
public:
    // The answer to a question whose title or text contains `fragment` (the first rule that matches wins).
    AutoDialogs& answer_questions(std::string fragment, Answer answer);
    // The answer to every other question (`No` at first).
    AutoDialogs& default_answer(Answer answer);
    AutoDialogs& queue_input(std::string text);
    AutoDialogs& queue_file(std::string path);
    // When false (the default) prompts are only counted, not kept: runs over thousands of logs stay small.
    AutoDialogs& keep_prompts(bool keep);

    Answer show(const MessageBox& box) override;
    std::optional<std::string> input(const InputBox& box) override;
    std::optional<std::string> open_file(const FileOpenBox& box) override;

    // Called as each prompt opens, before it is answered (a test reads the window then).
    void set_prompt_observer(std::function<void()> observer) { on_prompt_ = std::move(observer); }

    const std::vector<Prompt>& prompts() const { return prompts_; }
    int count() const { return count_; }
    // The text of the last message box shown (OK only), kept even when prompts are not: the reason a step
    // gave before it stopped.
    const std::string& last_message() const { return last_message_; }
    std::size_t files_left() const { return files_.size(); }

private:
    void record(Prompt p);

    std::vector<std::pair<std::string, Answer>> rules_;
    Answer default_ = Answer::No;
    std::deque<std::string> inputs_;
    std::deque<std::string> files_;
    std::vector<Prompt> prompts_;
    bool keep_ = false;
    int count_ = 0;
    std::string last_message_;
    std::function<void()> on_prompt_;
};

} // namespace volpe::test
