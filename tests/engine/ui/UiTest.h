#pragma once

#include "engine/platform/Pointer.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "support/WorldTest.h"

namespace bw {

/// A world with one canvas on the default screen, where a canvas unit is half a pixel, and a finger to touch it with.
class UiTest : public WorldTest {
protected:
    static constexpr Vec2 Middle{270, 480};

    void Touch(Pointer::Action action, Vec2 pixel) {
        Use<Pointer>().Push(action, pixel);
        RunFrames();
    }
    void Press(Vec2 pixel) { Touch(Pointer::Action::Press, pixel); }
    void MoveTo(Vec2 pixel) { Touch(Pointer::Action::Move, pixel); }
    void Release() { Touch(Pointer::Action::Release, Use<Pointer>().Position()); }
    void Tap(Vec2 pixel) {
        Press(pixel);
        Release();
    }

    static UiImage& AddImage(SceneObject& parent, const Placement& placement = Placement::Fill()) {
        return AddRect(parent, "Image", placement).object.Add<UiImage>();
    }

    /// Its clicks are noted in `clicks` by name.
    Button& AddButton(SceneObject& parent, const std::string& name,
                      const Placement& placement = Placement::Centered({0, 0}, {400, 200})) {
        auto& button = AddImage(parent, placement).object.Add<Button>();
        button.onClick.Subscribe(&owner, [this, name] { clicks.push_back(name); });
        return button;
    }

    Canvas& canvas = NewObject("Canvas").Add<Canvas>();
    std::vector<std::string> clicks;
};

} // namespace bw
