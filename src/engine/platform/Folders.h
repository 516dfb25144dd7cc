#pragma once

#include <filesystem>

namespace bw {

/// The data and shaders, beside the program whatever the working folder.
std::filesystem::path AssetFolder();
/// The fonts, beside the program.
std::filesystem::path FontFolder();
/// Where this user's files of `application` belong. Throws `StartupError` when the system has no such place.
std::filesystem::path UserDataFolder(const std::string& application);

} // namespace bw
