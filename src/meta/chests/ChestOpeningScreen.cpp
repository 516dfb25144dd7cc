/*
 * Shows a chest's rewards after they have been granted, then hands control back to the screen it
 * was opened from. `OpenScreen` prepares the scene and starts `ChestSequence`, which plays `Burst`
 * once, waits for an answer to the offer of double rewards, and plays it again if the offer was
 * taken. The buttons of the offer reach the running sequence through two flags, one for an answer
 * and one for a yes. `Continue` reopens the earlier screen and then runs the caller's callback.
 */
#include "meta/chests/ChestOpeningScreen.h"

#include "core/ads/AdManager.h"
#include "core/ads/AdPlacement.h"
#include "core/sound/SoundManager.h"
#include "core/tweens/Entrances.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/RenderScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/UiTweens.h"
#include "meta/chests/ChestRewardView.h"
#include "meta/shell/BottomMenuUI.h"
#include "meta/shell/ResourceScreenUI.h"
#include "meta/shell/ScreenUI.h"
#include "meta/shell/ScrollPattern.h"

#include <fmt/core.h>

namespace bw {
namespace {

constexpr float GlowSeconds = 0.2F;
constexpr float TileGrowSeconds = 0.2F;
constexpr float TileFlightSeconds = 0.3F;
constexpr float SecondsBetweenTiles = 0.1F;
constexpr float AdmireSeconds = 1;
constexpr float FadeSeconds = 0.3F;

} // namespace

void ChestOpeningScreen::OpenScreen(ScreenUI& screenComesFrom, const ChestReward& chestRewards,
                                    std::function<void()> onComplete) {
    ResetChestScene();
    _rewards = chestRewards.GetChestRewards();
    // Granted before anything is shown, so that an app closed during the animation costs the
    // player nothing.
    SaveRewards(_rewards);

    _screenComesFrom = screenComesFrom;
    _onComplete = std::move(onComplete);
    object.SetActive(true);
    screenComesFrom.CloseScreen();
    _bottomMenuUI->Hide();
    // The header is hidden after the other screen has closed, since a closing screen may reveal
    // it, as `BaseBuildingScreen` does.
    _resourceScreenUI->Hide();

    _chestNameText->SetText(chestRewards.ChestName);
    _spawnedChest = Instantiate(chestRewards.ChestPrefab, _chestStage);
    StartRoutine(ChestSequence());
}

void ChestOpeningScreen::OnCreate() {
    _acceptDoubleRewardButton->onClick.Subscribe(this, &ChestOpeningScreen::AcceptDoubleRewardButton);
    _declineDoubleRewardButton->onClick.Subscribe(this, [this] { _isDoubleRewardResponded = true; });
    _pressToContinueButton->onClick.Subscribe(this, &ChestOpeningScreen::Continue);
}

void ChestOpeningScreen::Update() {
    ScrollPattern(*_img, _xy);
}

void ChestOpeningScreen::ResetChestScene() {
    for (const Transform* tile : _chestItemsParent->transform.Children()) {
        Destroy(tile->object);
    }
    if (_spawnedChest) {
        Destroy(_spawnedChest->object);
    }
    KillTweens(*_pressToContinueText);
    _pressToContinueText->SetAlpha(0);
    _pressToContinueButton->object.SetActive(false);
}

void ChestOpeningScreen::SaveRewards(const std::vector<ChestRewardData>& rewards) {
    for (const ChestRewardData& reward : rewards) {
        reward.Grant();
    }
}

Routine ChestOpeningScreen::ChestSequence() {
    co_await Burst();
    co_await Seconds(AdmireSeconds);

    Transform& glow = _chestGlowParticle->transform;
    const Vec3 glowScale = glow.LocalScale();
    // Scaled to nothing while the popup is up; the kept scale brings the glow back as it was.
    glow.SetLocalScale(0);
    ShowDoubleRewardsPopup();
    co_await Until([this] { return _isDoubleRewardResponded; });
    _doubleRewards->SetActive(false);
    glow.SetLocalScale(glowScale);
    // `GainDoubleRewards` has already granted the second share. The first tiles stay, so 3 of them
    // become 6.
    if (_isDoubleRewardAccepted) {
        co_await Burst();
    }

    co_await Seconds(FadeSeconds);
    _pressToContinueButton->object.SetActive(true);
    TweenFade(*_pressToContinueText, 1, FadeSeconds);
}

Routine ChestOpeningScreen::Burst() {
    // The tiles fly out once the chest has opened: their pictures are painted ahead while it opens.
    for (const ChestRewardData& reward : _rewards) {
        if (reward.ItemType == ChestItemType::SoldierGearBundle) {
            for (const SoldierItemData* item : reward.BundleItems) {
                Use<RenderScene>().ExpectSoon(item->ButtonSprite);
            }
        } else {
            Use<RenderScene>().ExpectSoon(GetItemSpriteByType(reward));
        }
    }
    // On a second burst the glow is still on and the clip has already run, so both are put back to
    // their start.
    _chestGlowParticle->Stop();
    _chestGlowParticle->Clear();
    _spawnedChest->Rewind();
    _spawnedChest->Play();
    co_await Seconds(_spawnedChest->Length());
    _chestGlowParticle->Play();
    SoundManager::Instance()->PlayStarSuccessSound();
    co_await Seconds(GlowSeconds);
    co_await AnimateCards(CreateRewards(_rewards));
}

std::vector<Ref<Transform>> ChestOpeningScreen::CreateRewards(const std::vector<ChestRewardData>& rewards) {
    std::vector<Ref<Transform>> tiles;
    for (const ChestRewardData& reward : rewards) {
        const auto addTile = [&]() -> ChestRewardView& {
            ChestRewardView& tile = Instantiate(GetItemPrefabByType(reward.ItemType), &_chestItemsParent->transform);
            tile.transform.SetLocalScale(0);
            tiles.emplace_back(tile.transform);
            return tile;
        };
        if (reward.ItemType == ChestItemType::SoldierGearBundle) {
            for (const SoldierItemData* item : reward.BundleItems) {
                addTile().InsertItemSprite(item->ButtonSprite, item->ItemName);
            }
            // The set's first piece flies out last.
            const auto first = tiles.end() - std::ssize(reward.BundleItems);
            // Pieces A, B, C become B, C, A, and the tiles of earlier rewards, which lie before
            // `first`, stay put. The bundle must hold at least one piece, or `first + 1` would
            // pass the end.
            std::rotate(first, first + 1, tiles.end());
        } else if (reward.ItemType == ChestItemType::SoldierCard) {
            addTile().InsertItemSprite(GetItemSpriteByType(reward), fmt::format("X{}", reward.Amount), *reward.Soldier);
        } else {
            // A reward with an item shows the item's name; one without shows its amount, such as
            // 50.
            const SoldierItemData* item = reward.SoldierItemData;
            addTile().InsertItemSprite(GetItemSpriteByType(reward),
                                       item ? item->ItemName : std::to_string(reward.Amount));
        }
    }
    return tiles;
}

// The list is taken by value, since the routine is suspended between tiles and needs a list that
// lives as long as it does.
Routine ChestOpeningScreen::AnimateCards(std::vector<Ref<Transform>> tiles) {
    // The grid gives the tiles their places at the end of this frame.
    co_await NextFrame();
    for (const Ref<Transform>& tile : tiles) {
        // The place from the grid is read before the tile jumps to its starting point. Launches
        // are 0.1 s apart and a flight lasts 0.3 s, so flights overlap, and the last tile still
        // has about 0.2 s to go when the routine ends.
        const Vec3 place = tile->LocalPosition();
        tile->SetPosition(_chestOpeningPosition->Position());
        TweenScale(*tile, 1.0F, TileGrowSeconds);
        TweenLocalMove(*tile, place, TileFlightSeconds);
        SoundManager::Instance()->PlayBubbleSound();
        co_await Seconds(SecondsBetweenTiles);
    }
}

void ChestOpeningScreen::ShowDoubleRewardsPopup() {
    // Both flags are cleared before the sequence waits, or an answer from an earlier chest would
    // end the wait at once.
    _isDoubleRewardAccepted = false;
    _isDoubleRewardResponded = false;
    OpenPopup(*_doubleRewards, *_doubleRewardsPanel, FadeSeconds);

    // Unlike `FadeInDecline`, this way out answers only once it has fully appeared.
    KillTweens(*_declineButtonGroup);
    _declineDoubleRewardButton->SetEnabled(false);
    _declineButtonGroup->alpha = 0;
    TweenFade(*_declineButtonGroup, 1, FadeSeconds).SetDelay(DeclineDelay).OnComplete(this, [this] {
        _declineDoubleRewardButton->SetEnabled(true);
    });
}

void ChestOpeningScreen::AcceptDoubleRewardButton() {
    // No flag is set here: until `GainDoubleRewards` is called the popup stays open and the
    // sequence goes on waiting, so the player can still decline.
    OfferVideo(this, &ChestOpeningScreen::GainDoubleRewards, AdPlacement::ChestResourceMultiply);
}

void ChestOpeningScreen::GainDoubleRewards() {
    // The exchange lets only the first answer count: a second call, or one after a decline, grants
    // nothing.
    if (!std::exchange(_isDoubleRewardResponded, true)) {
        _isDoubleRewardAccepted = true;
        SaveRewards(_rewards);
    }
}

void ChestOpeningScreen::Continue() {
    object.SetActive(false);
    // The header first, since the screen that opens may want it away.
    _resourceScreenUI->Reveal();
    _screenComesFrom->OpenScreen();
    _bottomMenuUI->Reveal();
    // The callback is taken out before it runs, so that it runs once, and a new chest opened from
    // within it can store its own.
    if (const std::function<void()> onComplete = std::exchange(_onComplete, nullptr)) {
        onComplete();
    }
}

SpritePtr ChestOpeningScreen::GetItemSpriteByType(const ChestRewardData& reward) const {
    switch (reward.ItemType) {
    case ChestItemType::Gem:
        return _gemSprite;
    case ChestItemType::Money:
        return _moneySprite;
    case ChestItemType::Button:
        return _buttonSprite;
    case ChestItemType::Star:
        return _starSprite;
    case ChestItemType::SoldierCard:
        return reward.Soldier->soldierSprite;
    case ChestItemType::SoldierGearBundle:
        return reward.BundleItems.front()->ButtonSprite;
    default:
        // Types that reach this branch must carry an item.
        return reward.SoldierItemData->ButtonSprite;
    }
}

const Template<ChestRewardView>& ChestOpeningScreen::GetItemPrefabByType(ChestItemType type) const {
    if (IsCurrency(type)) {
        return _resourceTile;
    }
    return type == ChestItemType::SoldierCard ? _soldierCardTile : _itemTile;
}

} // namespace bw
