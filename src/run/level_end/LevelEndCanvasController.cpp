/*
 * Shows the end of the level: a strip of weapons laid out by year, the buttons that offer guns and
 * a cannon for videos, bullets flying to their counter, and a gift. SetProperties builds the tiles
 * and the range of years, so it must come before the methods that turn a year into a place on the
 * strip. The buttons follow two hidden flags, set when a gun or cannon is taken or the level ends,
 * and PanelButtons decides from them and the level what to offer.
 */
#include "run/level_end/LevelEndCanvasController.h"

#include "core/ads/AdManager.h"
#include "core/ads/AdPlacement.h"
#include "core/data/WeaponTransferObject.h"
#include "core/environment/CameraManager.h"
#include "core/flow/GameEvents.h"
#include "core/resources/ResourceManager.h"
#include "core/save/SaveManager.h"
#include "core/util/ExtensionMethods.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTweens.h"
#include "run/level_end/LevelEndController.h"
#include "run/level_end/MergeTableLink.h"

namespace bw {
namespace {

using namespace ExtensionMethods;

constexpr int FirstDoubleGunLevel = 2;
constexpr int FirstCannonLevel = 4;
constexpr float SlideSeconds = 0.3F;
/// At most so many weapons that the strip brings in as it moves on are expected soon, besides the five about the year:
/// each is kept until it shows.
constexpr int MostWeaponsPassed = 6;
constexpr float StripTravel = 1000;
constexpr float StripLeaveSeconds = 0.55F;
constexpr float TilePunch = 0.4F;
constexpr float TilePunchSeconds = 0.55F;
constexpr float CounterPunch = 0.3F;
constexpr float CounterPunchSeconds = 0.2F;
constexpr float ButtonTravel = 500;
constexpr float ButtonDelay = 0.6F;
constexpr float IconFlightSeconds = 0.55F;
constexpr float TripleGunOfferDelay = 1;
constexpr float MoneyGiftChance = 0.5F;
constexpr int GiftMoney = 150;
constexpr float GiftStartY = -555;
constexpr float GiftEndY = -300;
constexpr float GiftSeconds = 2;

// A button that is already showing is left alone, so ShowPanel and ShowTripleGunButton can both
// ask for the same one without restarting its slide.
void SlideIn(Button& button) {
    if (!button.object.ActiveSelf()) {
        button.object.SetActive(true);
        SetLocalPositionX(button.transform, ButtonTravel);
        TweenLocalMoveX(button.transform, 0, SlideSeconds).SetDelay(ButtonDelay);
    }
}

} // namespace

void LevelEndCanvasController::OnCreate() {
    _doubleGunButton->onClick.Subscribe(this, &LevelEndCanvasController::TaskOnAdButtonClick);
    _levelEndCannonButton->onClick.Subscribe(this, &LevelEndCanvasController::TaskOnLevelEndCannonClick);
    _tripleGunButton->onClick.Subscribe(this, &LevelEndCanvasController::TaskOnTripleGunClick);
    // Requires the LevelEndController on this same object. These subscriptions are made at once,
    // unlike the one in OnStart, so a gun owned from the start still hides the double gun offer.
    auto& controller = object.Require<LevelEndController>();
    controller.OnDoubleGunTaken.Subscribe(this, &LevelEndCanvasController::HideDoubleGunButton);
    controller.OnCannonTaken.Subscribe(this, &LevelEndCanvasController::HideCannonButton);
}

void LevelEndCanvasController::OnEnable() {
    for (Event<>* end : {&GameEvents::OnArriveChest, &GameEvents::OnEndGamePlatformDeath}) {
        Listen(*end, &LevelEndCanvasController::HideDoubleGunButton);
        Listen(*end, &LevelEndCanvasController::HideCannonButton);
        Listen(*end, &LevelEndCanvasController::HideTripleGunButton);
    }
}

void LevelEndCanvasController::OnStart() {
    // Not at once: an extra gun that the player owns is taken as the scene starts, long before the finish.
    const auto offerTripleGun = [this] {
        auto& controller = object.Require<LevelEndController>();
        controller.OnDoubleGunTaken.Subscribe(this, &LevelEndCanvasController::ShowTripleGunButton);
    };
    Delay(*this, offerTripleGun, TripleGunOfferDelay);
}

// Lays out one tile per weapon and leaves `_endYear` one step past the last. From 1900 with 10
// years between 5 weapons, the tiles read 1900 to 1940 and `_endYear` is 1950. The range then
// holds as many steps as there are tiles, which the year arithmetic below relies on.
void LevelEndCanvasController::SetProperties(int startYear, int yearsBetweenWeapons) {
    const WeaponTransferObject& weapons = *WeaponTransferObject::Instance();
    _startYear = _endYear = startYear;
    UpdateYearText(startYear);
    for (const SpritePtr& picture : weapons.LevelEndWeaponSprites) {
        WeaponTile& tile = Instantiate(_weaponImagePrefab, _weaponImagesParent);
        tile.transform.SetLocalPosition({static_cast<float>(_spawnedGunSprites.size()) * _offsetBetweenWeapons, 0, 0});
        tile.weapon->sprite = picture;
        tile.year->SetNumber(_endYear);
        const WeaponAge* age = weapons.GetAgeByYear(_endYear);
        // A year that belongs to no age leaves the tile without an age picture.
        tile.age->sprite = age ? age->Sprite : nullptr;
        _spawnedGunSprites.emplace_back(tile);
        _endYear += yearsBetweenWeapons;
    }
    // The last tile has no neighbour to be linked to. There must be at least one weapon, as back()
    // needs a tile.
    _spawnedGunSprites.back()->link->SetActive(false);
}

// Announces the pictures that ShowPanel is about to need, using the same PanelButtons, so the two
// agree as long as level and flags don't change in between.
void LevelEndCanvasController::ExpectPanel(int currentYear, int reachedYear) const {
    for (Button* button : PanelButtons()) {
        ExpectImagesSoon(button->object);
    }
    // Turns a year into a tile's index: with 5 tiles from 1900 to an end of 1950, 1920 gives 0.4 *
    // 5 = 2. The end year itself gives 5, one past the last tile, which is why `expect` checks its
    // index.
    const auto nearestTo = [this](int year) {
        const float share =
            InverseLerp(static_cast<float>(_startYear), static_cast<float>(_endYear), static_cast<float>(year));
        return static_cast<int>(std::round(share * static_cast<float>(_spawnedGunSprites.size())));
    };
    const int nearest = nearestTo(currentYear);
    const auto expect = [this](int index) {
        if (index >= 0 && index < std::ssize(_spawnedGunSprites)) {
            Use<RenderScene>().ExpectSoon(_spawnedGunSprites[index]->weapon->sprite);
        }
    };
    // The last expected soon is painted first: the furthest that the strip brings in first, then those about the year
    // it starts at, the nearest last.
    for (int index = std::min(nearestTo(reachedYear), nearest + MostWeaponsPassed) + 2; index > nearest + 2; --index) {
        expect(index);
    }
    for (const int step : {2, -2, 1, -1, 0}) {
        expect(nearest + step);
    }
}

void LevelEndCanvasController::ShowPanel(int currentYear) {
    Transform& strip = _progressionIndicatorParent->transform;
    _progressionIndicatorParent->SetActive(true);
    SetLocalPositionY(strip, StripTravel);
    TweenLocalMoveY(strip, 0, SlideSeconds).SetEase(Ease::OutBack);
    // A time of 0 sets the strip in place at once, so it comes down already showing the current
    // year.
    SetYear(currentYear, 0);
    UpdateYearText(currentYear);

    for (Button* button : PanelButtons()) {
        SlideIn(*button);
    }
}

std::vector<Button*> LevelEndCanvasController::PanelButtons() const {
    std::vector<Button*> buttons;
    const int level = SaveManager::Instance()->LevelIndex();
    // Once the double gun is out of the way, the triple gun takes its place, with no check of the
    // level. With neither flag set, level 1 offers nothing, levels 2 and 3 the double gun, and
    // level 4 and up the cannon as well.
    if (_isDoubleGunButtonHidden) {
        buttons.push_back(&*_tripleGunButton);
    } else if (level >= FirstDoubleGunLevel) {
        buttons.push_back(&*_doubleGunButton);
    }
    if (!_isCannonButtonHidden && level >= FirstCannonLevel) {
        buttons.push_back(&*_levelEndCannonButton);
    }
    return buttons;
}

// Takes away the strip alone; the buttons are hidden by their own handlers.
void LevelEndCanvasController::HidePanel() {
    TweenLocalMoveY(_progressionIndicatorParent->transform, StripTravel, StripLeaveSeconds)
        .SetEase(Ease::InBack)
        .OnComplete(this, [this] { _progressionIndicatorParent->SetActive(false); });
}

void LevelEndCanvasController::SetYear(int targetYear, float animTime) {
    const float share =
        InverseLerp(static_cast<float>(_startYear), static_cast<float>(_endYear), static_cast<float>(targetYear));
    // Moves the tiles' parent left until the year's place is at the origin. With 5 tiles set 200
    // apart and a share of 0.4, x is -400, which cancels the 400 at which tile 2 stands.
    const float x = -share * _offsetBetweenWeapons * static_cast<float>(_spawnedGunSprites.size());
    // An earlier move still running would pull the strip away from the new place.
    KillTweens(*_weaponImagesParent);
    if (animTime > 0) {
        TweenLocalMoveX(*_weaponImagesParent, x, animTime).SetEase(Ease::Linear);
    } else {
        SetLocalPositionX(*_weaponImagesParent, x);
    }
}

void LevelEndCanvasController::UpdateYearText(int targetYear) {
    _yearText->SetNumber(targetYear);
}

// Compares positions in the world, since the tiles move with their parent while the year label
// doesn't. Needs at least one tile.
void LevelEndCanvasController::PulsateNearest() {
    const auto distance = [x = _yearText->transform.Position().x](const Ref<WeaponTile>& tile) {
        return std::abs(tile->transform.Position().x - x);
    };
    Transform& nearest = (*std::ranges::min_element(_spawnedGunSprites, {}, distance))->transform;
    // A second punch on top of the first would start from a swollen scale.
    if (!IsTweening(nearest)) {
        TweenPunchScale(nearest, Vec3(TilePunch), TilePunchSeconds, 1).SetEase(Ease::OutBack);
    }
}

void LevelEndCanvasController::CollectBullet(Vec3 worldPos) {
    const Vec3 start = CameraManager::Instance()->OnScreen(worldPos);
    SceneObject& icon = Instantiate(_bulletSpritePrefab, start, Quat(), _bulletsParent);
    // The icon passes point 1 on its way and ends at point 0.
    TweenPath(icon.transform, {_bulletPathPoints[1]->Position(), _bulletPathPoints[0]->Position()}, IconFlightSeconds)
        .OnComplete(this, [this, &icon] {
            icon.SetActive(false);
            // Icons that land during a pulse of 0.2 seconds share it, so a burst of bullets
            // doesn't pile up punches.
            if (!IsTweening(*_bulletPulsateParent)) {
                TweenPunchScale(*_bulletPulsateParent, Vec3(CounterPunch), CounterPunchSeconds, 1);
            }
        });
}

void LevelEndCanvasController::SetAndGiveOffer() {
    const MergeTableLink* table = MergeTableLink::Instance();
    // Without a merge table there is no button picture to show, so the gift is then money whatever
    // the draw.
    if (Random::Value() < MoneyGiftChance || !table) {
        SaveManager::Instance()->IncreaseMoney(GiftMoney);
        ShowGift(_moneySprite, std::to_string(GiftMoney));
    } else {
        SaveManager::Instance()->IncreaseButton(1);
        ShowGift(table->GetCurrentBuyButtonSprite(), "x1");
    }
    // Comes after the save has changed; called earlier, it would run before the gift was in.
    ResourceManager::Instance()->RefreshLoadedMoney();
}

// Can be called while an earlier gift is showing: the picture, text, slide, fade and timer all
// start afresh.
void LevelEndCanvasController::ShowGift(SpritePtr picture, std::string_view text) {
    _giftImage->sprite = std::move(picture);
    _giftText->SetText(text);
    _giftParent->SetActive(true);

    KillTweens(_giftParent->transform);
    SetLocalPositionY(_giftParent->transform, GiftStartY);
    TweenLocalMoveY(_giftParent->transform, GiftEndY, SlideSeconds);
    auto& group = _giftParent->Require<CanvasGroup>();
    KillTweens(group);
    group.alpha = 0;
    TweenFade(group, 1, SlideSeconds);

    // Without this, a gift given 1.5 seconds after another would vanish after 0.5, when the first
    // one's timer ran out.
    _giftTimer.Stop();
    const auto hide = [this] { _giftParent->SetActive(false); };
    _giftTimer = DelayCoroutine(*this, hide, GiftSeconds);
}

void LevelEndCanvasController::TaskOnAdButtonClick() {
    OfferVideo(this, &LevelEndCanvasController::TaskOnRVGranted, AdPlacement::DoubleGun);
}

void LevelEndCanvasController::TaskOnRVGranted() {
    HideDoubleGunButton();
    LevelEndController::Instance()->HandeDoubleWeaponBuy();
}

void LevelEndCanvasController::TaskOnLevelEndCannonClick() {
    // Starts the cannon for this level and saves it for later ones. The button isn't hidden here;
    // that is left to OnCannonTaken.
    const auto grant = [] {
        LevelEndController::Instance()->StartLevelEndCannon();
        SaveManager::Instance()->EnableLevelEndCannon();
    };
    OfferVideo(this, grant, AdPlacement::PermanentCannon);
}

void LevelEndCanvasController::TaskOnTripleGunClick() {
    const auto grant = [this] {
        HideTripleGunButton();
        LevelEndController::Instance()->HandeTripleWeaponBuy();
    };
    OfferVideo(this, grant, AdPlacement::TripleGun);
}

// The flag is needed besides the switched-off object: the button is also off before the panel
// first shows, and PanelButtons has to tell the two apart.
void LevelEndCanvasController::HideDoubleGunButton() {
    _doubleGunButton->object.SetActive(false);
    _isDoubleGunButtonHidden = true;
}

void LevelEndCanvasController::HideCannonButton() {
    _levelEndCannonButton->object.SetActive(false);
    _isCannonButtonHidden = true;
}

// Keeps no flag, so ShowTripleGunButton can bring the button back.
void LevelEndCanvasController::HideTripleGunButton() {
    _tripleGunButton->object.SetActive(false);
}

void LevelEndCanvasController::ShowTripleGunButton() {
    SlideIn(*_tripleGunButton);
}

} // namespace bw
