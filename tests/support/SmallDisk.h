#pragma once

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/mount.h>

namespace bw {

/// A small file system of its own, for as long as this lives, that can be filled, freed and made read-only. Mounting
/// it needs the right to mount: `IsMounted()` says whether that was granted, and `Refusal()` why not.
class SmallDisk {
public:
    explicit SmallDisk(const std::filesystem::path& where, const std::string& size = "2m") : _root(where) {
        std::filesystem::create_directories(_root);
        const std::string options = "size=" + size + ",mode=0755";
        if (mount("tmpfs", _root.c_str(), "tmpfs", 0, options.c_str()) != 0) {
            _refusal = std::string("cannot mount a file system here: ") + std::strerror(errno);
        }
    }
    ~SmallDisk() {
        if (IsMounted()) {
            umount2(_root.c_str(), MNT_DETACH);
        }
        std::error_code ignored;
        std::filesystem::remove(_root, ignored);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool IsMounted() const { return _refusal.empty(); }
    const std::string& Refusal() const { return _refusal; }
    const std::filesystem::path& Root() const { return _root; }

    /// Takes every byte that is left.
    void Fill() {
        std::ofstream filler(_root / "filler", std::ios::binary | std::ios::app);
        const std::string block(4096, '\0');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
        }
    }
    void Free() { std::filesystem::remove(_root / "filler"); }
    /// Even for root, which a folder's permissions do not stop.
    void SetReadOnly(bool isReadOnly) {
        mount(nullptr, _root.c_str(), nullptr, MS_REMOUNT | (isReadOnly ? MS_RDONLY : 0), nullptr);
    }

private:
    std::filesystem::path _root;
    std::string _refusal;
};

} // namespace bw
