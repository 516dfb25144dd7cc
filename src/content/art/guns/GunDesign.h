#pragma once

#include "content/art/guns/Gunsmith.h"

#include <string>
#include <vector>

namespace bw {

class DataNode;

/// One gun as its data file describes it.
struct GunDesign {
    GunFinish finish;
    float barrel = 0;
    float bore = 0;
    /// The body first.
    std::vector<GunPart> parts;

    /// Throws DataError for an unknown key, part or finish, or a measure that the parts would not fit.
    static GunDesign Read(const DataNode& gun, const DataNode& finishes);
    Gunsmith Assemble() const;
};

} // namespace bw
