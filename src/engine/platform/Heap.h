#pragma once

namespace bw {

/// Tells the allocator to keep what is freed and to grow in large pages. Drawing takes and returns megabytes at a time,
/// and touching fresh small pages costs more than the painting that is done in them. Where the system has no such
/// settings, and after the first call, it does nothing.
void PrepareHeapForDrawing();

} // namespace bw
