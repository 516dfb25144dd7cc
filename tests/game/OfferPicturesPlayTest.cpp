#include "engine/particles/ParticleSystem.h"
#include "engine/render/RenderScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "merge/conveyor/BulletSpawner.h"
#include "merge/offers/MergeExtraSpace.h"
#include "meta/base_building/BaseBuildingScreen.h"
#include "meta/shell/BottomMenuItem.h"
#include "playtest/Player.h"
#include "playtest/Scenario.h"
#include "run/level_end/LevelEndCanvasController.h"
#include "run/level_end/PopUpOffer.h"
#include "soldier_modes/framework/gate/SoldierTransitionOffer.h"

#include <gmock/gmock.h>
#include <set>

namespace bw {
namespace {

/// The pictures of models and other large sprites that the images under `root` show.
std::vector<SpritePtr> PicturesUnder(const SceneObject& root) {
    std::vector<SpritePtr> pictures;
    for (const UiImage* image : root.GetAllInChildren<UiImage>(true)) {
        if (image->sprite && image->sprite->Width() * image->sprite->Height() >= Sprite::PicturePixels) {
            pictures.push_back(image->sprite);
        }
    }
    return pictures;
}

/// What opens during a level, found once it has opened.
struct Opening {
    std::string what;
    std::function<const SceneObject*()> shown;
};

// A game that does not draw paints nothing, so what is expected soon stays so.
TEST(OfferPicturesPlayTest, WhatAnOfferOrTheLevelEndWillShowIsExpectedSoonBeforeItOpens) {
    Player player({});
    EnterLevel(player, 12);
    const auto popupOf = [](const PopUpOffer* offer) -> const SceneObject* {
        return offer && offer->_root->ActiveInHierarchy() ? &*offer->_root : nullptr;
    };
    const std::vector<Opening> openings{
        {"the extra slot's offer",
         []() -> const SceneObject* {
             const auto* offer = FindFirst<MergeExtraSpace>(true);
             return offer && offer->_popupRoot->ActiveInHierarchy() ? &*offer->_popupRoot : nullptr;
         }},
        {"the double bullets' offer",
         [&] {
             const auto* spawner = FindFirst<BulletSpawner>(true);
             return spawner ? popupOf(&*spawner->_popUpOffer) : nullptr;
         }},
        {"the mission's loot offer",
         [&] {
             const auto* loot = FindFirst<SoldierTransitionOffer>(true);
             return loot ? popupOf(loot->object.Get<PopUpOffer>()) : nullptr;
         }},
        {"the level end's buttons",
         []() -> const SceneObject* {
             const auto* canvas = FindFirst<LevelEndCanvasController>(true);
             return canvas && canvas->_progressionIndicatorParent->ActiveInHierarchy()
                        ? &canvas->_doubleGunButton->object
                        : nullptr;
         }},
        {"a level end offer",
         [&]() -> const SceneObject* {
             for (const PopUpOffer* offer : FindAll<PopUpOffer>()) {
                 // Not the table's double bullets, nor the results' double stars.
                 const bool isLevelEnds = offer->_popupType <= PopUpOffer::PopupType::PermanentYear;
                 if (isLevelEnds && popupOf(offer)) {
                     return popupOf(offer);
                 }
             }
             return nullptr;
         }},
    };
    // Looked at before each frame: what was expected soon then could be painted ahead on the frame before it opened.
    std::vector<std::vector<SpritePtr>> expectedBefore(openings.size());
    std::vector<std::vector<SpritePtr>> shownPictures(openings.size());
    player.beforeFrame = [&] {
        for (std::size_t i = 0; i < openings.size(); ++i) {
            if (!shownPictures[i].empty()) {
                continue;
            }
            if (const SceneObject* shown = openings[i].shown()) {
                shownPictures[i] = PicturesUnder(*shown);
                continue;
            }
            expectedBefore[i].clear();
            for (const auto& soon : Use<RenderScene>().ExpectedSoon()) {
                expectedBefore[i].push_back(soon.lock());
            }
        }
    };
    PlayUntil(player, "the last opening", [&] { return !shownPictures.back().empty(); });
    for (std::size_t i = 0; i < openings.size(); ++i) {
        EXPECT_FALSE(shownPictures[i].empty()) << openings[i].what;
        for (const SpritePtr& picture : shownPictures[i]) {
            EXPECT_THAT(expectedBefore[i], testing::Contains(picture)) << openings[i].what;
        }
    }
    player.beforeFrame = nullptr;
}

TEST(OfferPicturesPlayTest, WhatTheTabOfBattlesShowsAsTheBasesPopupGivesWayIsExpectedSoonBefore) {
    Player player({});
    EnterLobby(player, 12);
    const BaseBuildingScreen* bases = FindFirst<BaseBuildingScreen>();
    ASSERT_TRUE(bases && bases->isPopUp && bases->object.ActiveInHierarchy());
    const SceneObject& tab = bases->_lobbyTab->screen->object;
    // The level strip makes its markers as it first shows, out of sprites that the lobby has long expected.
    std::set<const UiImage*> built;
    for (const UiImage* image : tab.GetAllInChildren<UiImage>(true)) {
        built.insert(image);
    }
    const std::vector<ParticleSystem*> effects = tab.GetAllInChildren<ParticleSystem>(true);
    std::set<const Sprite*> expectedBefore;
    std::vector<SpritePtr> shown;
    player.beforeFrame = [&] {
        if (!shown.empty()) {
            return;
        }
        if (!tab.ActiveInHierarchy()) {
            expectedBefore.clear();
            for (const auto& soon : Use<RenderScene>().ExpectedSoon()) {
                expectedBefore.insert(soon.lock().get());
            }
            return;
        }
        for (const UiImage* image : tab.GetAllInChildren<UiImage>()) {
            if (image->sprite && built.contains(image)) {
                shown.push_back(image->sprite);
            }
        }
    };
    PlayUntil(player, "the tab of battles", [&] { return !shown.empty(); });
    player.beforeFrame = nullptr;
    // Its icons, and the portrait that its bonus widget takes as it first shows.
    EXPECT_GT(shown.size(), 10);
    for (const SpritePtr& sprite : shown) {
        EXPECT_TRUE(expectedBefore.contains(sprite.get())) << sprite->Width() << "x" << sprite->Height();
    }
    // And the sparkle that plays over the soldier as the tab opens.
    ASSERT_THAT(effects,
                testing::Contains(testing::Field(&ParticleSystem::settings,
                                                 testing::Field(&ParticleSettings::sprite, testing::NotNull()))));
    for (const ParticleSystem* effect : effects) {
        if (effect->settings.sprite) {
            EXPECT_TRUE(expectedBefore.contains(effect->settings.sprite.get())) << effect->object.Path();
        }
    }
}

} // namespace
} // namespace bw
