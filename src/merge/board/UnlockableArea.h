#pragma once

#include "engine/ui/PointerHandlers.h"
#include "merge/board/BulletButton.h"
#include "merge/board/PlaceableArea.h"

namespace bw {

class Text;

/// A part of the table that a blocker covers until a tap pays for it, with money or a video. It never locks again.
class UnlockableArea final : public Component, public PressHandler {
public:
    enum class UnlockType { Money, Ads };

    /// The blocker's anchor cell.
    Vec2Int LockStartCoordinate{0, 0};
    UnlockType _unlockType = UnlockType::Money;
    int _unlockCost = 0;
    Ref<Text> _costText;
    /// The icons of the price and of the video.
    Ref<SceneObject> _gemImage;
    Ref<SceneObject> _adsImage;
    /// The blocker, on this same object.
    Ref<BulletButton> _bulletButton;
    /// Optional: an area that costs a video once this one is open.
    Ref<UnlockableArea> _connectedUnlockArea;

    bool IsUnlocked = false;
    /// Its place in the board's list, and its key in the save file. The scene sets it, and so does a restore.
    int Index = 0;

    /// It has been paid for, and goes `OpenDelay` seconds from now.
    Event<> OnPaid;
    static constexpr float OpenDelay = 1.25F;

    const Footprint& BlockDimension() const { return _bulletButton->BlockDimension(); }
    /// Restores the area from the save, with the cell where its blocker lies while it is locked.
    void SetProperties(int index, PlaceableArea* pa, bool isUnlocked);
    void ChangeUnlockType(UnlockType unlockType);
    void UnlockArea();

private:
    void OnCreate() override { SetUnlockMethod(); }
    void OnEnable() override;
    void OnStart() override { UpdateCost(); }
    void OnPointerClick(const PointerEvent& event) override;
    void SetUnlockMethod();
    void UpdateCost();
    void SaveUnlockArea();
    void TaskOnAdButtonClick();
    Routine Open();

    Ref<PlaceableArea> _currentPlaceableArea;
};

} // namespace bw
