/*
 * Reads an integer and writes it back only when clamping changed it.
 */
#include "core/save/SavedCount.h"

#include "engine/Log.h"
#include "engine/scene/World.h"
#include "engine/storage/SaveFile.h"

namespace bw {

int LoadSavedCount(std::string_view key, int fallback, int min, int max) {
    SaveFile& file = Use<SaveFile>();
    const int saved = file.Load(key, fallback);
    // Needs min to be no greater than max. A fallback outside them would be clamped and saved too.
    const int sound = std::clamp(saved, min, max);
    if (sound != saved) {
        Log::Warning("The saved \"{}\" is {}; using {}", key, saved, sound);
        file.Save(key, sound);
    }
    return sound;
}

} // namespace bw
