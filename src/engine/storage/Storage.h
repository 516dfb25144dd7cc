#pragma once

#include "engine/scene/World.h"
#include "engine/storage/ValueStore.h"

#include <filesystem>

namespace bw {

/// Why the save cannot be written just now.
enum class SaveProblem {
    None,
    DiskFull,      ///< No room on the disk, or for the file.
    ReadOnly,      ///< The folder, or the disk it is on, takes no writes.
    FolderMissing, ///< The folder is not there and cannot be made.
    Other,
};

/// How the last commit of the SaveFile and the Preferences went: `World::Current().Find<StorageHealth>()`, which is
/// null while the progress is kept in memory only.
class StorageHealth : public Service {
public:
    /// None from the first commit that succeeds until one fails; a commit that had nothing to write changes nothing.
    virtual SaveProblem Problem() const = 0;
};

/// Provides the current World with a SaveFile and Preferences kept in `folder`, which is created if need be, and with
/// their StorageHealth. Call it once, before either is used. What a frame wrote to the two is committed as one in
/// Phase::Commit, and once more when the World ends.
///
/// Throws StartupError when another copy of the game is using the folder. Every other fault is logged and survived: a
/// damaged file is set aside and its good copy restored, and while the disk is full or the folder unwritable, play goes
/// on from memory and a commit every half second tries again to write all that is owed. A failed commit leaves the
/// files as they were. The last one, when the World ends, is always tried; if it fails too, one warning says what was
/// lost.
void OpenStorage(const std::filesystem::path& folder);

/// What a start would find in `folder`, read without changing anything there, for tools that check what reached the
/// disk. Nothing here throws: an unreadable file reads as its good copy, or as nothing.
struct StoredValues {
    ValueStore::Values save;
    ValueStore::Values preferences;
};
StoredValues ReadStorage(const std::filesystem::path& folder);

} // namespace bw
