#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <functional>

namespace bw {

class BulletButton;
class Button;
class Text;
class UiImage;

/// Where pictures of blocks fly to, and what happens on the way. Any action may be empty.
struct RewardFlight {
    Ref<Transform> targetTransform;
    std::function<void()> onStart;
    /// One for each picture, in the order of arrival.
    std::vector<std::function<void()>> onItemArrived;
    std::function<void()> onCompleted;
};

/// The merge screen's buy and Play buttons, and the flights that carry rewards into its buttons. Flights may overlap;
/// the screen is dimmed and the buttons are covered until the last one ends.
class MergeUI final : public Component {
public:
    Ref<Button> _buyButton;
    Ref<Button> _playButton;
    /// The merge buttons owned.
    Ref<Text> _buttonCost;
    /// The bar of buttons, which slides away on Play.
    Ref<Transform> _buttonsParent;
    /// Stands in for the buy button while no merge button is left.
    Ref<SceneObject> _buttonBundleOfferButton;
    /// The progress to the next buy level.
    Ref<Text> _upgradeText;
    Ref<UiImage> _buyButtonImage;
    Ref<UiImage> _freeBulletPackImage;

    Ref<UiImage> _rewardDim;
    std::vector<Ref<UiImage>> _rewardImages;
    /// A block flight's pictures are made beside the `_rewardImages`.
    Template<UiImage> _rewardImagePrefab;
    Ref<SceneObject> _buttonsBlocker;

    void UpdateButtonResource();
    /// Also starts the sweep, the first time and whenever the buy level has risen.
    void UpdateBuyButtonProperties();
    void DisablePanel();
    /// These two nest.
    void DisableButtons();
    void EnableButtons();

    /// Shows the sprites in the middle of the screen, then flies them; at most as many as there are `_rewardImages`.
    void RewardItem(std::vector<SpritePtr> rewardSprites, RewardFlight flight);
    /// Turns the blocks into pictures where they lie, then flies those.
    void RewardItemFromWorld(const std::vector<Ref<BulletButton>>& rewardedButtons, RewardFlight flight);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { UpdateBuyButtonProperties(); }
    void CheckBuyButtonActiveCondition();
    void Buy();
    void Play();

    Routine FlySprites(std::vector<SpritePtr> sprites, RewardFlight flight);
    Routine FlyBlockPictures(std::vector<Ref<UiImage>> images, RewardFlight flight);
    void BeginFlight(const RewardFlight& flight);
    void SendToTarget(UiImage& image, const RewardFlight& flight, std::size_t index);
    Routine EndFlight(std::function<void()> onCompleted);

    /// The buy level last shown.
    int _lastUpdatedSpriteIndex = 0;
    int _runningFlights = 0;
    int _buttonLocks = 0;
};

} // namespace bw
