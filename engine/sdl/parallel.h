#pragma once

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace engine::sdl {

/// Calls `work` for each job, spread over the processor's cores, and gives the results in order.
template <class Job, class Work> auto inParallel(const std::vector<Job>& jobs, Work work) {
    std::vector<std::invoke_result_t<Work, const Job&>> results(jobs.size());
    std::atomic<std::size_t> next = 0;
    const auto takeJobs = [&] {
        for (std::size_t job = next++; job < jobs.size(); job = next++) {
            results[job] = work(jobs[job]);
        }
    };

    std::vector<std::future<void>> workers;
    const std::size_t threads =
        std::min<std::size_t>(jobs.size(), std::thread::hardware_concurrency());
    while (workers.size() + 1 < threads) {
        workers.push_back(std::async(std::launch::async, [&] {
            takeJobs();
            SDL_TLSCleanup(); // SDL does this only for threads of its own making
        }));
    }
    takeJobs();
    for (auto& worker : workers) {
        worker.get();
    }
    return results;
}

} // namespace engine::sdl
