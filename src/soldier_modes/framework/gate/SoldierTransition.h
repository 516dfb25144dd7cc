#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace bw {

class BigCard;
class ParticleSystem;
class PopUpOffer;
class SnakeController;
class SoldierModeController;
class SoldierTransitionWeaponOffer;
class SpriteRenderer;
class VirtualCamera;
class WorldText;

/// The soldier gate. It stops the formation, takes its cost in bullets and hands the level to a mission; on that
/// mission's first outcome it shows the stars and lets the run go on, or ends the level, as the variant says. A
/// formation that cannot pay loses the level, and a gate without a mission lets it pass. It works once.
class SoldierTransition final : public Component {
public:
    /// A gate that asks for less can never be paid.
    static constexpr int SmallestCost = 11;

    int _bulletCost = SmallestCost;
    /// Despite its name, the cost that is shown once the formation has failed to pay.
    float _consumePercentage = 0;
    Ref<WorldText> _bulletCostText;
    Ref<WorldText> _readyText;
    Ref<WorldText> _goText;
    Ref<SceneObject> _textsParent;
    Ref<Transform> _stopTransform;
    /// Its object is off until the formation arrives.
    Ref<VirtualCamera> _transitionCam;
    Ref<SceneObject> _groundParent;
    /// The part of the ground that spans the track.
    Ref<Transform> _banner;

    Ref<Transform> _ammoBox;
    /// Where the first bullet lands.
    Ref<Transform> _stackRoot;
    /// A layer of the stack has x rows and z columns, at least one of each.
    glm::ivec3 _stackDimensionRatio{1, 1, 1};
    Vec3 _stackPointsOffset{1};
    float _totalJumpDuration = 1;

    /// By the soldier's stars, from one.
    std::vector<Template<BigCard>> _bigCards;
    Ref<SceneObject> _cardCanvas;
    /// Carries the card, and flies to `_cardZoomEndPoint`.
    Ref<Transform> _cardDefaultPoint;
    Ref<Transform> _cardZoomEndPoint;

    Ref<SceneObject> _starsParent;
    std::vector<Ref<SpriteRenderer>> _stars;
    Ref<ParticleSystem> _confetti;
    Ref<PopUpOffer> _popUpOffer;

    /// Without `showCard` this is a bonus level's gate, whose mission decides that level.
    void SetSoldierController(SoldierModeController& sc, SoldierTransitionWeaponOffer& transitionWeaponOffer,
                              bool showCard);
    /// Null for a gate without a mission.
    SoldierModeController* Mission() const { return _assignedSoldierModeController; }
    /// Places in the world, layer by layer and row by row.
    std::vector<Vec3> GetStackPoints(int pointAmount) const;

    void OnTriggerEnter(Collider& other) override;

private:
    void OnCreate() override { SetBulletCostText(0); }
    void SetSoldierCard(const SoldierModeController& sc);
    void SetBulletCostText(int addAmount);

    void SetCost(SnakeController& snakeController);
    void StopPlayer();
    /// From the arrival to the mission's start, with the card flying out; a bonus level's gate has no card.
    Routine StartFillSequence();
    Routine StartFillSequenceBonusLevel();
    Routine Fill(bool movesCard);
    Routine ReadyTextSequence();
    bool CanPay() const;
    void RefuseEntry();
    Routine StartJumpingSequence();
    void JumpBullet(Vec3 bulletPoint);
    Routine SayGo(bool movesCard);
    void PutAmmoBoxAway();
    Routine EnterMission();

    void OnOutcome(bool isAccomplished, float remainingHealth);
    void SoldierModeToRunnerTransition(float remainingHealth);
    void BonusLevelCompleted();
    void BonusLevelFailed();
    Routine EndLevel();
    Routine ReturnToRun(float remainingHealth);
    Routine SetStars(int starCount);
    /// Paints ahead what the loot offer will show.
    void ExpectOffer() const;
    void ShowOffer(const std::function<void()>& onAnswer);
    void StartPlayer();
    void ClearTheWay();

    Ref<SoldierModeController> _assignedSoldierModeController;
    Ref<SoldierTransitionWeaponOffer> _transitionWeaponOffer;
    Ref<SnakeController> _snakeController;
    RoutineHandle _readyCO;
    int _snakeHeadIndex = 0;
    bool _showCard = false;
    bool _isTriggered = false;
    bool _hasOutcome = false;
    bool _isOfferAnswered = false;
};

} // namespace bw
