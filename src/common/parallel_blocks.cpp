#include "common/parallel_blocks.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <sched.h>
#endif
#if defined(__unix__)
#include <pthread.h>
#endif

namespace volpe {

std::size_t usable_cores() {
    static const std::size_t cores = [] {
#if defined(__linux__)
        // The processors this process may run on (a container or `taskset` may allow fewer than the machine
        // has).
        cpu_set_t set;
        CPU_ZERO(&set);
        if (::sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0)
            return static_cast<std::size_t>(CPU_COUNT(&set));
#endif
        return static_cast<std::size_t>(std::max(1u, std::thread::hardware_concurrency()));
    }();
    return cores;
}

std::size_t block_count(std::size_t n, std::size_t minimum) {
    return std::clamp<std::size_t>(n / std::max<std::size_t>(minimum, 1), 1, usable_cores());
}

namespace {

// The threads that run the blocks, started as the splits first need them and kept for the process's life: a
// thread started for every split costs, on a virtual machine, a good part of a millisecond of processor
// time, as much as the work of many small splits.
//
// A split queues its blocks but the first, runs that one, then runs queued blocks (its own or any other
// split's) until its own are done, and only waits while none is queued: a split made inside a block (one
// side of `run_together` cutting its lines) never waits for a thread that waits for it.
class Pool {
public:
    // Every block of one split: how many are still queued or running, and their end told.
    struct Split {
        std::size_t pending = 0;
        std::condition_variable done;
    };
    struct Task {
        std::function<void()> run;
        Split* split = nullptr;
    };

    static Pool& instance() {
        // Never destroyed: its threads wait for work until the process ends. A child made by fork() has none
        // of those threads (and a copy of whatever state they left): it starts a pool of its own.
        static const bool fatto = [] {
            attuale() = new Pool(usable_cores() - 1);
#if defined(__unix__)
            ::pthread_atfork(nullptr, nullptr, [] { attuale() = new Pool(usable_cores() - 1); });
#endif
            return true;
        }();
        (void)fatto;
        return *attuale();
    }

    // Runs `first` here and every one of `others` on any thread; returns when all of them are done.
    void run(std::vector<std::function<void()>>& others, const std::function<void()>& first) {
        Split split;
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            // Threads are started as splits first need them, up to the most the processors allow: a short
            // run that splits in two starts one.
            while (started_ < std::min(others.size(), most_)) {
                std::thread([this] { serve(); }).detach();
                ++started_;
            }
            split.pending = others.size();
            for (auto& o : others)
                queue_.push_back(Task{std::move(o), &split});
        }
        work_.notify_all();
        first();
        std::unique_lock<std::mutex> lock(mutex_);
        while (split.pending > 0) {
            if (!queue_.empty()) {
                run_one(lock);
                continue;
            }
            split.done.wait(lock);
        }
    }

private:
    explicit Pool(std::size_t most) : most_(most) {}

    static Pool*& attuale() {
        static Pool* pool = nullptr;
        return pool;
    }

    void serve() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            work_.wait(lock, [this] { return !queue_.empty(); });
            run_one(lock);
        }
    }

    // The first queued task run, without the lock; its split told when it was the last of them.
    void run_one(std::unique_lock<std::mutex>& lock) {
        Task task = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        task.run(); // never throws: each block keeps its own exception
        task.run = nullptr;
        lock.lock();
        if (--task.split->pending == 0)
            task.split->done.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable work_;
    std::deque<Task> queue_;
    const std::size_t most_;  // the threads it may start
    std::size_t started_ = 0; // the threads started
};

} // namespace

void for_blocks(std::size_t n, const std::function<void(std::size_t, std::size_t)>& work,
                std::size_t minimum) {
    for_numbered_blocks(
        n, [&work](std::size_t, std::size_t from, std::size_t to) { work(from, to); }, minimum);
}

void run_together(const std::vector<std::function<void()>>& jobs, std::size_t minimum) {
    for_blocks(
        jobs.size(),
        [&jobs](std::size_t from, std::size_t to) {
            for (std::size_t k = from; k < to; ++k)
                jobs[k]();
        },
        minimum);
}

void for_numbered_blocks(std::size_t n,
                         const std::function<void(std::size_t, std::size_t, std::size_t)>& work,
                         std::size_t minimum) {
    const std::size_t blocks = block_count(n, minimum);
    if (blocks <= 1) {
        if (n > 0)
            work(0, 0, n);
        return;
    }
    std::vector<std::exception_ptr> errors(blocks);
    const auto block = [&](std::size_t b) {
        try {
            work(b, n * b / blocks, n * (b + 1) / blocks);
        } catch (...) {
            errors[b] = std::current_exception();
        }
    };
    std::vector<std::function<void()>> others;
    others.reserve(blocks - 1);
    for (std::size_t b = 1; b < blocks; ++b)
        others.emplace_back([&block, b] { block(b); });
    Pool::instance().run(others, [&block] { block(0); });
    for (const auto& e : errors)
        if (e)
            std::rethrow_exception(e);
}

} // namespace volpe
