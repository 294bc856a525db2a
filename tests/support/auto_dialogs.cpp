/*
 * Implements the lenient dialog fake. The chained setters fill the question rules, the default
 * answer and the input and file queues. show, input and open_file each pick their answer from
 * these and pass a Prompt to record. record calls the observer first, then counts the prompt, and
 * keeps it only after keep_prompts(true).
 */
#include "support/auto_dialogs.h"

namespace volpe::test {

AutoDialogs& AutoDialogs::answer_questions(std::string fragment, Answer answer) {
    rules_.emplace_back(std::move(fragment), answer);
    return *this;
}

AutoDialogs& AutoDialogs::default_answer(Answer answer) {
    default_ = answer;
    return *this;
}

AutoDialogs& AutoDialogs::queue_input(std::string text) {
    inputs_.push_back(std::move(text));
    return *this;
}

AutoDialogs& AutoDialogs::queue_file(std::string path) {
    files_.push_back(std::move(path));
    return *this;
}

AutoDialogs& AutoDialogs::keep_prompts(bool keep) {
    keep_ = keep;
    return *this;
}

void AutoDialogs::record(Prompt p) {
    // The observer fires before counting, while the caller is still waiting for the answer, so it
    // sees the window as the prompt shows it.
    if (on_prompt_)
        on_prompt_();
    ++count_;
    if (keep_)
        prompts_.push_back(std::move(p));
}

Answer AutoDialogs::show(const MessageBox& box) {
    Answer a = Answer::Ok;
    // OK-only messages always get Ok. Other boxes take the first rule, in insertion order, whose
    // fragment occurs in the title or the text, else the default.
    if (box.buttons != Buttons::Ok) {
        a = default_;
        for (const auto& [fragment, answer] : rules_) {
            if (box.title.find(fragment) != std::string::npos ||
                box.text.find(fragment) != std::string::npos) {
                a = answer;
                break;
            }
        }
        // On an OK/Cancel box a Yes rule becomes Ok and No becomes Cancel, so one rule serves both
        // button sets.
        if (box.buttons == Buttons::OkCancel && (a == Answer::Yes || a == Answer::No))
            a = a == Answer::Yes ? Answer::Ok : Answer::Cancel;
    } else {
        // Only OK-only messages update last_message_, and they do so even when prompts are not
        // kept.
        last_message_ = box.text;
    }
    record({box.buttons == Buttons::Ok ? Prompt::Kind::Message : Prompt::Kind::Question, box.text, box.title,
            a});
    return a;
}

std::optional<std::string> AutoDialogs::input(const InputBox& box) {
    std::optional<std::string> a;
    // Queued answers are consumed first in, first out; an empty queue gives nullopt, recorded as
    // Cancel.
    if (!inputs_.empty()) {
        a = inputs_.front();
        inputs_.pop_front();
    }
    record({Prompt::Kind::Input, box.prompt, box.title, a ? Answer::Ok : Answer::Cancel});
    return a;
}

std::optional<std::string> AutoDialogs::open_file(const FileOpenBox& box) {
    std::optional<std::string> a;
    if (!files_.empty()) {
        a = files_.front();
        files_.pop_front();
    }
    // The recorded text of a file prompt is the path handed out, or empty when the dialog cancels.
    record({Prompt::Kind::OpenFile, a.value_or(""), box.title, a ? Answer::Ok : Answer::Cancel});
    return a;
}

} // namespace volpe::test
