/*
 * Runs work(i) on up to min(usable_cores(), count) jthreads that draw indices in rising order from
 * one atomic counter. Each finished index sets and notifies its own flag, which wait_for blocks
 * on.
 */
#include "quiet_run.h"

#include "common/parallel_blocks.h"

#include <algorithm>

namespace volpe {

ParallelWork::ParallelWork(std::size_t count, std::function<void(std::size_t)> work)
    : work_(std::move(work)), count_(count), done_(std::make_unique<std::atomic<bool>[]>(count)) {
    const std::size_t cores = usable_cores();
    const std::size_t threads = std::min(cores, count);
    workers_.reserve(threads);
    for (std::size_t t = 0; t < threads; ++t)
        workers_.emplace_back([this] { take_and_work(); });
}

ParallelWork::~ParallelWork() {
    // Workers check this before each index, so the join ends after the work under way.
    stopping_ = true;
    workers_.clear(); // joins
}

void ParallelWork::take_and_work() {
    for (std::size_t i = next_++; i < count_ && !stopping_; i = next_++) {
        work_(i);
        done_[i] = true;
        done_[i].notify_all();
    }
}

void ParallelWork::wait_for(std::size_t i) const {
    done_[i].wait(false);
}

} // namespace volpe
