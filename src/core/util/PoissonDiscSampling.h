#pragma once

#include "engine/math/Math.h"

#include <vector>

namespace bw::PoissonDiscSampling {

/// Scatters points at least `radius` apart over the rectangle from the origin to `sampleRegionSize`, drawing from the
/// game's random stream. Gives none for a radius or a region that is not positive.
std::vector<Vec2> GeneratePoints(float radius, Vec2 sampleRegionSize, int numSamplesBeforeRejection = 30);

} // namespace bw::PoissonDiscSampling
