#pragma once

#include "meta/lobby/LobbyScreenUI.h"

namespace bw {

class RectTransform;

/// The main tab of the long levels' lobby, which also makes room for an iPhone's higher tab bar.
class MainScreenUI final : public LobbyScreenUI {
public:
    Ref<RectTransform> rectTransform;

    void SetInitialPos();

private:
    void OnStart() override;
};

} // namespace bw
