#pragma once

#include "content/art/Effects.h"
#include "content/art/ui/UiKit.h"

namespace bw {

class CardBar;
class LockableCard;
class ParticleSystem;

/// The pieces that the lobby's cards and screens have in common.

/// An effect inside a screen, at the middle of `place`. It waits for `Play`.
ParticleSystem& AddScreenEffect(Ui::Parent parent, const Placement& place, Effect effect, float unitSize = 80);

/// A soldier's level on a brass plate.
Ui::BadgeView AddLevelBadge(Ui::Parent parent, const Placement& place);
/// A bar of collected cards with the card icon over its left end.
Ui::BarView AddCardProgress(Ui::Parent parent, const Placement& place);

/// Fills the card's object, which has its size already, with the look of a picker or collection card.
Ui::CardView DressLockableCard(LockableCard& card);
/// Fills the bar's object, which has its size already, and returns the upgrade button.
Ui::ButtonView DressCardBar(CardBar& bar, const std::string& buttonText);

} // namespace bw
