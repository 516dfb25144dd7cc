#pragma once

namespace bw {

class SceneObject;
struct LevelLayout;

/// Reads the file of each of LevelOrder's addresses and registers a template under it. Broken data throws DataError.
void RegisterLevels();

/// A level's own content, for a scene that has the formation.
void BuildLevel(SceneObject& root, const LevelLayout& layout);

} // namespace bw
