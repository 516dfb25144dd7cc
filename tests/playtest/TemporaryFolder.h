#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace bw {

/// A fresh folder that is removed with all it holds. The constructor throws if it cannot be made.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string name = std::filesystem::temp_directory_path() / "brasswake-XXXXXX";
        if (!mkdtemp(name.data())) {
            throw std::runtime_error("cannot make the folder " + name);
        }
        _path = name;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace bw
