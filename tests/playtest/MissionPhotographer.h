#pragma once

#include "engine/scene/Ref.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bw {

class BuildingPart;
class Player;
class SoldierModeController;

/// For as long as it lives, takes a picture of each telling moment of a mission, named `name`_moment. It only watches,
/// so the mission plays the same without it.
class MissionPhotographer {
public:
    MissionPhotographer(Player& player, const SoldierModeController& mission, std::string name);
    ~MissionPhotographer();
    MissionPhotographer(const MissionPhotographer&) = delete;
    MissionPhotographer& operator=(const MissionPhotographer&) = delete;

private:
    void Watch();
    /// Books the picture for that many frames after the moment first comes.
    void When(bool hasCome, const std::string& moment, int frames);

    Player& _player;
    Ref<const SoldierModeController> _mission;
    std::string _name;
    std::function<void()> _earlierAfterFrame;
    std::size_t _enemiesAtStart;
    std::vector<Ref<const BuildingPart>> _chunks;
    std::map<std::string, int> _framesUntil;
};

} // namespace bw
