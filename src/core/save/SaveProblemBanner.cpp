/*
 * Compares the storage's current problem with the one last shown, once a frame, and sets the
 * strip's text and visibility to match.
 */
#include "core/save/SaveProblemBanner.h"

#include "engine/storage/Storage.h"
#include "engine/ui/Text.h"

namespace bw {

std::string_view SaveProblemBanner::Wording(SaveProblem problem) {
    switch (problem) {
    case SaveProblem::None:
        return "";
    case SaveProblem::DiskFull:
        return "Progress can't be saved: storage full";
    case SaveProblem::ReadOnly:
        return "Progress can't be saved: folder is read-only";
    case SaveProblem::FolderMissing:
        return "Progress can't be saved: folder is missing";
    default:
        return "Progress can't be saved: storage error";
    }
}

void SaveProblemBanner::OnStart() {
    banner->SetActive(false);
}

void SaveProblemBanner::LateUpdate() {
    // With no StorageHealth in the world, this counts as no problem.
    const StorageHealth* health = World::Current().Find<StorageHealth>();
    const SaveProblem problem = health ? health->Problem() : SaveProblem::None;
    // Stores the new problem and compares the old one with it, so the label and strip are touched
    // only on a change.
    if (std::exchange(_shown, problem) != problem) {
        label->SetText(Wording(problem));
        banner->SetActive(problem != SaveProblem::None);
    }
}

} // namespace bw
