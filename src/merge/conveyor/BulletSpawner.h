#pragma once

#include "engine/scene/Singleton.h"
#include "engine/tween/Tween.h"
#include "run/formation/SnakeBody.h"

namespace bw {

class BulletButton;
class MergeBulletMonitorView;
class ParticleSystem;
class PlusTextHandler;
class PopUpOffer;

/// The conveyor. It gives the formation its start bullets when the level starts, and on Play pumps the table's blocks
/// into it tick by tick, then hands over to the run.
class BulletSpawner final : public Singleton<BulletSpawner> {
public:
    /// Bullets beyond this many are ghosts: they fly off and are only counted.
    static constexpr int MaximumAllowedBulletStartCount = 100;

    /// How long a new bullet rides the belt.
    float _bulletMoveTime = 0;
    float _tickDelay = 0;
    /// The arrows that run along the belt, and the still ones that they replace.
    Ref<ParticleSystem> _conveyorArrow;
    Ref<SceneObject> _fakeArrow;
    /// Where a tick's bullets appear, in turn. Neither this nor `_plusTextHandlers` is empty.
    std::vector<Ref<Transform>> _startPositions;
    std::vector<Ref<PlusTextHandler>> _plusTextHandlers;
    Ref<MergeBulletMonitorView> _mergeBulletMonitorView;
    /// Offers to double the bullets.
    Ref<PopUpOffer> _popUpOffer;

    Event<> OnSpawnSequenceStart;

    /// The tuned start count and the permanent bullets.
    static int StartBullets();
    /// Deals that many bullets to the formation at once, each growing in over `growSeconds` unless that is 0, taken
    /// from the `BulletPool` or from the substitutes.
    static void AddToFormation(int count, float growSeconds, SnakeBody& (*take)(Vec3) = &SnakeBody::TakeFromPool);
    static int GetMaximumTickRequirement(const std::vector<BulletButton*>& buttons);
    static int GetTotalButtonValue(const std::vector<BulletButton*>& buttons);

    void StartSpawnSequence() { StartRoutine(SpawnSequence()); }
    /// The next floating text, in turn.
    PlusTextHandler& TextHandler();

private:
    void OnStart() override;
    void RefreshCounters();
    void StartConveyorArrow();
    Routine SpawnSequence();
    Routine OfferDoubleBullets();
    Routine RunTick(std::vector<BulletButton*> blocks);
    void Pump(int bullets);
    void SpawnBullet();
    void SpawnFakeBullet();
    Tween PutOnBelt(Transform& bullet) const;
    Vec3 GetSpawnPosition();

    int _bulletStartCount = 0;
    /// Counts towards `MaximumAllowedBulletStartCount`; what the offer adds does not.
    int _counted = 0;
    bool _isDoubled = false;
    std::size_t _nextStartPosition = 0;
    std::size_t _textHandlerArrayIndex = 0;
};

} // namespace bw
