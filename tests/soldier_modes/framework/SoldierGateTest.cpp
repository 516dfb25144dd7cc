/*
 * Walks a formation into a soldier gate and follows it through the payment, an optional weapon
 * offer, the mission, the loot offer and the way back to the run. Load sets the level number,
 * builds the track, formation and gate, and sets the formation moving; the tests then wait for a
 * state with RunUntil instead of counting frames. Saved soldiers, levels and variants are mostly
 * set before Load, because the gate and its offers are built from them. The last test leaves the
 * run aside and measures both popups on several phone shapes.
 */
#include "content/soldier_modes/framework/SoldierGate.h"
#include "content/run/Formation.h"
#include "content/run/Surroundings.h"
#include "content/soldier_modes/framework/GateOffers.h"
#include "core/equipment/SoldierItem.h"
#include "core/equipment/SoldierItemData.h"
#include "core/flow/GameEvents.h"
#include "core/flow/GameManager.h"
#include "core/soldiers/Soldier.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/WorldText.h"
#include "meta/soldiers/BigCard.h"
#include "run/formation/SnakeBody.h"
#include "run/formation/SnakeHead.h"
#include "run/formation/SnakeIsolater.h"
#include "run/level_end/PopUpOffer.h"
#include "soldier_modes/framework/DrillMission.h"
#include "soldier_modes/framework/gate/SoldierTransition.h"
#include "soldier_modes/framework/gate/SoldierTransitionOffer.h"
#include "soldier_modes/framework/gate/SoldierTransitionWeaponOffer.h"
#include "support/PopupShape.h"

#include <fmt/core.h>

#include <optional>

namespace bw {
namespace {

class SoldierGateTest : public DrillTest {
protected:
    static constexpr float GateZ = 45;

    // The gate needs a selected soldier to have a mission at all. The test without a mission
    // clears this selection again before it loads.
    SoldierGateTest() { Save().SaveSelectedSoldiers({Type}); }

    // Builds a fresh level, and may be called several times in one test. The formation starts with
    // the given bullets and the gate asks for the given cost; a bonus type turns it into a bonus
    // gate. The gate reference then points at the newest gate.
    void Load(int level, int bullets = 40, int cost = 20, std::optional<SoldierType> bonus = {}) {
        SetLevel(level);
        LoadLevel([=, this](SceneObject& root) {
            BuildFormation(root);
            BuildTutorialOverlay(root);
            AddTrack(root, -20, 200);
            root.AddChild("Preset").Add<SnakeIsolater>().startCount = bullets;
            gate = BuildSoldierGate(root, {GateZ, cost, bonus});
        });
        publisher.CloseCard();
        Formation().EnableMovement();
    }

    // Checks the condition before each step and once more at the end, so a condition met in the
    // last frame still counts. A call that is expected to return false runs through the whole time
    // limit.
    template <class Condition>
    bool RunUntil(Condition isMet, float seconds = 8) {
        for (float passed = 0; passed < seconds && !isMet(); passed += FrameTime) {
            RunFrames();
        }
        return isMet();
    }

    // An open weapon offer holds the mission back, so it counts as arrival too. Tests that need to
    // know which of the two happened ask for IsPlaying or the game state afterwards.
    bool ReachMission() {
        return RunUntil([] { return Mission().IsPlaying() || State() == GameState::SoldierModWeaponPopup; });
    }
    bool IsLootOffered() const { return gate->_popUpOffer->_root->ActiveInHierarchy(); }
    // Stars fade in, so one counts as lit when it is almost opaque.
    long LitStars() const {
        return std::ranges::count_if(gate->_stars, [](const auto& star) { return star->color.a > 0.9F; });
    }

    static SnakeController& Formation() { return *SnakeController::Instance(); }
    static GameState State() { return GameManager::Instance()->gameState; }
    static SoldierTransitionWeaponOffer& WeaponOffer() { return *FindFirst<SoldierTransitionWeaponOffer>(); }

    Ref<SoldierTransition> gate;
    // Both are references to running counts that go on over several loads in one test. A test that
    // loads more than once compares differences.
    const int& wins = Count(GameManager::OnGameWin);
    const int& losses = Count(GameManager::OnGameLose);
};

TEST_F(SoldierGateTest, TakesItsCostEvenlyAndLetsTheRunGoOnWithStars) {
    // Of 42 bullets 24 are paid and 18 remain. With 3 left in each column there are six columns,
    // and each has given 4 of its 7.
    Load(2, 42, 24);
    ASSERT_TRUE(ReachMission());
    EXPECT_EQ(gate->_bulletCostText->GetText(), "24/24");
    for (const auto& column : Formation().GetSnakeHeads()) {
        EXPECT_EQ(column->GetBodyCount(), 3);
    }
    EXPECT_EQ(Formation().GetTotalCount(), 18);
    // Physics runs at the default step during the mission and goes back to the runner's own step
    // when the run resumes.
    EXPECT_EQ(Time::FixedDelta(), SnakeController::DefaultFixedTimeScale);
    EXPECT_TRUE(gate->object.GetInChildren<BigCard>());
    EXPECT_LT(Formation().transform.Position().z, GateZ);

    // Half of the health left is worth two of the gate's stars, and the same number must reach the
    // end of the level.
    SetHealthShare(0.5F);
    KillAll();
    ASSERT_TRUE(RunUntil([] { return Formation().transform.Position().z > GateZ + 10; }));
    EXPECT_EQ(LitStars(), 2);
    EXPECT_EQ(Resources().GetEndGameStarCount(), 2);
    EXPECT_EQ(State(), GameState::Runner);
    EXPECT_EQ(Time::FixedDelta(), Formation().RunnerFixedTimeScale);
    EXPECT_FALSE(Mission().SpawnedModMap->object.ActiveSelf());
    // Counting the bodies in the scene, and not just the total, shows that paid bullets are really
    // gone and none come back after the mission.
    EXPECT_EQ(FindAll<SnakeBody>().size(), 18U);
    // Here the mission is a stop on the way, so its win must not end the level.
    EXPECT_EQ(wins + losses, 0);
}

TEST_F(SoldierGateTest, OnlyAFormationLargerThanACostOfElevenOrMorePasses) {
    // A cost of 10 is refused even with 40 bullets. 11 bullets for 11 would leave nobody to run
    // on, while 12 for 11 pass with one left.
    for (const auto& [bullets, cost, passes] : {std::tuple{40, 10, false}, {11, 11, false}, {12, 11, true}}) {
        const int lossesBefore = losses;
        Load(2, bullets, cost);
        // A refused formation reads this number with its fraction cut off, as 0/37, and keeps all
        // its bullets. One that passes sees the true cost, 11/11.
        gate->_consumePercentage = 37.9F;
        EXPECT_EQ(RunUntil([] { return Mission().IsPlaying(); }, 5), passes) << bullets << " for " << cost;
        EXPECT_EQ(losses - lossesBefore, passes ? 0 : 1);
        EXPECT_EQ(Formation().GetTotalCount(), passes ? 1 : bullets);
        EXPECT_EQ(gate->_bulletCostText->GetText(), passes ? "11/11" : "0/37");
    }
}

TEST_F(SoldierGateTest, StacksColumnsThenRowsThenLayers) {
    Load(2);
    // Four points fill a column along z, three columns along x fill a layer of 12, and layers rise
    // without a limit, so the 0 for y does no harm. Point 5 is the second of the second column,
    // (1, 0, 2). Point 23 is the last of the second layer, (2, 10, 6), and point 24 opens the
    // third at a height of 20.
    gate->_stackDimensionRatio = {3, 0, 4};
    gate->_stackPointsOffset = {1, 10, 2};
    // With the root at the origin the points can be compared with plain multiples of the offset.
    gate->_stackRoot->SetPosition({});
    const std::vector<Vec3> points = gate->GetStackPoints(25);
    ASSERT_EQ(points.size(), 25U);
    EXPECT_THAT(points[5], IsNear(Vec3(1, 0, 2)));
    EXPECT_THAT(points[23], IsNear(Vec3(2, 10, 6)));
    EXPECT_THAT(points[24], IsNear(Vec3(0, 20, 0)));
}

TEST_F(SoldierGateTest, WithoutAMissionItLetsTheFormationPass) {
    // The empty selection must be saved before the load. The gate then takes no bullets, and all
    // 40 come out behind it.
    Save().SaveSelectedSoldiers({});
    Load(2);
    EXPECT_TRUE(RunUntil([] { return Formation().transform.Position().z > GateZ + 10; }));
    EXPECT_EQ(Formation().GetTotalCount(), 40);
}

TEST_F(SoldierGateTest, ItWaitsForAMapThatIsStillLoading) {
    // A mission that has not started has not asked for its map.
    const auto lateDrill = [drill = SoldierOf(Type).soldierModeController](SceneObject & root) -> auto& {
        SoldierModeController& mission = drill(root);
        // A disabled mission does not start by itself, which stands in for a map that takes long
        // to load.
        mission.SetEnabled(false);
        return mission;
    };
    RegisterMission(Type, lateDrill, {});
    Load(2);
    SoldierModeController& mission = *gate->Mission();
    const int& starts = Count(mission.OnBeforeModeStart);
    // Eight seconds are enough to pay the whole cost, so from here on the map is all that holds
    // the mission back.
    RunSeconds(8);
    EXPECT_EQ(gate->_bulletCostText->GetText(), "20/20");
    EXPECT_EQ(starts, 0);

    // Once enabled, the mission can fetch its map, and the waiting gate has to notice that and
    // start it.
    mission.SetEnabled(true);
    ASSERT_TRUE(ReachMission());
    EXPECT_EQ(mission.SpawnedModMap->AliveEnemies().size(), 2U);
}

TEST_F(SoldierGateTest, FromLevelThreeTheRunWaitsForTheLootOfferEvenAfterADefeat) {
    Load(3);
    ASSERT_TRUE(ReachMission());
    SetHealthShare(0);
    ASSERT_TRUE(RunUntil([this] { return IsLootOffered(); }));
    // The run must stay halted as long as the offer is open, so this waits three seconds in vain
    // on purpose.
    EXPECT_FALSE(RunUntil([] { return Formation().CanMove(); }, 3));
    gate->_popUpOffer->_decline->onClick();
    EXPECT_TRUE(RunUntil([] { return Formation().CanMove(); }));
    EXPECT_EQ(LitStars(), 0);
    EXPECT_EQ(losses, 0);
    // Declining must not store an accepted offer, or the next loot would skip a gear set.
    EXPECT_FALSE(Use<SaveFile>().HasKey(SoldierTransitionOffer::AcceptedOfferIndex));
}

TEST_F(SoldierGateTest, InTheShortVariantsTheFirstOutcomeEndsTheLevelAsWonOnce) {
    // The variant is set before the load. In it the mission decides the end of the level, and even
    // a defeat counts as a won level.
    SetVariant(1);
    Load(3);
    const int& ends = Count(GameEvents::OnEndGamePlatformDeath);
    ASSERT_TRUE(ReachMission());
    // Defeat comes first and the kills after it. One end and one win show that the second outcome
    // is ignored, and the absence of stars shows that the defeat was the one that counted.
    SetHealthShare(0);
    KillAll();
    ASSERT_TRUE(RunUntil([this] { return IsLootOffered(); }));
    RunSeconds(0.5F);
    const int before = Save().LoadMoneyAmount();
    gate->_popUpOffer->AcceptButton();
    // Accepting pays the level's own reward at once, before the video has been watched. Measured
    // here, it can be told apart from the loot that follows.
    const int reward = Save().LoadMoneyAmount() - before;
    WatchVideo();
    RunSeconds(2);
    EXPECT_EQ(std::tuple(ends, wins, losses), std::tuple(1, 1, 0));
    EXPECT_EQ(LitStars(), 0);
    // The loot arrives after the level's own reward, and neither may swallow the other.
    EXPECT_GT(reward, 0);
    // Without the level's reward the loot's money must lie between 1000 and 1200.
    EXPECT_NEAR(Resources().TotalMoney() - before - reward, 1100, 100);
    EXPECT_EQ(Resources().TotalMoney(), Save().LoadMoneyAmount());
}

TEST_F(SoldierGateTest, ABonusGateShowsNoCardAndReportsOnlyTheFirstOutcome) {
    const int& successes = Count(GameEvents::OnBonusLevelSuccess);
    const int& failures = Count(GameEvents::OnBonusLevelFailed);
    Load(2, 40, 20, Type);
    ASSERT_TRUE(ReachMission());
    // The search includes inactive objects, so the card must be absent and not just hidden.
    EXPECT_FALSE(gate->object.GetInChildren<BigCard>(true));
    EXPECT_THAT(Mission().transform.Forward(), IsNear(Axis::Right));
    // The mission of a bonus gate stands far to the side of the track, 10 units beyond the gate's
    // z, and faces right.
    EXPECT_THAT(Mission().transform.Position(), IsNear(Vec3(500, 0, GateZ + 10), 0.01F));
    KillAll();
    SetHealthShare(0);
    EXPECT_EQ(std::pair(successes, failures), std::pair(1, 0));

    // The same two outcomes in reverse order. The counts go on from the first load, so the earlier
    // success stays at 1 and the failure joins it.
    Load(2, 40, 20, Type);
    ASSERT_TRUE(ReachMission());
    SetHealthShare(0);
    KillAll();
    EXPECT_EQ(std::pair(successes, failures), std::pair(1, 1));
}

TEST_F(SoldierGateTest, LootWalksThroughTheGearSetsAndThenDrawsOne) {
    const auto& gear = Use<SoldiersHolder>().SharedGear();
    // Works out the set from the first gear tile. A set is three items in a row in the shared
    // gear, so an item at index 0 to 2 belongs to set 0 and one at index 3 to set 1.
    const auto offeredSet = [&] {
        const auto& tile = gate->_popUpOffer->object.Require<SoldierTransitionOffer>()._gearTiles[0];
        return (std::ranges::find(gear, tile.text->GetText(), &SoldierItemData::ItemName) - gear.begin()) / 3;
    };
    Load(6);
    EXPECT_EQ(offeredSet(), 0);
    const int buttons = Save().LoadButtonResource();
    // Grants the reward directly, without a video. Exactly the first set may be unlocked by it,
    // which is why the item at index 3 is checked as well.
    gate->_popUpOffer->OnRewardGranted();
    EXPECT_TRUE(gear[0]->IsUnlocked && gear[2]->IsUnlocked && !gear[3]->IsUnlocked);
    EXPECT_THAT(Resources().TotalMoney(), testing::AllOf(testing::Ge(1000), testing::Lt(1200)));
    EXPECT_THAT(Save().LoadButtonResource() - buttons, testing::AnyOf(2, 3));
    // Which soldiers get cards is not fixed, so only the amounts are compared: two soldiers hold
    // 10 and the other seven hold none.
    std::multiset<int> cards;
    for (const SoldierType type : AllSoldierTypes) {
        cards.insert(Save().LoadSoldierCardAmount(type));
    }
    EXPECT_EQ(std::pair(cards.count(10), cards.count(0)), std::pair(2UL, 7UL));

    Load(6);
    EXPECT_EQ(offeredSet(), 1);

    // This many accepted offers lie past the fixed order, where sets are drawn at random. Twelve
    // loads must show more than three different sets, each a valid one.
    Use<SaveFile>().Save(SoldierTransitionOffer::AcceptedOfferIndex, 12);
    std::set<long> drawn;
    for (int i = 0; i < 12; ++i) {
        Load(6);
        drawn.insert(offeredSet());
    }
    EXPECT_GT(drawn.size(), 3U);
    EXPECT_LT(*drawn.rbegin(), SoldiersHolder::SharedGearSetCount);
}

TEST_F(SoldierGateTest, LootHasNoCardsWhileNoSoldierIsUnlocked) {
    Load(6);
    for (const SoldierType type : AllSoldierTypes) {
        // The levels are set to zero after the load, so the gate's own popup may have been filled
        // before that. A new one is built below to see the change.
        SoldierOf(type).soldierLevel = 0;
    }
    PopUpOffer& popup = Instantiate(BuildLootOffer);
    RunFrames(2);
    for (const auto& tile : popup.object.Require<SoldierTransitionOffer>()._cardTiles) {
        EXPECT_FALSE(tile.object->ActiveSelf());
    }
    popup.OnRewardGranted();
    // The money is still paid, so the loot is worth something without cards.
    EXPECT_GE(Resources().TotalMoney(), 1000);
    for (const SoldierType type : AllSoldierTypes) {
        EXPECT_EQ(Save().LoadSoldierCardAmount(type), 0);
    }
}

TEST_F(SoldierGateTest, WithNoWeaponInHandEvenALesserOneIsOffered) {
    Soldier& soldier = SoldierOf(Type);
    // At this level the third weapon is available. It is then unlocked but not equipped, and the
    // hand is emptied, so there is nothing to compare the offer with and the second weapon is
    // offered though a better one is owned.
    Save().SaveSoldierLevel(Type, soldier.weaponList[2]->AvailableLevel);
    Load(3);
    soldier.weaponList[2]->UnlockItem(true);
    soldier.SoldierInventory.Weapon.ItemData = nullptr;
    ASSERT_TRUE(ReachMission());
    EXPECT_EQ(State(), GameState::SoldierModWeaponPopup);
    EXPECT_EQ(WeaponOffer()._weaponName->GetText(), soldier.weaponList[1]->ItemName);
}

TEST_F(SoldierGateTest, TheBestLockedWeaponIsOfferedEveryThirdLevelAndFiredAtOnce) {
    const auto& weapons = SoldierOf(Type).weaponList;
    // Reports whether the offer is what stopped the mission from starting. Each call loads the
    // level anew, while the saved progress and the last offer's level carry over.
    const auto isOffered = [this](int level) {
        Load(level);
        return ReachMission() && !Mission().IsPlaying();
    };
    Save().SaveSoldierLevel(Type, weapons[2]->AvailableLevel);
    EXPECT_FALSE(isOffered(2));
    ASSERT_TRUE(isOffered(3));
    // There are no diamonds yet, so the gem button must be blocked.
    EXPECT_FALSE(WeaponOffer()._unlockWeaponWithGem->interactable);
    // Closing the offer starts the mission with the weapon already in hand.
    WeaponOffer()._closeButton->onClick();
    RunFrames(2);
    EXPECT_TRUE(Mission().IsPlaying() && SoldierOf(Type).IsItemEquipped(*weapons[0]));
    // The last offer was at level 3, so level 5 is too early and level 6 is the next one due.
    EXPECT_FALSE(isOffered(5));

    ASSERT_TRUE(isOffered(6));
    WeaponOffer()._unlockWeaponWithAd->onClick();
    WatchVideo();
    RunFrames(2);
    EXPECT_EQ(State(), GameState::SoldierMod);
    EXPECT_TRUE(SoldierOf(Type).IsItemEquipped(*weapons[2]));
    // The mission must hold the new weapon at once, not just the inventory.
    EXPECT_EQ(Data().EquippedWeapon, SoldierOf(Type).SoldierInventory.GetEquippedWeapon());

    // The one weapon still locked is worse than the one in hand.
    EXPECT_FALSE(isOffered(9));
    // A level without an offer leaves the stored level at 6. This is why level 9 can still make
    // one below, when the soldier's level allows a better weapon.
    EXPECT_EQ(Use<Preferences>().GetInt(SoldierTransitionWeaponOffer::LastOfferKey), 6);

    Save().SaveSoldierLevel(Type, weapons[3]->AvailableLevel);
    // The price plus 5, so the 5 left over prove that exactly the price was taken.
    Resources().IncreaseDiamond(weapons[3]->ItemCost + 5);
    ASSERT_TRUE(isOffered(9));
    WeaponOffer()._unlockWeaponWithGem->onClick();
    EXPECT_EQ(Save().LoadDiamondAmount(), 5);
    EXPECT_TRUE(Save().LoadItemUnlockStatus(Type, weapons[3]->ItemName));
}

TEST_F(SoldierGateTest, ItsOffersTakeATallScreensHeightAndKeepTheirButtonsWithinReach) {
    // Sizes are compared in canvas units, because pixels of screens with different resolutions say
    // nothing about each other.
    const auto units = [](float pixels) { return pixels / Canvas::ScaleFactor(); };
    const auto on = [](const Component& element) { return RectTransform::Of(element.object).ScreenRect(); };
    // The three sizes at rest are taken from the first shape in the list, and the shapes after it
    // are measured against them.
    std::optional<std::array<PopupShape, 2>> atRest;
    std::optional<float> weaponAtRest;
    std::optional<float> cardAtRest;
    for (const Vec2Int& shape : PhoneShapes) {
        SCOPED_TRACE(fmt::format("{}x{}", shape.x, shape.y));
        // The size is set before the popups are built, so they are laid out for it from the start.
        bw::Screen::SetSize(shape);
        Ref<SoldierTransitionWeaponOffer> offer;
        Ref<PopUpOffer> loot;
        LoadLevel([&](SceneObject& root) {
            offer = BuildWeaponOffer(root.AddChild("Offer"));
            loot = BuildLootOffer(root.AddChild("Loot"));
        });
        // Nothing opens this offer here, so its parts are switched on by hand. The loot has a
        // method for that.
        for (SceneObject* part : {&*offer->_offerCanvas, &offer->_dimButton->object, &offer->_offerParent->object}) {
            part->SetActive(true);
        }
        loot->ShowPanel();
        // A loot with soldiers' cards in it, whose tiles are otherwise hidden here.
        for (const SoldierTransitionOffer::Tile& card : loot->object.Get<SoldierTransitionOffer>()->_cardTiles) {
            card.object->SetActive(true);
        }
        RunSeconds(1);
        const std::array shapes{
            ShapeOf(offer->_offerParent->object.Require<RectTransform>(), *offer->_unlockWeaponWithAd),
            ShapeOf(loot->_panel->object.Require<RectTransform>(), *loot->_accept)};
        // Keeps the value that is already there, so the first shape is compared with itself.
        atRest = atRest.value_or(shapes);
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            SCOPED_TRACE(i == 0 ? "weapon" : "loot");
            ExpectFillsTheScreenAsAtRest(shapes.at(i), atRest->at(i));
        }

        // The weapon grows into its taller window and stays in it, clear of the power row under it.
        const Rect weapon = on(*offer->_weaponImage);
        const Rect window = RectTransform::Of(*offer->_weaponImage->object.Parent()->Parent()).ScreenRect();
        EXPECT_TRUE(window.Contains(weapon.min) && window.Contains(weapon.max));
        EXPECT_GE(window.min.y, on(*offer->_weaponPower).max.y);
        weaponAtRest = weaponAtRest.value_or(units(weapon.Size().y));
        // A screen of the reference height has no room to gain, and the one unit allows for
        // rounding. On taller ones the weapon must grow by at least 15 percent.
        if (units(bw::Screen::Size().y) > Canvas::ReferenceSize.y + 1) {
            EXPECT_GE(units(weapon.Size().y), *weaponAtRest * 1.15F) << "the weapon keeps its 9:16 size";
        }

        // The loot's cards and rewards grow into the added height too, in rows that stand between the gear and the
        // button, within the panel.
        const SoldierTransitionOffer& tiles = *loot->object.Get<SoldierTransitionOffer>();
        const Rect card = RectTransform::Of(*tiles._cardTiles.at(0).object).ScreenRect();
        cardAtRest = cardAtRest.value_or(units(card.Size().y));
        if (units(bw::Screen::Size().y) > Canvas::ReferenceSize.y + 1) {
            EXPECT_GE(units(card.Size().y), *cardAtRest * 1.1F) << "the loot's cards keep their 9:16 size";
        }
        const Rect panel = RectTransform::Of(loot->_panel->object).ScreenRect();
        const float gear = RectTransform::Of(*tiles._gearTiles.at(0).object).ScreenRect().min.y;
        // One element from each reward tile. The tile itself is the element's parent, whose
        // rectangle is checked.
        const std::array<const Component*, 4> rewards{&*tiles._cardTiles.at(0).image, &*tiles._cardTiles.at(1).image,
                                                      &*tiles._buttonImage, &*tiles._moneyAmountText};
        for (const Component* tile : rewards) {
            const Rect rect = RectTransform::Of(*tile->object.Parent()).ScreenRect();
            // Screen y grows upwards, so a tile's top must stay under the lower edge of the gear
            // and its bottom above the button.
            EXPECT_LE(rect.max.y, gear);
            EXPECT_GE(rect.min.y, on(*loot->_accept).max.y);
            EXPECT_TRUE(panel.Contains(rect.min) && panel.Contains(rect.max));
        }
    }
    // Puts the default size back, so that the last phone shape does not carry over into other
    // tests.
    bw::Screen::SetSize(bw::Screen::DefaultSize);
}

} // namespace
} // namespace bw
