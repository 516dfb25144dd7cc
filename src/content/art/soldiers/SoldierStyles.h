#pragma once

#include "content/art/figure/FigureStyle.h"

namespace bw {

/// One of our nine soldiers in his or her starting gear, by id: "sniper", "anti_air"... Each is known by face and
/// pack whatever the gear. Throws `GameError` for an unknown id.
FigureStyle SoldierStyle(std::string_view soldierId);

} // namespace bw
