/*
 * Places a crowd of pooled members and drives it forward until it is shot away. Placement happens
 * at start, once the formation is within the trigger distance, or at the latest when the shooter
 * enters the trigger. That entry also starts the run and hands the crowd to the shooter, whose
 * landing bullets shrink the member list. The run watches this list and, when it is empty, gives
 * the formation its speed back and hides the crowd.
 */
#include "run/encounters/CrowdMovement.h"

#include "core/pools/ObjectPool.h"
#include "core/pools/ParticlePool.h"
#include "core/util/ExtensionMethods.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "run/encounters/MobShooter.h"
#include "run/formation/SnakeController.h"

namespace bw {
namespace {

constexpr Vec3 FacingTheFormation{0, 180, 0};
constexpr float TurnSeconds = 0.25F;
constexpr float StepSeconds = 0.016F;

} // namespace

void CrowdMovement::OnStart() {
    if (initializeAtStart) {
        InitializeCrowd();
    } else {
        countSign->SetActive(false);
        StartRoutine(CheckDistance());
    }
}

Routine CrowdMovement::CheckDistance() {
    const Ref<Transform> formation = SnakeController::Instance()->transform;
    co_await Until([&] { return glm::distance(formation->Position(), transform.Position()) < triggerDistance; });
    InitializeCrowd();
}

void CrowdMovement::InitializeCrowd() {
    // Start, distance check and trigger can each lead here, so the flag lets the first caller
    // place the members and turns later ones away.
    if (std::exchange(_isPlaced, true)) {
        return;
    }
    countSign->SetActive(true);
    target->SetParent(nullptr);
    const Vec3 origin = transform.Position();
    for (int i = 0; i < crowdSize; ++i) {
        // There must be at least crowdSize sample points, as at() throws past the end.
        const Vec3 place = samplePoints.at(i);
        Transform& member = ObjectPool::Instance()->GetPooledObject(ObjectPool::CrowdMember)->transform;
        member.SetParent(&transform, false);
        member.SetPosition({place.x, origin.y, origin.z + place.z});
        member.SetEulerAngles(FacingTheFormation);
        crowd.emplace_back(member);
    }
    countLabel->SetNumber(MemberCount());
}

void CrowdMovement::OnTriggerEnter(Collider& other) {
    if (auto* shooter = other.object.Get<MobShooter>()) {
        object.Require<Collider>().SetEnabled(false);
        // The members must be in place before Run starts: an empty list would end it at once and
        // hide the crowd.
        InitializeCrowd();
        StartRoutine(Run());
        shooter->StartShooting(*this);
    }
}

Routine CrowdMovement::Run() {
    for (Transform* member : crowd) {
        TweenRotate(*member, {}, TurnSeconds);
    }
    while (!crowd.empty()) {
        const Vec3 step = Axis::Forward * maxSpeed * Time::Delta();
        target->Translate(step);
        ExtensionMethods::SetPositionY(*target, 0);
        for (Transform* member : crowd) {
            member->Translate(step);
        }
        countLabel->SetNumber(MemberCount());
        co_await Seconds(StepSeconds);
    }
    SnakeController::Instance()->ResetSpeed(false);
    // The target was detached from its parent at placement, so it is hidden separately.
    target->object.SetActive(false);
    object.SetActive(false);
}

std::vector<Ref<Transform>> CrowdMovement::GetMobPositions(int count) const {
    // The clamp keeps the range inside the list: with 6 members, a count of 10 gives 6 and a
    // negative one gives none.
    return {crowd.begin(), crowd.begin() + std::clamp(count, 0, MemberCount())};
}

void CrowdMovement::RemoveFromStart() {
    if (!crowd.empty()) {
        Fell(*crowd.front());
    }
}

void CrowdMovement::RemoveFromLast() {
    if (!crowd.empty()) {
        Fell(*crowd.back());
    }
}

void CrowdMovement::Fell(Transform& member) {
    ParticlePool::Instance()->GetPooledObjectAtPosition(ParticlePool::CrowdHit, member.Position());
    member.object.SetActive(false);
    RemoveFromCrowd(member);
}

} // namespace bw
