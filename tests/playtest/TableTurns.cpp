/*
 * Plays the merge table as a person would and writes boards for games that start at a later level.
 * PlayTable makes one TableVisit, which follows the tutorial or else takes offers, merges,
 * arranges the grid and opens an area before it presses Play. Merging happens in the slots, while
 * the grid is filled by a search for the best arrangement. Every move drags or taps on the screen,
 * and the board is left to settle before the next one. What the visit wants to save up for stays
 * in SavingsGoal for others to ask.
 */
#include "playtest/TableTurns.h"

#include "content/merge/MergeTableData.h"
#include "content/merge/TableLayout.h"
#include "core/data/GameBalance.h"
#include "core/environment/CameraManager.h"
#include "core/resources/ResourceManager.h"
#include "core/save/SaveManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/SaveFile.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "merge/board/BlockMovement.h"
#include "merge/board/MergeController.h"
#include "merge/board/MergeSaveSystem.h"
#include "merge/board/MergeSocket.h"
#include "merge/board/PlacementNode.h"
#include "merge/board/UnlockableArea.h"
#include "merge/buying/MergeInventory.h"
#include "merge/buying/MergeUI.h"
#include "merge/offers/BulletPackOffer.h"
#include "merge/offers/MergeButtonUnlockOffer.h"
#include "merge/offers/MergeExtraSpace.h"
#include "merge/offers/MergeFreeButtonPackOffer.h"
#include "merge/offers/MergeParachuteOffer.h"
#include "merge/offers/OnObjectClickReceiver.h"
#include "merge/tutorial/MergeTutorialHandler.h"
#include "playtest/Player.h"

namespace bw {
namespace {

constexpr int FirstTableLevel = 3;
constexpr float DragSeconds = 0.2F;
constexpr float ReadingSeconds = 0.5F;
/// Far more than any table takes.
constexpr int MostMoves = 400;
/// However many buttons it has.
constexpr int MostFetches = 80;
/// How long it puzzles over fitting one more block.
constexpr int MostTries = 150;
constexpr int MostDetours = 4;
/// Money that is kept for the lobby while there is room on the grid.
constexpr int Savings = 2000;

/// The price of the area that the player is saving up for; 0 while the grid has room.
struct SavingsGoal final : Service {
    int price = 0;
};

using Blocks = std::vector<BulletButton*>;

MergeController& Board() {
    return *MergeController::Instance();
}

Vec2 OnScreen(Vec3 world) {
    return CameraManager::Instance()->MainCamera()->WorldToScreenPoint(world);
}

// Null for a block that lies on the grid, which callers use to tell the two places apart.
MergeSocket* SlotOf(const BulletButton& block) {
    return dynamic_cast<MergeSocket*>(BlockMovement::Of(block).Place());
}

void Lift(Player& player, const BulletButton& block) {
    player.Press(OnScreen(SlotOf(block) ? block.Center() : block.transform.Position() + Axis::Up));
}

// Works on its own copy, and equal levels keep the board's order, so the same board gives the same
// plan.
Blocks BestFirst(Blocks blocks) {
    std::ranges::stable_sort(blocks, std::greater(), &BulletButton::Level);
    return blocks;
}

/// Where each block goes on the grid.
using Arrangement = std::vector<std::pair<BulletButton*, Vec2Int>>;

/// Fits `blocks` from `next` on around the cells that are taken, each where it lies already if that works out.
bool Arrange(const Blocks& blocks, std::size_t next, const Footprint& taken, Arrangement& plan, int& patience) {
    // Searches by backtracking, one block per call. The plan is filled only on the way back from a
    // success, so it lists the last block first, and a failed search leaves it untouched.
    if (next == blocks.size()) {
        return true;
    }
    // The patience is shared by the whole search. When it runs out the answer is no, even if some
    // untried arrangement would have fitted.
    if (--patience < 0) {
        return false;
    }
    BulletButton* block = blocks[next];
    std::vector<Ref<PlacementNode>> anchors = Board().PlacementNodes();
    // The block's present cell is tried first, which saves needless moves. The list is a copy, so
    // the board's own order is kept.
    std::ranges::stable_partition(anchors,
                                  [&](const PlacementNode* cell) { return cell == BlockMovement::Of(*block).Place(); });
    for (const PlacementNode* anchor : anchors) {
        // A fresh copy for each anchor, so that a failed try leaves no cells behind.
        Footprint covered = taken;
        const bool fits = std::ranges::all_of(block->BlockDimension(), [&](Vec2Int offset) {
            const Vec2Int cell = covered.emplace_back(anchor->Coordinates + offset);
            // Compared with the cells taken before, not with covered, which already holds this
            // very cell. A cell off the grid has no node and rules the anchor out.
            return Board().GetPlaceableNode(cell) && std::ranges::count(taken, cell) == 0;
        });
        if (fits && Arrange(blocks, next + 1, covered, plan, patience)) {
            plan.emplace_back(block, anchor->Coordinates);
            return true;
        }
    }
    return false;
}

/// As many of the blocks as fit, the best first.
Arrangement BestArrangement() {
    Footprint locked;
    for (const PlacementNode* cell : Board().PlacementNodes()) {
        // Areas still to be opened sit on the grid like blocks, so their cells are taken from the
        // start.
        if (!cell->IsEmpty() && cell->CurrentBulletButton()->object.Get<UnlockableArea>()) {
            locked.push_back(cell->Coordinates);
        }
    }
    Blocks chosen;
    Arrangement best;
    for (BulletButton* block : BestFirst(Board().GetAllButtons())) {
        // A block that does not fit is dropped for good, but smaller ones after it still get their
        // try. Each try arranges all the chosen blocks anew, with its own patience, so earlier
        // ones may shift to make room.
        chosen.push_back(block);
        int patience = MostTries;
        if (Arrangement plan; Arrange(chosen, 0, locked, plan, patience)) {
            best = plan;
        } else {
            chosen.pop_back();
        }
    }
    return best;
}

bool IsCrowded() {
    return BestArrangement().size() < Board().GetAllButtons().size();
}

/// A merge that gives fewer bullets than its two blocks is only for making room.
bool IsWorthMerging(const BulletButton& block) {
    // Levels count from 1, so this index gives the block one level up. Two blocks of 10 merge
    // freely if the next gives 20; if it gives 15, they merge only on a crowded board. The costly
    // search for that runs last.
    return block.Level < Board().MaxLevel() &&
           (Use<MergeTableData>().blocks.at(block.Level).bullets >= 2 * block.ButtonValue || IsCrowded());
}

int PriceOfNextArea() {
    for (const UnlockableArea* area : Board()._unlockAreas) {
        // Only the first locked area that costs money counts, in the board's order, even if a
        // later one is cheaper; 0 when none is left.
        if (!area->IsUnlocked && area->_unlockType != UnlockableArea::UnlockType::Ads) {
            return area->_unlockCost;
        }
    }
    return 0;
}

/// One visit to the table. Each move returns whether there was anything to do.
class TableVisit {
public:
    explicit TableVisit(Player& player) : _player(player) {}

    void Play() {
        _player.Wait(ReadingSeconds);
        Settle();
        _player.Shot("table_start");
        if (const MergeTutorialHandler* tutorial = FindFirst<MergeTutorialHandler>()) {
            FollowTutorial(*tutorial);
        } else {
            TakeOffers();
            MergeAndArrange();
            OpenArea();
            // An opened area gives new room, so the merging and arranging are done again.
            MergeAndArrange();
            Use<SavingsGoal>().price = IsCrowded() ? PriceOfNextArea() : 0;
        }
        _player.Wait(ReadingSeconds);
        _player.Shot(fmt::format("table_level_{:02}", SaveManager::Instance()->LevelIndex()));
        _player.Tap(*_ui._playButton);
    }

private:
    void Repeat(const std::function<bool()>& move) {
        for (int moves = 0; move(); ++moves) {
            // Settles after each move that did something, so the next one sees a board at rest and
            // without popups.
            Settle();
            if (moves > MostMoves) {
                _player.Fail("the moves at the table lead nowhere");
            }
        }
    }

    void MergeAndArrange() {
        // The order matters: a merge comes before another block is fetched, and a slot is cleared
        // only when neither is possible.
        Repeat([this] { return Merge() || Fetch() || MakeRoom(); });
        // Made after the last merge, since it points at blocks that a merge could use up.
        _plan = BestArrangement();
        // With all slots full, the plan only gets going once some block has been put down out of turn.
        for (int detours = 0; detours < MostDetours; ++detours) {
            Repeat([this] { return Place(); });
            if (!PutDownAnywhere()) {
                break;
            }
        }
    }

    /// Answers the popups and sits out the flights.
    void Settle() {
        _player.Frame();
        SitOutFlights();
        if (const auto& offer = Board().object.Require<MergeButtonUnlockOffer>(); offer._popupPanel->ActiveSelf()) {
            Answer("table_offer_keep_it", *offer._keepItButton, *offer._noThanks);
        }
        if (_extraSlot._popupRoot->ActiveSelf()) {
            _player.WaitUntil("the extra slot's offer", [this] { return Player::CanTap(_extraSlot._acceptButton); });
            Answer("table_offer_extra_slot", *_extraSlot._acceptButton, *_extraSlot._declineButton);
        }
        // An answer may set off a flight of its own.
        SitOutFlights();
    }

    void SitOutFlights() {
        if (_ui._buttonsBlocker->ActiveSelf()) {
            // Ends at the reward's dimming or at the end of the flight, whichever comes first; the
            // second wait needs both to be over.
            _player.WaitUntil("the flight", [this] {
                return _ui._rewardDim->object.ActiveSelf() || !_ui._buttonsBlocker->ActiveSelf();
            });
            _player.Wait(0.4F);
            _player.Shot(Board()._mergeAreaUpgradedText->object.ActiveSelf() ? "table_sweep" : "table_flight");
            _player.WaitUntil("the end of the flight", [this] {
                return !_ui._buttonsBlocker->ActiveSelf() && !_ui._rewardDim->object.ActiveSelf();
            });
        }
    }

    void Answer(const std::string& shot, const Button& accept, const Button& decline) {
        _player.Wait(ReadingSeconds);
        _player.Shot(shot);
        if (_player.WantsVideos()) {
            _player.TryTap(&accept);
        }
        // Done as soon as the accept button can no longer be tapped, either because it was taken
        // or because the popup has gone. Otherwise the decline button is tried until it can be
        // tapped.
        _player.WaitUntil("a way to decline " + shot,
                          [&] { return !Player::CanTap(&accept) || _player.TryTap(&decline); });
    }

    void FollowTutorial(const MergeTutorialHandler& tutorial) {
        int step = 0;
        Repeat([&] {
            _player.Wait(ReadingSeconds);
            _player.Shot(fmt::format("table_tutorial_{}", ++step));
            // No blocker means that the tutorial has let go of the table, which ends the
            // repetition.
            if (!tutorial._blocker->ActiveSelf()) {
                return false;
            }
            if (const auto gesture = tutorial.ShownGesture()) {
                _player.Drag(OnScreen(gesture->from), OnScreen(gesture->to));
            } else {
                _player.Tap(Vec2(tutorial._handTransform->Position()));
            }
            return true;
        });
    }

    bool TapObject(const SceneObject& object) {
        // A hidden object, or one without a point that a touch would reach, is not tapped, and the
        // caller is told so.
        const std::optional<Vec2> pixel =
            object.ActiveInHierarchy() ? Use<PointerRouter>().FindTouchPoint(object) : std::nullopt;
        if (pixel) {
            _player.Tap(*pixel);
        }
        return pixel.has_value();
    }

    void TakeOffers() {
        if (!_player.WantsVideos()) {
            return;
        }
        if (const SceneObject& parachute = FindFirst<MergeParachuteOffer>()->_parachuteClick->object;
            parachute.ActiveSelf()) {
            _player.Wait(3);
            _player.Shot("table_offer_parachute");
            _player.Wait(2);
            _player.Shot("table_offer_parachute_landed");
            TapObject(parachute);
            Settle();
        }
        _player.TryTap(FindFirst<BulletPackOffer>()->_acceptButton);
    }

    /// Brings the highest pair together, by way of a free slot if both are on the grid.
    bool Merge() {
        Blocks blocks = Board().GetAllButtons();
        std::ranges::stable_sort(blocks, {}, &BulletButton::Level);
        // Walks from the top of the ascending list and compares neighbours: three blocks give the
        // pairs 1-2 and 0-1. With none or one the loop does not start.
        for (std::size_t i = blocks.size(); i-- > 1;) {
            const BulletButton& block = *blocks[i - 1];
            if (block.Level != blocks[i]->Level || !IsWorthMerging(block)) {
                continue;
            }
            // The pair meets where the upper one lies if that is a slot, else in a free slot;
            // without either, a lower pair may still do.
            if (const MergeSocket* slot = SlotOf(*blocks[i]) ? SlotOf(*blocks[i]) : Board().GetEmptyNode()) {
                // Kept before the drags, because the merge may change or remove the block.
                const int level = block.Level;
                if (slot->IsEmpty()) {
                    DragToSlot(_player, *blocks[i], *slot);
                }
                DragToSlot(_player, block, *slot);
                _player.Wait(0.1F);
                if (slot->CurrentBulletButton() && slot->CurrentBulletButton()->Level > level) {
                    _player.Shot("table_merge");
                }
                return true;
            }
        }
        return false;
    }

    /// Gets a block from the inventory or the buy button, with one free pack in a visit.
    bool Fetch() {
        // The count goes up only when a slot is free, and also when nothing is then found to
        // fetch.
        if (!Board().GetEmptyNode() || ++_fetches > MostFetches) {
            return false;
        }
        if (_player.TryTap(_inventoryButton) || _player.TryTap(_ui._buyButton)) {
            return true;
        }
        // Clears the wish as it reads it, so the free pack is asked for once in a visit.
        if (!std::exchange(_wantsFreePack, false)) {
            return false;
        }
        const MergeFreeButtonPackOffer& offer = *FindFirst<MergeFreeButtonPackOffer>();
        _player.Tap(*offer._openPanelButton);
        Answer("table_offer_free_pack", *offer._watchAdButton, *offer._closePanelButton);
        return true;
    }

    /// Frees a slot, when there is something to put in it.
    bool MakeRoom() {
        const bool hasMore = _wantsFreePack || Player::CanTap(_inventoryButton) || Player::CanTap(_ui._buyButton);
        // Once the fetches are used up there is nothing to clear a slot for, so this must stop as
        // well.
        return hasMore && _fetches < MostFetches && !Board().GetEmptyNode() && PutDownAnywhere();
    }

    /// Moves the best block that fits from its slot to the grid.
    bool PutDownAnywhere() {
        for (const BulletButton* block : BestFirst(Board().GetAllButtons())) {
            for (const PlacementNode* cell : Board().PlacementNodes()) {
                // Blocks already on the grid are passed over, so each success empties one slot.
                if (SlotOf(*block) && Board().IsPlaceable(*cell, block->BlockDimension())) {
                    DragToCell(_player, *block, cell->Coordinates);
                    return true;
                }
            }
        }
        return false;
    }

    void OpenArea() {
        // With 2500 in hand, a grid with room leaves 500 to spend, and a crowded one the whole
        // 2500.
        const int budget = ResourceManager::Instance()->TotalMoney() - (IsCrowded() ? 0 : Savings);
        for (const UnlockableArea* area : Board()._unlockAreas) {
            const bool isWanted = area->_unlockType == UnlockableArea::UnlockType::Ads ? _player.WantsVideos()
                                                                                       : area->_unlockCost <= budget;
            // The lock is read again after the tap, as a tap need not open the area. One opened
            // area ends the call.
            if (!area->IsUnlocked && isWanted && TapObject(area->object) && area->IsUnlocked) {
                _player.Wait(UnlockableArea::OpenDelay / 2);
                _player.Shot("table_area_opening");
                _player.Wait(UnlockableArea::OpenDelay);
                return;
            }
        }
    }

    /// Puts a block where the best arrangement has it, or takes one that is in the way to a slot.
    bool Place() {
        const auto isPlanned = [this](BulletButton* block) {
            // A block in a slot gives null here and so never counts as planned.
            const auto* cell = dynamic_cast<const PlacementNode*>(BlockMovement::Of(*block).Place());
            return cell && std::ranges::count(_plan, std::pair(block, cell->Coordinates)) > 0;
        };
        for (const auto& [block, anchor] : _plan) {
            // Goes only where the cells are free now, so blocks may have to wait for others to
            // move out.
            if (!isPlanned(block) && Board().IsPlaceable(*Board().GetPlaceableNode(anchor), block->BlockDimension())) {
                DragToCell(_player, *block, anchor);
                return true;
            }
        }
        Blocks placed = Board().GetPlacedButtons();
        // The lowest misplaced block gives way first. Blocks that the plan leaves out also end up
        // in a slot this way, and without a free slot nothing moves.
        std::ranges::stable_sort(placed, {}, &BulletButton::Level);
        for (BulletButton* block : placed) {
            if (const MergeSocket* slot = Board().GetEmptyNode(); slot && !isPlanned(block)) {
                DragToSlot(_player, *block, *slot);
                return true;
            }
        }
        return false;
    }

    // Declared first because _wantsFreePack is initialised from it. The members below look up the
    // board, so a visit can only be made while there is one.
    Player& _player;
    const MergeUI& _ui = *Board()._mergeUI;
    const Button* _inventoryButton = Board().object.Require<MergeInventory>()._inventoryButton;
    const MergeExtraSpace& _extraSlot = *FindFirst<MergeExtraSpace>();
    bool _wantsFreePack = _player.WantsVideos();
    int _fetches = 0;
    Arrangement _plan;
};

} // namespace

void DragToCell(Player& player, const BulletButton& block, Vec2Int anchor) {
    const Vec3 cell = Board().GetPlaceableNode(anchor)->transform.Position();
    Lift(player, block);
    // As a person does: most of the way, then a correction by eye.
    for (const float seconds : {DragSeconds, DragSeconds / 3}) {
        const Vec3 at = block.transform.Position();
        // The cell is taken at the block's own height, since the same spot at another height is
        // another pixel. The second pass measures again from where the block has got to.
        player.Glide(player.Finger() + OnScreen({cell.x, at.y, cell.z}) - OnScreen(at), seconds);
    }
    if (block.Level > 2) {
        player.Shot("table_drag");
    }
    player.Release();
}

void DragToSlot(Player& player, const BulletButton& block, const MergeSocket& slot) {
    Lift(player, block);
    player.Glide(OnScreen(slot.transform.Position()), DragSeconds);
    player.Release();
}

bool PlayTable(Player& player) {
    // The first time is claimed only when there is a board, so turns before that do not use it up.
    if (!MergeController::Instance() || !player.FirstTime("table")) {
        return false;
    }
    // Someone else may have pressed Play.
    if (const Transform& bar = *Board()._mergeUI->_buttonsParent; !bar.object.ActiveInHierarchy() || IsTweening(bar)) {
        return false;
    }
    TableVisit(player).Play();
    player.Wait(ReadingSeconds / 2);
    if (SaveManager::Instance()->LevelIndex() <= FirstTableLevel) {
        player.Wait(1);
        player.Shot("table_conveyor");
    }
    return true;
}

int SavingsForTheTable() {
    return Use<SavingsGoal>().price;
}

void SaveTypicalBoard(int level) {
    // Up to this level nothing is written, so the game starts with its own board.
    if (level <= FirstTableLevel) {
        return;
    }
    const GameBalance& balance = Use<GameBalance>();
    const int buysPerLevel = (balance.EndGameButtonRandomness.x + balance.EndGameButtonRandomness.y) / 2;
    // An average of 3 buys per level gives 1 + 3 * 3 = 10 at level 6.
    const int buys = 1 + (level - FirstTableLevel) * buysPerLevel;
    // Counted in blocks of level 1, of which the tutorial gives seven.
    int units = 7;
    for (int buy = 0; buy < buys; ++buy) {
        // Each upgrade doubles what a buy is worth: with a threshold of 10, buys 0 to 9 add 1
        // unit, 10 to 19 add 2, and so on up to the highest upgrade.
        units += 1 << std::min(buy / balance.ButtonUpgradeThreshold, balance.MaximumButtonUpgradeLevel - 1);
    }
    const int buyLevel = std::min(buys / balance.ButtonUpgradeThreshold + 1, balance.MaximumButtonUpgradeLevel);
    std::map<int, int> slots;
    for (int blockLevel = static_cast<int>(Use<MergeTableData>().blocks.size()); blockLevel > 0; --blockLevel) {
        const int worth = 1 << (blockLevel - 1);
        // Changes the units into as few blocks as possible, the highest first: 17 units make a
        // level 5 block for 16 and a level 1 block for the rest. Units are dropped when the slots
        // are full or only blocks below the buying level would be left.
        for (; units >= worth && std::ssize(slots) < TableLayout::SlotCount && blockLevel >= buyLevel; units -= worth) {
            slots.emplace(slots.size(), blockLevel);
        }
    }
    SaveFile& save = Use<SaveFile>();
    save.Save(MergeSaveSystem::MergeSocket, slots);
    save.Save(MergeSaveSystem::ButtonBuyCountDataKey, buys);
    // Every area, as a save made at the table holds them.
    std::map<int, bool> areas;
    for (int area = 0; area < std::ssize(Use<MergeTableData>().areas); ++area) {
        areas.emplace(area, false);
    }
    // The first area is open from level 7 and the third from level 19; the others stay locked.
    areas[0] = level > 6;
    areas[2] = level > 18;
    save.Save(MergeSaveSystem::UnlockableAreas, areas);
    SaveManager::Instance()->MergeTutorialCompleted();
}

} // namespace bw
