/*
 * Follows soldier items from the wardrobe in the lobby to the model, the save and the mission.
 * Most tests load the lobby, equip or preview through SoldierInventoryManager, and then read back
 * which children of the model are active or which names are saved. Item data is shared state that
 * outlives a scene, while models belong to the loaded scene.
 */
#include "core/equipment/BuySoldierItemButton.h"
#include "core/equipment/SingleSoldierInventoryCreator.h"
#include "core/equipment/SoldierInventoryManager.h"
#include "core/soldiers/DataTransferObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "support/GameTest.h"

namespace bw {
namespace {

using enum SoldierType;
using testing::ElementsAre;

/// The names of the active children.
std::vector<std::string> Shown(const Transform& root) {
    std::vector<std::string> names;
    for (const Transform* child : root.Children()) {
        if (child->object.ActiveSelf()) {
            names.push_back(child->object.name);
        }
    }
    return names;
}

// Wardrobe and Model look their objects up on each call, so they stay valid after another load.
// The references to the soldier and its items are bound once and are used across loads. The items
// are fetched with at, which throws if the data no longer has the name.
class EquipmentTest : public GameTest {
protected:
    static SoldierInventoryManager& Wardrobe() { return *SoldierInventoryManager::Instance(); }
    static SoldierItemController& Model() { return Wardrobe().GetSoldierItemController(Sniper); }

    Soldier& sniper = SoldierOf(Sniper);
    SoldierItemData& helm = *sniper.SoldierItems.at("Knight Helm");
    SoldierItemData& plate = *sniper.SoldierItems.at("Knight Plate");
};

TEST_F(EquipmentTest, WhatIsWornInTheLobbyIsWornInTheMission) {
    LoadLobby();
    const int& changes = Count(sniper.SoldierInventory.OnEquippedItemChanged);
    Wardrobe().CreateAndEquipItem(sniper, helm, true);
    Wardrobe().CreateAndEquipItem(sniper, *sniper.weaponList[2], true);
    // The last argument decides whether the choice lasts: this plate is put on with false and is
    // missing in the mission, where the body is "standard" again. It still raises the change
    // event, hence three changes.
    Wardrobe().CreateAndEquipItem(sniper, plate, false);
    RunFrames();
    EXPECT_EQ(changes, 3);
    EXPECT_THAT(Shown(*Model()._headsRoot), ElementsAre("knight"));
    // The second weapon takes the place of the starting one instead of joining it.
    EXPECT_EQ(Model()._rightHand->ChildCount(), 1);

    LoadLevel();
    SingleSoldierInventoryCreator& creator = *SingleSoldierInventoryCreator::Instance();
    Transform& character = creator.GetCharacter(Sniper);
    const auto& model = character.object.Require<SoldierItemController>();
    EXPECT_THAT(Shown(*model._headsRoot), ElementsAre("knight"));
    EXPECT_THAT(Shown(*model._bodiesRoot), ElementsAre("standard"));
    EXPECT_TRUE(sniper.IsItemEquipped(*sniper.weaponList[2]));
    EXPECT_TRUE(sniper.SoldierInventory.GetEquippedWeapon()->transform.IsUnder(*model._rightHand));
    // The mission has a single character, so asking for another soldier afterwards returns the one
    // already made.
    EXPECT_EQ(&creator.GetCharacter(Tank), &character);
}

TEST_F(EquipmentTest, PreviewsLeaveNothingBehind) {
    LoadLobby();
    // A foreign child under the body root, which neither a preview nor its undoing may hide or
    // remove.
    Model()._bodiesRoot->object.AddChild("badge").Add<SoldierItemDoNothing>();
    const std::vector<std::string> worn = sniper.SoldierInventory.GetAllEquippedItemNames();
    // Counted after the badge is added, so that the badge cannot account for a difference later.
    const std::size_t itemCount = FindAll<SoldierItem>(true).size();
    const Ref<Transform> weapon = Model().SoldierWeapon;

    // Two weapons in a row check that a preview replaces the one before it. The plate then joins
    // the weapon, as it belongs to another root.
    for (const SoldierItemData* item : {sniper.weaponList[1], sniper.weaponList[2], &plate}) {
        Wardrobe().CreateAndPreviewItem(sniper, *item);
    }
    RunFrames();
    EXPECT_THAT(Shown(*Model()._bodiesRoot), ElementsAre("knight", "badge"));
    EXPECT_THAT(Shown(*Model()._rightHand), ElementsAre("sniper_3"));

    // Asking for the character is what ends the previews and brings the worn items back.
    Wardrobe().GetCharacter(Sniper);
    RunFrames();
    EXPECT_THAT(Shown(*Model()._bodiesRoot), ElementsAre("standard", "badge"));
    EXPECT_THAT(Shown(*Model()._rightHand), ElementsAre("sniper_1"));
    // The worn weapon must be the very same object, not a new copy of it. The item count then
    // shows that no previewed object was left behind.
    EXPECT_EQ(Model().SoldierWeapon.Get(), weapon.Get());
    EXPECT_EQ(FindAll<SoldierItem>(true).size(), itemCount);
    EXPECT_EQ(Save().LoadEquippedSoldierItem(Sniper), worn);
}

TEST_F(EquipmentTest, StartingItemsAreWornOnlyWhenTheSaveNamesNothing) {
    LoadLobby();
    const std::string& starter = sniper.weaponList[0]->ItemName;
    // The saved list has a fixed order: weapon, headgear, uniform, boots. An empty string keeps
    // the place of an empty slot.
    EXPECT_THAT(Save().LoadEquippedSoldierItem(Sniper),
                ElementsAre(starter, "Field Headgear", "Field Uniform", "Field Boots"));

    Save().SaveEquippedSoldierItem(Sniper, {"", "Knight Helm", "", "Field Boots"});
    // The saved names are read when the lobby loads, and the corrected list is written back.
    LoadLobby();
    EXPECT_THAT(Save().LoadEquippedSoldierItem(Sniper), ElementsAre(starter, "Knight Helm", "", "Field Boots"))
        << "an empty hand gets the starting weapon, empty gear slots stay empty";

    // An unknown weapon name is treated like an empty hand, but it also leaves a warning with the
    // name in it.
    Save().SaveEquippedSoldierItem(Sniper, {"Banana", "Knight Helm", "", ""});
    LoadLobby();
    EXPECT_THAT(Save().LoadEquippedSoldierItem(Sniper), ElementsAre(starter, "Knight Helm", "", ""));
    EXPECT_THAT(log.warnings, ElementsAre(testing::HasSubstr("Banana")));
}

TEST_F(EquipmentTest, SharedGearStaysUnlockedForEveryoneWhateverTheRosterOrder) {
    // The two unlocks are made through different soldiers and different calls. Wherever those
    // soldiers stand in the roster, loading the others must not lock the item again.
    helm.UnlockDirect(GiantKiller);
    SoldierOf(Tank).SoldierItems.at("Knight Plate")->UnlockItem(true);
    EXPECT_TRUE(plate.IsUnlocked);

    std::ranges::reverse(DataTransferObject::Instance()->soldiers);
    LoadLobby();
    for (const Soldier* soldier : DataTransferObject::Instance()->soldiers) {
        EXPECT_TRUE(soldier->SoldierItems.at("Knight Helm")->IsUnlocked);
        EXPECT_TRUE(soldier->SoldierItems.at("Knight Plate")->IsUnlocked);
        // A piece nobody unlocked, which shows that loading does not simply unlock the whole set.
        EXPECT_FALSE(soldier->SoldierItems.at("Knight Greaves")->IsUnlocked);
    }
}

TEST_F(EquipmentTest, SharedGearIsAvailableByEachSoldiersOwnLevel) {
    // Reaching the required level exactly is enough. Unlike the unlock, it counts for this soldier
    // alone, so the Tank's entry for the same helm stays unavailable.
    Save().SaveSoldierLevel(Sniper, helm.AvailableLevel);
    LoadLobby();
    EXPECT_TRUE(helm.IsAvailable);
    EXPECT_FALSE(SoldierOf(Tank).SoldierItems.at("Knight Helm")->IsAvailable);
}

TEST_F(EquipmentTest, AnItemButtonWearsTheItemItWasLastGiven) {
    LoadLobby();
    SceneObject& tile = NewObject();
    const auto& image = tile.Add<UiImage>();
    const auto& button = tile.Add<Button>();
    auto& itemButton = tile.Add<BuySoldierItemButton>();
    itemButton.SetButtonProperties(sniper, helm, Wardrobe());
    // The second call has to replace the click action as well as the picture. If the first action
    // remained, the click would put on the helm too, and the second name below would no longer be
    // "Field Headgear".
    itemButton.SetButtonProperties(sniper, plate, Wardrobe());
    button.onClick();
    EXPECT_EQ(image.sprite, plate.ButtonSprite);
    EXPECT_THAT(Save().LoadEquippedSoldierItem(Sniper),
                ElementsAre(testing::_, "Field Headgear", "Knight Plate", testing::_));
}

TEST_F(EquipmentTest, EveryItemOfEverySoldierCanBeWorn) {
    LoadLobby();
    for (Soldier* soldier : DataTransferObject::Instance()->soldiers) {
        SoldierItemController& model = Wardrobe().GetSoldierItemController(soldier->soldierType);
        for (const auto& [name, item] : soldier->SoldierItems) {
            Wardrobe().CreateAndEquipItem(*soldier, *item, false);
            EXPECT_TRUE(item->ButtonSprite) << name;
            // Items without a root of their own are weapons, which are checked through the
            // equipped weapon instead.
            if (const Transform* root = model.GetRootByType(item->SoldierItemType)) {
                // Items are worn one after another without undressing, so exactly one active piece
                // shows that the previous one was taken off.
                EXPECT_EQ(Shown(*root).size(), 1) << name;
            } else {
                EXPECT_TRUE(soldier->SoldierInventory.GetEquippedWeapon()->MuzzleParticle.Get()) << name;
                // WarHawk's weapon needs at least two children, the others' at least one.
                EXPECT_GE(model.SoldierWeapon->ChildCount(), soldier->soldierType == WarHawk ? 2 : 1) << name;
            }
        }
    }
}

} // namespace

} // namespace bw
