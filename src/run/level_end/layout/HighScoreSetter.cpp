/*
 * Moves a flag to the furthest z that the gun had reached at a save, and clears that record when
 * the chest opens.
 */
#include "run/level_end/layout/HighScoreSetter.h"

#include "core/flow/GameEvents.h"
#include "core/flow/SaveSystemEvents.h"
#include "core/util/ExtensionMethods.h"
#include "engine/storage/SaveFile.h"

namespace bw {

void HighScoreSetter::OnEnable() {
    Listen(SaveSystemEvents::OnSaveInGameData, &HighScoreSetter::SaveFlagPosition);
    Listen(SaveSystemEvents::OnLoadInGameData, &HighScoreSetter::SetFlagPosition);
    Listen(GameEvents::OnChestOpen, &HighScoreSetter::ResetFlagPosition);
}

void HighScoreSetter::SetFlagPosition() {
    ExtensionMethods::SetLocalPositionZ(transform, Use<SaveFile>().Load(HIGH_SCORE_POSITION, NoRecord));
}

void HighScoreSetter::SaveFlagPosition() {
    const Vec3 gun = _gunTransform->Position();
    // After the chest has opened, a later save must not write the gun's position over the cleared
    // record.
    if (!_isChestOpen && gun.z > transform.Position().z) {
        // The check compares world positions, but the stored z is local to the parent, because
        // loading sets it as a local z.
        Use<SaveFile>().Save(HIGH_SCORE_POSITION, _parentTransform->InverseTransformPoint(gun).z);
    }
}

void HighScoreSetter::ResetFlagPosition() {
    _isChestOpen = true;
    ExtensionMethods::SetPositionZ(transform, NoRecord);
    Use<SaveFile>().Save(HIGH_SCORE_POSITION, NoRecord);
}

} // namespace bw
