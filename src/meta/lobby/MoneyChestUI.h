#pragma once

#include "engine/scene/Singleton.h"

namespace bw {

class Button;

/// The popup that pays money for a video, offered when a price cannot be paid. It stays open until a video has been
/// watched to its end or it is closed.
class MoneyChestUI final : public Singleton<MoneyChestUI> {
public:
    Ref<Button> adButton;
    Ref<Button> closeButton;
    int moneyAmount = 0;
    Ref<SceneObject> panel;

    void Show() { panel->SetActive(true); }
    void TaskOnAdButton();
    void TaskOnCloseButton() { panel->SetActive(false); }

private:
    void OnStart() override;
    void Grant();
};

/// Spends and saves the price. With too little money it spends nothing, shows the money chest (or the toast, when no
/// video is ready) and returns false.
bool PayElseOfferMoney(int price);

} // namespace bw
