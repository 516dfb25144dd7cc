#include "engine/storage/Storage.h"

#include "engine/Errors.h"
#include "engine/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFile.h"
#include "engine/storage/StoreFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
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

    /// Throws std::system_error unless the folder exists and is ours.
    void Require() {
        if (const std::error_code error = TryAcquire()) {
            throw std::system_error(error);
        }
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
};

/// Owns the two files and commits to them.
class Storage final : public Service {
public:
    explicit Storage(const fs::path& folder)
        : _folder(folder), _lock(folder), _save(folder / "save.db"), _preferences(folder / "preferences.db") {
        _save.ReplayJournal(*_preferences.Store());
        Commit();
    }
    ~Storage() override { Commit(); }

    const std::shared_ptr<ValueStore>& SaveStore() const { return _save.Store(); }
    const std::shared_ptr<ValueStore>& PreferenceStore() const { return _preferences.Store(); }

private:
    void Tick(Phase phase) override {
        if (phase == Phase::Commit) {
            Commit();
        }
    }

    void Commit() {
        const bool havePreferencesChanged = !PreferenceStore()->Unwritten().empty();
        if (!havePreferencesChanged && SaveStore()->Unwritten().empty()) {
            return;
        }
        try {
            _lock.Require();
            // This is the transaction that counts: the preferences follow from its journal even after a kill.
            _save.Write(PreferenceStore().get());
            if (havePreferencesChanged) {
                _preferences.Write();
                _save.ClearJournal();
            }
            if (std::exchange(_isFailing, false)) {
                Log::Info("Saving to {} works again", _folder.string());
            }
        } catch (const std::runtime_error& error) {
            if (!std::exchange(_isFailing, true)) {
                Log::Warning("Cannot save to {} ({}); playing on from memory", _folder.string(), error.what());
            }
        }
    }

    fs::path _folder;
    FolderLock _lock;
    StoreFile _save;
    StoreFile _preferences;
    bool _isFailing = false;
};

} // namespace

void OpenStorage(const fs::path& folder) {
    World& world = World::Current();
    const Storage& storage = world.Provide<Storage>(fs::absolute(folder.empty() ? "." : folder));
    world.Provide<SaveFile>(storage.SaveStore());
    world.Provide<Preferences>(storage.PreferenceStore());
}

} // namespace bw
