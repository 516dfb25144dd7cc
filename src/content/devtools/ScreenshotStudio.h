#pragma once

#include "content/art/ModelCatalog.h"

namespace bw {

class ItemScreenShotHelper;

/// Every notable model of an installed game.
ModelCatalog GameModels();

/// A camera, a light and the named models, each turned and scaled to fill the picture, for a scene that has nothing
/// else. An unknown name throws GameError, which lists the known ones.
ItemScreenShotHelper& BuildScreenshotStudio(const std::vector<std::string>& names);

} // namespace bw
