#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace bw {

class Button;
class Text;
class UiImage;

/// One weapon on the year strip.
struct WeaponTile final : Component {
    Ref<UiImage> age;
    Ref<UiImage> weapon;
    /// The line on to the next tile.
    Ref<SceneObject> link;
    Ref<Text> year;
};

/// The screen side of the level end, beside the LevelEndController: the strip of weapons that slides as the year
/// grows, the video buttons for more guns, and the notice of a gift. The strip and the buttons rest at their parents'
/// origins.
class LevelEndCanvasController final : public Component {
public:
    Ref<SceneObject> _progressionIndicatorParent;
    Template<WeaponTile> _weaponImagePrefab;
    /// The row of tiles.
    Ref<Transform> _weaponImagesParent;
    float _offsetBetweenWeapons = 0;
    Ref<Text> _yearText;
    Ref<Button> _doubleGunButton;
    Ref<Button> _levelEndCannonButton;
    Ref<Button> _tripleGunButton;
    Template<> _bulletSpritePrefab;
    Ref<Transform> _bulletsParent;
    /// Pulses when an icon arrives.
    Ref<Transform> _bulletPulsateParent;
    /// An icon passes the second and ends on the first.
    std::array<Ref<Transform>, 2> _bulletPathPoints;
    Ref<UiImage> _giftImage;
    /// Carries a canvas group.
    Ref<SceneObject> _giftParent;
    SpritePtr _moneySprite;
    Ref<Text> _giftText;

    /// Fills the strip with a tile for every weapon.
    void SetProperties(int startYear, int yearsBetweenWeapons);
    /// Paints ahead what the panel will show from that year to the one that the loading will reach: its offer buttons
    /// and the weapons about the first, then those that the strip brings in as it moves on.
    void ExpectPanel(int currentYear, int reachedYear) const;
    /// Brings in the strip and the buttons that the level allows.
    void ShowPanel(int currentYear);
    /// The buttons stay.
    void HidePanel();
    /// Slides the strip.
    void SetYear(int targetYear, float animTime);
    void UpdateYearText(int targetYear);
    /// Punches the tile that is nearest to the year counter.
    void PulsateNearest();
    /// Flies a bullet icon from that place in the world to the strip.
    void CollectBullet(Vec3 worldPos);
    /// Pays and shows a gift platform's gift: money or, in a level with a merge table, perhaps a merge button.
    void SetAndGiveOffer();

    /// The double gun's button.
    void TaskOnAdButtonClick();
    void TaskOnRVGranted();
    void TaskOnLevelEndCannonClick();
    void TaskOnTripleGunClick();
    /// These two are for good.
    void HideDoubleGunButton();
    void HideCannonButton();
    void HideTripleGunButton();
    void ShowTripleGunButton();

private:
    /// The offer buttons that the panel brings in, as the level and the offers taken allow.
    std::vector<Button*> PanelButtons() const;
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void ShowGift(SpritePtr picture, std::string_view text);

    std::vector<Ref<WeaponTile>> _spawnedGunSprites;
    int _startYear = 0;
    /// The year that a tile after the last would have.
    int _endYear = 0;
    bool _isDoubleGunButtonHidden = false;
    bool _isCannonButtonHidden = false;
    RoutineHandle _giftTimer;
};

} // namespace bw
