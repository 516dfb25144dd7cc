/*
 * Animates the skulls of the last win into the bar and hands out a chest when it is full.
 * UpdateBar shows the amount before that win, FlySkull moves the picture, CountUp raises the
 * number and the fill, and CheckGiftCondition then reveals the gift button. The stored count is
 * the truth throughout, while skullZero is only what the label shows.
 */
#include "meta/events/SkullBar.h"

#include "core/save/SaveManager.h"
#include "core/sound/SoundManager.h"
#include "core/tweens/Entrances.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTweens.h"
#include "meta/chests/ChestOpeningScreen.h"
#include "meta/shell/ScreenUI.h"
#include "run/results/LevelEndCanvas.h"

#include <fmt/core.h>

namespace bw {
namespace {

constexpr int FirstLevelWithSkulls = 3;
constexpr int MostSkullsAtStart = 999;
constexpr float DimAlpha = 0.6F;
constexpr float PopSeconds = 0.53F;
constexpr float FlightSeconds = 0.55F;
constexpr float ArrivalScale = 0.65F;
constexpr float CountSeconds = 0.8F;
constexpr Vec3 GiftPunch{0.6F};
constexpr float GiftPunchSeconds = 0.3F;

int Skulls() {
    return std::max(Use<Preferences>().GetInt(LevelEndCanvas::SkullBarKey), 0);
}

} // namespace

void SkullBar::OnCreate() {
    giftButton->onClick.Subscribe(this, &SkullBar::ReceiveGift);
}

void SkullBar::OnStart() {
    if (SaveManager::Instance()->LevelIndex() >= FirstLevelWithSkulls) {
        UpdateBar();
    } else {
        // No gift index has been loaded here, so the label uses the threshold of the first gift.
        ShowAmount(0);
    }
}

void SkullBar::UpdateBar() {
    Preferences& preferences = Use<Preferences>();
    // Comes before anything that calls Threshold. With 3 gifts a stored 4 gives index 1; the lower
    // bound keeps a negative value from producing a negative index.
    currentProgressionIndex = std::max(preferences.GetInt(GiftIndexKey), 0) % static_cast<int>(skullGiftMaps.size());
    preferences.SetInt(LevelEndCanvas::SkullBarRoseKey, 0);
    // The count runs on this component and the fill on its image, so a restart has to stop both.
    KillTweens(*this);
    KillTweens(*fillImg);
    // Steps back by one win so that CountUp has something to add. After a gift the store holds 0,
    // and the clamp keeps the start from going below that.
    ShowAmount(std::clamp(Skulls() - LevelEndCanvas::SkullsPerWin, 0, MostSkullsAtStart));
    FlySkull();
}

void SkullBar::ShowAmount(int skulls) {
    skullZero = skulls;
    UpdateSkullAmountText();
    // 15 skulls of 20 fill 0.75 of the bar, and 25 fill it completely. Without the casts the
    // integer division would give 0 for 15.
    fillImg->fillAmount = Clamp01(static_cast<float>(skulls) / static_cast<float>(Threshold()));
}

void SkullBar::FlySkull() {
    Transform& skull = skullBarAnimationRect->transform;
    std::vector<Vec3> waypoints;
    for (const Transform* point : path) {
        waypoints.push_back(point->Position());
    }
    dim->object.SetActive(true);
    dim->SetAlpha(DimAlpha);
    skull.object.SetActive(true);
    // The path needs at least one point, as front() has no value on an empty list.
    skull.SetPosition(waypoints.front());

    // The skull first grows; then fade, shrinking and flight run together, so the count starts
    // after about 0.53 + 0.55 = 1.08 seconds.
    Sequence(*this)
        .Append(GrowIn(skull, PopSeconds))
        .Append(TweenFade(*dim, 0, PopSeconds))
        .Join(TweenScale(skull, ArrivalScale, PopSeconds))
        .Join(TweenPath(skull, waypoints, FlightSeconds))
        .OnComplete(this, [this] { CountUp(); });
}

void SkullBar::CountUp() {
    dim->object.SetActive(false);
    skullBarAnimationRect->object.SetActive(false);
    SoundManager::Instance()->PlayBubbleSound();
    TweenValue(*this, skullZero, Skulls(), CountSeconds).OnUpdate(this, [this] { UpdateSkullAmountText(); });
    const float share = Clamp01(static_cast<float>(Skulls()) / static_cast<float>(Threshold()));
    // The gift check waits for the fill to end, so the button does not appear while the bar still
    // moves.
    TweenFill(*fillImg, share, CountSeconds).OnComplete(this, [this] { CheckGiftCondition(); });
}

void SkullBar::UpdateSkullAmountText() {
    countLabel->SetText(fmt::format("{}/{}", skullZero, Threshold()));
}

void SkullBar::CheckGiftCondition() {
    if (Skulls() >= Threshold()) {
        giftButton->object.SetActive(true);
        TweenPunchScale(giftButton->transform, GiftPunch, GiftPunchSeconds, 1);
    }
}

void SkullBar::ReceiveGift() {
    Preferences& preferences = Use<Preferences>();
    // Both values are stored before UpdateBar reads them back. With 3 gifts, index 2 stores 3,
    // which wraps to 0. Skulls above the threshold are not carried over.
    preferences.SetInt(GiftIndexKey, currentProgressionIndex + 1);
    preferences.SetInt(LevelEndCanvas::SkullBarKey, 0);
    giftButton->object.SetActive(false);
    UpdateBar();
    chestOpeningScreen->OpenScreen(*screenComesFrom, *chestReward);
}

} // namespace bw
