#pragma once

namespace bw {

/// Call first in `main`. A software driver makes many aligned allocations, whose offcuts lodge in glibc's thread cache
/// and keep freed memory from joining up, so that the heap grows with every level. Only the environment can switch that
/// cache off: this sets it and starts the program anew. It returns if there is no need, or no way, to do so.
void RestartWithoutThreadCache(char** argv);

/// Tells the allocator to keep what is freed and to grow in large pages. Drawing takes and returns megabytes at a time,
/// and touching fresh small pages costs more than the painting that is done in them. Where the system has no such
/// settings, and after the first call, it does nothing.
void PrepareHeapForDrawing();

} // namespace bw
