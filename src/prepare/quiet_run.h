#pragma once
// Working the logs of a folder out on every core before the operator is involved.
//
// A pass whose rules run log by log in list order, talking to the operator along the way, may first run the
// very same rules for every log at once with `NoOperator` in place of the dialogs. A log whose rules stay
// silent is then worked out; a log whose rules would speak (a message, a question, an ending) or that fails
// is simply worked again in list order with the operator. So the operator sees the same boxes in the same
// order, and only the silent work is spread over the cores.

#include "common/dialogs.h"
#include "common/screen.h"

#include <atomic>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace volpe {

// Thrown by NoOperator at the first box: the log must be worked with the operator.
class OperatorNeeded : public std::exception {
public:
    const char* what() const noexcept override { return "the operator is needed"; }
};

// Dialogs for a run without the operator: every box throws OperatorNeeded.
class NoOperator final : public Dialogs {
public:
    Answer show(const MessageBox&) override { throw OperatorNeeded(); }
    std::optional<std::string> input(const InputBox&) override { throw OperatorNeeded(); }
    std::optional<std::string> open_file(const FileOpenBox&) override { throw OperatorNeeded(); }
};

// Runs work(i) for every i below `count` on the machine's cores, in the background, taking the indices in
// order, so that a loop over the list can go on with each item as soon as its work is done (`wait_for`).
// `work` must not throw, and must write nothing shared but the i-th place of its results. Leaving the scope
// takes no further index and waits for the work under way: declare a ParallelWork after everything its work
// touches.
class ParallelWork {
public:
    ParallelWork(std::size_t count, std::function<void(std::size_t)> work);
    ~ParallelWork();
    ParallelWork(const ParallelWork&) = delete;
    ParallelWork& operator=(const ParallelWork&) = delete;

    // Returns once work(i) is done.
    void wait_for(std::size_t i) const;

private:
    void take_and_work();

    std::function<void(std::size_t)> work_;
    std::size_t count_;
    std::atomic<std::size_t> next_{0};
    std::atomic<bool> stopping_{false};
    std::unique_ptr<std::atomic<bool>[]> done_;
    std::vector<std::jthread> workers_;
};

} // namespace volpe
