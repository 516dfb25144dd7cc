/*
 * Gives tests a level with a merge table and short ways to load it, touch it and read it.
 * LoadTable writes blocks into the save file and then builds the level, so the board is set up by
 * the game's own loading. Touches are pushed into the pointer and played out by running frames.
 * Results can be read from the live board or from the save file, which differ until the game
 * saves. The board helpers need a loaded table, because they dereference its instances.
 */
#pragma once

#include "content/merge/MergeTable.h"
#include "content/run/Formation.h"
#include "core/environment/CameraManager.h"
#include "core/resources/ResourceData.h"
#include "engine/platform/Pointer.h"
#include "engine/render/Camera.h"
#include "engine/storage/SaveFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Text.h"
#include "merge/board/BlockMovement.h"
#include "merge/board/MergeController.h"
#include "merge/board/MergeSaveSystem.h"
#include "merge/board/MergeSocket.h"
#include "merge/board/PlacementNode.h"
#include "merge/buying/MergeUI.h"
#include "support/GameTest.h"

namespace bw {

using SlotLevels = std::map<int, int>;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// A level with the real table and a formation, after the tutorial. Cells (2, 0) to (4, 2) are free of locked areas.
class TableTest : public GameTest {
protected:
    TableTest() {
        SetLevel(3);
        Save().MergeTutorialCompleted();
    }

    /// Loads the level from whatever is saved.
    void Reload() {
        LoadLevel([](SceneObject& root) {
            BuildFormation(root);
            root.Add<MergeSaveSystem>();
            BuildMergeTable(root);
        });
    }
    void LoadTable(const CellLevels& cells = {}, const SlotLevels& slots = {}) {
        // Both entries are written before the level is built, since it reads its blocks from them.
        // With the defaults they become empty, while areas and inventory in the save stay as a
        // test left them.
        Use<SaveFile>().Save(MergeSaveSystem::PlaceableNode, cells);
        Use<SaveFile>().Save(MergeSaveSystem::MergeSocket, slots);
        Reload();
    }

    static MergeController& Board() { return *MergeController::Instance(); }
    static MergeUI& Buttons() { return *Board()._mergeUI; }
    static BulletButton* OnCell(int x, int y) { return Board().GetPlaceableNode({x, y})->CurrentBulletButton(); }
    static MergeSocket& Slot(int index) { return *Board()._mergeSockets.at(index); }
    /// 0 for an empty slot.
    static int LevelIn(int slot) { return Slot(slot).IsEmpty() ? 0 : Slot(slot).CurrentBulletButton()->Level; }
    /// From the bottom up.
    static std::vector<int>& Inventory() { return MergeSaveSystem::Instance()->InventoryButtonLevels; }

    static CellLevels SavedCells() { return Use<SaveFile>().Load<CellLevels>(MergeSaveSystem::PlaceableNode); }
    static SlotLevels SavedSlots() { return Use<SaveFile>().Load<SlotLevels>(MergeSaveSystem::MergeSocket); }
    // In the order of the file, which is the reverse of Inventory: {3, 5, 2} there is {2, 5, 3}
    // here.
    static std::vector<int> SavedInventory() {
        return Use<SaveFile>().Load<std::vector<int>>(MergeSaveSystem::InventoryButtonDataKey);
    }

    /// Saves in every frame for that long, and expects these blocks each time, wherever they are.
    void ExpectEverySaveToHold(const std::vector<int>& levels, float seconds) {
        for (float time = 0; time < seconds; time += FrameTime) {
            SaveSystemEvents::MergeSavableAction();
            // Pools inventory, cells and slots. A block on its way from one to another must be in
            // exactly one of them: if it is in none the list is too short, if it is in two the
            // list is too long.
            std::vector<int> saved = SavedInventory();
            std::ranges::transform(SavedCells(), std::back_inserter(saved), &CellLevels::value_type::second);
            std::ranges::transform(SavedSlots(), std::back_inserter(saved), &SlotLevels::value_type::second);
            // A failure ends this method at the first bad frame, but the calling test goes on.
            ASSERT_THAT(saved, testing::UnorderedElementsAreArray(levels)) << "after " << time << " s";
            RunFrames();
        }
    }

    // Depends on the current camera and screen, so ask again after a reload or a change of size.
    static Vec2 PixelOf(Vec3 world) { return CameraManager::Instance()->MainCamera()->WorldToScreenPoint(world); }
    /// The top of a block on that cell.
    static Vec2 CellPixel(int x, int y) {
        return PixelOf(Board().GetPlaceableNode({x, y})->transform.Position() + Axis::Up);
    }
    static Vec2 SlotPixel(int index) { return PixelOf(Slot(index).transform.Position()); }

    void Touch(Pointer::Action action, Vec2 pixel) {
        // The frames run after each push let the game handle a press before the move or release
        // that follows it.
        Use<Pointer>().Push(action, pixel);
        RunFrames();
    }
    void Carry(Vec2 from, Vec2 to) {
        Touch(Pointer::Action::Press, from);
        Touch(Pointer::Action::Move, to);
    }
    // Lets go where the pointer already is, so the release itself moves nothing.
    void Release() { Touch(Pointer::Action::Release, Use<Pointer>().Position()); }
    void Drag(Vec2 from, Vec2 to) {
        Carry(from, to);
        Release();
    }
    /// False when no touch can reach it.
    bool Tap(const Component& target) {
        const auto pixel = Use<PointerRouter>().FindTouchPoint(target.object);
        if (pixel) {
            // Press, move and release on one pixel, so nothing is dragged away.
            Drag(*pixel, *pixel);
        }
        return pixel.has_value();
    }
};

} // namespace bw
