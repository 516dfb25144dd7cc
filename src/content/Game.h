#pragma once

namespace bw {

/// Makes the current world Brasswake: reads all design data and registers the scenes and the templates that are loaded
/// by address. Broken data throws DataError here rather than in the middle of play. Provide a LocalPublisher first,
/// and load scene 0 afterwards.
void InstallGame();

} // namespace bw
