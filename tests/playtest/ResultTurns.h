#pragma once

namespace bw {

class Player;

/// Answers whichever PopUpOffer is open, or the cannon offer ahead of the result panel.
bool AnswerOffer(Player& player);
/// Leaves the result panel, through the multiplier's video if the player takes videos.
bool LeaveResultPanel(Player& player);
bool LeaveLosePanel(Player& player);

} // namespace bw
