#pragma once

#include "content/art/scenery/Scenery.h"

namespace bw {

class BaseBuilding;

/// A base as its data file describes it, in the scenery kit's units: a plot 70 wide and 92 deep about the origin.
struct BasePlan {
    struct Stage {
        /// The pieces of the building that fills up; the first one's place is its middle.
        std::vector<SceneryEntry> building;
        /// What pops up around it when the stage opens, and what lies on the ground.
        std::vector<SceneryEntry> props;
        std::vector<SceneryEntry> ground;
    };

    std::string file;
    std::string name;
    SceneryTheme theme;
    Color turf;
    /// What grows on the plot from the start.
    std::vector<SceneryEntry> nature;
    std::vector<Stage> stages;
};

/// Throws DataError.
BasePlan ReadBasePlan(const std::string& file);

/// The finished base on its island, about 18 wide and 23 deep, with the sea at y = `BaseSeaLevel`.
BaseBuilding& BuildBase(SceneObject& root, const BasePlan& plan);
inline constexpr float BaseSeaLevel = -1.5F;

} // namespace bw
