/*
 * Derives the program's and the user's folders from the paths that SDL supplies, turning a failed
 * look-up into a `StartupError`.
 */
#include "engine/platform/Folders.h"

#include "engine/Errors.h"

#include <SDL.h>

namespace bw {
namespace {

// Takes ownership of `owned`: the text is copied into the path before SDL frees it.
std::filesystem::path TakePath(char* owned, const char* what) {
    if (!owned) {
        throw StartupError(std::string("cannot find ") + what + ": " + SDL_GetError());
    }
    std::filesystem::path path = owned;
    SDL_free(owned);
    return path;
}

const std::filesystem::path& ProgramFolder() {
    // Looked up on first use and then kept; if that throws, the next call tries again.
    static const std::filesystem::path folder = TakePath(SDL_GetBasePath(), "the program's folder");
    return folder;
}

} // namespace

std::filesystem::path AssetFolder() {
    return ProgramFolder() / "assets";
}

std::filesystem::path FontFolder() {
    return ProgramFolder() / "fonts";
}

std::filesystem::path UserDataFolder(const std::string& application) {
    return TakePath(SDL_GetPrefPath("", application.c_str()), "a folder for the save (name one with --save-dir)");
}

} // namespace bw
