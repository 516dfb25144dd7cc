/*
 * Keeps the amount to be granted apart from a count that only the display adds. Hits within the
 * rate limit change the first, the others the second, and driving through hands the first alone to
 * the LevelEndController.
 */
#include "run/level_end/layout/LevelEndGate.h"

#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/WorldText.h"
#include "run/level_end/LevelEndController.h"
#include "run/level_end/gun/LevelEndCannon.h"

#include <fmt/core.h>

namespace bw {
namespace {

constexpr Color LossColor = Color::Hex(0xFF141B);

} // namespace

void LevelEndGate::SetGateSettings() {
    _gateNameText->SetText(ToString(_gateType));
    _increaseAmountText->SetNumber(_increasePerBulletHit);
    if (_increasePerBulletHit < 0) {
        _increaseAmountText->color = LossColor;
    }
    UpdateView();
}

void LevelEndGate::UpdateView() {
    const int shown = _startAmount + _fakeCount;
    // Colour and plus sign go by the real amount. With 5 and a fake count of 3 the text is +8;
    // with -2 and 5 it is a plain 3 in the negative colour.
    _gateSprite->color = _startAmount < 0 ? _negativeColor : _positiveColor;
    _hitText->SetText(fmt::format("{}{}", _startAmount > 0 && shown >= 0 ? "+" : "", shown));
    Punch();
}

void LevelEndGate::TakeDamage(int /*damage*/) {
    if (IsTriggered()) {
        return;
    }
    if (TakeTick()) {
        _startAmount += _increasePerBulletHit;
        UpdateView();
    } else {
        // The text is not refreshed here; this hit shows up with the next update.
        _fakeCount += _increasePerBulletHit;
    }
}

void LevelEndGate::TakeFakeDamage(int /*damage*/) {
    _fakeCount += _increasePerBulletHit;
    UpdateView();
}

bool LevelEndGate::IsOpenedBy(const SceneObject& visitor) const {
    return ShootableGate::IsOpenedBy(visitor) || visitor.Get<LevelEndCannon>() != nullptr;
}

void LevelEndGate::Grant() {
    LevelEndController::Instance()->HandleGateTrigger(_gateType, _startAmount, false);
}

} // namespace bw
