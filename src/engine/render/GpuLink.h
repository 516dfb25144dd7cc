#pragma once

#include <memory>

namespace bw {

struct GpuResource;

/// The renderer's note on a mesh, texture or sprite of where its uploaded copy is. The copy is freed after the owner
/// has gone. Copying the owner does not copy the note, so a copy may be changed and is uploaded afresh.
struct GpuLink {
    mutable std::shared_ptr<GpuResource> resource;

    GpuLink() = default;
    GpuLink(const GpuLink&) {}
    GpuLink& operator=(const GpuLink&) { // NOLINT(bugprone-unhandled-self-assignment): it only uploads again
        resource.reset();
        return *this;
    }
};

} // namespace bw
