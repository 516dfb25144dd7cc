#pragma once

#include <filesystem>

namespace bw {

/// Provides the current World with a SaveFile and Preferences kept in `folder`, which is created if need be. Call it
/// once, before either is used. What a frame wrote to the two is committed as one in Phase::Commit, and once more when
/// the World ends.
///
/// Throws StartupError when another copy of the game is using the folder. Every other fault is logged and survived: a
/// damaged file is set aside and its copy from the last good start restored, and while the disk is full or the folder
/// unwritable, play goes on from memory and every commit tries again.
void OpenStorage(const std::filesystem::path& folder);

} // namespace bw
