#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace bw {

class BottomMenuUI;
class Button;
class Text;
class UiImage;

/// The lobby's bonus levels. Each is announced once, at its level; from then on the widget offers the current one
/// for a video, and winning it moves on to the next.
class GameEventsUI final : public Component {
public:
    struct GameEventMap {
        SpritePtr miniSprite;
        SpritePtr bigSprite;
        int unlockLevel = 1;
        std::string mainText;
        std::string additionalText;
    };

    /// At least one.
    std::vector<GameEventMap> gameEventMaps;
    Ref<SceneObject> eventPanel;
    Ref<UiImage> eventImgBig, eventImgMini;
    Ref<Text> miniUnlockAtLabel;
    /// These and the lock show while the current event is still to come.
    std::vector<Ref<Text>> miniTexts;
    Ref<SceneObject> lockIcon;
    Ref<Button> miniButton;
    Ref<Text> mainLabel, additionalLabel;
    Ref<Button> playButton, noButton;
    Ref<BottomMenuUI> bottomMenu;
    Ref<SceneObject> playIcon;

    /// The event that the widget shows: the one after the bonus levels won so far.
    const GameEventMap& NextEvent() const;

private:
    void OnStart() override;

    void LoadEventsShownData();
    void AnnounceNewEvents();
    void ShowWidget();
    void ShowPanel(const GameEventMap& event);
    void OpenPopUp();
    void TaskOnPlayButton();
    void TaskOnNoButton();
    void TaskOnRVGranted();

    int currentEventIndex = 0;
    /// Which events have been announced; one entry for each.
    std::vector<bool> eventMapsShownStatus;
};

} // namespace bw
