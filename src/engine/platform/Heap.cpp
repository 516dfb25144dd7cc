#include "engine/platform/Heap.h"

#include <cstddef>
#include <cstdlib>
#include <filesystem>

#ifdef __GLIBC__
#include <malloc.h>
#include <sys/auxv.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace bw {

void RestartWithoutThreadCache([[maybe_unused]] char** argv) {
#ifdef __GLIBC__
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    // The loader takes the setting away from a privileged program, which would then restart for ever.
    const bool isPrivileged = getauxval(AT_SECURE) != 0;
    if (!error && !isPrivileged && !std::getenv("GLIBC_TUNABLES") &&
        setenv("GLIBC_TUNABLES", "glibc.malloc.tcache_count=0", 0) == 0) {
        execv(program.c_str(), argv);
    }
#endif
}

void PrepareHeapForDrawing() {
#ifdef __GLIBC__
    constexpr int Megabyte = 1 << 20;
    // The most that the allocator allows; an atlas page is smaller.
    constexpr int LargestHeapBlock = 32 * Megabyte;
    // Addresses only: a page takes up memory once it is used.
    constexpr int Reserve = 256 * Megabyte;
    mallopt(M_MMAP_THRESHOLD, LargestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, 2 * Reserve);
    // Scraps that are kept for quick reuse stop the large free blocks around them from joining.
    mallopt(M_MXFAST, 0);
    mallopt(M_TOP_PAD, Reserve);

    auto* const start = static_cast<char*>(sbrk(0));
    void* volatile growth = std::malloc(LargestHeapBlock - Megabyte);
    std::free(growth);
    if (const std::ptrdiff_t grown = static_cast<char*>(sbrk(0)) - start; grown > 0) {
        madvise(start, static_cast<std::size_t>(grown), MADV_HUGEPAGE);
    }
#endif
}

} // namespace bw
