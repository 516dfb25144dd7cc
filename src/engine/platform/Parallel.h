#pragma once

#include <functional>

namespace bw {

/// The processors that this process may run on, which can be fewer than the machine has.
int UsableProcessors();

/// Calls `work(i)` for every i in [0, count), spread over up to `threads` threads, the caller's among them, and returns
/// once all are done. `work` must be safe to call from several threads at once and should allocate nothing, so that
/// the allocator keeps one heap. If a call throws, the first exception is thrown here once the others have finished.
void ParallelFor(int count, const std::function<void(int)>& work, int threads = UsableProcessors());

} // namespace bw
