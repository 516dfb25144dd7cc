#pragma once

namespace bw {

class LobbyScreenUI;
class RectTransform;
class SceneObject;

/// The strips of level markers. Each is built switched off, for the LevelIndicatorSelector to choose from, and is
/// returned by its root.

/// A row along the top that scrolls through the next twenty levels, filled by `screen`.
SceneObject& BuildScrollingStrip(RectTransform& page, LobbyScreenUI& screen);
SceneObject& BuildTopStrip(RectTransform& page);
/// A ladder up the left edge.
SceneObject& BuildVerticalStrip(RectTransform& page);

} // namespace bw
