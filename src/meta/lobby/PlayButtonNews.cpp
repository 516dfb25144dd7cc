/*
 * Picks the message for the current level once at start, then moves its texts to the right each
 * frame in an endless loop.
 */
#include "meta/lobby/PlayButtonNews.h"

#include "core/save/SaveManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <fmt/core.h>

namespace bw {

void PlayButtonNews::OnStart() {
    const int level = SaveManager::Instance()->LevelIndex();
    const auto news = std::ranges::find(levelNewMaps, level, &LevelNewMap::level);
    update = news != levelNewMaps.end();
    for (const RectTransform* item : rectTransforms) {
        item->object.SetActive(update);
        item->object.Require<Text>().SetText(update ? news->text : "");
    }
    missionLabel->object.SetActive(!update);
    missionLabel->SetText(fmt::format("MISSION {}", level));
}

void PlayButtonNews::Update() {
    constexpr float Speed = 50;
    if (!update) {
        return;
    }
    for (RectTransform* item : rectTransforms) {
        item->SetAnchoredPosition({item->AnchoredPosition().x + Speed * Time::Delta(), ItemY});
    }
    // The list runs from right to left, so the last text is the leftmost and the first one queues
    // up behind it. With texts at 250, -20 and -290 and a width of 240, the first goes to -290 -
    // 270 = -560.
    const RectTransform* previous = rectTransforms.back();
    for (RectTransform* item : rectTransforms) {
        if (item->AnchoredPosition().x > item->Size().x) {
            item->SetAnchoredX(previous->AnchoredPosition().x - ItemSpacing);
        }
        previous = item;
    }
}

} // namespace bw
