#include "engine/storage/Storage.h"

#include "engine/Errors.h"
#include "engine/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFile.h"
#include "engine/storage/StoreFile.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace bw {
namespace {

namespace fs = std::filesystem;

/// Claims a folder for this game. The lock is on the folder itself, so it needs no write access, and the system
/// releases it however the process ends.
class FolderLock {
public:
    /// Throws StartupError when the folder is taken. One that cannot be made is no error yet.
    explicit FolderLock(fs::path folder) : _folder(std::move(folder)) {
        if (TryAcquire() == std::errc::operation_would_block) {
            throw StartupError("Another copy of the game is already using the save in " + _folder.string());
        }
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() { Release(); }

    /// Throws std::system_error unless the folder exists and is ours. One that has gone is made again, and then this
    /// returns true: the files in it have gone too.
    bool Require() {
        struct stat folder {};
        if (_descriptor != NotOpen && fstat(_descriptor, &folder) == 0 && folder.st_nlink == 0) {
            Release();
            // Kept until the folder is ours again, however many tries that takes.
            _hasGone = true;
        }
        if (const std::error_code error = TryAcquire()) {
            throw std::system_error(error);
        }
        return std::exchange(_hasGone, false);
    }

private:
    static constexpr int NotOpen = -1;

    std::error_code TryAcquire() {
        std::error_code error;
        if (_descriptor != NotOpen || (!fs::create_directories(_folder, error) && error)) {
            return error;
        }
        _descriptor = open(_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // A file system without locks fails in other ways, and is used all the same.
        if (_descriptor == NotOpen || (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)) {
            error.assign(errno, std::generic_category());
            Release();
        }
        return error;
    }

    void Release() {
        if (_descriptor != NotOpen) {
            close(std::exchange(_descriptor, NotOpen));
        }
    }

    fs::path _folder;
    int _descriptor = NotOpen;
    bool _hasGone = false;
};

/// Looks at the folder, for a failure that did not say why.
SaveProblem ProbeFolder(const fs::path& folder) {
    std::error_code unknown;
    if (!fs::is_directory(folder, unknown)) {
        return SaveProblem::FolderMissing;
    }
    struct statvfs disk {};
    if (statvfs(folder.c_str(), &disk) == 0 && (disk.f_flag & ST_RDONLY) != 0) {
        return SaveProblem::ReadOnly;
    }
    if (access(folder.c_str(), W_OK) != 0) {
        return SaveProblem::ReadOnly;
    }
    // A limit on the size of this process's files says no more than that a write failed.
    rlimit fileSize{};
    const bool isSizeLimited = getrlimit(RLIMIT_FSIZE, &fileSize) == 0 && fileSize.rlim_cur != RLIM_INFINITY;
    return disk.f_bavail == 0 || isSizeLimited ? SaveProblem::DiskFull : SaveProblem::Other;
}

SaveProblem FromSystemError(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return SaveProblem::DiskFull;
    case EROFS:
    case EACCES:
    case EPERM:
        return SaveProblem::ReadOnly;
    case ENOENT:
    case ENOTDIR:
    case EEXIST:
        return SaveProblem::FolderMissing;
    default:
        return SaveProblem::Other;
    }
}

/// What the exception under way says, or else what the folder shows.
SaveProblem CurrentProblem(const fs::path& folder) {
    SaveProblem problem = SaveProblem::Other;
    try {
        throw;
    } catch (const DatabaseError& error) {
        if (error.result == SQLITE_FULL) {
            problem = SaveProblem::DiskFull;
        } else if (error.result == SQLITE_READONLY) {
            problem = SaveProblem::ReadOnly;
        } else if (error.result == SQLITE_CANTOPEN || error.result == SQLITE_IOERR) {
            problem = FromSystemError(error.systemError);
        }
    } catch (const std::system_error& error) {
        const std::error_category& category = error.code().category();
        if (category == std::generic_category() || category == std::system_category()) {
            problem = FromSystemError(error.code().value());
        }
    } catch (const std::runtime_error&) {
    }
    return problem == SaveProblem::Other ? ProbeFolder(folder) : problem;
}

std::string_view Describe(SaveProblem problem) {
    switch (problem) {
    case SaveProblem::DiskFull:
        return "the disk is full";
    case SaveProblem::ReadOnly:
        return "the folder is read-only";
    case SaveProblem::FolderMissing:
        return "the folder is missing";
    default:
        return "it cannot be written";
    }
}

/// The keys not yet on disk, with their values, for the log.
std::string DescribeUnwritten(std::string_view file, const ValueStore& store) {
    constexpr std::size_t LongestValue = 48;
    std::vector<std::string> entries;
    for (const std::string& key : store.Unwritten()) {
        const SaveValue* value = store.Find(key);
        std::string text = value ? value->ToText() : "(deleted)";
        if (text.size() > LongestValue) {
            text.resize(LongestValue - 3);
            text.append("...");
        }
        entries.push_back(fmt::format("{} {}", key, text));
    }
    return fmt::format("{}: {}", file, fmt::join(entries, ", "));
}

/// Half a second at the most frames that the game shows.
constexpr int FramesBetweenRetries = 30;

/// Owns the two files and commits to them.
class Storage final : public StorageHealth {
public:
    explicit Storage(const fs::path& folder)
        : _folder(folder), _lock(folder), _save(folder / "save.db"), _preferences(folder / "preferences.db") {
        _save.ReplayJournal(*_preferences.Store());
        Commit();
    }
    ~Storage() override {
        Commit();
        if (_problem == SaveProblem::None) {
            // So that damage before the next start loses nothing of this session.
            _save.KeepGoodCopy();
            _preferences.KeepGoodCopy();
        } else {
            std::vector<std::string> lost;
            if (!SaveStore()->Unwritten().empty()) {
                lost.push_back(DescribeUnwritten("save", *SaveStore()));
            }
            if (!PreferenceStore()->Unwritten().empty()) {
                lost.push_back(DescribeUnwritten("preferences", *PreferenceStore()));
            }
            Log::Warning("Progress lost, as {} cannot be written to ({}): {}", _folder.string(), Describe(_problem),
                         fmt::join(lost, "; "));
        }
    }

    SaveProblem Problem() const override { return _problem; }
    const std::shared_ptr<ValueStore>& SaveStore() const { return _save.Store(); }
    const std::shared_ptr<ValueStore>& PreferenceStore() const { return _preferences.Store(); }

private:
    void Tick(Phase phase) override {
        // A failing commit costs about a third of a millisecond, so while they fail only some frames try again.
        if (phase == Phase::Commit && (_problem == SaveProblem::None || ++_framesSinceTry >= FramesBetweenRetries)) {
            Commit();
        }
    }

    void Commit() {
        _framesSinceTry = 0;
        const bool havePreferencesChanged = !PreferenceStore()->Unwritten().empty();
        if (!havePreferencesChanged && SaveStore()->Unwritten().empty()) {
            return;
        }
        try {
            if (_lock.Require()) {
                _save.Forget();
                _preferences.Forget();
            }
            // This is the transaction that counts: the preferences follow from its journal even after a kill.
            _save.Write(PreferenceStore().get());
            if (havePreferencesChanged) {
                _preferences.Write();
                _save.ClearJournal();
            }
        } catch (const std::runtime_error& error) {
            const SaveProblem problem = CurrentProblem(_folder);
            if (std::exchange(_problem, problem) == SaveProblem::None) {
                Log::Warning("Cannot save to {} ({}); playing on from memory", _folder.string(), error.what());
            }
            return;
        }
        const bool hasRecovered = std::exchange(_problem, SaveProblem::None) != SaveProblem::None;
        if (hasRecovered) {
            Log::Info("Saving to {} works again", _folder.string());
        }
        // A fresh install, or one whose copy could not be made at start, keeps a copy now that it can.
        if (hasRecovered || !_haveCopiesBeenTried) {
            _haveCopiesBeenTried = true;
            for (StoreFile* file : {&_save, &_preferences}) {
                if (!file->HasGoodCopy()) {
                    file->KeepGoodCopy();
                }
            }
        }
    }

    fs::path _folder;
    FolderLock _lock;
    StoreFile _save;
    StoreFile _preferences;
    SaveProblem _problem = SaveProblem::None;
    bool _haveCopiesBeenTried = false;
    int _framesSinceTry = 0;
};

} // namespace

void OpenStorage(const fs::path& folder) {
    World& world = World::Current();
    const Storage& storage = world.Provide<StorageHealth, Storage>(fs::absolute(folder.empty() ? "." : folder));
    world.Provide<SaveFile>(storage.SaveStore());
    world.Provide<Preferences>(storage.PreferenceStore());
}

StoredValues ReadStorage(const fs::path& folder) {
    const StoreFile save(folder / "save.db", StoreFile::Access::LookOnly);
    const StoreFile preferences(folder / "preferences.db", StoreFile::Access::LookOnly);
    save.ReplayJournal(*preferences.Store());
    return {save.Store()->All(), preferences.Store()->All()};
}

} // namespace bw
