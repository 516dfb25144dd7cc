#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/UiImage.h"

namespace bw {

/// One marker of the strip that shows how far a soldier's maps have been played. The HUD hides that strip during play.
class ProgressionImageView final : public Component {
public:
    enum class ViewType { Previous, Current, Next, Boss };

    Ref<UiImage> _mainImage;
    SpritePtr _nextLevelSprite;
    Ref<SceneObject> _bossIcon;
    Color _completedColor;
    Color _currentColor;
    Color _nextColor;

    void SetViewType(ViewType type) {
        if (type == ViewType::Previous) {
            _mainImage->color = _completedColor;
        } else if (type == ViewType::Current) {
            _mainImage->color = _currentColor;
            TweenScale(transform, PulseScale, PulseSeconds).SetEase(Ease::Linear).SetLoops(LoopForever, LoopType::Yoyo);
        } else {
            ChangeSprite(_nextLevelSprite);
            _mainImage->color = _nextColor;
        }
        if (type == ViewType::Boss) {
            _bossIcon->SetActive(true);
        }
    }
    void ChangeSprite(SpritePtr sprite) { _mainImage->sprite = std::move(sprite); }

private:
    static constexpr float PulseScale = 1.2F;
    static constexpr float PulseSeconds = 0.4F;
};

} // namespace bw
