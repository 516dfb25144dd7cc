#pragma once

namespace bw {

class Player;

/// Takes the weapon that is offered before a mission, for a video or else for diamonds, or closes the offer.
bool AnswerWeaponOffer(Player& player);

/// Keeps the finger off while the soldier gate leads into its mission and back.
bool WatchGate(Player& player);

} // namespace bw
