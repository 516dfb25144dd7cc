#pragma once

#include "engine/scene/Component.h"
#include "meta/chests/ChestReward.h"

namespace bw {

class BottomMenuUI;
class Button;
class CanvasGroup;
class ChestRewardView;
class GridLayout;
class ParticleSystem;
class ResourceScreenUI;
class ScreenUI;
class Text;
class UiImage;

/// Opens a chest over the whole lobby, offers to double it for a video, and goes back to the screen it came from.
/// Rewards are granted before they are shown, so leaving the game half-way loses nothing.
class ChestOpeningScreen final : public Component {
public:
    Ref<ResourceScreenUI> _resourceScreenUI;
    Ref<BottomMenuUI> _bottomMenuUI;
    /// Where the model is put, and where on the screen the tiles fly out of it.
    Ref<Transform> _chestStage;
    Ref<Transform> _chestOpeningPosition;
    Ref<Text> _chestNameText;
    Ref<ParticleSystem> _chestGlowParticle;
    /// The background pattern, and its speed in tiles per second.
    Ref<UiImage> _img;
    Vec2 _xy;
    Ref<GridLayout> _chestItemsParent;
    Ref<Text> _pressToContinueText;
    Ref<Button> _pressToContinueButton;
    Template<ChestRewardView> _resourceTile, _soldierCardTile, _itemTile;
    SpritePtr _gemSprite, _moneySprite, _buttonSprite, _starSprite;
    Ref<SceneObject> _doubleRewards;
    Ref<Transform> _doubleRewardsPanel;
    Ref<Button> _acceptDoubleRewardButton;
    Ref<Button> _declineDoubleRewardButton;
    Ref<CanvasGroup> _declineButtonGroup;

    /// `onComplete`, which may be empty, belongs to `screenComesFrom` and runs once that is open again.
    void OpenScreen(ScreenUI& screenComesFrom, const ChestReward& chestRewards,
                    std::function<void()> onComplete = nullptr);

private:
    void OnCreate() override;
    void Update() override;

    void ResetChestScene();
    static void SaveRewards(const std::vector<ChestRewardData>& rewards);
    Routine ChestSequence();
    Routine Burst();
    std::vector<Ref<Transform>> CreateRewards(const std::vector<ChestRewardData>& rewards);
    Routine AnimateCards(std::vector<Ref<Transform>> tiles);
    void ShowDoubleRewardsPopup();
    void AcceptDoubleRewardButton();
    void GainDoubleRewards();
    void Continue();
    SpritePtr GetItemSpriteByType(const ChestRewardData& reward) const;
    const Template<ChestRewardView>& GetItemPrefabByType(ChestItemType type) const;

    std::vector<ChestRewardData> _rewards;
    Ref<ScreenUI> _screenComesFrom;
    std::function<void()> _onComplete;
    Ref<ClipPlayer> _spawnedChest;
    bool _isDoubleRewardAccepted = false;
    bool _isDoubleRewardResponded = false;
};

} // namespace bw
