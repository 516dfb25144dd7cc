/*
 * Runs the bonus level panel and the small widget that reopens it. At start it derives the current
 * event from the bonus levels won, loads which events were announced, opens the panel for a new
 * one and then sets up the widget. The play button offers a video with TaskOnRVGranted as its
 * callback, which opens the level of currentEventIndex. That index is set only at start.
 */
#include "meta/events/GameEventsUI.h"

#include "core/ads/AdManager.h"
#include "core/ads/AdPlacement.h"
#include "core/flow/GameManager.h"
#include "core/levels/LevelManager.h"
#include "core/save/SaveManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "meta/shell/BottomMenuUI.h"

namespace bw {
namespace {

/// How long the tab bar stays after an event has been announced.
constexpr float TabBarDelay = 0.3F;

} // namespace

const GameEventsUI::GameEventMap& GameEventsUI::NextEvent() const {
    // The events come round again: with 3 of them and 4 wins, 4 % 3 gives index 1, the second. An
    // empty list would divide by zero.
    return gameEventMaps[GameManager::BonusLevelsWon() % gameEventMaps.size()];
}

void GameEventsUI::OnStart() {
    // NextEvent returns a reference into the vector, so the distance from its first element is the
    // index.
    currentEventIndex = static_cast<int>(&NextEvent() - gameEventMaps.data());
    miniButton->onClick.Subscribe(this, &GameEventsUI::OpenPopUp);
    playButton->onClick.Subscribe(this, &GameEventsUI::TaskOnPlayButton);
    noButton->onClick.Subscribe(this, &GameEventsUI::TaskOnNoButton);
    LoadEventsShownData();
    AnnounceNewEvents();
    // Has to come last, since announcing an event puts that event's picture on the widget and
    // switches the play icon on.
    ShowWidget();
}

void GameEventsUI::LoadEventsShownData() {
    eventMapsShownStatus = SaveManager::Instance()->GetGameEventShownStatus();
    // Events without a stored entry get false and so count as not yet announced.
    eventMapsShownStatus.resize(gameEventMaps.size());
}

void GameEventsUI::AnnounceNewEvents() {
    SaveManager& save = *SaveManager::Instance();
    for (std::size_t i = 0; i < gameEventMaps.size(); ++i) {
        // The level has to match exactly: an event for level 5 is announced at 5, but not at 6.
        if (gameEventMaps[i].unlockLevel != save.LevelIndex() || eventMapsShownStatus[i]) {
            continue;
        }
        ShowPanel(gameEventMaps[i]);
        playIcon->SetActive(true);
        eventMapsShownStatus[i] = true;
        save.SaveGameEventShownStatus(eventMapsShownStatus);
        DelayedCall(this, TabBarDelay, [this] {
            // The panel may have been closed during the delay, which brings the tab bar back;
            // hiding it then would leave the lobby without it.
            if (eventPanel->ActiveInHierarchy()) {
                bottomMenu->Hide();
            }
        });
    }
}

void GameEventsUI::ShowWidget() {
    const GameEventMap& event = gameEventMaps[currentEventIndex];
    const bool isLocked = SaveManager::Instance()->LevelIndex() < event.unlockLevel;
    miniButton->SetEnabled(!isLocked);
    playIcon->SetActive(!isLocked);
    lockIcon->SetActive(isLocked);
    for (const Text* text : miniTexts) {
        text->object.SetActive(isLocked);
    }
    eventImgMini->sprite = event.miniSprite;
    miniUnlockAtLabel->SetNumber(event.unlockLevel);
}

void GameEventsUI::ShowPanel(const GameEventMap& event) {
    eventImgBig->sprite = event.bigSprite;
    eventImgMini->sprite = event.miniSprite;
    mainLabel->SetText(event.mainText);
    additionalLabel->SetText(event.additionalText);
    eventPanel->SetActive(true);
}

void GameEventsUI::OpenPopUp() {
    ShowPanel(gameEventMaps[currentEventIndex]);
    bottomMenu->Hide();
}

void GameEventsUI::TaskOnPlayButton() {
    OfferVideo(this, &GameEventsUI::TaskOnRVGranted, AdPlacement::BonusLevel);
}

void GameEventsUI::TaskOnNoButton() {
    bottomMenu->Reveal();
    eventPanel->SetActive(false);
}

void GameEventsUI::TaskOnRVGranted() {
    LevelManager::Instance()->OpenBonusLevel(currentEventIndex);
}

} // namespace bw
