/*
 * Spreads numbered jobs over threads. The caller and its helpers run the same loop, each taking
 * its next index from one shared counter, so a slow job does not hold up the rest.
 */
#include "engine/platform/Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#ifdef __linux__
#include <sched.h>
#endif

namespace bw {

int UsableProcessors() {
#ifdef __linux__
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0) {
        return std::max(CPU_COUNT(&set), 1);
    }
#endif
    return static_cast<int>(std::max(std::thread::hardware_concurrency(), 1U));
}

void ParallelFor(int count, const std::function<void(int)>& work, int threads) {
    std::atomic<int> next = 0;
    std::mutex failureLock;
    std::exception_ptr failure;
    const auto drain = [&] {
        for (int i = next++; i < count; i = next++) {
            try {
                work(i);
            } catch (...) {
                const std::scoped_lock lock(failureLock);
                if (!failure) {
                    failure = std::current_exception();
                }
            }
        }
    };

    std::vector<std::jthread> helpers;
    // With 4 threads and a count of 3, two helpers join the caller; a count of 0 gives 0, not -1
    // cast to a huge size.
    helpers.reserve(static_cast<std::size_t>(std::max(std::min(threads, count) - 1, 0)));
    for (int helper = 1; helper < std::min(threads, count); ++helper) {
        helpers.emplace_back(drain);
    }
    drain();
    // Destroying a jthread joins it, so failure can be read without the lock.
    helpers.clear();
    if (failure) {
        std::rethrow_exception(failure);
    }
}

} // namespace bw
